/*
 * The game's time is derived, never stored while running: it is either the frozen held reading or
 * the reading at the last speed change plus the wall span since then, scaled by the speed. Each
 * Timer instance measures spans on that shared clock.
 */
#include "core/Timer.h"

#include <SDL.h>

static uint32_t SdlClock() {
    return SDL_GetTicks();
}

Timer::Clock Timer::_wallClock = SdlClock;
bool Timer::_held = false;
uint32_t Timer::_heldNow = 0;
int Timer::_speed = 100;
uint32_t Timer::_wallSince = 0;
uint32_t Timer::_gameSince = 0;

Timer::Timer() : _start(0), _pausedAt(0), _started(false), _paused(false) {}

void Timer::Start() {
    _start = Now();
    _started = true;
    _paused = false;
}

void Timer::Stop() {
    _started = false;
    _paused = false;
}

void Timer::Pause() {
    if (!_started || _paused) {
        return;
    }
    _pausedAt = Now();
    _paused = true;
}

void Timer::Resume() {
    _paused = false;
}

uint32_t Timer::GetTicks() const {
    if (_paused) {
        return _pausedAt - _start;
    }
    if (_started) {
        return Now() - _start;
    }
    return 0;
}

uint32_t Timer::Now() {
    if (_held) {
        return _heldNow;
    }
    // At speed 50, with _wallSince and _gameSince both 1000 and the wall at 3000, this gives 1000
    // + 2000 * 50 / 100 = 2000. The 64-bit product keeps the multiplication from overflowing over
    // long spans.
    const uint64_t wallSpan = _wallClock() - _wallSince;
    return _gameSince + static_cast<uint32_t>(wallSpan * static_cast<uint64_t>(_speed) / 100);
}

void Timer::SetSpeed(int percent) {
    // Now is read before _speed changes, so the new pace starts from the old reading without a
    // jump.
    _gameSince = Now();
    _wallSince = _wallClock();
    _speed = percent;
}

void Timer::SetClock(Clock clock) {
    _wallClock = clock ? clock : SdlClock;
    _held = false;
    // Both baselines restart at zero, so the new wall clock's readings become the game's, scaled
    // by the current speed.
    _wallSince = 0;
    _gameSince = 0;
}

void Timer::HoldClock() {
    _heldNow = Now();
    _held = true;
}

void Timer::Advance(uint32_t ms) {
    // Only _heldNow moves, so this counts only while the clock is held.
    _heldNow += ms;
}
