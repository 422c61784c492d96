/*
 * Parses the command line's and the settings file's numbers strictly: digits only, within a fixed
 * length and range, with 0 or none standing for anything else.
 */
#include "app/Options.h"

#include "core/PlaySettings.h"
#include "video/WindowSettings.h"

// a whole number from low to high written in at most three digits; 0 for anything else
static int ParseWhole(const std::string& text, int low, int high) {
    // At most three digits keeps stoi from overflowing; leading zeros are accepted, so "007" reads
    // as 7.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int number = std::stoi(text);
    return number >= low && number <= high ? number : 0;
}

int Options::ParseScale(const std::string& text) {
    return ParseWhole(text, WindowSettings::MIN_SCALE, WindowSettings::MAX_SCALE);
}

int Options::ParseSpeed(const std::string& text) {
    return ParseWhole(text, PlaySettings::MIN_SPEED, PlaySettings::MAX_SPEED);
}

std::optional<uint32_t> Options::ParseSeed(const std::string& text) {
    // Ten digits always fit an unsigned long long, so stoull cannot throw; "4294967296" passes
    // this test and is refused below.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long long seed = std::stoull(text);
    if (seed > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(seed);
}
