#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Log lines go to stderr and, once a file is opened, to the log file in the data folder.
// Tests can capture lines with LogCapture.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The size the log file is held to, by default.
    static constexpr size_t kDefaultFileLimit = size_t{4} << 20;

    // Opens (appends to) the log file; an empty path closes it. Whenever the file grows past the
    // limit it is cut to its newest lines, the last half of the limit. A link there (a symbolic
    // link, or a file of more than one name: a hard link) is never written through: it is moved
    // aside (MoveAside) and the log starts afresh. Anything else there that is not a regular file
    // is not opened (false).
    static bool OpenFile(const std::string& path);
    static void SetFileLimit(size_t bytes);
    // Lines below this level are not written to stderr (they still reach file and captures).
    static void SetStderrLevel(LogLevel level);
    // While held, the lines meant for stderr wait (file and captures get them at once): a program
    // that may still refuse its command line with one line of its own holds them until it knows.
    // ReleaseStderr writes the waiting lines out, DropHeldStderr forgets them; both end the hold.
    static void HoldStderr();
    static void ReleaseStderr();
    static void DropHeldStderr();
};

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// Collects every log line written while it lives (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
