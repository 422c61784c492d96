#pragma once

#include "actors/GameObject.h"
#include "core/PlaySettings.h"
#include "core/Timer.h"

#include <cstdint>

class Keyboard;
class Walls;

// The actor steered with w, s, a and d (or the keys the player chose) and the arrows. Keeps
// going in its last direction, eats bits, powers up on big bits and, when an enemy catches
// it, restarts the level (or, in a gentle game, sends everyone home).
class Player : public GameObject {
public:
    // play: the live play settings; walls: the level's, for the turns that wait
    Player(const Vector& pos, const Keyboard* keyboard, const PlaySettings* play, const Walls* walls);
    ~Player() override;

    static Player* GetPlayer() { return _player; }

    // update
    void Update() override;
    void Move() override;

    // reactions
    void IsInside(GameObject* other) override;
    void Die() override;
    void ReturnToStart() override;

    // power-up
    void Embiggen();
    void Unbig();
    bool IsBig() const { return _big; }

private:
    void Steer();
    // the first held direction of up, down, left, right; none: zero
    Vector HeldDirection() const;
    // with turn assist: a turn waits for its opening
    void SteerAssisted(const Vector& held);
    void Flicker();

    static Player* _player; // the registered player

    const Keyboard* _keyboard; // the live key table, not owned
    const PlaySettings* _play; // the live play settings, not owned
    const Walls* _walls;       // not owned
    Vector _startPos;
    Vector _turn; // with turn assist, the turn waiting for its opening; zero: none
    Timer _bigTimer;
    int _speed; // pixels per frame
    bool _big;
    uint32_t _bigTime; // milliseconds of power-up
};
