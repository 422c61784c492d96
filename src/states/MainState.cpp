/*
 * Runs a level. Initialize fills the object list, and each Update reads the pause toggle, updates
 * the objects unless paused, pairs colliding objects, deletes removed ones, draws, presents the
 * frame and saves the key snapshot. Collision queries go through a grid that Grid rebuilds lazily
 * whenever the object list's version number changes. ForEachHit serves both the frame's collision
 * pass and the player's wall checks.
 */
#include "states/MainState.h"

#include "actors/Enemy.h"
#include "actors/Player.h"
#include "app/Game.h"
#include "collision/CollisionDetector.h"
#include "core/KeyMap.h"
#include "core/Log.h"
#include "level/Map.h"
#include "level/Places.h"
#include "platform/Platform.h"
#include "video/Render.h"

MainState::MainState(const Keyboard* keyboard, Render* render, Window* window, const PlaySettings* play)
    : GameState(keyboard, render, window), _play(play), _paused(false), _levelPlayer(nullptr) {}

MainState::~MainState() {
    DestroyObjects();
}

bool MainState::Initialize() {
    Platform::TellPaused(false);
    // The player is made first but added after the map, so the list order is map, player, then the
    // enemies.
    _levelPlayer = new Player(Places::PLAYER_START, _keyboard, _play, this);
    BuildMaze();
    AddGameObject(_levelPlayer);
    AddEnemies();
    return true;
}

void MainState::BuildMaze() {
    Map* map = new Map(Vector{0, 0, 0});
    AddGameObject(map);
    map->LoadMap();
}

void MainState::AddEnemies() {
    AddGameObject(new Enemy(Places::RELEASE_POINT, Colour{1, 0, 0, 1}, 0));
    AddGameObject(new Enemy(Places::PEN[0], Colour{1, 0.7f, 1, 1}, 5000));
    AddGameObject(new Enemy(Places::PEN[1], Colour{0, 1, 1, 1}, 10000));
    AddGameObject(new Enemy(Places::PEN[2], Colour{1, 0.7f, 0.3f, 1}, 15000));
}

void MainState::HandleEvents() {
    const KeyMap keys(_play->keys);
    // Acting only when the key is down now and was up in the previous snapshot means a held key
    // toggles the pause once.
    if (keys.IsDown(*_keyboard, KeyMap::ACTION_PAUSE) && !keys.IsDown(*_prevKeyboard, KeyMap::ACTION_PAUSE)) {
        Pause(!_paused);
    }
}

void MainState::Pause(bool paused) {
    Log::Line(paused ? "Pausing" : "Not pausing");
    _paused = paused;
    Platform::TellPaused(paused);
}

void MainState::PausePlay() {
    if (!_paused) {
        Pause(true);
    }
}

void MainState::Update() {
    HandleEvents();
    UpdateGameObjects();
    CheckCollisions();
    // Removal comes after the collision pass, so objects removed by a reaction are gone before
    // drawing and are never deleted during a walk. It also bumps the version, so the next Grid
    // call rebuilds.
    RemoveDeleted();
    DrawGameObjects();
    _render->Refresh();
    RenewSnapshot();
}

void MainState::UpdateGameObjects() {
    if (_paused) {
        return;
    }
    for (GameObject* object : _gameObjects) {
        object->Update();
    }
}

void MainState::DrawGameObjects() {
    for (GameObject* object : _gameObjects) {
        _render->Draw(object, nullptr);
    }
}

const CollisionGrid& MainState::Grid() const {
    // _gridVersion starts at SIZE_MAX, so the first call always builds; mutable lets the const
    // wall check rebuild.
    if (_gridVersion != GameObjectsVersion()) {
        _grid.Build(_gameObjects);
        _gridVersion = GameObjectsVersion();
    }
    return _grid;
}

// The hitbox and the place are read at each test, so a correction by one reaction is seen by
// the tests after it: after each hit, the objects near the mover are looked for again, from
// the next one on.
template <typename Visit>
void MainState::ForEachHit(const GameObject& mover, const Transform& at, Visit visit) const {
    std::vector<CollisionGrid::Entry> near;
    size_t from = 0;
    bool hit = true;
    while (hit) {
        hit = false;
        // Resuming one past the last hit visits each object at most once per call, and the loop
        // ends because `from` only grows.
        Grid().Near(*mover.GetHitbox(), at, from, near);
        for (const CollisionGrid::Entry& entry : near) {
            GameObject* other = entry.object;
            // The group test also skips the mover itself.
            if (other->GetGroupID() == mover.GetGroupID() || !other->Collides() || !other->GetHitbox()) {
                continue;
            }
            if (CollisionDetector::Test(*mover.GetHitbox(), at, *other->GetHitbox(),
                                        *other->GetTransform())) {
                visit(other);
                from = entry.order + 1;
                hit = true;
                break;
            }
        }
    }
}

// Only objects that moved start tests; both partners of a hit are told, A first. A pair of
// movers is found from both sides.
void MainState::CheckCollisions() {
    for (GameObject* a : _gameObjects) {
        if (a->Collides() && a->HasMoved() && a->GetHitbox()) {
            // For a pair of movers, each partner is told twice per frame, once from each side.
            ForEachHit(*a, *a->GetTransform(), [a](GameObject* b) {
                a->IsInside(b);
                b->IsInside(a);
            });
        }
    }
}

bool MainState::WallAhead(const GameObject& mover, const Vector& step) const {
    if (!mover.GetHitbox()) {
        return false;
    }
    // A shifted copy tests the place one step ahead without moving the mover.
    Transform moved = *mover.GetTransform();
    moved.pos = Vector{moved.pos.x + step.x, moved.pos.y + step.y, moved.pos.z + step.z};
    bool wall = false;
    ForEachHit(mover, moved,
               [&wall](const GameObject* other) { wall = wall || other->GetType() == TYPE_WALL; });
    return wall;
}
