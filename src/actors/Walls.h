#pragma once

struct Vector;
class GameObject;

// The maze's walls, as an actor asks about them before it turns.
class Walls {
public:
    // whether the mover, moved by step, would overlap a wall
    virtual bool WallAhead(const GameObject& mover, const Vector& step) const = 0;

protected:
    ~Walls() = default;
};
