#pragma once

#include "app/Settings.h"
#include "core/Saying.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The remembered window choices, how the game plays and the gamepad's settings: a small
// text file of key=value lines, where the platform keeps such files. The game writes only
// the window's choices; everything else in the file (comments, the settings a player writes
// by hand, keys of other versions) is the player's, and stays as written. A missing file means the
// defaults; a damaged line, or a file that cannot be read or written, costs one error line
// on standard output and never the game.
class SettingsFile {
public:
    // a key and the value the game writes for it
    using Line = std::pair<std::string, std::string>;

    // what a text of settings says, and what is wrong with it
    struct Reading {
        Settings settings;                 // the defaults, with the text's settings that count
        std::vector<int> damagedLines;     // from 1; each counts for nothing
        std::optional<Saying> keysProblem; // why the keys chosen do not count, if they do not
    };

    // the defaults, with what the file says; a damaged line counts for nothing, and keys
    // chosen that cannot be played leave the default keys
    static Settings Load(const std::string& path);
    static Reading Parse(const std::string& text);
    // The window's choices that changed from before to now, written into the file as it is
    // at that moment. A file of its own for each process is written beside it, synced, and
    // renamed into place (into a link's target), so that the file is whole at every moment.
    // False, with an error line, when it cannot.
    static bool Save(const std::string& path, const WindowSettings& before, const WindowSettings& now);
    // the text with each key's lines holding its new value, and the keys it lacked added
    static std::string Edit(const std::string& text, const std::vector<Line>& changes);

private:
    SettingsFile() {}

    // false when the file is there but cannot be read
    static bool Read(const std::string& path, std::string& text);
    // false for a damaged line; the keys' names kept for ChooseKeys
    static bool ParseLine(const std::string& line, Settings& settings, std::vector<std::string>& keyNames);
    // the keys the names choose, or why not
    static std::optional<Saying> ChooseKeys(const std::vector<std::string>& keyNames,
                                            PlaySettings::Keys& keys);
};
