// travolk-contract FILE: writes the page's module contract.js, what the browser page and the game
// share, from the game's own tables. The browser build runs it; its output is not edited.
#include "core/KeyMap.h"
#include "core/KeyNames.h"
#include "core/Log.h"
#include "core/PadSettings.h"
#include "core/PlaySettings.h"
#include "core/Saying.h"
#include "platform/PageContract.h"
#include "video/WindowSettings.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// a JSON string of plain text (names and settings): quotes and backslashes escaped
static std::string Quote(const std::string& text) {
    // Only quotes and backslashes are escaped; every other byte is copied as it is, so a"b becomes
    // "a\"b".
    std::string quoted = "\"";
    for (const char byte : text) {
        quoted += byte == '"' || byte == '\\' ? std::string("\\") + byte : std::string(1, byte);
    }
    return quoted + "\"";
}

using Fields = std::vector<std::pair<std::string, std::string>>; // name, JSON value

// Names are written as given, without quotes, so a caller quotes them where they are not plain
// identifiers. An empty list gives "{}".
static std::string Object(const Fields& fields) {
    std::string json = "{";
    for (size_t i = 0; i < fields.size(); ++i) {
        json += std::string(i > 0 ? ", " : "") + fields[i].first + ": " + fields[i].second;
    }
    return json + "}";
}

// Taking the array by reference keeps its size N, so the loop covers every entry of the table.
// Each entry's name maps to its quoted function.
template <size_t N> static std::string Names(const PageContract::Request (&table)[N]) {
    Fields fields;
    for (const PageContract::Request& entry : table) {
        fields.emplace_back(entry.name, Quote(entry.function));
    }
    return Object(fields);
}

// each chosen action's key, as the settings file names it
static std::string KeysByAction(const PlaySettings::Keys& keys) {
    // Only the first CHOSEN_COUNT actions have keys the player chooses, so only those appear here.
    Fields fields;
    for (int action = 0; action < KeyMap::CHOSEN_COUNT; ++action) {
        const KeyMap::Action chosen = static_cast<KeyMap::Action>(action);
        fields.emplace_back(KeyMap::Name(chosen), Quote(KeyNames::Name(KeyMap::ChosenKey(keys, chosen))));
    }
    return Object(fields);
}

static std::string Flag(bool value) {
    return value ? "true" : "false";
}

// Shared by Export and main. main opens it before the first Export and tests it after closing.
static std::ofstream out;

// Export("X", "c", "{a: 1}") writes "// c" and then "export const X = Object.freeze({a: 1});".
static void Export(const std::string& name, const std::string& comment, const std::string& value) {
    out << "// " << comment << "\nexport const " << name << " = Object.freeze(" << value << ");\n";
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: travolk-contract FILE" << std::endl;
        return 2;
    }
    // A file that cannot be opened makes every later write fail quietly. The check after close
    // then returns 1.
    out.open(argv[1], std::ios::trunc);
    // A default-constructed PlaySettings supplies the values for DEFAULTS.
    const PlaySettings defaults;
    out << "// Made by the build from the game's own tables: what the page and the game share.\n";
    Export("REQUESTS", "the game's requests, by the page's name for each: the function to call",
           Names(PageContract::REQUESTS));
    Export("CALLS", "what the game tells the page: the function of Module it calls",
           Names(PageContract::CALLS));
    Export("FILES", "the game's files on the site", Names(PageContract::FILES));
    std::string actions = "[";
    Fields settingKeys;
    // One pass lists every action for ACTIONS. It collects setting names only for actions numbered
    // below CHOSEN_COUNT, which are taken to be the chosen ones.
    for (int action = 0; action < KeyMap::ACTION_COUNT; ++action) {
        const KeyMap::Action each = static_cast<KeyMap::Action>(action);
        actions += std::string(action > 0 ? ", " : "") + Quote(KeyMap::Name(each));
        if (action < KeyMap::CHOSEN_COUNT) {
            settingKeys.emplace_back(KeyMap::Name(each), Quote(KeyMap::Setting(each)));
        }
    }
    Export("ACTIONS", "the actions, the first CHOSEN_ACTIONS of them on keys the player chooses",
           actions + "]");
    Fields actionNames;
    for (int action = 0; action < KeyMap::ACTION_COUNT; ++action) {
        std::string capitals = KeyMap::Name(static_cast<KeyMap::Action>(action));
        for (char& letter : capitals) {
            // The cast to unsigned char keeps toupper defined for bytes above 127.
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        actionNames.emplace_back(capitals, Quote(KeyMap::Name(static_cast<KeyMap::Action>(action))));
    }
    Export("ACTION", "each action's name, by the name in capitals (ACTION.PAUSE)", Object(actionNames));
    // A plain number, so it is not frozen.
    out << "export const CHOSEN_ACTIONS = " << KeyMap::CHOSEN_COUNT << ";\n";
    Fields settingNames;
    Fields defaultValues;
    for (const PlaySettings::Switch& choice : PlaySettings::SWITCHES) {
        settingNames.emplace_back(choice.name, Quote(choice.setting));
        // choice.on points to a bool member, read here from the defaults.
        defaultValues.emplace_back(choice.name, Flag(defaults.*choice.on));
    }
    // speed and keys follow the switches in both objects, so SETTINGS and DEFAULTS list their
    // fields in the same order.
    settingNames.emplace_back("speed", Quote(PlaySettings::SPEED_SETTING));
    settingNames.emplace_back("keys", Object(settingKeys));
    defaultValues.emplace_back("speed", std::to_string(defaults.speed));
    defaultValues.emplace_back("keys", KeysByAction(defaults.keys));
    Export("SETTINGS", "the settings lines' names", Object(settingNames));
    Export("DEFAULTS", "how the game plays when nothing is chosen", Object(defaultValues));
    Export("SPEED", "the speeds the game takes, in percent",
           Object({{"min", std::to_string(PlaySettings::MIN_SPEED)},
                   {"max", std::to_string(PlaySettings::MAX_SPEED)}}));
    Export("SCALE", "the window's scales the game takes",
           Object({{"min", std::to_string(WindowSettings::MIN_SCALE)},
                   {"max", std::to_string(WindowSettings::MAX_SCALE)}}));
    out << "// how far a stick must go to steer, of its half range\nexport const DEAD_ZONE = "
        << PadSettings::DEAD_ZONE << ";\n";
    Fields sayings;
    for (const Saying::Words& words : Saying::WORDS) {
        // Unlike the other objects, the codes are quoted as keys.
        sayings.emplace_back(Quote(words.code), Quote(words.text));
    }
    Export("SAYINGS",
           "what the game tells a player, by its code: its English words, %s (or %1$s, ...) where "
           "its values go",
           Object(sayings));
    out << "// what the game's error lines start with\nexport const ERROR_PREFIX = "
        << Quote(Log::ERROR_PREFIX) << ";\n";
    // close flushes the stream. A failed open, write or flush leaves it failed, and the program
    // exits with 1.
    out.close();
    return out ? 0 : 1;
}
