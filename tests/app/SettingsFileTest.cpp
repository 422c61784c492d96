/*
 * Tests the settings file's reading, writing and editing. Load and Parse turn key=value lines into
 * settings. Each damaged line is skipped on its own with one logged line, and a clash of keys
 * sends every key back to its default. Save reads the file again and rewrites only the game's
 * lines through Edit, so comments, unknown keys, line endings, links and edits made since loading
 * all stay. Saves from two processes at once must never leave a partial file or a temporary file
 * behind, which Names lets the tests see. KeyNames maps SDL key symbols to names and back.
 */
#include "app/SettingsFile.h"

#include "core/KeyNames.h"
#include "core/Keyboard.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

using Lines = std::vector<std::string>;

// Binary mode keeps \r\n as written, so the tests compare the exact bytes.
static std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// the folder's file names, so that a test sees every temporary file left behind
static Lines Names(const std::filesystem::path& folder) {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted, so the result does not depend on the order in which the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// A new file holds the window's choices, or one line says why there is none.
TEST(SettingsFile, ANewFileHoldsTheWindowsChoices) {
    TempDir dir;
    // Neither config nor travolk exists yet, so Save must create the folders, while Load of the
    // missing file gives the defaults without logging.
    const std::string path = (dir.Path() / "config/travolk/settings").string();
    LogCapture log;
    EXPECT_EQ(SettingsFile::Load(path).window.scale, 1) << "a missing file means the defaults";
    // The file gets the second settings' values, scale 3, as the next line shows.
    ASSERT_TRUE(SettingsFile::Save(path, WindowSettings{1, false}, WindowSettings{3, false}));
    EXPECT_EQ(Contents(path), "# Travolk's remembered window choices\nfullscreen=0\nscale=3\n");
    EXPECT_EQ(SettingsFile::Load(path).window.scale, 3);
    // Only settings is left, so no temporary file outlived the save.
    EXPECT_EQ(Names(dir.Path() / "config/travolk"), Lines{"settings"});
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
    // settings is a regular file, so no folder can be made under it; Save returns false and logs
    // one line that begins with the error and the path.
    const std::string blocked = (dir.Path() / "config/travolk/settings/travolk/settings").string();
    EXPECT_FALSE(SettingsFile::Save(blocked, WindowSettings{1, false}, WindowSettings{2, false}));
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_EQ(log.Lines()[0].rfind("Error: Could not write settings file " + blocked, 0), 0u) << log.Text();
}

// A damaged line costs its own setting and one line naming it; the others still count.
TEST(SettingsFile, ADamagedLineIsSkippedAlone) {
    // Each of these lines is refused: scale 9, a non-number, fullscreen other than 0 or 1, a key
    // without =, pad_pause -1 or 256, dead zones 1, 0.0 and 1.5, trailing letters, and raw bytes
    // including a NUL.
    const std::string damaged[] = {
        "scale=9",           "scale=banana",      "fullscreen=yes",    "scale",
        "pad_pause=-1",      "pad_pause=256",     "pad_pause=x",       "pad_dead_zone=1",
        "pad_dead_zone=0.0", "pad_dead_zone=1.5", "pad_dead_zone=.5x", std::string("\0\x01\xff", 3)};
    TempDir dir;
    const std::string path = (dir.Path() / "settings").string();
    for (const std::string& line : damaged) {
        dir.Write("settings", "fullscreen=1\r\n" + line +
                                  "\n# other versions' keys count for nothing\nvolume=3\n\n"
                                  "scale=2\npad_pause=7\n");
        LogCapture log;
        const Settings loaded = SettingsFile::Load(path);
        EXPECT_EQ(loaded.window.scale, 2) << line;
        EXPECT_TRUE(loaded.window.fullscreen) << line;
        EXPECT_EQ(loaded.pad.pauseButton, 7) << line;
        EXPECT_EQ(loaded.pad.deadZone, PadSettings::DEAD_ZONE) << line;
        EXPECT_EQ(log.Lines(), (Lines{"Error: Damaged settings file " + path + ", skipping line 2"}));
    }
    // With a folder in the file's place, Load falls back to the defaults and Save fails as well;
    // each logs that the file could not be read, so Save reads before it writes.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    LogCapture log;
    EXPECT_EQ(SettingsFile::Load(path).window.scale, 1);
    EXPECT_FALSE(SettingsFile::Save(path, WindowSettings{1, false}, WindowSettings{2, false}));
    EXPECT_EQ(log.Lines(), (Lines{"Error: Could not read settings file " + path,
                                  "Error: Could not read settings file " + path}));
}

TEST(SettingsFile, AnEditChangesOnlyTheGamesLines) {
    // A missing key is appended after everything else. A \r\n file keeps \r\n on changed and
    // appended lines, and a last line without a newline gets one. Every scale= line changes, but
    // #scale=2 and scaled=1 do not.
    struct Case {
        std::string text;
        std::vector<SettingsFile::Line> changes;
        std::string edited;
    } cases[] = {
        {"# my pad\n\npad_pause=7\nkey_up=i\nscale=2\n",
         {{"fullscreen", "1"}},
         "# my pad\n\npad_pause=7\nkey_up=i\nscale=2\nfullscreen=1\n"},
        {"scale=2\r\n", {{"scale", "3"}, {"fullscreen", "1"}}, "scale=3\r\nfullscreen=1\r\n"},
        {"scale=2", {{"scale", "3"}}, "scale=3\n"},
        {"#scale=2\nscale=2\nscaled=1\nscale=4\n",
         {{"scale", "3"}},
         "#scale=2\nscale=3\nscaled=1\nscale=3\n"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SettingsFile::Edit(test.text, test.changes), test.edited) << test.text;
    }
}

// The file is read again as it is written: an edit made by hand while the game ran stays,
// and so does a link to a folder of dotfiles.
TEST(SettingsFile, SavingKeepsHandEditsAndLinks) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "dotfiles");
    std::filesystem::create_directories(dir.Path() / "config");
    // The link is relative to config, so the file itself lives in dotfiles.
    std::filesystem::create_symlink("../dotfiles/travolk", dir.Path() / "config/settings");
    dir.Write("dotfiles/travolk", "# my pad\nscale=2\npad_pause=7\n");
    const std::string path = (dir.Path() / "config/settings").string();
    const Settings loaded = SettingsFile::Load(path);
    // The file is changed by hand after Load: pad_pause becomes 9 and fullscreen=1 is added.
    dir.Write("dotfiles/travolk", "# my pad\nscale=2\npad_pause=9\nfullscreen=1\n");
    LogCapture log;
    // Only scale differs between the settings passed (2 to 4), so only the scale line changes;
    // fullscreen=1 stays even though both say windowed.
    ASSERT_TRUE(SettingsFile::Save(path, loaded.window, WindowSettings{4, loaded.window.fullscreen}));
    // The save goes through the link, which stays a link, and leaves no temporary file beside its
    // target.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Contents(path), "# my pad\nscale=4\npad_pause=9\nfullscreen=1\n");
    EXPECT_EQ(Names(dir.Path() / "dotfiles"), Lines{"travolk"});
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

