#pragma once
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps its files between runs. The first of these that is set wins:
//   1. the override (SetOverride, for tests),
//   2. $INKSTORM_DATA_DIR,
//   3. $XDG_DATA_HOME/inkstorm (an absolute path only, as the XDG rules ask),
//   4. $HOME/.local/share/inkstorm,
//   5. inkstorm-data in the working directory (no home at all).
// Asking for the folder creates it when it is missing (unless the run only looks); a failure is
// logged and the path is still returned, so the writes that follow fail (and log) on their own.
class DataFolder {
public:
    // The folder, without a trailing slash.
    static std::string Path();
    // Path() + "/" + name.
    static std::string FilePath(std::string_view name);
    // An empty path removes the override.
    static void SetOverride(const std::string& path);
    // A run that only looks at the folder (--help, --list): Path() never creates it, and the
    // readers of the saves leave every file as they find it (see SaveSystem).
    static void SetLookOnly(bool lookOnly);
    static bool LookOnly();

    // Claims the data folder for this process, so that two copies of the game never read and
    // write one folder's saves at once. The lock is the system's own lock on the folder itself
    // (no file is added to it): it is held until the process ends, however it ends, so a copy
    // that was killed never leaves a lock behind. A folder the game may write but not open (mode
    // 0300: it cannot be listed) is locked through a file of the game's own in it, kLockFile,
    // made when missing and never removed. A copy that locks the folder itself holds that file's
    // lock too: when the file is there, and on a folder whose permissions let some user write it
    // without listing it, where it makes the file first. So copies of either kind, of one user or
    // of two, keep each other out however they start. Taken once per run; a later call answers
    // again. In the browser the page holds a lock of its own on its storage, so this answers Taken.
    static constexpr const char* kLockFile = "inkstorm.lock";
    enum class Claim {
        Taken,       // this process holds the folder
        InUse,       // another process holds it
        Unlockable,  // the folder can be written but not locked: a copy must not play on it
        Unwritable,  // the folder can be neither locked nor written: nothing a run saves lands there
    };
    // `problem` (when given) receives what stood in the way for Unlockable and Unwritable, which
    // are logged as warnings too.
    static Claim ClaimForThisRun(std::string* problem = nullptr);
    // The line a copy that finds its data folder in use refuses to start with.
    static std::string InUseMessage(const std::string& folder);
    // The line a copy refuses to start with on a folder it can write but not lock.
    static std::string UnlockableMessage(const std::string& folder, const std::string& problem);
};

}  // namespace engine
