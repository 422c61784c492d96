#pragma once

#include "app/MazeOffer.h"
#include "app/SettingsFile.h"
#include "video/Image.h"

#include <string>

// The game's answers to the browser page, as JSON: plain data for the page's script, with
// no wording of the game's for it to match. Cells count from 0, as rows and columns; only
// the text said, as the maze tool says it, counts its LINE:COLUMN from 1. What the game says
// to the player comes as a saying, {"code":"..","values":[".."],"text":".."} (Saying: the
// page says the code in the visitor's words; text, the English, is the log's).
class PageAnswers {
public:
    // {"playable":..,"taken":..,"findings":[{"row":..,"column":..,"error":..,"saying":{..},
    // "said":"LINE:COLUMN: error|warning: text"}, ...]}
    static std::string Report(const MazeOffer::Report& report);
    // what the page needs to know of a maze: the grid's size, a cell's pixels in the maze
    // picture, the letter of each kind of cell, the walls' fill and outline in the picture
    // ([R,G,B]), and the fixed places' cells, each with the code of its kind
    // ("player-start", "release-point", "pen")
    static std::string Rules();
    // How the game plays after the page's settings lines: {"steadyPower":..,"turnAssist":..,
    // "gentle":..,"speed":..,"keys":{"up":"w",..},"problems":[{..}]}, the keys named as the
    // settings file names them; a problem (a saying) for each line that counts for nothing
    // ("the game does not take speed=300"), and for keys that cannot be played
    static std::string Options(const SettingsFile::Reading& reading, const std::string& lines);
    // a picture the page copies out of the game's memory: {"width":..,"height":..,"rgba":..},
    // rgba where its RGBA bytes lie, rows top to bottom
    static std::string Picture(const Image& picture);

private:
    PageAnswers() {}

    static std::string Quote(const std::string& text);
    static std::string Said(const Saying& saying);
    static const char* KindCode(MazeCheck::PlaceKind kind);
};