// Two games writing at once: the file is whole at every moment, and the player's lines stay.
TEST(SettingsFile, TwoGamesWritingAtOnce) {
    TempDir dir;
    const std::string path = (dir.Path() / "settings").string();
    const std::string players = "# my pad\n\npad_pause=7\nkey_up=i\n";
    dir.Write("settings", players + "scale=1\n");
    // Each child saves 100 times, alternating scale 1 to 2 and 2 to 1, and leaves by _exit so it
    // skips the parent's exit handling; its status is 1 if any save failed.
    pid_t games[2];
    for (pid_t& game : games) {
        game = fork();
        if (game == 0) {
            bool saved = true;
            for (int write = 0; write < 100; ++write) {
                saved = SettingsFile::Save(path, WindowSettings{1 + write % 2, false},
                                           WindowSettings{2 - write % 2, false}) &&
                        saved;
            }
            _exit(saved ? 0 : 1);
        }
    }
    // While either child runs, each snapshot must start with the player's lines and load without
    // any logged damage; waitpid with WNOHANG returns 0 for a child that is still running.
    for (int running = 2; running > 0;) {
        const std::string text = Contents(path);
        ASSERT_EQ(text.rfind(players, 0), 0u) << text;
        LogCapture log;
        SettingsFile::Load(path);
        ASSERT_TRUE(log.Lines().empty()) << log.Text();
        running = 0;
        for (pid_t game : games) {
            running += waitpid(game, nullptr, WNOHANG) == 0 ? 1 : 0;
        }
    }
    for (pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // Both writers have finished, and no temporary file is left.
    EXPECT_EQ(Names(dir.Path()), Lines{"settings"});
}

// How the game plays, from the settings' lines: each choice, a damaged line each for the
// mistakes; the keys by SDL's names (up, down, left, right, pause), and one problem for
// keys that cannot be played, which leaves the default keys and every other setting.
TEST(SettingsFile, PlayChoicesAndKeys) {
    const struct {
        std::string text;
        bool steady, assist, gentle;
        int speed;
        std::vector<int> damaged;
    } choices[] = {
        {"", false, false, false, 100, {}},
        {"steady_power=1\nturn_assist=1\ngentle=1\nspeed=25\n", true, true, true, 25, {}},
        {"steady_power=0\nspeed=100\r\n", false, false, false, 100, {}},
        {"speed=24\nspeed=101\nspeed=5o\nspeed=50\n", false, false, false, 50, {1, 2, 3}},
        {"speed=\nsteady_power=2\nturn_assist=yes\ngentle=on\n", false, false, false, 100, {1, 2, 3, 4}},
    };
    for (const auto& c : choices) {
        const SettingsFile::Reading reading = SettingsFile::Parse(c.text);
        EXPECT_EQ(reading.settings.play.steadyPower, c.steady) << c.text;
        EXPECT_EQ(reading.settings.play.turnAssist, c.assist) << c.text;
        EXPECT_EQ(reading.settings.play.gentle, c.gentle) << c.text;
        EXPECT_EQ(reading.settings.play.speed, c.speed) << c.text;
        EXPECT_EQ(reading.damagedLines, c.damaged) << c.text;
    }
    const std::string defaults = "w s a d p";
    const struct {
        std::string text, keys, problem;
    } keys[] = {
        {"key_up=i\nkey_down=k\nkey_left=j\nkey_right=l\nkey_pause=space\n", "i k j l space", ""},
        {"key_up=up\nkey_pause=left shift\nkey_left=[4]\nkey_right=f12\n", "up s [4] f12 left shift", ""},
        {"key_up=\n", defaults, ""},
        {"key_up=i\nkey_down=I\n", defaults, "key_down names no key (I)"},
        {"key_up=s\n", defaults, "key_up and key_down share the key s"},
        {"key_up=i\nkey_pause=i\n", defaults, "key_up and key_pause share the key i"},
        {"key_left=up\n", defaults, "key_left and key_up share the key up"},
        {"key_pause=escape\n", defaults, "key_pause and quitting share the key escape"},
        {"key_pause=f11\n", defaults, "key_pause and fullscreen share the key f11"},
    };
    for (const auto& c : keys) {
        const SettingsFile::Reading reading = SettingsFile::Parse(c.text);
        const PlaySettings::Keys& in = reading.settings.play.keys;
        std::string names;
        for (int key : {in.up, in.down, in.left, in.right, in.pause}) {
            // Names are joined by spaces, and left shift holds a space itself.
            names += (names.empty() ? "" : " ") + KeyNames::Name(key);
        }
        EXPECT_EQ(names, c.keys) << c.text;
        EXPECT_EQ(reading.keysProblem ? reading.keysProblem->Text() : "", c.problem) << c.text;
    }
    TempDir dir;
    dir.Write("settings", "key_up=s\nscale=2\n");
    const std::string path = (dir.Path() / "settings").string();
    LogCapture log;
    // The keys problem is logged once, with the path and the fallback, while scale=2 on the next
    // line still counts.
    EXPECT_EQ(SettingsFile::Load(path).window.scale, 2);
    EXPECT_EQ(log.Lines(), (Lines{"Error: Settings file " + path +
                                  ": key_up and key_down share the key s, using the default keys"}));
}

// Every key of the table has one name, and its name finds it again.
TEST(KeyNames, EveryNamedKeyIsFoundByItsName) {
    int named = 0;
    // Every symbol below KEY_COUNT is tried, and an empty name means the key has none. Each name
    // must lead back to its own symbol, so no two keys share a name.
    for (int symbol = 0; symbol < Keyboard::KEY_COUNT; ++symbol) {
        const std::string name = KeyNames::Name(symbol);
        if (!name.empty()) {
            EXPECT_EQ(KeyNames::Symbol(name), symbol) << name;
            ++named;
        }
    }
    EXPECT_EQ(named, 230) << "SDL 1.2 names 230 keys of the table";
    // Lookup is by exact name: world 95 gives 255, while Space and the empty name give -1.
    EXPECT_EQ(KeyNames::Symbol("world 95"), 255);
    EXPECT_EQ(KeyNames::Symbol("Space"), -1);
    EXPECT_EQ(KeyNames::Symbol(""), -1);
}
