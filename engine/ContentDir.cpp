/*
 * Works out which folders content is read from, consulting the environment afresh at each call and
 * falling back to a compiled-in folder.
 */
#include "engine/ContentDir.h"

#include <cstdlib>

#ifndef INKSTORM_CONTENT_DIR
#define INKSTORM_CONTENT_DIR "content"
#endif

namespace engine {

std::string ContentDir::Path() {
    const char* env = std::getenv("INKSTORM_CONTENT_DIR");
    // A variable that is set but empty counts as unset here.
    std::string path = env && *env ? env : INKSTORM_CONTENT_DIR;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ContentDir::FilePath(std::string_view name) { return Path() + "/" + std::string(name); }

std::vector<std::string> ContentDir::ExtraPaths() {
    std::vector<std::string> paths;
    const char* env = std::getenv("INKSTORM_EXTRA_CONTENT");
    std::string_view rest = env ? env : "";
    // Empty parts are dropped, so "a::b:" gives just a and b.
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view part = rest.substr(0, colon);
        if (!part.empty()) paths.emplace_back(part);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return paths;
}

}  // namespace engine
