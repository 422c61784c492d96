#include "actors/Player.h"

#include "actors/BigBit.h"
#include "support/Level.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using PlayerInLevel = LevelTest;

// The player stands still until the first key; then the first direction held steers, up,
// down, left, right, whether by its letter or its arrow.
TEST_F(PlayerInLevel, KeysSteerInPriorityUpDownLeftRight) {
    struct Case {
        std::vector<int> held;
        float x, y;
    };
    const Case cases[] = {{{SDLK_w, SDLK_d}, 0, -1},
                          {{SDLK_s, SDLK_a}, 0, 1},
                          {{SDLK_a}, -1, 0},
                          {{SDLK_UP}, 0, -1},
                          {{SDLK_DOWN}, 0, 1},
                          {{SDLK_LEFT}, -1, 0},
                          {{SDLK_RIGHT}, 1, 0},
                          {{SDLK_RIGHT, SDLK_UP}, 0, -1},
                          {{SDLK_LEFT, SDLK_DOWN}, 0, 1},
                          {{SDLK_d, SDLK_LEFT}, -1, 0},
                          {{SDLK_w, SDLK_DOWN}, 0, -1}};
    Build<PlayerOnlyState>();
    Frames(10);
    EXPECT_EQ(ThePlayer()->GetPos().x, 246);
    EXPECT_EQ(ThePlayer()->GetPos().y, 376);
    EXPECT_FALSE(ThePlayer()->HasMoved());
    for (const Case& c : cases) {
        for (int key : c.held) {
            keys.KeyPress(key);
        }
        Frames(1);
        EXPECT_EQ(ThePlayer()->GetVel().x, c.x) << c.held.front();
        EXPECT_EQ(ThePlayer()->GetVel().y, c.y) << c.held.front();
        for (int key : c.held) {
            keys.KeyRelease(key);
        }
    }
}

TEST_F(PlayerInLevel, KeepsGoingAfterTheKeyAndStopsAtAWall) {
    Build<PlayerOnlyState>();
    keys.KeyPress(SDLK_d);
    Frames(1);
    keys.KeyRelease(SDLK_d);
    Frames(200);
    // row 23 is open up to column 21: the right edge stops at x 352
    EXPECT_EQ(ThePlayer()->GetPos().x, 347);
    EXPECT_EQ(ThePlayer()->GetPos().y, 376);
    EXPECT_TRUE(ThePlayer()->HasMoved()) << "pressing against a wall still counts as moving";
    EXPECT_EQ(ThePlayer()->GetVel().x, 1);
}

TEST_F(PlayerInLevel, TurnsOnlyWhereTheNewWayIsFree) {
    Build<PlayerOnlyState>();
    keys.KeyPress(SDLK_s); // row 24 is wall below the start: the player's bottom edge stops at 384
    Frames(8);
    EXPECT_EQ(ThePlayer()->GetPos().y, 379);
    EXPECT_EQ(ThePlayer()->GetVel().y, 1);
    keys.KeyRelease(SDLK_s);
    keys.KeyPress(SDLK_d);
    Frames(1);
    EXPECT_EQ(ThePlayer()->GetPos().x, 247) << "along the row the way is free";
}

TEST_F(PlayerInLevel, EatsABitWhichIsGoneBeforeTheFrameIsDrawn) {
    Build<PlayerOnlyState>();
    ASSERT_TRUE(HasObjectAt(TYPE_BIT, 232, 376));
    keys.KeyPress(SDLK_a);
    Frames(1); // eats the bit of its own cell
    const int bits = Count(TYPE_BIT);
    Frames(5);
    EXPECT_TRUE(HasObjectAt(TYPE_BIT, 232, 376)) << "not touched yet at x 240";
    Frames(1);
    EXPECT_FALSE(HasObjectAt(TYPE_BIT, 232, 376));
    EXPECT_EQ(Count(TYPE_BIT), bits - 1);
}

