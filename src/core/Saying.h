#pragma once

#include <string>
#include <vector>

// Something the game tells a player about a maze or the options: what it says (its code) and
// the values it says it of. Its English words (Text) are what the log, the maze tool and an
// English page read; the page says it in the visitor's language from its catalogs, by the
// code (the words of every code reach it through the contract).
class Saying {
public:
    enum Code {
        // reading a maze file
        SAY_STOP_END,       // the file ends inside a row
        SAY_STOP_CHARACTER, // a character that is no cell: the character
        SAY_STOP_BYTE,      // a byte that is no cell: its two hexadecimal digits
        SAY_ROW_SHORT,      // the cells the row has
        SAY_ROW_LONG,
        SAY_ROWS_MISSING, // the first row missing, from 1
        // checking a maze
        SAY_BORDER_OPEN,
        SAY_START_NOT_FREE,
        SAY_RELEASE_NOT_FREE,
        SAY_PEN_NOT_FREE,
        SAY_RELEASE_UNREACHABLE,
        SAY_PELLET_UNREACHABLE,
        SAY_PELLETS_UNREACHABLE, // how many more pellets
        SAY_DEAD_END,
        // the options
        SAY_LINE_NOT_TAKEN, // the line
        SAY_KEY_UNNAMED,    // the setting, the name it gives
        SAY_KEYS_SHARED,    // the two settings, the key's name
        SAY_KEY_QUITS,      // the setting, the key's name
        SAY_KEY_FULLSCREEN, // the setting, the key's name
        // the game's errors that a page shows
        SAY_SEED_RANGE,     // the largest seed
        SAY_SHADER_COMPILE, // the browser's reason
        SAY_SHADER_LINK,    // the browser's reason
        SAY_COUNT
    };
    // a code as the page knows it, and its English words: %s, or %1$s, %2$s, ..., where the
    // values go
    struct Words {
        const char* code;
        const char* text;
    };
    static const Words WORDS[SAY_COUNT];

    explicit Saying(Code code, std::vector<std::string> values = {});

    Code GetCode() const { return _code; }
    const std::vector<std::string>& GetValues() const { return _values; }
    // in English, the words filled with the values
    std::string Text() const;
    // words of the code's in another language, filled with the values
    std::string Text(const char* words) const;

private:
    Code _code;
    std::vector<std::string> _values;
};
