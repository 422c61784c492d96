#include "app/StepPipe.h"

#include "core/Log.h"
#include "core/StepRunner.h"
#include "core/Timer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>

void StepPipe::Run(const std::string& path, const Platform::GameLoop& loop) {
    std::ifstream pipe(path);
    if (!pipe) {
        std::cerr << Log::ERROR_PREFIX << "Could not read steps from " << path << std::endl;
    }
    Timer::HoldClock();
    while (loop.start()) {
    }
    StepRunner runner(loop.step, loop.stepMs);
    unsigned long taken = 0;
    bool running = true;
    std::string line;
    while (running && std::getline(pipe, line)) {
        const int count = static_cast<int>(std::min(std::strtol(line.c_str(), nullptr, 10), long{INT_MAX}));
        if (count > 0) {
            const int stepped = runner.Run(count, true);
            taken += stepped;
            running = stepped == count;
        }
        TellTaken(path, taken);
    }
    loop.end();
}

// put in place whole, so a reader never sees half a number
void StepPipe::TellTaken(const std::string& path, unsigned long taken) {
    std::string reason;
    Platform::ReplaceContents(path + ".taken", std::to_string(taken) + "\n", reason);
}
