#pragma once

#include <string>
#include <vector>

// Files read and written whole, and their text taken line by line, through the C library's
// files: the game holds no C++ streams, so that the browser's game carries none of their code.
class Files {
public:
    // what reading a file gave
    struct Content {
        bool opened = false; // the file could be opened
        bool whole = false;  // and was read to its end, without an error
        std::string bytes;   // the bytes read before the end or the error
    };

    static Content Read(const std::string& path);
    // the bytes into the file at path, made anew; false when any of it fails
    static bool Write(const std::string& path, const std::string& bytes);
    // the text's lines as a reader of lines takes them: each without its '\n' (a '\r' kept),
    // a last line without one too, and nothing after a final '\n'
    static std::vector<std::string> Lines(const std::string& text);
};
