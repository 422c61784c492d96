// The settings file on arbitrary text: parsed, its window lines edited as the game saves
// them, and parsed again. Every line the game does not write survives byte for byte and in
// its order, and what the text says of play is said the same after the edit.
#include "app/SettingsFile.h"

#include "core/Files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// the window's lines, as the game writes them
const std::vector<SettingsFile::Line> CHANGES = {{"fullscreen", "1"}, {"scale", "3"}};

bool GameWrites(const std::string& line) {
    for (const SettingsFile::Line& change : CHANGES) {
        if (line.compare(0, change.first.size() + 1, change.first + "=") == 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> PlayersLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : Files::Lines(text)) {
        if (!GameWrites(line)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// what a reading says of play and of the keys, as one text
std::string Play(const SettingsFile::Reading& reading) {
    const PlaySettings& play = reading.settings.play;
    std::string said = std::to_string(play.steadyPower) + std::to_string(play.turnAssist) +
                       std::to_string(play.gentle) + " " + std::to_string(play.speed);
    for (const int key : {play.keys.up, play.keys.down, play.keys.left, play.keys.right, play.keys.pause}) {
        said += " " + std::to_string(key);
    }
    return said + (reading.keysProblem ? " " + reading.keysProblem->Text() : "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string edited = SettingsFile::Edit(text, CHANGES);
    const SettingsFile::Reading before = SettingsFile::Parse(text);
    const SettingsFile::Reading after = SettingsFile::Parse(edited);
    const char* broken = PlayersLines(edited) != PlayersLines(text) ? "a player's line changed"
                         : Play(after) != Play(before)              ? "play reads otherwise after the edit"
                         : after.settings.window.scale != 3 || !after.settings.window.fullscreen
                             ? "the window's lines did not take"
                             : nullptr;
    if (broken) {
        std::fprintf(stderr, "%s\n", broken);
        std::abort();
    }
    return 0;
}
