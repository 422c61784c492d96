/*
 * Calls the step function count times, letting only the last one draw, and stops early once a step
 * reports that the game ended.
 */
#include "core/StepRunner.h"

#include "core/Timer.h"

StepRunner::StepRunner(Step step, uint32_t stepMs) : _step(step), _stepMs(stepMs) {}

int StepRunner::Run(int count, bool clockHeld, AfterStep afterStep) {
    for (int step = 1; step <= count; ++step) {
        // A wait of 0 keeps the steps from waiting on the wall clock.
        if (!_step(step == count, 0)) {
            // The step that ended the game is not counted, so one that ends on the first step
            // returns 0.
            return step - 1;
        }
        if (clockHeld) {
            Timer::Advance(_stepMs);
        }
        if (afterStep) {
            afterStep();
        }
    }
    return count;
}
