#pragma once

#include <cstdint>

// Steps taken in a row, as a browser's animation frame or a test asks for them: the last
// one drawn, the game's held clock moved on by each.
class StepRunner {
public:
    // a step of the game, if it still runs (see Platform::GameLoop)
    using Step = bool (*)(bool draw, uint32_t waitMs);
    using AfterStep = void (*)();

    StepRunner(Step step, uint32_t stepMs);

    // count steps, the last drawn, each followed by afterStep (if any) and, while the clock
    // is held, by a step's time on it; the steps taken: fewer than count once the game ends
    int Run(int count, bool clockHeld, AfterStep afterStep = nullptr);

private:
    Step _step;
    uint32_t _stepMs;
};
