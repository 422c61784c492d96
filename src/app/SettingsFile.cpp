/*
 * Reads and writes the settings text of key=value lines. Load gets the file through Read and hands
 * the text to Parse, which feeds each line to ParseLine and then the key names it gathered to
 * ChooseKeys; Load then logs the damaged lines and any keys problem. Save goes the other way: Read
 * gives the file's current text, or the header for a new file, Changes picks the window lines that
 * differ, and Edit rewrites just those keys before the platform replaces the file. Save writes
 * only the window's scale and fullscreen.
 */
#include "app/SettingsFile.h"

#include "app/Options.h"
#include "core/Files.h"
#include "core/KeyMap.h"
#include "core/KeyNames.h"
#include "core/Log.h"
#include "platform/Platform.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// what a new file starts with
static const char* const HEADER = "# Travolk's remembered window choices\n";

// A missing file is no error: text is left as the caller set it, empty for Load and the header for
// Save.
bool SettingsFile::Read(const std::string& path, std::string& text) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return true;
    }
    const Files::Content file = Files::Read(path);
    // A short read and a path that is not a plain file both fail, so a half-read file is never
    // parsed or written back over.
    if (!file.whole || !fs::is_regular_file(path, error)) {
        Log::Error("Could not read settings file " + path);
        return false;
    }
    text = file.bytes;
    return true;
}

Settings SettingsFile::Load(const std::string& path) {
    std::string text;
    // An empty path gives the defaults without reading the file or writing an error line.
    if (path.empty() || !Read(path, text)) {
        return Settings();
    }
    const Reading reading = Parse(text);
    // Each damaged line costs its own error line, and the other lines still count.
    for (int line : reading.damagedLines) {
        Log::Error("Damaged settings file " + path + ", skipping line " + std::to_string(line));
    }
    if (reading.keysProblem) {
        Log::Error("Settings file " + path + ": " + reading.keysProblem->Text() + ", using the default keys");
    }
    return reading.settings;
}

SettingsFile::Reading SettingsFile::Parse(const std::string& text) {
    Reading reading;
    // There is one name slot per chosen action, empty until a line names a key. A later line for
    // the same action replaces an earlier one, and the keys are chosen only once every line is
    // read.
    std::vector<std::string> keyNames(KeyMap::CHOSEN_COUNT);
    const std::vector<std::string> lines = Files::Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!ParseLine(lines[i], reading.settings, keyNames)) {
            // Numbered from 1 for the log: the third line has i 2 and is reported as 3.
            reading.damagedLines.push_back(static_cast<int>(i) + 1);
        }
    }
    reading.keysProblem = ChooseKeys(keyNames, reading.settings.play.keys);
    return reading;
}

// the highest button number SDL 1.2 can report
static const int MAX_BUTTON = 255;

// a whole number from low to high, written in decimal digits only
static bool ParseNumber(const std::string& text, int low, int high, int& number) {
    // At most three digits keeps stoi far from overflow and is enough for MAX_BUTTON, and a sign,
    // a space or a '+' fails the digit test. "12" gives 12, "0255" fails on its length, and "256"
    // fails the range.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    number = std::stoi(text);
    return number >= low && number <= high;
}

