// The desktop game stepped from a pipe: a count a line, the last step of each drawn, the
// total written beside the pipe, the game's time the steps', the ending once.
#include "app/StepPipe.h"

#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string drawn;      // S for the start-up's stage, then a letter a step: D drawn, - not
int stepsBeforeEnd = 0; // the steps the game takes before it ends by itself
int endings = 0;

// a start-up of one stage
bool Start() {
    drawn += 'S';
    return false;
}

bool Step(bool draw, uint32_t) {
    if (stepsBeforeEnd-- <= 0) {
        return false;
    }
    drawn += draw ? 'D' : '-';
    return true;
}

void End() {
    ++endings;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(StepPipe, TakesTheCountsAskedTheLastOfEachDrawnUntilThePipeOrTheGameEnds) {
    struct Case {
        const char* asked;
        int gameSteps;
        const char* drawn;
        const char* taken;
    };
    const Case cases[] = {
        {"3\n0\nnot a count\n2\n", 100, "S--D-D", "5\n"},
        {"2\n4\n", 3, "S-D-", "3\n"}, // the game ends in the second count
        {"", 100, "S", ""},           // an empty pipe: no step, nothing written
    };
    for (const Case& c : cases) {
        TempDir dir;
        FakeClock clock;
        dir.Write("steps", c.asked);
        drawn.clear();
        stepsBeforeEnd = c.gameSteps;
        endings = 0;
        Timer timer;
        timer.Start();
        StepPipe::Run((dir.Path() / "steps").string(), {16, Start, Step, End});
        clock.Advance(1000); // the clock outside is held
        EXPECT_EQ(drawn, c.drawn) << c.asked;
        EXPECT_EQ(Read(dir.Path() / "steps.taken"), c.taken) << c.asked;
        EXPECT_EQ(timer.GetTicks(), 16u * (drawn.size() - 1)) << c.asked;
        EXPECT_EQ(endings, 1) << c.asked;
    }
}
