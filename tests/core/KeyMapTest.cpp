#include "core/KeyMap.h"
#include "core/Keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The keys chosen i (up), k (down), j (left), l (right), o (pause).
PlaySettings::Keys Chosen() {
    PlaySettings::Keys keys;
    keys.up = 'i';
    keys.down = 'k';
    keys.left = 'j';
    keys.right = 'l';
    keys.pause = 'o';
    return keys;
}

// Each action: the key the page presses for it, and the keys that press it or not. A
// fixed key's number that is not SDL's would press nothing on a desktop; a chosen key
// looked up in another action's place would steer the wrong way.
TEST(KeyMap, EachActionByItsFixedAndChosenKeys) {
    const struct {
        KeyMap::Action action;
        const char* name;
        int key;
        int presses;
        int pressesNot;
    } cases[] = {
        {KeyMap::ACTION_UP, "up", SDLK_UP, 'i', 'w'},
        {KeyMap::ACTION_DOWN, "down", SDLK_DOWN, 'k', 'i'},
        {KeyMap::ACTION_LEFT, "left", SDLK_LEFT, 'j', SDLK_RIGHT},
        {KeyMap::ACTION_RIGHT, "right", SDLK_RIGHT, 'l', 'j'},
        {KeyMap::ACTION_PAUSE, "pause", 'o', 'o', 'p'},
        {KeyMap::ACTION_QUIT, "quit", SDLK_ESCAPE, SDLK_ESCAPE, 'q'},
        {KeyMap::ACTION_FULLSCREEN, "fullscreen", SDLK_F11, SDLK_F11, SDLK_F10},
    };
    const KeyMap map(Chosen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action, KeyMap::Named(c.name));
        EXPECT_EQ(c.key, map.Key(c.action));
        for (const int key : {c.key, c.presses}) {
            Keyboard keyboard;
            keyboard.KeyPress(key);
            EXPECT_TRUE(map.IsDown(keyboard, c.action)) << key;
        }
        Keyboard keyboard;
        keyboard.KeyPress(c.pressesNot);
        EXPECT_FALSE(map.IsDown(keyboard, c.action));
    }
    EXPECT_EQ(KeyMap::ACTION_COUNT, KeyMap::Named("jump"));
}

// Two actions on one key, or a chosen key that a fixed action holds, cannot be played.
TEST(KeyMap, ConflictsNameBothParts) {
    const struct {
        void (*choose)(PlaySettings::Keys&);
        const char* problem;
    } cases[] = {
        {[](PlaySettings::Keys&) {}, ""},
        {[](PlaySettings::Keys& k) { k.pause = 'i'; }, "key_up and key_pause share the key i"},
        {[](PlaySettings::Keys& k) { k.left = k.right; }, "key_left and key_right share the key l"},
        {[](PlaySettings::Keys& k) { k.down = SDLK_ESCAPE; }, "key_down and quitting share the key escape"},
        {[](PlaySettings::Keys& k) { k.pause = SDLK_UP; }, "key_pause and key_up share the key up"},
    };
    for (const auto& c : cases) {
        PlaySettings::Keys keys = Chosen();
        c.choose(keys);
        const std::optional<Saying> problem = KeyMap::Problem(keys);
        EXPECT_EQ(c.problem, problem ? problem->Text() : "");
    }
}

} // namespace
