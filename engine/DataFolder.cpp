#include "engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

std::string& Override() {
    static std::string path;
    return path;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ResolveFolder() {
    if (!Override().empty()) return Override();
    std::string folder = Environment("INKSTORM_DATA_DIR");
    if (!folder.empty()) return folder;
    folder = Environment("XDG_DATA_HOME");
    if (!folder.empty() && folder.front() == '/') return WithoutTrailingSlash(folder) + "/inkstorm";
    folder = Environment("HOME");
    if (!folder.empty()) return WithoutTrailingSlash(folder) + "/.local/share/inkstorm";
    return "inkstorm-data";
}

}  // namespace

std::string DataFolder::Path() {
    std::string folder = WithoutTrailingSlash(ResolveFolder());
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Error("Cannot create the data folder " + folder + ": " +
                   (error ? error.message() : std::string("not a directory")));
    }
    return folder;
}

std::string DataFolder::FilePath(std::string_view name) {
    std::string path = Path();
    if (path != "/") path += '/';
    path += name;
    return path;
}

void DataFolder::SetOverride(const std::string& path) { Override() = WithoutTrailingSlash(path); }

}  // namespace engine
