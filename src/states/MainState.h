#pragma once

#include "actors/Walls.h"
#include "core/PlaySettings.h"
#include "states/CollisionGrid.h"
#include "states/GameState.h"

#include <cstdint>

class Player;
struct Transform;

// The play state: builds a level, runs it, pauses it on its pause key (p), pairs colliding
// objects and draws the frame. Its player asks it for the walls.
class MainState : public GameState, public Walls {
public:
    // play: the live play settings, not owned
    MainState(const Keyboard* keyboard, Render* render, Window* window, const PlaySettings* play);
    ~MainState() override;

    // frame
    bool Initialize() override;
    void Update() override;
    void HandleEvents() override;

    // pause
    void Pause(bool paused);
    void PausePlay() override;
    void Resume() { _paused = false; }
    bool IsPaused() const { return _paused; }

    // collision
    void CheckCollisions();
    bool WallAhead(const GameObject& mover, const Vector& step) const override;

    Player* GetPlayer() const { return _levelPlayer; }

protected:
    // the map object first, then the maze's objects in file order
    void BuildMaze();
    void AddEnemies();
    void UpdateGameObjects();
    void DrawGameObjects();
    // each object that collides, has a hitbox and is not the mover's own group, and that the
    // mover's hitbox at `at` overlaps; visit(object) for each, in list order
    template <typename Visit>
    void ForEachHit(const GameObject& mover, const Transform& at, Visit visit) const;
    // the grid of the objects as they are now
    const CollisionGrid& Grid() const;

    const PlaySettings* _play;
    bool _paused;
    Player* _levelPlayer; // owned through the object list
    // the objects by their places, made again once they have changed
    mutable CollisionGrid _grid;
    mutable size_t _gridVersion = SIZE_MAX;
};
