// Everything the page around the browser game may ask of it: plain C functions that the
// page calls by name between the game's steps, each exported by its EMSCRIPTEN_KEEPALIVE and
// listed by that name in PageContract, whence the page learns it.
// Only the browser build compiles this file. The page's maze editor asks here too, so that
// its mazes are read and checked by the game's own code.
#include "app/Game.h"
#include "app/MazeOffer.h"
#include "app/PageAnswers.h"
#include "app/SettingsFile.h"
#include "core/KeyMap.h"
#include "core/KeyNames.h"
#include "level/BlankMaze.h"
#include "level/MazeMaker.h"
#include "platform/WebPage.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

// the text the page reads from the last call, until the next
static const char* Answer(const std::string& text) {
    static std::string answer;
    answer = text;
    return answer.c_str();
}

// a report (see PageAnswers::Report)
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_offer_maze(const char* path) {
    return Answer(PageAnswers::Report(MazeOffer::Take(path)));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_current_maze() {
    return Answer(MazeOffer::Current());
}

// a report (see PageAnswers::Report)
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_check_maze(const char* text) {
    return Answer(PageAnswers::Report(MazeOffer::Check(text)));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_read_maze(const char* path) {
    return Answer(MazeOffer::Read(path));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_blank_maze() {
    return Answer(BlankMaze::Text());
}

// the maze maker's maze for a seed, as the desktop's travolk-maze new --seed writes it
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_new_maze(uint32_t seed) {
    return Answer(MazeMaker::Make(seed));
}

// the maze's rules (see PageAnswers::Rules)
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_maze_rules() {
    return Answer(PageAnswers::Rules());
}

// The maze picture the game would draw for a maze's text (see PageAnswers::Picture), its
// bytes kept until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_maze_picture(const char* text) {
    static Image picture;
    picture = MazeOffer::Picture(text);
    return Answer(PageAnswers::Picture(picture));
}

// How the game plays, as settings lines (steady_power=1, key_up=i, ...), from the next
// step: every choice the lines leave out or get wrong at its default. What it plays with
// now, and every problem (see PageAnswers::Options).
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_set_options(const char* lines) {
    const SettingsFile::Reading reading = SettingsFile::Parse(lines);
    Game::SetPlaySettings(reading.settings.play);
    return Answer(PageAnswers::Options(reading, lines));
}

// the game's name of a key of the page's keyboard events (see KeyNames); empty for a key
// the game cannot see
extern "C" EMSCRIPTEN_KEEPALIVE const char* travolk_key_name(int keyCode, int location) {
    return Answer(KeyNames::Name(WebPage::KeySymbol(keyCode, location)));
}

// the steps taken since the page loaded, for the page's figures
extern "C" EMSCRIPTEN_KEEPALIVE unsigned travolk_steps_taken() {
    return WebPage::StepsTaken();
}

// A test's hold on the game's clock: from now on it steps only when the test asks, and
// its time is the steps it takes (the page's ?steps=held).
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_hold_clock() {
    WebPage::HoldClock();
}

// count steps at once, the last drawn, keys pressed before seen by the first; the steps
// taken (none while the page holds the game)
extern "C" EMSCRIPTEN_KEEPALIVE int travolk_run_steps(int count) {
    return WebPage::RunSteps(count);
}

// the key the game takes for an action named as KeyMap names it; 0 for no such action or
// one the page does not press (quit, fullscreen)
static int ActionKey(const char* name) {
    const KeyMap::Action action = KeyMap::Named(name);
    return action < KeyMap::CHOSEN_COUNT ? KeyMap(Game::GetPlaySettings().keys).Key(action) : 0;
}

// An action's key held down (down 1) or let go (down 0), as a pad's button is. The key let
// go is the one pressed, should the choice of keys change in between.
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_press_action(const char* name, int down) {
    static int pressed[KeyMap::CHOSEN_COUNT] = {};
    const KeyMap::Action action = KeyMap::Named(name);
    if (action >= KeyMap::CHOSEN_COUNT) {
        return;
    }
    int& key = pressed[action];
    if (down) {
        key = ActionKey(name);
    }
    if (key != 0) {
        WebPage::PressKey(key, down != 0);
    }
    if (!down) {
        key = 0;
    }
}

// an action's key pressed once and held for one step, as a swipe presses it
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_tap_action(const char* name) {
    if (const int key = ActionKey(name)) {
        WebPage::TapKey(key);
    }
}

// The player looked away: play paused, as the game's pause key pauses it (unless it is
// paused already).
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_pause_game() {
    Game::PausePlay();
}

// every key the page can press let go, paused or not, as when the player looks away
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_release_keys() {
    const KeyMap map(Game::GetPlaySettings().keys);
    std::vector<int> keys;
    for (int action = 0; action < KeyMap::CHOSEN_COUNT; ++action) {
        keys.push_back(map.Key(static_cast<KeyMap::Action>(action)));
    }
    WebPage::ReleaseKeys(keys);
}

// the game held still (held 1) while the page holds it (its maze editor open, its graphics
// lost), or let go (held 0)
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_hold_game(int held) {
    WebPage::HoldGame(held != 0);
}

// The browser gave back the WebGL context it had taken away, empty: everything the game
// kept in it made again, its shader and buffers first, then its textures and render state.
extern "C" EMSCRIPTEN_KEEPALIVE void travolk_renew_graphics() {
    WebPage::RenewContext();
    Game::RenewGraphics();
}
