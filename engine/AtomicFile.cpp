#include "engine/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/WebHost.h"

namespace engine {

namespace {

std::string ErrorText() { return std::strerror(errno); }

std::string TemporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Failing here does not undo the write, so it is not an error.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    std::string temporary = TemporaryPathFor(path);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + path + ": cannot create " + temporary + ": " + ErrorText());
        return false;
    }
    std::string failure;
    if (!WriteAll(fd, bytes)) {
        failure = "write failed: " + ErrorText();
    } else if (fsync(fd) != 0) {
        failure = "fsync failed: " + ErrorText();
    }
    if (close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrorText();
    if (failure.empty() && rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "rename failed: " + ErrorText();
    }
    if (!failure.empty()) {
        unlink(temporary.c_str());
        Log::Error("Cannot write " + path + ": " + failure);
        return false;
    }
    SyncFolderOf(path);
    WebHost::PersistSaves();  // in the browser: to its persistent storage too
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Warning("Cannot read " + path + ": " + ErrorText());
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("Cannot read " + path + ": not a regular file");
        close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Log::Warning("Cannot read " + path + ": " + ErrorText());
            close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        content.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return content;
}

}  // namespace engine
