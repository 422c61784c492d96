#pragma once

#include <string>

// The game's only output: lines on standard output, each flushed as it is written.
class Log {
public:
    // what every error line starts with, on standard output and standard error alike
    static constexpr const char* ERROR_PREFIX = "Error: ";

    static void Line(const std::string& text);
    // ERROR_PREFIX + what
    static void Error(const std::string& what);
    // ERROR_PREFIX + what + " (" + SDL's reason + ")"
    static void SdlError(const std::string& what);
    // "(" + SDL's reason + ")", for the lines that SDL can explain
    static std::string SdlReason();

private:
    // Where a line goes, supplied by each platform (src/platform/): on standard output,
    // flushed, on a desktop; in the browser the page takes the line whole.
    static void Write(const std::string& text);
};
