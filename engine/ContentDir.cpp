#include "engine/ContentDir.h"

#include <cstdlib>

#ifndef INKSTORM_CONTENT_DIR
#define INKSTORM_CONTENT_DIR "content"
#endif

namespace engine {

std::string ContentDir::Path() {
    const char* env = std::getenv("INKSTORM_CONTENT_DIR");
    std::string path = env && *env ? env : INKSTORM_CONTENT_DIR;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ContentDir::FilePath(std::string_view name) { return Path() + "/" + std::string(name); }

}  // namespace engine
