/*
 * Reads a file's bytes whole, writes bytes into a file made anew, and cuts text into lines. Read's
 * Content tells an unopened file from one that failed partway.
 */
#include "core/Files.h"

#include <cstdio>

Files::Content Files::Read(const std::string& path) {
    Content content;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return content;
    }
    content.opened = true;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.bytes.append(buffer, count);
    }
    // A read error leaves whole false but keeps the bytes read before it.
    content.whole = !std::ferror(file);
    std::fclose(file);
    return content;
}

bool Files::Write(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose can fail while flushing buffered bytes, so its result counts as much as fwrite's.
    return std::fclose(file) == 0 && written;
}

std::vector<std::string> Files::Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\nb" gives "a" and "b", "a\n" gives only "a", and "" gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
