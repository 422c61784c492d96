#pragma once

#include <cstdint>

// A millisecond stopwatch on the game's one clock. Readings are unsigned and wrap with the
// clock. The clock follows a replaceable wall clock (SDL's tick counter by default), so that
// tests can cross the long spans of the game, such as the ten-second power-up, without
// waiting, at the game's speed: at 50 % its every span lasts twice as long on the wall.
class Timer {
public:
    using Clock = uint32_t (*)();

    Timer();

    // control
    void Start();
    void Stop();
    void Pause();
    void Resume();

    // reading
    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }
    uint32_t GetTicks() const;

    // the game's clock, ms
    static uint32_t Now();
    // From now on the game's clock goes at percent of the wall clock's pace (100: the same),
    // going on from its reading without a jump.
    static void SetSpeed(int percent);
    // the wall clock seam, the game's clock starting with it: null puts SDL's clock back
    static void SetClock(Clock clock);
    // Under a test that steps the game: time stands still where it is now, and goes on only
    // by Advance, so the same steps take the same time.
    static void HoldClock();
    static void Advance(uint32_t ms);

private:
    static Clock _wallClock;
    static bool _held;
    static uint32_t _heldNow;   // the game's time while the clock is held
    static int _speed;          // percent of the wall clock's pace
    static uint32_t _wallSince; // the wall clock's reading when the speed was set
    static uint32_t _gameSince; // the game's then

    uint32_t _start;
    uint32_t _pausedAt;
    bool _started;
    bool _paused;
};
