#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/MazeToPlay.h"
#include "app/SettingsFile.h"
#include "app/StepPipe.h"
#include "platform/Platform.h"

// On Windows SDL's start-up layer owns the process entry: its header turns this main into
// the SDL_main that the layer calls once it has sent standard output into stdout.txt.
#include <SDL.h>

// The installed game runs in its installed data folder unless told otherwise; the game
// built in build/ runs in its working directory, beside build/res/.
static std::string DefaultDataFolder() {
#ifdef TRAVOLK_INSTALLED_DATADIR
    return TRAVOLK_INSTALLED_DATADIR;
#else
    return "";
#endif
}

// where the game's message catalogs are: the installed game's, or the build's own
static std::string LocaleFolder() {
#ifdef TRAVOLK_LOCALEDIR
    return TRAVOLK_LOCALEDIR;
#else
    return "";
#endif
}

// the remembered choices, with the command line's for this run
static WindowSettings ChooseWindowSettings(const WindowSettings& remembered, const Options& options) {
    WindowSettings settings = remembered;
    if (options.scale != 0) {
        settings.scale = options.scale;
    }
    settings.fullscreen = settings.fullscreen || options.fullscreen;
    return settings;
}

// the remembered play settings, with the command line's for this run
static PlaySettings ChoosePlaySettings(const PlaySettings& remembered, const Options& options) {
    PlaySettings play = remembered;
    for (bool PlaySettings::*on : options.switchedOn) {
        play.*on = true;
    }
    if (options.speed != 0) {
        play.speed = options.speed;
    }
    return play;
}

// what the game's ending needs of its start
static std::string settingsPath;
static Settings remembered;
static bool started = false;

// the start-up's next stage; once the last has run, whether the game started
static bool StartNext() {
    if (Game::InitializeNext()) {
        return true;
    }
    started = Game::IsRunning();
    return false;
}

static void EndGame() {
    const WindowSettings last = Game::GetWindowSettings();
    Game::Close();
    // a game that never started changed nothing worth remembering
    if (started &&
        (last.scale != remembered.window.scale || last.fullscreen != remembered.window.fullscreen)) {
        SettingsFile::Save(settingsPath, remembered.window, last);
    }
}

int main(int argc, char** argv) {
    Platform::PrepareProcess();
    Platform::ChooseLanguage(LocaleFolder());
    Options options;
    options.dataDir = DefaultDataFolder();
    const int status = CommandLine::Parse(argc, argv, options);
    if (status != CommandLine::START) {
        return status;
    }
    const int mazeStatus = MazeToPlay::Prepare(options);
    if (mazeStatus != CommandLine::START) {
        return mazeStatus;
    }
    if (!DataFolder::Enter(options.dataDir)) {
        return 2;
    }
    settingsPath = Platform::SettingsPath();
    remembered = SettingsFile::Load(settingsPath);
    Game::SetPlaySettings(ChoosePlaySettings(remembered.play, options));
    // the page's own options come after the command line's
    Platform::GreetPage();

    Game::BeginInitialize(ChooseWindowSettings(remembered.window, options), remembered.pad, options.seed);
    const Platform::GameLoop loop = {Game::STEP_MS, StartNext, Game::Step, EndGame};
    if (options.stepPipe.empty()) {
        Platform::RunGame(loop);
    } else {
        StepPipe::Run(options.stepPipe, loop);
    }
    return 0;
}