// Another big bit starts the ten seconds again; they end in the first frame past them.
TEST_F(PlayerInLevel, PowerUpFlickersAndEndsInTheFirstFramePast10Seconds) {
    Build<PlayerOnlyState>();
    BigBit big(Vector{0, 0, 0});
    ThePlayer()->IsInside(&big);
    clock.Advance(9000);
    ThePlayer()->IsInside(&big);
    ASSERT_TRUE(ThePlayer()->IsBig());
    srand(99);
    const int red = rand() % 100, green = rand() % 100, blue = rand() % 100;
    srand(99);
    Frames(1, 0);
    const Colour& colour = ThePlayer()->GetColour();
    EXPECT_FLOAT_EQ(colour.r, red / 100.0f);
    EXPECT_FLOAT_EQ(colour.g, green / 100.0f);
    EXPECT_FLOAT_EQ(colour.b, blue / 100.0f);
    EXPECT_EQ(colour.a, 1.0f);
    clock.Advance(10000);
    Frames(1, 0);
    EXPECT_TRUE(ThePlayer()->IsBig()) << "at exactly 10000 ms after the second big bit";
    Frames(1, 1);
    EXPECT_FALSE(ThePlayer()->IsBig());
    EXPECT_EQ(ThePlayer()->GetColour().r + ThePlayer()->GetColour().g + ThePlayer()->GetColour().b, 3.0f)
        << "white in the frame it ends";
}

TEST_F(PlayerInLevel, APauseLongerThanThePowerUpEndsItInTheFirstFrameAfter) {
    Build<PlayerOnlyState>();
    ThePlayer()->Embiggen();
    keys.KeyPress(SDLK_p);
    Frames(1);
    keys.KeyRelease(SDLK_p);
    Frames(1);
    clock.Advance(20000);
    Frames(3);
    EXPECT_TRUE(ThePlayer()->IsBig()) << "paused: the player is not updated";
    keys.KeyPress(SDLK_p);
    Frames(1);
    EXPECT_FALSE(ThePlayer()->IsBig());
}

TEST(PlayerRegistration, OnlyTheFirstPlayerIsRegistered) {
    Keyboard keys;
    const PlaySettings play;
    Player* first = new Player(Vector{0, 0, 0}, &keys, &play, nullptr);
    EXPECT_EQ(Player::GetPlayer(), first);
    Player* second = new Player(Vector{0, 0, 0}, &keys, &play, nullptr);
    EXPECT_EQ(Player::GetPlayer(), first);
    delete second;
    EXPECT_EQ(Player::GetPlayer(), first);
    delete first;
    EXPECT_EQ(Player::GetPlayer(), nullptr);
    Player third(Vector{0, 0, 0}, &keys, &play, nullptr);
    EXPECT_EQ(Player::GetPlayer(), &third);
}

