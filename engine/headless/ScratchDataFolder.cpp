#include "engine/headless/ScratchDataFolder.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

ScratchDataFolder::ScratchDataFolder(std::string_view prefix) {
    static std::atomic<int> counter{0};
    std::error_code error;
    path_ = fs::temp_directory_path(error) / ("inkstorm-" + std::string(prefix) + "-" + std::to_string(getpid()) +
                                              "-" + std::to_string(counter++));
    // A folder of that name can only be left over from an earlier run that had our process id.
    fs::remove_all(path_, error);
    fs::create_directories(path_, error);
    if (error) Log::Error("Cannot make the scratch data folder " + path_.string() + ": " + error.message());
    DataFolder::SetOverride(path_.string());
}

ScratchDataFolder::~ScratchDataFolder() {
    DataFolder::SetOverride("");
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchDataFolder::In(std::string_view name) const { return (path_ / name).string(); }

}  // namespace engine
