#include "app/CommandLine.h"

#include "app/Usage.h"
#include "core/Log.h"
#include "core/PlaySettings.h"
#include "video/WindowSettings.h"

#include <cstdint>
#include <iostream>
#include <string>

void CommandLine::PrintUsage(std::ostream& out) {
    out << USAGE;
}

// the options that turn a choice on; false for any other
static bool TurnOn(const std::string& option, Options& options) {
    static const struct {
        const char* option;
        bool Options::*on;
    } SWITCHES[] = {
        {"--steady-power", &Options::steadyPower},
        {"--turn-assist", &Options::turnAssist},
        {"--gentle", &Options::gentle},
    };
    for (const auto& choice : SWITCHES) {
        if (option == choice.option) {
            options.*choice.on = true;
            return true;
        }
    }
    return false;
}

int CommandLine::Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            PrintUsage(std::cout);
            return 0;
        }
        if (option == "--version") {
            std::cout << "travolk " << TRAVOLK_VERSION << std::endl;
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
        if (option == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (option == "--scale") {
            options.scale = i + 1 < argc ? Options::ParseScale(argv[++i]) : 0;
            if (options.scale == 0) {
                std::cerr << Log::ERROR_PREFIX << "--scale needs a whole number from 1 to "
                          << WindowSettings::MAX_SCALE << std::endl;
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
                std::cerr << Log::ERROR_PREFIX << "--speed needs a whole percent from "
                          << PlaySettings::MIN_SPEED << " to " << PlaySettings::MAX_SPEED << std::endl;
                return 2;
            }
            continue;
        }
        if (option == "--seed") {
            options.seed = i + 1 < argc ? Options::ParseSeed(argv[++i]) : std::nullopt;
            if (!options.seed) {
                std::cerr << Log::ERROR_PREFIX << "--seed needs a whole number from 0 to " << UINT32_MAX
                          << std::endl;
                return 2;
            }
            continue;
        }
        std::cerr << "travolk: "
                  << (option == "--datadir" ? "--datadir needs a folder" : "unknown option " + option)
                  << "\n";
        PrintUsage(std::cerr);
        return 2;
    }
    return START;
}