// A whole power-up with the enemies about, at full, half and quarter speed, with and
// without the steady colour: the same seed plays the same game (the enemies' decision
// lines), and the power-up lasts 625 steps whatever the speed, so twice the wall time at
// half speed. The flicker changes colour every step; the steady colour twice, on and off,
// ten seconds apart, so never twice in a second: no flash at all.
TEST_F(PlayerInLevel, APowerUpPlaysTheSameAtEverySpeedAndSteadyStopsTheFlashes) {
    const struct Case {
        bool steady;
        int speed;
        uint32_t wallMsEach;
    } cases[] = {{false, 100, 16}, {true, 100, 16}, {false, 50, 32}, {true, 25, 64}};
    std::vector<std::string> firstLog;
    for (const Case& c : cases) {
        PlaySettings chosen;
        chosen.steadyPower = c.steady;
        chosen.speed = c.speed;
        SetPlay(chosen);
        LogCapture log;
        srand(5);
        Build<MainState>();
        ThePlayer()->Embiggen();
        const uint32_t began = clock.Now();
        uint32_t bigUntil = 0;
        std::vector<int> changes; // the steps at which the colour changed
        for (int step = 0; step < 700; ++step) {
            const Colour before = ThePlayer()->GetColour();
            Steps(1, c.wallMsEach);
            const Colour& after = ThePlayer()->GetColour();
            if (after.r != before.r || after.g != before.g || after.b != before.b) {
                changes.push_back(step);
            }
            bigUntil = ThePlayer()->IsBig() ? clock.Now() : bigUntil;
        }
        const std::string name =
            std::string(c.steady ? "steady" : "flicker") + " at " + std::to_string(c.speed);
        EXPECT_EQ(bigUntil - began, 625 * c.wallMsEach) << name;
        if (c.steady) {
            EXPECT_EQ(changes, (std::vector<int>{0, 625})) << name;
        } else {
            EXPECT_GE(changes.size(), 600u) << name;
        }
        std::vector<std::string> decisions = log.Lines();
        decisions.erase(std::remove(decisions.begin(), decisions.end(), "Deleting Objects"), decisions.end());
        firstLog = firstLog.empty() ? decisions : firstLog;
        EXPECT_GE(firstLog.size(), 10u);
        EXPECT_EQ(decisions, firstLog) << name;
    }
}

// Moving right along row 23, the way up opens at column 21 (x 336 to 352). Up tapped 1 to
// 60 steps early: with the assist the player turns there; without, it stops at the wall
// where up was pressed, as it always has.
TEST_F(PlayerInLevel, TurnAssistTakesAnEarlyTurnAtItsOpening) {
    for (const bool assist : {true, false}) {
        for (int early = 1; early <= 60; ++early) {
            PlaySettings chosen;
            chosen.turnAssist = assist;
            SetPlay(chosen);
            Build<PlayerOnlyState>();
            keys.KeyPress(SDLK_d);
            Steps(1);
            keys.KeyRelease(SDLK_d);
            Steps(341 - early - 247);
            const float pressedAt = ThePlayer()->GetPos().x;
            keys.KeyPress(SDLK_w);
            Steps(1);
            keys.KeyRelease(SDLK_w);
            Steps(early + 10);
            const Vector at = ThePlayer()->GetPos();
            if (assist) {
                EXPECT_TRUE(at.x >= 341 && at.x <= 347 && at.y <= 368)
                    << early << " early: " << at.x << ", " << at.y;
            } else {
                EXPECT_TRUE(at.x == pressedAt && at.y > 368) << early << " early: " << at.x << ", " << at.y;
            }
        }
    }
}

// Another direction replaces the turn waiting, the opposite one is taken at once, and the
// keys chosen steer in place of the letters, the arrows as well.
TEST_F(PlayerInLevel, TurnsWaitingAndChosenKeys) {
    PlaySettings chosen;
    chosen.turnAssist = true;
    chosen.keys.up = 'i';
    chosen.keys.left = SDLK_LSHIFT;
    SetPlay(chosen);
    Build<PlayerOnlyState>();
    const struct Step {
        int key;
        int frames;
        float velX, velY;
        const char* what;
    } steps[] = {
        {SDLK_RIGHT, 20, 1, 0, "the arrow steers"},
        {'i', 1, 1, 0, "up waits for an opening"},
        {SDLK_s, 1, 1, 0, "down, blocked too, replaces it"},
        {SDLK_LSHIFT, 1, -1, 0, "back is taken at once"},
        {SDLK_w, 5, -1, 0, "w no longer steers"},
    };
    for (const Step& step : steps) {
        keys.KeyPress(step.key);
        Steps(step.frames);
        keys.KeyRelease(step.key);
        EXPECT_EQ(ThePlayer()->GetVel().x, step.velX) << step.what;
        EXPECT_EQ(ThePlayer()->GetVel().y, step.velY) << step.what;
    }
    keys.KeyPress(SDLK_d);
    Steps(60);
    EXPECT_EQ(ThePlayer()->GetVel().y, 0) << "down was replaced by left, so never taken";
}
