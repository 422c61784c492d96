/*
 * Tests the object registry of a game state through TestState. Objects are kept in two lists in
 * the order they were added. Removals are queued and only carried out by a later pass. Destroying
 * the state, or its objects, writes lines to a shared journal that each test reads. Probe and
 * PlainProbe write "destroy <name>" there when they die. The fixture makes the state Game's
 * current one before each test and clears that after the test. The tests also check the order of
 * steps in the default Update and the keyboard snapshot it renews.
 */
#include "states/GameState.h"

#include "app/Game.h"
#include "core/Keyboard.h"
#include "support/LogCapture.h"
#include "support/Probe.h"
#include "support/TestState.h"

#include <gtest/gtest.h>

using Journal = std::vector<std::string>;

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // The renderer and window are passed as null; the tests here only read the journal and the
        // state's lists.
        state = new TestState(&keys, nullptr, nullptr, &journal);
        Game::SetState(state);
    }
    void TearDown() override {
        // The state is deleted while it is still Game's current one, the same order
        // RegistryDestruction uses when a dying text asks for its letter during deletion.
        delete state;
        Game::SetState(nullptr);
    }
    std::vector<std::string> DestroyedOnly() const {
        std::vector<std::string> destroyed;
        for (const std::string& line : journal) {
            // rfind from position 0 only matches at the start, so this is a prefix test. It drops
            // the "events", "update" and "draw" lines that Update also writes to the journal.
            if (line.rfind("destroy ", 0) == 0) {
                destroyed.push_back(line);
            }
        }
        return destroyed;
    }

    Keyboard keys;
    Journal journal;
    TestState* state = nullptr;
};

TEST_F(Registry, KeepsObjectsInTheOrderOfAdding) {
    Probe* a = new Probe(&journal, "a");
    Probe* b = new Probe(&journal, "b");
    PlainProbe* p = new PlainProbe(&journal, "p");
    state->AddGameObject(a);
    state->AddObject(p);
    state->AddGameObject(b);
    // A PlainProbe goes only into the plain list, so each list keeps its own adding order.
    EXPECT_EQ(state->GetGameObjects(), (std::list<GameObject*>{a, b}));
    EXPECT_EQ(state->GetObjects(), (std::list<Entity*>{p}));
}

TEST_F(Registry, RemovalWaitsForThePassAndHappensOnce) {
    Probe* bit = new Probe(&journal, "bit");
    Probe* other = new Probe(&journal, "other");
    state->AddGameObject(bit);
    state->AddGameObject(other);
    // One request goes through Game and one goes directly to the state, yet a single pending entry
    // results.
    Game::Remove(bit);
    state->RemoveObjectLater(bit);
    EXPECT_EQ(state->PendingRemovals().size(), 1u);
    EXPECT_TRUE(DestroyedOnly().empty()) << "nothing is destroyed before the pass";
    state->RemoveDeleted();
    EXPECT_EQ(DestroyedOnly(), (Journal{"destroy bit"}));
    EXPECT_EQ(state->GetGameObjects(), (std::list<GameObject*>{other}));
    // A second pass finds nothing to serve, so a request that has been served is not replayed.
    state->RemoveDeleted();
    EXPECT_EQ(DestroyedOnly().size(), 1u);
}

TEST_F(Registry, PassServesLastRequestFirstAndRequestsMadeDuringIt) {
    Probe* a = new Probe(&journal, "a");
    Probe* b = new Probe(&journal, "b");
    PlainProbe* letter = new PlainProbe(&journal, "letter");
    PlainProbe* text = new PlainProbe(&journal, "text", letter);
    state->AddGameObject(a);
    state->AddGameObject(b);
    state->AddObject(letter);
    state->AddObject(text);
    state->RemoveObjectLater(a);
    state->RemoveObjectLater(text);
    state->RemoveObjectLater(b);
    state->RemoveDeleted();
    // b, then text, whose destructor asks for its letter, which the same pass serves before a
    EXPECT_EQ(DestroyedOnly(), (Journal{"destroy b", "destroy text", "destroy letter", "destroy a"}));
    // The request made by text's destructor is served by this same call, so the lists and the
    // queue are all empty after one pass.
    EXPECT_TRUE(state->GetObjects().empty());
    EXPECT_TRUE(state->GetGameObjects().empty());
    EXPECT_TRUE(state->PendingRemovals().empty());
}

TEST_F(Registry, NullRemovalIsServedWithoutHarm) {
    Probe* a = new Probe(&journal, "a");
    state->AddGameObject(a);
    // A null request is consumed by the pass without touching the registered object.
    state->RemoveObjectLater(nullptr);
    state->RemoveDeleted();
    EXPECT_TRUE(DestroyedOnly().empty());
    EXPECT_EQ(state->GetGameObjects().size(), 1u);
}

TEST_F(Registry, DestroyObjectsGoesPlainFirstNewestToOldest) {
    state->AddGameObject(new Probe(&journal, "g1"));
    state->AddObject(new PlainProbe(&journal, "p1"));
    state->AddGameObject(new Probe(&journal, "g2"));
    state->AddObject(new PlainProbe(&journal, "p2"));
    // The objects were added interleaved as g1 p1 g2 p2. The journal shows the whole plain list
    // emptied first, then the game objects, each list newest first.
    state->DestroyObjects();
    EXPECT_EQ(DestroyedOnly(), (Journal{"destroy p2", "destroy p1", "destroy g2", "destroy g1"}));
}

TEST_F(Registry, DefaultUpdateRunsItsStepsAndRenewsTheSnapshot) {
    keys.KeyPress('p');
    // The snapshot was taken before KeyPress, so it still shows the key up until Update renews it.
    EXPECT_FALSE(state->Snapshot()->IsPressed('p')) << "the snapshot was taken before the key went down";
    state->Update();
    EXPECT_EQ(journal, (Journal{"events", "update", "draw"}));
    EXPECT_TRUE(state->Snapshot()->IsPressed('p'));
}

// An empty state writes only its line; one with objects destroys each once, pending removals
// too, and writes the same line.
TEST(RegistryDestruction, PendingRemovalsAreDestroyedOnceWithOneLine) {
    Keyboard keys;
    Journal journal;
    LogCapture log;
    // This state is never made Game's current one. Deleting it empty still writes the log line
    // once and no journal lines.
    delete new TestState(&keys, nullptr, nullptr, &journal);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Deleting Objects"}));
    EXPECT_TRUE(journal.empty());
    log.Clear();
    TestState* state = new TestState(&keys, nullptr, nullptr, &journal);
    Game::SetState(state);
    Probe* pending = new Probe(&journal, "pending");
    PlainProbe* letter = new PlainProbe(&journal, "letter");
    state->AddGameObject(pending);
    state->AddObject(letter);
    state->AddObject(new PlainProbe(&journal, "text", letter)); // asks for its letter while dying
    state->RemoveObjectLater(pending);
    // The same object is queued twice; it must still die only once.
    state->RemoveObjectLater(pending);
    delete state;
    Game::SetState(nullptr);
    // text dies first as the newest plain object, and its request for letter is served next.
    // pending dies once, although it sits both in the game list and twice in the queue.
    EXPECT_EQ(journal, (Journal{"destroy text", "destroy letter", "destroy pending"}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Deleting Objects"}));
}
