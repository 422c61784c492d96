/*
 * Builds JSON answers for the page by joining strings: a maze check's report, the maze rules and
 * fixed places, the player's options with their problems, and a picture's size and pixel address.
 * Every string value goes through Quote, and every saying goes through Said as a code, its values
 * and its text.
 */
#include "app/PageAnswers.h"

#include "core/Files.h"
#include "core/KeyMap.h"
#include "core/KeyNames.h"
#include "level/Maze.h"
#include "level/MazePicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static std::string Flag(bool value) {
    return value ? "true" : "false";
}

static std::string Number(int value) {
    return std::to_string(value);
}

// an RGBA colour's red, green and blue as a JSON array
static std::string Rgb(uint32_t rgba) {
    // Red is taken from the top byte and alpha is dropped; for example, 0x2040FFFF gives
    // [32,64,255].
    return "[" + Number(rgba >> 24) + "," + Number((rgba >> 16) & 0xFF) + "," + Number((rgba >> 8) & 0xFF) +
           "]";
}

std::string PageAnswers::Report(const MazeOffer::Report& report) {
    std::string json =
        "{\"playable\":" + Flag(report.playable) + ",\"taken\":" + Flag(report.taken) + ",\"findings\":[";
    for (size_t i = 0; i < report.findings.size(); ++i) {
        const MazeCheck::Finding& finding = report.findings[i];
        // Each finding carries its cell, whether it is an error, the saying in parts, and the line
        // the maze tool prints for it.
        json += std::string(i > 0 ? "," : "") + "{\"row\":" + Number(finding.cell.row) +
                ",\"column\":" + Number(finding.cell.column) + ",\"error\":" + Flag(finding.error) +
                ",\"saying\":" + Said(finding.saying) + ",\"said\":" + Quote(MazeCheck::Line(finding)) + "}";
    }
    return json + "]}";
}

std::string PageAnswers::Rules() {
    std::string json = "{\"rows\":" + Number(Maze::ROWS) + ",\"columns\":" + Number(Maze::COLUMNS) +
                       ",\"cell\":" + Number(Maze::CELL) +
                       ",\"letters\":{\"wall\":" + Quote(std::string(1, Maze::WALL)) +
                       ",\"bit\":" + Quote(std::string(1, Maze::BIT)) +
                       ",\"bigBit\":" + Quote(std::string(1, Maze::BIG_BIT)) +
                       ",\"empty\":" + Quote(std::string(1, Maze::EMPTY)) +
                       "},\"walls\":{\"fill\":" + Rgb(MazePicture::WALL_FILL) +
                       ",\"outline\":" + Rgb(MazePicture::WALL_OUTLINE) + "},\"places\":[";
    const std::vector<MazeCheck::Place> places = MazeCheck::FixedPlaces();
    for (size_t i = 0; i < places.size(); ++i) {
        json += std::string(i > 0 ? "," : "") + "{\"row\":" + Number(places[i].cell.row) +
                ",\"column\":" + Number(places[i].cell.column) + ",\"kind\":\"" + KindCode(places[i].kind) +
                "\"}";
    }
    return json + "]}";
}

std::string PageAnswers::Options(const SettingsFile::Reading& reading, const std::string& lines) {
    const PlaySettings& play = reading.settings.play;
    std::string json = "{";
    for (const PlaySettings::Switch& choice : PlaySettings::SWITCHES) {
        // Each switch becomes a key named after the switch, so the page sees every switch whether
        // or not it is on.
        json += Quote(choice.name) + ":" + Flag(play.*choice.on) + ",";
    }
    json += "\"speed\":" + Number(play.speed) + ",\"keys\":{";
    // Only the chosen actions, those below CHOSEN_COUNT, are listed, each under its name with its
    // key's name.
    for (int action = 0; action < KeyMap::CHOSEN_COUNT; ++action) {
        const KeyMap::Action chosen = static_cast<KeyMap::Action>(action);
        json += std::string(action > 0 ? "," : "") + Quote(KeyMap::Name(chosen)) + ":" +
                Quote(KeyNames::Name(KeyMap::ChosenKey(play.keys, chosen)));
    }
    std::vector<Saying> problems;
    const std::vector<std::string> text = Files::Lines(lines);
    for (size_t i = 0; i < text.size(); ++i) {
        // The numbers in damagedLines count from 1, so line i of the text is number i + 1.
        const int number = static_cast<int>(i) + 1;
        if (std::find(reading.damagedLines.begin(), reading.damagedLines.end(), number) !=
            reading.damagedLines.end()) {
            // The damaged line's own text is the saying's value, so the page can show which line
            // was not taken.
            problems.emplace_back(Saying::SAY_LINE_NOT_TAKEN, std::vector<std::string>{text[i]});
        }
    }
    if (reading.keysProblem) {
        problems.push_back(*reading.keysProblem);
    }
    json += "},\"problems\":[";
    for (size_t i = 0; i < problems.size(); ++i) {
        json += std::string(i > 0 ? "," : "") + Said(problems[i]);
    }
    return json + "]}";
}

std::string PageAnswers::Said(const Saying& saying) {
    std::string values;
    for (const std::string& value : saying.GetValues()) {
        values += (values.empty() ? "" : ",") + Quote(value);
    }
    return "{\"code\":" + Quote(Saying::WORDS[saying.GetCode()].code) + ",\"values\":[" + values +
           "],\"text\":" + Quote(saying.Text()) + "}";
}

// a JSON string: quotes, backslashes and control bytes escaped, other bytes as they are
std::string PageAnswers::Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') {
            quoted += std::string("\\") + byte;
        } else if (static_cast<unsigned char>(byte) < 0x20) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(byte));
            quoted += escaped;
        } else {
            quoted += byte;
        }
    }
    return quoted + "\"";
}

const char* PageAnswers::KindCode(MazeCheck::PlaceKind kind) {
    switch (kind) {
    case MazeCheck::PLACE_PLAYER_START:
        return "player-start";
    case MazeCheck::PLACE_RELEASE_POINT:
        return "release-point";
    case MazeCheck::PLACE_PEN:
        return "pen";
    }
    // Reached only for a kind not listed above, which gets an empty code.
    return "";
}

std::string PageAnswers::Picture(const Image& picture) {
    return "{\"width\":" + Number(picture.width) + ",\"height\":" + Number(picture.height) +
           ",\"rgba\":" + std::to_string(reinterpret_cast<uintptr_t>(picture.rgba.data())) + "}";
}
