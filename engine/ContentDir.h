#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The folder holding the game's content files: $INKSTORM_CONTENT_DIR when set, else the folder
// the build was configured with (the INKSTORM_CONTENT_DIR compile definition).
class ContentDir {
public:
    // The folder, without a trailing slash.
    static std::string Path();
    // Path() + "/" + name.
    static std::string FilePath(std::string_view name);
    // Further folders loaded after the main one ($INKSTORM_EXTRA_CONTENT, separated by ':'): the
    // tests put their own fighters there, which the game never loads.
    static std::vector<std::string> ExtraPaths();
};

}  // namespace engine
