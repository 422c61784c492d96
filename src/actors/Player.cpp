#include "actors/Player.h"

#include "actors/BigBit.h"
#include "actors/Walls.h"
#include "app/Game.h"
#include "core/KeyMap.h"
#include "level/Maze.h"
#include "level/Places.h"
#include "video/Graphics.h"

#include <cstdlib>

Player* Player::_player = nullptr;

Player::Player(const Vector& pos, const Keyboard* keyboard, const PlaySettings* play, const Walls* walls)
    : GameObject(pos), _keyboard(keyboard), _play(play), _walls(walls), _startPos(pos), _turn(), _bigTimer(),
      _speed(1), _big(false), _bigTime(10000) {
    _texture = Graphics::GetTexture(GFX_PLAYER);
    _width = Places::ACTOR_SIZE;
    _height = Places::ACTOR_SIZE;
    BuildHitbox();
    _type = TYPE_PLAYER;
    _collides = true;
    if (!_player) {
        _player = this;
    }
}

Player::~Player() {
    if (_player == this) {
        _player = nullptr;
    }
}

void Player::Update() {
    Steer();
    _moved = _vel.x != 0 || _vel.y != 0;
    if (_big) {
        Flicker();
        if (_bigTimer.GetTicks() > _bigTime) {
            Unbig();
        }
    }
    Move();
}

static bool IsZero(const Vector& v) {
    return v.x == 0 && v.y == 0;
}

static bool Same(const Vector& a, const Vector& b) {
    return a.x == b.x && a.y == b.y;
}

// With none held the player keeps its last direction.
void Player::Steer() {
    const Vector held = HeldDirection();
    if (_play->turnAssist) {
        SteerAssisted(held);
    } else if (!IsZero(held)) {
        _vel = held;
    }
}

Vector Player::HeldDirection() const {
    const KeyMap keys(_play->keys);
    const float speed = static_cast<float>(_speed);
    if (keys.IsDown(*_keyboard, KeyMap::ACTION_UP)) {
        return Vector{0, -speed, 0};
    }
    if (keys.IsDown(*_keyboard, KeyMap::ACTION_DOWN)) {
        return Vector{0, speed, 0};
    }
    if (keys.IsDown(*_keyboard, KeyMap::ACTION_LEFT)) {
        return Vector{-speed, 0, 0};
    }
    if (keys.IsDown(*_keyboard, KeyMap::ACTION_RIGHT)) {
        return Vector{speed, 0, 0};
    }
    return Vector{};
}

// A direction held other than the player's own replaces the turn waiting. The turn is taken
// where half a cell that way meets no wall: an opening, not the few pixels a corridor
// leaves beside the player. At once when the player stands or turns back, as without the
// assist.
void Player::SteerAssisted(const Vector& held) {
    if (!IsZero(held) && !Same(held, _vel)) {
        _turn = held;
    }
    if (IsZero(_turn)) {
        return;
    }
    const bool back = Same(_turn, Vector{-_vel.x, -_vel.y, 0});
    const float reach = Maze::CELL / 2.0f / static_cast<float>(_speed);
    if (IsZero(_vel) || back || !_walls->WallAhead(*this, Vector{_turn.x * reach, _turn.y * reach, 0})) {
        _vel = _turn;
        _turn = Vector{};
    }
}

// The three numbers are drawn whether or not they are shown, so that a seeded game plays
// the same with a steady colour.
void Player::Flicker() {
    // drawn in this order: red, green, blue
    const int red = rand() % 100;
    const int green = rand() % 100;
    const int blue = rand() % 100;
    _colour = _play->steadyPower ? BigBit::TINT : Colour{red / 100.0f, green / 100.0f, blue / 100.0f, 1.0f};
}

void Player::Move() {
    Step();
}

void Player::IsInside(GameObject* other) {
    switch (other->GetType()) {
    case TYPE_BIGBIT:
        Embiggen();
        break;
    case TYPE_ENEMY:
        if (_big) {
            other->Die();
        } else {
            Die();
        }
        break;
    case TYPE_WALL:
        MoveBack();
        break;
    default:
        break;
    }
}

// A gentle game sends the actors home and keeps the pellets eaten; otherwise the level
// starts again.
void Player::Die() {
    if (_play->gentle) {
        Game::SendHome();
    } else {
        Game::Restart();
    }
}

// standing at its start, as a new player stands
void Player::ReturnToStart() {
    SetPos(_startPos);
    _vel = Vector{0, 0, 0};
    _moved = false;
    _turn = Vector{0, 0, 0};
    Unbig();
}

void Player::Embiggen() {
    _big = true;
    _bigTimer.Start();
}

void Player::Unbig() {
    _big = false;
    _bigTimer.Stop();
    _colour = Colour{1, 1, 1, 1};
}
