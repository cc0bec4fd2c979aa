#include "engine/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif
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

bool& LookOnlyFlag() {
    static bool lookOnly = false;
    return lookOnly;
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

// flock without waiting: 0 once held, otherwise the error (EWOULDBLOCK: another process holds it).
int LockNow(int fd) {
    int status = 0;
    do status = flock(fd, LOCK_EX | LOCK_NB);
    while (status != 0 && errno == EINTR);
    return status == 0 ? 0 : errno;
}

// The lock file of a folder, opened for its lock only (a read is never made). Non-blocking and
// never through a link, so a named pipe or a link in its place cannot hold the start up or lead
// elsewhere; what is not a regular file is refused. One this copy makes is left readable by every
// user whatever the umask, since a copy of another user locks it too. -1 with the problem when it
// cannot be used.
int OpenLockFile(const std::string& path, bool create, std::string& problem) {
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    constexpr mode_t kMode = 0644;
    bool made = false;
    int fd = -1;
    if (create) {
        fd = open(path.c_str(), kFlags | O_CREAT | O_EXCL, kMode);
        made = fd >= 0;
    }
    if (fd < 0 && (!create || errno == EEXIST)) fd = open(path.c_str(), kFlags | (create ? O_CREAT : 0), kMode);
    if (fd < 0) {
        problem = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        problem = "not a regular file";
        return -1;
    }
    if (made) fchmod(fd, kMode);
    return fd;
}

// Whether a copy of the game might write into the folder without being able to list it: a class
// of users (owner, group, others) that may write and enter but not read it, or an access list that
// may give some user just that. Such a copy cannot lock the folder and locks kLockFile instead.
bool MayBeWrittenUnlisted(int folderFd) {
    struct stat info {};
    if (fstat(folderFd, &info) != 0) return true;
    constexpr struct {
        mode_t writeEnter, read;
    } kClasses[] = {{S_IWUSR | S_IXUSR, S_IRUSR}, {S_IWGRP | S_IXGRP, S_IRGRP}, {S_IWOTH | S_IXOTH, S_IROTH}};
    for (const auto& c : kClasses)
        if ((info.st_mode & c.writeEnter) == c.writeEnter && !(info.st_mode & c.read)) return true;
#ifdef __EMSCRIPTEN__
    return false;  // the browser's files have no access lists (nor does a page lock its folder here)
#else
    if (fgetxattr(folderFd, "system.posix_acl_access", nullptr, 0) >= 0) return true;
    return errno != ENODATA && errno != ENOTSUP;
#endif
}

}  // namespace

std::string DataFolder::Path() {
    std::string folder = WithoutTrailingSlash(ResolveFolder());
    std::error_code error;
    if (LookOnlyFlag() || std::filesystem::is_directory(folder, error)) return folder;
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

void DataFolder::SetLookOnly(bool lookOnly) { LookOnlyFlag() = lookOnly; }

bool DataFolder::LookOnly() { return LookOnlyFlag(); }

DataFolder::Claim DataFolder::ClaimForThisRun(std::string* problem) {
    static int held = -1;  // the lock, open for the rest of the run (closed by the exit)
    if (held >= 0) return Claim::Taken;
    // In the browser the page takes the lock on its storage before the game starts (web/pre.js).
    if (WebHost::InBrowser()) return Claim::Taken;
    const std::string folder = Path();
    const std::string lockFile = FilePath(kLockFile);
    std::string why;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const int error = LockNow(fd);
        if (error == 0) {
            // A copy that cannot open the folder holds the lock file instead: it is held too. On a
            // folder such a copy may use, the file is made when missing, so that a copy starting
            // after this one (or beside it) finds it held rather than making and taking it.
            std::string absent;
            const int fileFd = OpenLockFile(lockFile, MayBeWrittenUnlisted(fd), absent);
            const int fileError = fileFd >= 0 ? LockNow(fileFd) : 0;
            if (fileError != 0) close(fileFd);
            if (fileError == EWOULDBLOCK) {
                close(fd);
                return Claim::InUse;
            }
            held = fd;  // the lock file's descriptor (when open and locked) stays open with it
            return Claim::Taken;
        }
        close(fd);
        if (error == EWOULDBLOCK) return Claim::InUse;
        why = std::string("the folder's lock: ") + std::strerror(error);
    } else {
        why = std::string("the folder: ") + std::strerror(errno);
    }
    // The folder cannot be opened (it may be written but not listed) or locked: a file of the
    // game's own in it carries the lock.
    std::string fileProblem;
    const int fileFd = OpenLockFile(lockFile, true, fileProblem);
    if (fileFd >= 0) {
        const int error = LockNow(fileFd);
        if (error == 0) {
            held = fileFd;
            return Claim::Taken;
        }
        close(fileFd);
        if (error == EWOULDBLOCK) return Claim::InUse;
        fileProblem = std::string("its lock: ") + std::strerror(error);
    }
    why += std::string("; ") + kLockFile + ": " + fileProblem;
    // A folder nothing can be written into loses nothing to a second copy: the run goes on and
    // each save fails (and logs) on its own.
    const bool writable = faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    Log::Warning("Cannot lock the data folder " + folder + " (" + why + ")" +
                 (writable ? "" : ": nothing can be written there either, so no save is kept"));
    if (problem) *problem = why;
    return writable ? Claim::Unlockable : Claim::Unwritable;
}

std::string DataFolder::InUseMessage(const std::string& folder) {
    return "the data folder " + folder + " is in use by another copy of the game";
}

std::string DataFolder::UnlockableMessage(const std::string& folder, const std::string& problem) {
    return "the data folder " + folder + " cannot be locked (" + problem +
           "), so another copy of the game could write over its saves";
}

}  // namespace engine
