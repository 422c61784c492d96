#include "app/CommandLine.h"

#include "app/Usage.h"
#include "core/Log.h"
#include "core/PlaySettings.h"
#include "platform/Platform.h"
#include "video/WindowSettings.h"

#include <cstdint>
#include <cstdio>
#include <string>

// the usage in the player's language; in English, the usage text as it is written
void CommandLine::PrintUsage(std::FILE* out) {
    std::fprintf(out, "%s\n%s\n\n", Platform::Translate(USAGE_HEAD), Platform::Translate(USAGE_ABOUT));
    for (const UsageOption& option : USAGE_OPTIONS) {
        std::fprintf(out, "%s%s\n", option.column, Platform::Translate(option.text));
    }
}

// an error of the command line: the log's mark of an error (which scripts look for, in every
// language) and what was wrong, in the player's language
static void Complain(const std::string& what) {
    std::fprintf(stderr, "%s%s\n", Log::ERROR_PREFIX, what.c_str());
}

// one that a page around the game says in the visitor's words: the page learns it first
static void Complain(const Saying& what) {
    Platform::TellError(what);
    Complain(what.Text(Platform::Translate(Saying::WORDS[what.GetCode()].text)));
}

// a translated text with its %d, %lu or %s filled, as printf fills them (the catalogs'
// check holds each translation to its text's)
template <typename... Values> static std::string Fill(const char* text, Values... values) {
    const int length = std::snprintf(nullptr, 0, text, values...);
    std::string filled(length > 0 ? length : 0, '\0');
    std::snprintf(filled.data(), filled.size() + 1, text, values...);
    return filled;
}

// an option that turns a choice on, noted; false for any other
static bool TurnOn(const std::string& option, Options& options) {
    for (const PlaySettings::Switch& choice : PlaySettings::SWITCHES) {
        if (option == choice.option) {
            options.switchedOn.push_back(choice.on);
            return true;
        }
    }
    return false;
}

int CommandLine::Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            PrintUsage(stdout);
            return 0;
        }
        if (option == "--version") {
            std::printf("travolk %s\n", TRAVOLK_VERSION);
            return 0;
        }
        if (option == "--datadir" && i + 1 < argc) {
            options.dataDir = argv[++i];
            continue;
        }
        if (option == "--step-pipe" && i + 1 < argc) {
            options.stepPipe = argv[++i];
            continue;
        }
        if (option == "--maze") {
            if (i + 1 == argc) {
                Complain(Platform::Translate("--maze needs a maze file"));
                return 2;
            }
            options.mazeFile = argv[++i];
            options.newMaze = false;
            continue;
        }
        if (option == "--new-maze") {
            options.newMaze = true;
            options.mazeFile.clear();
            options.mazeSeed = i + 1 < argc ? Options::ParseSeed(argv[i + 1]) : std::nullopt;
            i += options.mazeSeed ? 1 : 0;
            continue;
        }
        if (option == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (option == "--scale") {
            options.scale = i + 1 < argc ? Options::ParseScale(argv[++i]) : 0;
            if (options.scale == 0) {
                Complain(Fill(Platform::Translate("--scale needs a whole number from %d to %d"),
                              WindowSettings::MIN_SCALE, WindowSettings::MAX_SCALE));
                return 2;
            }
            continue;
        }
        if (TurnOn(option, options)) {
            continue;
        }
        if (option == "--speed") {
            options.speed = i + 1 < argc ? Options::ParseSpeed(argv[++i]) : 0;
            if (options.speed == 0) {
                Complain(Fill(Platform::Translate("--speed needs a whole percent from %d to %d"),
                              PlaySettings::MIN_SPEED, PlaySettings::MAX_SPEED));
                return 2;
            }
            continue;
        }
        if (option == "--seed") {
            options.seed = i + 1 < argc ? Options::ParseSeed(argv[++i]) : std::nullopt;
            if (!options.seed) {
                Complain(Saying(Saying::SAY_SEED_RANGE, {std::to_string(UINT32_MAX)}));
                return 2;
            }
            continue;
        }
        const std::string what = option == "--datadir"
                                     ? std::string(Platform::Translate("--datadir needs a folder"))
                                     : Fill(Platform::Translate("unknown option %s"), option.c_str());
        std::fprintf(stderr, "travolk: %s\n", what.c_str());
        PrintUsage(stderr);
        return 2;
    }
    return START;
}
