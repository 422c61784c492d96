#include "core/StepRunner.h"
#include "core/Timer.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// what the steps were asked, and how many the game takes before it ends
std::vector<bool> drawn;
int stepsLeft = 0;
int afterSteps = 0;

bool Step(bool draw, uint32_t waitMs) {
    EXPECT_EQ(waitMs, 0u) << "a step of a row waits";
    if (stepsLeft == 0) {
        return false;
    }
    --stepsLeft;
    drawn.push_back(draw);
    return true;
}

// Steps in a row: only the last drawn; a game that ends cuts the row short; while the clock
// is held, each step moves it on by a step's time, before the step after it.
TEST(StepRunner, TheLastStepIsDrawnAndTheHeldClockFollows) {
    const struct {
        int count;
        int gameSteps;
        bool held;
        std::vector<bool> drawn;
        int taken;
    } cases[] = {
        {3, 10, true, {false, false, true}, 3},
        {1, 10, false, {true}, 1},
        {5, 2, true, {false, false}, 2},
        {0, 10, true, {}, 0},
    };
    FakeClock clock; // the clock held here, and let go with it
    Timer::HoldClock();
    for (const auto& c : cases) {
        drawn.clear();
        stepsLeft = c.gameSteps;
        afterSteps = 0;
        const uint32_t before = Timer::Now();
        const int taken = StepRunner(Step, 16).Run(c.count, c.held, [] { ++afterSteps; });
        EXPECT_EQ(taken, c.taken) << c.count;
        EXPECT_EQ(drawn, c.drawn) << c.count;
        EXPECT_EQ(afterSteps, c.taken) << c.count;
        EXPECT_EQ(Timer::Now() - before, c.held ? 16u * c.taken : 0u) << c.count;
    }
}

} // namespace
