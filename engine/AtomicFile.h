#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file through a temporary file in the same folder (path + ".tmp" + a unique
// suffix) that is flushed to disk and then renamed over the target, so a reader sees either the
// old file or the new one, never half of one. On any failure the error is logged, the temporary
// file removed, the old file left as it was, and false returned. A path held by HoldFromWriting is
// never written (logged, false).
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The largest file the game reads whole: far above anything it writes itself.
inline constexpr size_t kMaxReadBytes = size_t{64} << 20;

enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path
    Folder,      // a folder: never replaced by a write, so it is left where it is
    NotRegular,  // a named pipe, a device, a socket: never opened, so a pipe cannot block
    TooLarge,    // larger than the limit: nothing is allocated for it
    Failed,      // there, but it cannot be read (permissions, an I/O error)
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;    // the content when Ok
    std::string problem;  // what is wrong otherwise (English, for log lines)
};

// Reads a regular file of at most maxBytes. Logs nothing; the caller decides what a fault means.
FileRead ReadFile(const std::string& path, size_t maxBytes = kMaxReadBytes);

// The whole content of a regular file; nullopt when it is missing or cannot be read (the latter
// is logged as a warning).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Moves a file the game cannot use out of the way so that no later save replaces it: to
// path + suffix, or when something is there already (an older copy, a folder), to the first free
// path + suffix + "1" to "99". An older copy is never replaced.
// The name used (the path is then free to write again), or nullopt when none worked: the path is
// then held (see HoldFromWriting).
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix = ".bad");
// The same for a file that stays in use: a copy of `bytes` is written under the first of those
// names that can be written. Nullopt when none could be written: the path is then held (until a
// later MoveAside or KeepCopyAside of it succeeds).
std::optional<std::string> KeepCopyAside(const std::string& path, std::string_view bytes,
                                         std::string_view suffix = ".bad");

// For the rest of the run WriteFileAtomic refuses the path: a damaged file that could not be kept
// aside is left as it is rather than written over.
void HoldFromWriting(const std::string& path);
bool IsHeldFromWriting(const std::string& path);

// Removes the temporary files (name + ".tmp<pid>-<n>") that WriteFileAtomic left in `folder`
// when its process was killed mid-write: those of processes that no longer run. The count removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace engine
