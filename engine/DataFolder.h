#pragma once
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps its files between runs. The first of these that is set wins:
//   1. the override (SetOverride, for tests),
//   2. $INKSTORM_DATA_DIR,
//   3. $XDG_DATA_HOME/inkstorm (an absolute path only, as the XDG rules ask),
//   4. $HOME/.local/share/inkstorm,
//   5. inkstorm-data in the working directory (no home at all).
// Asking for the folder creates it when it is missing; a failure is logged and the path is still
// returned, so the writes that follow fail (and log) on their own.
class DataFolder {
public:
    // The folder, without a trailing slash.
    static std::string Path();
    // Path() + "/" + name.
    static std::string FilePath(std::string_view name);
    // An empty path removes the override.
    static void SetOverride(const std::string& path);
};

}  // namespace engine
