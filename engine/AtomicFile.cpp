/*
 * Writes and reads whole files so that an interrupted write or an unusable file does not cost the
 * old data. A write goes to a fresh temporary name, is flushed and closed, and is then renamed
 * over the target; a read checks kind and size before it takes any bytes. A file that cannot be
 * used is renamed or copied to a spare name. If that fails, its path joins a set kept for the run,
 * which WriteFileAtomic consults first. The set matches exact text, so one file must be named by
 * one spelling.
 */
#include "engine/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/WebHost.h"

namespace engine {

namespace {

// Reads errno, so it must run before another system call can overwrite it.
std::string ErrorText() { return std::strerror(errno); }

// The pid keeps processes apart and the counter keeps writes within this one apart: "save.dat" in
// process 4242 gives "save.dat.tmp4242-0", then "save.dat.tmp4242-1". TemporaryFileOwner parses
// this form, so the two must change together.
std::string TemporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// write may take fewer bytes than offered: if 4 of 10 go out, the loop offers the remaining 6. A
// signal before any byte was written only causes another try.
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
    // "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives the current folder.
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes through a temporary file; the failure text, or empty when the file was written.
std::string WriteAtomic(const std::string& path, std::string_view bytes) {
    std::string temporary = TemporaryPathFor(path);
    // O_EXCL makes the open fail if the name exists, so another write's temporary file is not
    // truncated.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temporary + ": " + ErrorText();
    std::string failure;
    if (!WriteAll(fd, bytes)) {
        failure = "write failed: " + ErrorText();
    } else if (fsync(fd) != 0) {
        failure = "fsync failed: " + ErrorText();
    }
    // The descriptor is closed after a failure too, but the first failure is the one reported.
    if (close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrorText();
    // The rename waits for a good fsync and close; done earlier, a power cut could leave the
    // target naming incomplete data.
    if (failure.empty() && rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "rename failed: " + ErrorText();
    }
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return failure;
    }
    SyncFolderOf(path);
    WebHost::PersistSaves();  // in the browser: to its persistent storage too
    return {};
}

// Paths that WriteFileAtomic refuses, created on first use and shared by the functions below.
std::set<std::string>& HeldPaths() {
    static std::set<std::string> paths;
    return paths;
}

// lstat counts a dangling link as present, and any error but ENOENT counts as taken, so a doubtful
// name is skipped rather than overwritten.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Tries path + suffix, then path + suffix + "1" to "99", each only while nothing is there (an
// older copy is never replaced), until `keep` succeeds.
template <class Keep>
std::optional<std::string> FirstKeptName(const std::string& path, std::string_view suffix, Keep keep) {
    const std::string stem = path + std::string(suffix);
    std::optional<std::string> kept;
    for (int n = 0; !kept && n <= 99; ++n) {
        std::string candidate = n == 0 ? stem : stem + std::to_string(n);
        if (!Exists(candidate) && keep(candidate)) kept = candidate;
    }
    if (kept) {
        HeldPaths().erase(path);
        return kept;
    }
    HoldFromWriting(path);
    return std::nullopt;
}

// "<name>.tmp<pid>-<n>": the pid, or 0 when the name is not one of ours.
long TemporaryFileOwner(const std::string& name) {
    // In "save.dat.tmp4242-7" the mark is at 8 and the dash at 16, which leaves "4242" as the pid.
    // The last ".tmp" counts, so the target's own name may contain one.
    size_t mark = name.rfind(".tmp");
    if (mark == std::string::npos || mark == 0) return 0;
    size_t dash = name.find('-', mark + 4);
    if (dash == std::string::npos || dash == mark + 4 || dash + 1 == name.size()) return 0;
    auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view pid(name.data() + mark + 4, dash - mark - 4);
    // At most nine digits keeps stol from overflowing and the value within pid_t.
    if (!digits(pid) || !digits(std::string_view(name).substr(dash + 1)) || pid.size() > 9) return 0;
    return std::stol(std::string(pid));
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    if (IsHeldFromWriting(path)) {
        Log::Error("Cannot write " + path + ": the damaged file there could not be kept aside, so it is left as it is");
        return false;
    }
    std::string failure = WriteAtomic(path, bytes);
    if (!failure.empty()) {
        Log::Error("Cannot write " + path + ": " + failure);
        return false;
    }
    return true;
}

FileRead ReadFile(const std::string& path, size_t maxBytes) {
    FileRead result;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // The result starts out as Missing, so an absent file needs no problem text.
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Failed;
        result.problem = ErrorText();
        return result;
    }
    auto refuse = [&](ReadStatus status, std::string problem) {
        result.status = status;
        result.problem = std::move(problem);
        return result;
    };
    // Checked before the open: opening a named pipe would wait for a writer.
    if (S_ISDIR(info.st_mode)) return refuse(ReadStatus::Folder, "a folder, not a file");
    if (!S_ISREG(info.st_mode)) return refuse(ReadStatus::NotRegular, "not a regular file");
    auto tooLarge = [&](unsigned long long size) {
        return refuse(ReadStatus::TooLarge, std::to_string(size) + " bytes, more than the " +
                                                std::to_string(maxBytes) + " a file may hold");
    };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge(info.st_size);
    // Non-blocking in case a pipe took the file's place since the check.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(ReadStatus::Failed, ErrorText());
    // Checks the file that was really opened, since the path may have changed hands after stat;
    // info now describes that file.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return refuse(ReadStatus::NotRegular, "not a regular file");
    }
    std::string content;
    // Capped because the file may have grown past the limit since the size check.
    content.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
    char buffer[16384];
    while (true) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            // Taken before close, which may change errno.
            std::string problem = ErrorText();
            close(fd);
            return refuse(ReadStatus::Failed, problem);
        }
        if (count == 0) break;
        content.append(buffer, static_cast<size_t>(count));
        if (content.size() > maxBytes) {  // grew while being read
            close(fd);
            return tooLarge(content.size());
        }
    }
    close(fd);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(content);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileRead read = ReadFile(path);
    if (read.status == ReadStatus::Ok) return std::move(read.bytes);
    if (read.status != ReadStatus::Missing) Log::Warning("Cannot read " + path + ": " + read.problem);
    return std::nullopt;
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
    // rename would replace an existing file, so FirstKeptName's check for a free name has to come
    // first.
    return FirstKeptName(path, suffix,
                         [&](const std::string& aside) { return rename(path.c_str(), aside.c_str()) == 0; });
}

std::optional<std::string> KeepCopyAside(const std::string& path, std::string_view bytes, std::string_view suffix) {
    // Uses WriteAtomic directly, so a candidate that fails is not logged and the next name is
    // tried.
    return FirstKeptName(path, suffix, [&](const std::string& aside) { return WriteAtomic(aside, bytes).empty(); });
}

void HoldFromWriting(const std::string& path) { HeldPaths().insert(path); }

bool IsHeldFromWriting(const std::string& path) { return HeldPaths().count(path) != 0; }

int RemoveStaleTemporaryFiles(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        const long pid = TemporaryFileOwner(name);
        // Zero means the name is not ours, and kill with pid 0 would address the whole process
        // group. Our own pid may belong to a write in progress.
        if (pid <= 0 || pid == getpid()) continue;
        // A process that still runs (or that we may not signal) may still be writing it.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code kind;
        if (!entry.is_regular_file(kind)) continue;
        // Counts only files really removed; an error or a file already gone adds nothing.
        if (std::filesystem::remove(entry.path(), kind)) {
            Log::Info("Removed the temporary file " + entry.path().string() + " left by a write that never ended");
            ++removed;
        }
    }
    return removed;
}

}  // namespace engine
