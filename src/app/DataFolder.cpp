/*
 * Moves the process into the data folder the player named, so the game's relative paths start
 * there, and reports a failure on standard error.
 */
#include "app/DataFolder.h"

#include "core/Log.h"
#include "platform/Platform.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

bool DataFolder::Enter(const std::string& folder) {
    // An empty name means the working directory is already the data folder, so there is nothing to
    // change and nothing can fail.
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "%s%s %s (%s)\n", Log::ERROR_PREFIX,
                     Platform::Translate("Could not enter the data folder"), folder.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}
