#pragma once
#include <string>
#include <string_view>

namespace engine {

// The folder holding the game's content files: $INKSTORM_CONTENT_DIR when set, else the folder
// the build was configured with (the INKSTORM_CONTENT_DIR compile definition).
class ContentDir {
public:
    // The folder, without a trailing slash.
    static std::string Path();
    // Path() + "/" + name.
    static std::string FilePath(std::string_view name);
};

}  // namespace engine
