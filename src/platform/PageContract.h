#pragma once

// What the browser page and the game call each other by, written once: the game's side
// reads these names, and the build writes them into the page's module (contract.js), which
// the page and its tests import.
struct PageContract {
    // a request of the page's: its name on the page, and the function the game exports
    struct Request {
        const char* name;
        const char* function;
    };
    static constexpr Request REQUESTS[] = {
        {"offerMaze", "travolk_offer_maze"},         {"currentMaze", "travolk_current_maze"},
        {"checkMaze", "travolk_check_maze"},         {"readMaze", "travolk_read_maze"},
        {"blankMaze", "travolk_blank_maze"},         {"newMaze", "travolk_new_maze"},
        {"mazeRules", "travolk_maze_rules"},         {"mazePicture", "travolk_maze_picture"},
        {"setOptions", "travolk_set_options"},       {"keyName", "travolk_key_name"},
        {"stepsTaken", "travolk_steps_taken"},       {"holdClock", "travolk_hold_clock"},
        {"runSteps", "travolk_run_steps"},           {"pressAction", "travolk_press_action"},
        {"tapAction", "travolk_tap_action"},         {"pauseGame", "travolk_pause_game"},
        {"releaseKeys", "travolk_release_keys"},     {"holdGame", "travolk_hold_game"},
        {"renewGraphics", "travolk_renew_graphics"},
    };
    // what the game tells the page: the function of the page's Module it calls, if there is
    // one; in the order of Call (each with a number, the log's line with its text, an error
    // with its saying's code and values)
    enum Call { CALL_READY, CALL_STARTED, CALL_ENDED, CALL_PAUSED, CALL_LINE, CALL_ERROR, CALL_NO_GRAPHICS };
    static constexpr Request CALLS[] = {
        {"ready", "travolkReady"},           {"started", "travolkStarted"}, {"ended", "travolkEnded"},
        {"paused", "travolkPaused"},         {"line", "travolkLine"},       {"error", "travolkError"},
        {"noGraphics", "travolkNoGraphics"},
    };
    // the game's files on the site: its glue script, its code and its data folder's package
    static constexpr Request FILES[] = {
        {"script", "travolk.js"},
        {"code", "travolk.wasm"},
        {"data", "travolk.data"},
    };
};