// a fraction above 0 and below 1, written as 0.5 or .5
static bool ParseFraction(const std::string& text, float& fraction) {
    // point is npos for text without a dot, which is above 1 and fails. Only "0.x" and ".x" pass:
    // "0.25" has point 1 and digits "25", giving 0.25; "1.5" fails on its leading digit; "0.0"
    // parses to 0 and fails the last test.
    const size_t point = text.find('.');
    const std::string digits = point == std::string::npos ? "" : text.substr(point + 1);
    if (point > 1 || (point == 1 && text[0] != '0') || digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    fraction = std::stof("0." + digits);
    return fraction > 0;
}

// a line without the line end a Windows editor leaves
static std::string WithoutReturn(const std::string& line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Blank lines and lines starting with '#' count for nothing, and so do keys of other
// versions; false for a line without '=' or a value out of range, which changes nothing.
bool SettingsFile::ParseLine(const std::string& text, Settings& settings,
                             std::vector<std::string>& keyNames) {
    // The '\r' is dropped before the key is split off, so "fullscreen=1\r" reads as fullscreen 1
    // rather than failing.
    const std::string line = WithoutReturn(text);
    if (line.empty() || line[0] == '#') {
        return true;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    // Everything before the first '=' is the key and everything after it is the value, spaces
    // included, so "scale = 2" names the key "scale " and counts for nothing.
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "scale") {
        const int scale = Options::ParseScale(value);
        if (scale == 0) {
            return false;
        }
        settings.window.scale = scale;
    } else if (key == "fullscreen") {
        if (value != "0" && value != "1") {
            return false;
        }
        settings.window.fullscreen = value == "1";
    } else if (key == "pad_pause") {
        int button = 0;
        if (!ParseNumber(value, 0, MAX_BUTTON, button)) {
            return false;
        }
        settings.pad.pauseButton = button;
    } else if (key == "pad_dead_zone") {
        float deadZone = 0;
        if (!ParseFraction(value, deadZone)) {
            return false;
        }
        settings.pad.deadZone = deadZone;
    } else if (key == PlaySettings::SPEED_SETTING) {
        const int speed = Options::ParseSpeed(value);
        if (speed == 0) {
            return false;
        }
        settings.play.speed = speed;
    }
    // The switches and the key names are checked apart from the chain above. A key that matches
    // none of them leaves the settings as they were and still returns true.
    for (const PlaySettings::Switch& choice : PlaySettings::SWITCHES) {
        if (key == choice.setting) {
            if (value != "0" && value != "1") {
                return false;
            }
            settings.play.*choice.on = value == "1";
        }
    }
    for (size_t i = 0; i < keyNames.size(); ++i) {
        if (key == KeyMap::Setting(static_cast<KeyMap::Action>(i))) {
            // Only the name is kept here. Whether it names a real key is judged by ChooseKeys,
            // after every line has been read.
            keyNames[i] = value;
        }
    }
    return true;
}

// A key no key has, or two actions on one key, and all keys are the defaults: keys half
// chosen could leave an action on no key, or two on one.
std::optional<Saying> SettingsFile::ChooseKeys(const std::vector<std::string>& keyNames,
                                               PlaySettings::Keys& keys) {
    // Keys are chosen into a fresh set and copied over only when the whole choice is sound. An
    // action whose name is empty keeps what a fresh Keys holds for it.
    PlaySettings::Keys chosen;
    for (size_t i = 0; i < keyNames.size(); ++i) {
        const KeyMap::Action action = static_cast<KeyMap::Action>(i);
        if (keyNames[i].empty()) {
            continue;
        }
        const int symbol = KeyNames::Symbol(keyNames[i]);
        if (symbol < 0) {
            // The first unnamed key ends the choice at once, so keys stays untouched.
            return Saying(Saying::SAY_KEY_UNNAMED, {KeyMap::Setting(action), keyNames[i]});
        }
        KeyMap::ChosenKey(chosen, action) = symbol;
    }
    const std::optional<Saying> problem = KeyMap::Problem(chosen);
    if (!problem) {
        keys = chosen;
    }
    return problem;
}

std::string SettingsFile::Edit(const std::string& text, const std::vector<Line>& changes) {
    std::vector<bool> found(changes.size(), false);
    std::string edited;
    std::string ending = "\n"; // the file's own, for the lines added
    for (std::string line : Files::Lines(text)) {
        // Each line's ending is taken before a change replaces the line, so a replaced "\r\n" line
        // keeps its "\r\n". The last line's ending then serves the lines added.
        ending = line.size() > WithoutReturn(line).size() ? "\r\n" : "\n";
        for (size_t i = 0; i < changes.size(); ++i) {
            // A line matches when it starts with the key and '=': "scale=3" is rewritten for
            // scale, but "scales=3" and "# scale=3" are not. Every matching line is rewritten, not
            // only the first.
            if (line.compare(0, changes[i].first.size() + 1, changes[i].first + "=") == 0) {
                line = changes[i].first + "=" + changes[i].second;
                found[i] = true;
            }
        }
        // A last line without '\n' gets one here, so an added line never runs on after it.
        edited += WithoutReturn(line) + ending;
    }
    for (size_t i = 0; i < changes.size(); ++i) {
        // Keys that no line held are appended at the end, in the order of changes.
        if (!found[i]) {
            edited += changes[i].first + "=" + changes[i].second + ending;
        }
    }
    return edited;
}

// the window's lines that differ, all of them for a file not there yet
static std::vector<SettingsFile::Line> Changes(const WindowSettings& before, const WindowSettings& now,
                                               bool all) {
    std::vector<SettingsFile::Line> changes;
    // For a new file (all true) both lines are written, fullscreen first. Otherwise a scale going
    // from 2 to 3 alone gives just scale=3.
    if (all || before.fullscreen != now.fullscreen) {
        changes.emplace_back("fullscreen", now.fullscreen ? "1" : "0");
    }
    if (all || before.scale != now.scale) {
        changes.emplace_back("scale", std::to_string(now.scale));
    }
    return changes;
}

bool SettingsFile::Save(const std::string& path, const WindowSettings& before, const WindowSettings& now) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    // A missing file starts from the header, which Read then leaves alone, so a new file reads as
    // the header followed by both window lines.
    const bool there = fs::exists(path, error);
    std::string text = there ? "" : HEADER;
    if (!Read(path, text)) {
        return false;
    }
    std::string reason;
    // The whole edited text replaces the file, and the platform's reason, when it gives one, goes
    // into the error line.
    if (!Platform::ReplaceContents(path, Edit(text, Changes(before, now, !there)), reason)) {
        Log::Error("Could not write settings file " + path + (reason.empty() ? "" : " (" + reason + ")"));
        return false;
    }
    return true;
}
