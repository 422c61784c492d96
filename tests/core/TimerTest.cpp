#include "core/Timer.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

// A timer's life: zero until started, the time since its start (wrapping with the clock),
// zero again once stopped, and a start while paused begins again from zero.
TEST(Timer, ReadsTheTimeSinceItsStartWhileStarted) {
    FakeClock clock;
    clock.Set(0xFFFFFFF0u - 500); // started 16 ms before the clock wraps
    Timer timer;
    clock.Advance(500);
    EXPECT_EQ(timer.GetTicks(), 0u);
    EXPECT_FALSE(timer.IsStarted() || timer.IsPaused());
    timer.Start();
    clock.Advance(1234);
    EXPECT_EQ(timer.GetTicks(), 1234u);
    timer.Stop();
    EXPECT_EQ(timer.GetTicks(), 0u);
    EXPECT_FALSE(timer.IsStarted());
    timer.Start();
    clock.Advance(300);
    timer.Pause();
    timer.Start();
    EXPECT_FALSE(timer.IsPaused());
    clock.Advance(7);
    EXPECT_EQ(timer.GetTicks(), 7u);
}

// A pause holds the reading (a second pause too, and none while stopped); resuming counts
// the pause in.
TEST(Timer, PauseHoldsTheReadingAndResumeIncludesThePause) {
    FakeClock clock;
    Timer timer;
    timer.Pause();
    EXPECT_FALSE(timer.IsPaused());
    timer.Start();
    clock.Advance(100);
    timer.Pause();
    clock.Advance(250);
    timer.Pause();
    clock.Advance(250);
    EXPECT_EQ(timer.GetTicks(), 100u);
    EXPECT_TRUE(timer.IsPaused());
    timer.Resume();
    EXPECT_EQ(timer.GetTicks(), 600u);
}

// The game's clock at a speed: every timer's span stretches on the wall clock, a change of
// speed goes on from the reading without a jump, and a held clock counts the game's time.
TEST(Timer, AtASpeedTheGamesClockStretchesWithoutJumps) {
    FakeClock clock;
    Timer timer;
    timer.Start();
    const struct {
        int speed;
        uint32_t wallMs;
        uint32_t reading;
    } spans[] = {{50, 1000, 500}, {25, 4000, 1500}, {100, 16, 1516}, {75, 4, 1519}, {100, 0, 1519}};
    for (const auto& span : spans) {
        Timer::SetSpeed(span.speed);
        EXPECT_EQ(timer.GetTicks(), span.reading - span.wallMs * span.speed / 100) << span.speed;
        clock.Advance(span.wallMs);
        EXPECT_EQ(timer.GetTicks(), span.reading) << span.speed;
    }
    Timer::SetSpeed(50);
    Timer::HoldClock();
    clock.Advance(1000);
    Timer::Advance(16);
    EXPECT_EQ(timer.GetTicks(), 1535u);
    Timer::SetSpeed(100);
}
