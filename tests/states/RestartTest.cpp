// Deaths and restarts through the real driver.
#include "actors/Enemy.h"
#include "actors/Player.h"
#include "app/Game.h"
#include "states/MainState.h"
#include "support/Events.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The cast assumes the driver's current state is the play state. That holds after
// Game::Initialize, DoRestart and each restart in these tests.
static MainState* Current() {
    return static_cast<MainState*>(Game::GetState());
}

static Enemy* FirstEnemy() {
    for (GameObject* object : Current()->GetGameObjects()) {
        if (object->GetType() == TYPE_ENEMY) {
            return static_cast<Enemy*>(object);
        }
    }
    return nullptr;
}

class Restart : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake clock moves 1 ms on every read, so time passes within a step even without
        // Advance.
        clock.TickOnEveryRead(1);
        Game::Initialize();
        ASSERT_TRUE(Game::IsRunning());
    }
    void TearDown() override { Game::Close(); }

    // Each destroyed state writes this line once, so the count is the number of levels torn down
    // during the step.
    static long Deletions(const LogCapture& log) {
        const auto lines = log.Lines();
        return std::count(lines.begin(), lines.end(), "Deleting Objects");
    }

    FakeClock clock;
    LogCapture log;
};

TEST_F(Restart, EnemyStartingTheTestKillsAStandingPlayer) {
    // One step first, so the level has run and the player stands unmoved at its start.
    Game::RunDesktopStep();
    Enemy* enemy = FirstEnemy();
    ASSERT_FALSE(Current()->GetPlayer()->HasMoved());
    enemy->Release(); // keep it released where it is
    enemy->SetPos(Current()->GetPlayer()->GetPos());
    log.Clear();
    Game::RunDesktopStep();
    // One teardown means exactly one rebuild for the catch. The new player and the first enemy are
    // back at their starts.
    EXPECT_EQ(Deletions(log), 1);
    EXPECT_NE(Current()->GetPlayer(), nullptr);
    EXPECT_EQ(Current()->GetPlayer()->GetPos().x, 246);
    EXPECT_EQ(FirstEnemy()->GetPos().x, 226);
}

TEST_F(Restart, MovingPlayerTouchingAnEnemyRestartsOnceAndUnpaused) {
    PushKey(SDL_KEYDOWN, SDLK_d);
    Game::RunDesktopStep();
    Game::RunDesktopStep();
    ASSERT_TRUE(Current()->GetPlayer()->HasMoved());
    Current()->Pause(true);
    Enemy* enemy = FirstEnemy();
    enemy->Release();
    enemy->SetPos(Current()->GetPlayer()->GetPos());
    log.Clear();
    Game::RunDesktopStep(); // paused: nothing moves, but the pass still finds the pair
    EXPECT_EQ(Deletions(log), 1);
    EXPECT_FALSE(Current()->IsPaused());
    EXPECT_EQ(Current()->GetPlayer()->GetPos().x, 246);
}

TEST_F(Restart, BigPlayerEatsTheEnemyInstead) {
    Game::RunDesktopStep();
    Current()->GetPlayer()->Embiggen();
    Enemy* enemy = FirstEnemy();
    enemy->Release();
    enemy->SetPos(Current()->GetPlayer()->GetPos());
    log.Clear();
    Game::RunDesktopStep();
    // No state is destroyed: a big player kills the enemy instead of restarting the level.
    EXPECT_EQ(Deletions(log), 0);
    EXPECT_TRUE(FirstEnemy()->IsDead());
    Game::RunDesktopStep();
    // After one more step the dead enemy has been sent to its start at 226, 186.
    EXPECT_EQ(FirstEnemy()->GetPos().x, 226);
    EXPECT_EQ(FirstEnemy()->GetPos().y, 186);
}

// Bits and big bits both count as pellets.
static int Pellets() {
    int pellets = 0;
    for (const GameObject* object : Current()->GetGameObjects()) {
        pellets += object->GetType() == TYPE_BIT || object->GetType() == TYPE_BIGBIT ? 1 : 0;
    }
    return pellets;
}

// A catch after some pellets and some seconds: the player stands at its start and the
// unicorns wait their whole release times again either way; a gentle game keeps the
// level (and its eaten pellets), the designed one builds it again.
TEST_F(Restart, CatchSendsTheActorsHomeAndOnlyAGentleGameKeepsThePellets) {
    for (const bool gentle : {false, true}) {
        SCOPED_TRACE(gentle ? "gentle" : "designed");
        PlaySettings play;
        play.gentle = gentle;
        Game::SetPlaySettings(play);
        // A fresh restart under each mode's settings lets both passes start from a full level.
        Game::DoRestart();
        const int full = Pellets();
        PushKey(SDL_KEYDOWN, SDLK_a);
        for (int i = 0; i < 30; ++i) {
            Game::RunDesktopStep();
        }
        PushKey(SDL_KEYUP, SDLK_a);
        // The clock is moved 4 seconds on, so the release waits would have run out if they were
        // not restarted by the catch.
        clock.Advance(4000);
        Game::RunDesktopStep();
        const int left = Pellets();
        ASSERT_LT(left, full);
        Enemy* enemy = FirstEnemy();
        enemy->Release();
        enemy->SetPos(Current()->GetPlayer()->GetPos());
        log.Clear();
        Game::RunDesktopStep();
        EXPECT_EQ(Deletions(log), gentle ? 0 : 1);
        // A gentle catch keeps the reduced count; the designed one rebuilds and the count is full
        // again.
        EXPECT_EQ(Pellets(), gentle ? left : full);
        const Player* player = Current()->GetPlayer();
        EXPECT_EQ(player->GetPos().x, 246);
        EXPECT_EQ(player->GetPos().y, 376);
        EXPECT_FALSE(player->HasMoved());
        // 2 seconds after the catch only the enemy with no wait is out, so every wait counts again
        // from the catch.
        clock.Advance(2000);
        Game::RunDesktopStep();
        std::vector<bool> released;
        for (GameObject* object : Current()->GetGameObjects()) {
            if (object->GetType() == TYPE_ENEMY) {
                released.push_back(static_cast<Enemy*>(object)->IsReleased());
            }
        }
        EXPECT_EQ(released, (std::vector<bool>{true, false, false, false}))
            << "only the unicorn without a wait is out";
    }
}
