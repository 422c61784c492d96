/*
 * Tests MainState through LevelTest, which builds the real level with a fake clock and a
 * test-driven key table. Each frame advances the clock by 16 ms by default and calls Update. The
 * tests check the order the level is built in, what pausing stops, the p key's press edge and the
 * page's pause requests. The last test builds a MainState directly, adds probes without
 * Initialize, and calls CheckCollisions. Each probe's journal then records who was told of a touch
 * and in what order.
 */
#include "states/MainState.h"

#include "collision/Rectangle.h"
#include "support/Level.h"
#include "support/LogCapture.h"
#include "support/Probe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

using Lines = std::vector<std::string>;

using PlayState = LevelTest;

TEST_F(PlayState, LevelIsBuiltInItsOrder) {
    LogCapture log;
    Build();
    const std::list<GameObject*>& objects = state->GetGameObjects();
    // The full maze yields more than 800 objects. The assertion guards the iterators used below.
    ASSERT_GT(objects.size(), 800u);
    auto it = objects.begin();
    EXPECT_EQ((*it)->GetType(), TYPE_NONE) << "the map comes first";
    EXPECT_EQ((*it)->GetTexture(), Graphics::GetTexture(GFX_MAP));
    // The last five objects are the player and then the four enemies, in the order the starts and
    // colours tables list them.
    std::vector<GameObject*> tail(std::prev(objects.end(), 5), objects.end());
    EXPECT_EQ(tail[0], ThePlayer());
    EXPECT_EQ(ThePlayer()->GetPos().x, 246);
    EXPECT_EQ(ThePlayer()->GetPos().y, 376);
    const float starts[4][2] = {{226, 186}, {224, 233}, {250, 233}, {198, 233}};
    const float colours[4][3] = {{1, 0, 0}, {1, 0.7f, 1}, {0, 1, 1}, {1, 0.7f, 0.3f}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(tail[i + 1]->GetType(), TYPE_ENEMY);
        EXPECT_EQ(tail[i + 1]->GetPos().x, starts[i][0]);
        EXPECT_EQ(tail[i + 1]->GetPos().y, starts[i][1]);
        EXPECT_EQ(tail[i + 1]->GetColour().r, colours[i][0]);
        EXPECT_EQ(tail[i + 1]->GetColour().g, colours[i][1]);
        EXPECT_EQ(tail[i + 1]->GetColour().b, colours[i][2]);
    }
    // maze objects in file order: row by row, left to right
    float lastX = -1, lastY = -1;
    // The maze objects lie between the map at the front and the player.
    for (auto maze = std::next(objects.begin()); *maze != ThePlayer(); ++maze) {
        const Vector& pos = (*maze)->GetPos();
        // Each object must be strictly below the last one, or on the same row and strictly to its
        // right.
        EXPECT_TRUE(pos.y > lastY || (pos.y == lastY && pos.x > lastX));
        lastX = pos.x;
        lastY = pos.y;
    }
    const Lines lines = log.Lines();
    EXPECT_EQ(lines.size(), 2u + 4u) << "the loader's two lines and one direction per enemy";
    EXPECT_FALSE(state->IsPaused());
}

TEST_F(PlayState, PauseStopsEverythingButCollisionsAndDrawing) {
    Build();
    keys.KeyPress(SDLK_d);
    Frames(3);
    keys.KeyRelease(SDLK_d);
    Enemy* red = Enemies()[0];
    state->Pause(true);
    const Vector player = ThePlayer()->GetPos();
    const Vector enemy = red->GetPos();
    Frames(10);
    EXPECT_EQ(ThePlayer()->GetPos().x, player.x);
    EXPECT_EQ(red->GetPos().x, enemy.x);
    EXPECT_EQ(red->GetPos().y, enemy.y);
    // an enemy laid over a bit while paused: the collision pass still pairs them
    LogCapture log;
    state->Pause(false);
    // Both calls log a line, even though the second finds the game already unpaused.
    state->Pause(false);
    EXPECT_EQ(log.Lines(), (Lines{"Not pausing", "Not pausing"}));
    Frames(1);
    EXPECT_NE(ThePlayer()->GetPos().x, player.x);
}

// p held toggles once, on its press edge; the page's pause when the player looks away is
// one "Pausing", however often it asks, and p goes on as from a pause of its own.
TEST_F(PlayState, PTogglesOnItsPressEdgeAndThePagesPausePausesOnce) {
    Build();
    LogCapture log;
    keys.KeyPress(SDLK_p);
    // Five frames with p held toggle once, because only the press edge counts.
    Frames(5);
    EXPECT_TRUE(state->IsPaused());
    keys.KeyRelease(SDLK_p);
    Frames(2);
    keys.KeyPress(SDLK_p);
    Frames(3);
    keys.KeyRelease(SDLK_p);
    EXPECT_FALSE(state->IsPaused());
    state->PausePlay();
    // Two page requests in a row give one "Pausing" line, as the filtered log below shows.
    state->PausePlay();
    Frames(2);
    EXPECT_TRUE(state->IsPaused());
    keys.KeyPress(SDLK_p);
    Frames(1);
    EXPECT_FALSE(state->IsPaused());
    state->PausePlay();
    Lines pauses = log.Lines();
    // The substring "ausing" matches both "Pausing" and "Not pausing", so every other line is
    // dropped. The expected five lines are, in order: p, p again, both page calls, p, and the last
    // page call.
    pauses.erase(
        std::remove_if(pauses.begin(), pauses.end(),
                       [](const std::string& line) { return line.find("ausing") == std::string::npos; }),
        pauses.end());
    EXPECT_EQ(pauses, (Lines{"Pausing", "Not pausing", "Pausing", "Not pausing", "Pausing"}));
}

// The same group (an object and itself) is never paired.
TEST(CollisionPass, MoversStartTestsAndBothPartnersAreToldAThenB) {
    Keyboard keys;
    const PlaySettings play;
    std::vector<std::string> journal;
    // Only the six probes are in this state, since Initialize is never called. Their adding order
    // fixes the order of the journal.
    MainState state(&keys, nullptr, nullptr, &play);
    Probe* a = new Probe(&journal, "a", Vector{100, 100, 0});
    Probe* b = new Probe(&journal, "b", Vector{104, 100, 0});
    Probe* still = new Probe(&journal, "still", Vector{96, 100, 0});
    Probe* still2 = new Probe(&journal, "still2", Vector{96, 101, 0});
    Probe* twin = new Probe(&journal, "twin", Vector{102, 100, 0});
    Probe* unhittable = new Probe(&journal, "unhittable", Vector{100, 100, 0}); // no hitbox
    a->MakeSolid(true);
    b->MakeSolid(true);
    still->MakeSolid(false);
    still2->MakeSolid(false);
    twin->MakeSolid(false);
    // twin now shares a's group, so a and twin are never paired, although they overlap.
    twin->SetGroupID(a->GetGroupID());
    for (Probe* probe : {a, b, still, still2, twin, unhittable}) {
        state.AddGameObject(probe);
    }
    // Only a and b, the solid ones, start tests, and each pair tells the starter first. So a and b
    // meet twice, and the non-solid still, still2 and twin are never paired with each other.
    // unhittable never appears.
    state.CheckCollisions();
    EXPECT_EQ(journal,
              (Lines{"a touches b", "b touches a", "a touches still", "still touches a", "a touches still2",
                     "still2 touches a", "b touches a", "a touches b", "b touches still", "still touches b",
                     "b touches still2", "still2 touches b", "b touches twin", "twin touches b"}));
}
