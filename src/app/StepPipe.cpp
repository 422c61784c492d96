#include "app/StepPipe.h"

#include "core/Timer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

void StepPipe::Run(const std::string& path, const Platform::GameLoop& loop) {
    std::ifstream pipe(path);
    if (!pipe) {
        std::cerr << "travolk: cannot read steps from " << path << std::endl;
    }
    Timer::HoldClock();
    unsigned long taken = 0;
    bool running = true;
    std::string line;
    while (running && std::getline(pipe, line)) {
        const long count = std::strtol(line.c_str(), nullptr, 10);
        for (long step = 1; step <= count && running; ++step) {
            running = loop.step(step == count, 0);
            if (running) {
                ++taken;
                Timer::Advance(loop.stepMs);
            }
        }
        TellTaken(path, taken);
    }
    loop.end();
}

// written aside and renamed, so a reader never sees half a number
void StepPipe::TellTaken(const std::string& path, unsigned long taken) {
    const std::string told = path + ".taken";
    {
        std::ofstream out(told + ".new", std::ios::trunc);
        out << taken << '\n';
    }
    std::rename((told + ".new").c_str(), told.c_str());
}
