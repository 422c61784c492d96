/*
 * Holds the English words of every code and fills a set of words with a Saying's values. Text
 * walks the words once, copying each character and swapping each placeholder for a value, where %s
 * takes the values in turn and %N$s picks one by number; a value the Saying lacks becomes nothing.
 * The page's translated words pass through the same filling, so they place values the same way.
 */
#include "core/Saying.h"

#include <cstdlib>
#include <utility>

// marks the words for the translators' template (the page's catalogs)
static constexpr Saying::Words ToSay(const char* code, const char* text) {
    // Constexpr, so the table below is filled at compile time.
    return {code, text};
}

// in the order of Code
const Saying::Words Saying::WORDS[SAY_COUNT] = {
    ToSay("stop-end", "the end of the file stops the loader"),
    ToSay("stop-character", "'%s' stops the loader"),
    ToSay("stop-byte", "byte 0x%s stops the loader"),
    ToSay("row-short", "the row has %s of 28 cells"),
    ToSay("row-long", "the row is longer than 28 cells: the rest is read as the next row"),
    ToSay("rows-missing", "rows %s to 30 are missing"),
    ToSay("border-open", "the border is open: the player or an enemy could leave the grid"),
    ToSay("start-not-free", "the player's start is not free"),
    ToSay("release-not-free", "the release point above the pen is not free"),
    ToSay("pen-not-free", "an enemy's place in the pen is not free"),
    ToSay("release-unreachable", "the release point above the pen cannot be reached from the player's start"),
    ToSay("pellet-unreachable", "a pellet the player cannot reach from the start"),
    ToSay("pellets-unreachable",
          "a pellet the player cannot reach from the start, and %s more walled in with it"),
    ToSay("dead-end", "a dead end"),
    ToSay("line-not-taken", "the game does not take %s"),
    ToSay("key-unnamed", "%1$s names no key (%2$s)"),
    ToSay("keys-shared", "%1$s and %2$s share the key %3$s"),
    ToSay("key-quits", "%1$s and quitting share the key %2$s"),
    ToSay("key-fullscreen", "%1$s and fullscreen share the key %2$s"),
    ToSay("seed-range", "--seed needs a whole number from 0 to %s"),
    ToSay("shader-compile", "WebGL could not compile the game's shader (%s)"),
    ToSay("shader-link", "WebGL could not link the game's shader (%s)"),
};

// The values are moved in, not copied.
Saying::Saying(Code code, std::vector<std::string> values) : _code(code), _values(std::move(values)) {}

std::string Saying::Text() const {
    return Text(WORDS[_code].text);
}

// %s takes the next value, %N$s the N-th (from 1), as the page's words do
std::string Saying::Text(const char* wordsText) const {
    const std::string words = wordsText;
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != '%') {
            text += words[i];
            continue;
        }
        // next advances on every placeholder, numbered ones included, so a later %s takes the
        // value after the count of placeholders seen so far.
        size_t value = next++;
        if (words[i + 1] != 's') {
            char* end = nullptr;
            // strtoul reads the digits after '%' and leaves end on the '$'; for "%3$s" value
            // becomes 2, and i lands on the 's', which the loop's ++i then steps past.
            value = std::strtoul(words.c_str() + i + 1, &end, 10) - 1;
            i = static_cast<size_t>(end - words.c_str()) + 1; // past the $
        } else {
            // Steps onto the 's' so that the loop's increment skips it.
            ++i;
        }
        // An index past the values, from a high N or from too few values, inserts nothing instead
        // of failing.
        text += value < _values.size() ? _values[value] : "";
    }
    return text;
}
