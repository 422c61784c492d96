#include "app/StepPipe.h"

#include "core/Log.h"
#include "core/StepRunner.h"
#include "core/Timer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

// a line of the pipe without its '\n' (a last one without it too); false at the pipe's end
static bool ReadLine(std::FILE* pipe, std::string& line) {
    line.clear();
    int byte = EOF;
    while ((byte = std::getc(pipe)) != EOF && byte != '\n') {
        line += static_cast<char>(byte);
    }
    return byte == '\n' || !line.empty();
}

void StepPipe::Run(const std::string& path, const Platform::GameLoop& loop) {
    std::FILE* pipe = std::fopen(path.c_str(), "r");
    if (!pipe) {
        std::fprintf(stderr, "%sCould not read steps from %s\n", Log::ERROR_PREFIX, path.c_str());
    }
    Timer::HoldClock();
    while (loop.start()) {
    }
    StepRunner runner(loop.step, loop.stepMs);
    unsigned long taken = 0;
    bool running = true;
    std::string line;
    while (running && pipe && ReadLine(pipe, line)) {
        const int count = static_cast<int>(std::min(std::strtol(line.c_str(), nullptr, 10), long{INT_MAX}));
        if (count > 0) {
            const int stepped = runner.Run(count, true);
            taken += stepped;
            running = stepped == count;
        }
        TellTaken(path, taken);
    }
    loop.end();
    if (pipe) {
        std::fclose(pipe);
    }
}

// put in place whole, so a reader never sees half a number
void StepPipe::TellTaken(const std::string& path, unsigned long taken) {
    std::string reason;
    Platform::ReplaceContents(path + ".taken", std::to_string(taken) + "\n", reason);
}
