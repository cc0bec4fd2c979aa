#include "engine/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/WebHost.h"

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

DataFolder::Claim DataFolder::ClaimForThisRun() {
    static int held = -1;  // the locked folder, open for the rest of the run (closed by the exit)
    if (held >= 0) return Claim::Taken;
    // In the browser the page takes the lock on its storage before the game starts (web/pre.js).
    if (WebHost::InBrowser()) return Claim::Taken;
    const std::string folder = Path();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Cannot lock the data folder " + folder + ": " + std::strerror(errno));
        return Claim::Unlockable;
    }
    int status = 0;
    do status = flock(fd, LOCK_EX | LOCK_NB);
    while (status != 0 && errno == EINTR);
    if (status != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return Claim::InUse;
        Log::Warning("Cannot lock the data folder " + folder + ": " + std::strerror(error));
        return Claim::Unlockable;
    }
    held = fd;
    return Claim::Taken;
}

std::string DataFolder::InUseMessage(const std::string& folder) {
    return "the data folder " + folder + " is in use by another copy of the game";
}

}  // namespace engine
