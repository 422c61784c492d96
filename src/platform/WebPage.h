#pragma once

#include <string>
#include <vector>

// What the browser's platform does for the page around the game, beside what every
// platform supplies (Platform.h). The page's requests (app/PageRequests.cpp) hand on to
// these; only the browser build has them. Static members only.
class WebPage {
public:
    // the steps taken since the page loaded, for the page's figures
    static unsigned StepsTaken();
    // The page's other ways to press the game's keys (a finger, a gamepad) arrive as a
    // keyboard's events, the keys as SDL 1.2 numbers them. A key held down or let go, as a
    // pad's button is.
    static void PressKey(int symbol, bool down);
    // a key pressed once and held for one step, as a swipe presses it
    static void TapKey(int symbol);
    // The SDL 1.2 symbol the game sees for a key of the page's keyboard events (its keyCode
    // and location); beyond the key table's for a key the game cannot see.
    static int KeySymbol(int keyCode, int location);
    // the keys let go, as when the player looks away
    static void ReleaseKeys(const std::vector<int>& symbols);
    // the WebGL context came back empty: the names of what was made in the old one let go,
    // before the game makes its graphics again (Game::RenewGraphics)
    static void RenewContext();
    // the page told that WebGL cannot draw the game (its shader refused), the error line
    // logged before
    static void TellGraphicsFailed();
    // Under a test: from now on the game steps only when asked (RunSteps), and its time is
    // the steps it takes; for good.
    static void HoldClock();
    // count steps at once, the last drawn, as at an animation frame; the steps taken: none
    // while the page holds the game or no game runs, fewer when the game ends
    static int RunSteps(int count);
    // the game held still while the page has the player elsewhere, or let go on; nothing
    // when no game runs
    static void HoldGame(bool held);

private:
    WebPage() {}
};
