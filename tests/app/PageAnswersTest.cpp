// The game's answers to the page, as the page's script parses them.
#include "app/PageAnswers.h"

#include "level/Maze.h"

#include <gtest/gtest.h>

// Each case pairs a report (playable, taken, findings) with the exact text expected, so key order,
// spacing and escaping all count.
TEST(PageAnswers, AReportIsJsonWithItsTextsEscaped) {
    struct Case {
        MazeOffer::Report report;
        std::string json;
    };
    const Case cases[] = {
        {{true, true, {}}, R"({"playable":true,"taken":true,"findings":[]})"},
        {{false, false, {}}, R"({"playable":false,"taken":false,"findings":[]})"},
        {{true, false, {{false, {30, 0}, Saying(Saying::SAY_STOP_CHARACTER, {"\"\\\n\x01"})}}},
         R"({"playable":true,"taken":false,"findings":[{"row":30,"column":0,"error":false,)"
         R"("saying":{"code":"stop-character","values":["\"\\\u000a\u0001"],"text":"'\"\\\u000a\u0001' stops the loader"},)"
         R"("said":"31:1: warning: '\"\\\u000a\u0001' stops the loader"}]})"},
        {{false,
          false,
          {{true, {23, 15}, Saying(Saying::SAY_START_NOT_FREE)},
           {true, {0, 27}, Saying(Saying::SAY_KEY_UNNAMED, {"é", "ü"})}}},
         R"({"playable":false,"taken":false,"findings":[)"
         R"({"row":23,"column":15,"error":true,"saying":{"code":"start-not-free","values":[],)"
         R"("text":"the player's start is not free"},"said":"24:16: error: the player's start is not free"},)"
         R"({"row":0,"column":27,"error":true,"saying":{"code":"key-unnamed","values":["é","ü"],)"
         R"json("text":"é names no key (ü)"},"said":"1:28: error: é names no key (ü)"}]})json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageAnswers::Report(c.report), c.json);
    }
}

// The rules hand out every fixed place's cell with the code of its kind, in the check's order.
TEST(PageAnswers, TheRulesAreTheMazesOwn) {
    const std::string rules = PageAnswers::Rules();
    // rfind at position 0 can only match at the start, so this checks that the rules begin with
    // the maze's size, cell size and letters.
    EXPECT_EQ(
        rules.rfind(
            R"({"rows":31,"columns":28,"cell":16,"letters":{"wall":"X","bit":"D","bigBit":"B","empty":"S"},)",
            0),
        0u)
        << rules;
    // The expected places are built from the check's own list, so its order and cells are what is
    // asserted. codes is indexed by the kind's value, player start first and pen last, as the two
    // checks at the end confirm.
    std::string places;
    const char* const codes[] = {"player-start", "release-point", "pen"};
    for (const MazeCheck::Place& place : MazeCheck::FixedPlaces()) {
        places += std::string(places.empty() ? "" : ",") + "{\"row\":" + std::to_string(place.cell.row) +
                  ",\"column\":" + std::to_string(place.cell.column) + ",\"kind\":\"" + codes[place.kind] +
                  "\"}";
    }
    // The walls and places may sit anywhere after the prefix, but the closing ]} makes places the
    // last member.
    EXPECT_NE(rules.find(R"("walls":{"fill":[16,24,80],"outline":[80,112,255]},"places":[)" + places + "]}"),
              std::string::npos)
        << rules;
    EXPECT_EQ(MazeCheck::FixedPlaces().front().kind, MazeCheck::PLACE_PLAYER_START);
    EXPECT_EQ(MazeCheck::FixedPlaces().back().kind, MazeCheck::PLACE_PEN);
}

// Options the game refuses are answered with what it plays instead, and why: the page shows
// those, not the options it asked for.
TEST(PageAnswers, OptionsAreAnsweredWithWhatTheGamePlaysAndEveryProblem) {
    // In the second case speed=300 is refused, leaving 100. key_up=s clashes with down's default
    // s, so all five keys fall back to w s a d p. turn_assist and gentle are still taken, and both
    // problems are listed in the order shown.
    const struct Case {
        const char* lines;
        const char* answer;
    } cases[] = {
        {"steady_power=1\nspeed=50\nkey_up=i\nkey_pause=space\n",
         R"json({"steadyPower":true,"turnAssist":false,"gentle":false,"speed":50,"keys":{"up":"i","down":"s","left":"a","right":"d","pause":"space"},"problems":[]})json"},
        {"turn_assist=1\ngentle=1\nspeed=300\nkey_up=s\n",
         R"json({"steadyPower":false,"turnAssist":true,"gentle":true,"speed":100,"keys":{"up":"w","down":"s","left":"a","right":"d","pause":"p"},"problems":[)json"
         R"json({"code":"line-not-taken","values":["speed=300"],"text":"the game does not take speed=300"},)json"
         R"json({"code":"keys-shared","values":["key_up","key_down","s"],"text":"key_up and key_down share the key s"}]})json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageAnswers::Options(SettingsFile::Parse(c.lines), c.lines), c.answer);
    }
}
