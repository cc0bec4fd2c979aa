#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/AtomicFile.h"

namespace engine {

namespace {

struct LogSinks {
    std::ofstream file;
    std::string filePath;
    unsigned long long fileBytes = 0;  // the log file's size as far as this run knows it
    size_t fileLimit = Log::kDefaultFileLimit;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrHeld = false;
    std::vector<std::string> heldLines;
    std::vector<LogCapture*> captures;
};

LogSinks& Sinks() {
    static LogSinks sinks;
    return sinks;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

// Cuts the log file down to its newest lines: the last half of the limit, from a line start on.
// Writes through a temporary file renamed over the log, so a failure leaves the log as it was.
void TrimLogFile(LogSinks& sinks) {
    namespace fs = std::filesystem;
    std::error_code error;
    const unsigned long long size = fs::file_size(sinks.filePath, error);
    if (error) return;
    sinks.fileBytes = size;
    if (size <= sinks.fileLimit) return;
    const bool wasOpen = sinks.file.is_open();
    if (wasOpen) sinks.file.close();
    std::string tail;
    {
        std::ifstream in(sinks.filePath, std::ios::binary);
        const unsigned long long keep = sinks.fileLimit / 2;
        in.seekg(static_cast<std::streamoff>(size - keep));
        tail.resize(static_cast<size_t>(keep));
        in.read(tail.data(), static_cast<std::streamsize>(keep));
        tail.resize(static_cast<size_t>(in.gcount()));
    }
    size_t lineStart = tail.find('\n');
    tail.erase(0, lineStart == std::string::npos ? tail.size() : lineStart + 1);
    // Through a temporary file of a fresh name, so no link in the folder is written through.
    if (WriteFileAtomic(sinks.filePath, tail)) sinks.fileBytes = tail.size();
    if (wasOpen) sinks.file.open(sinks.filePath, std::ios::app);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogSinks& sinks = Sinks();
    if (level >= sinks.stderrLevel) {
        std::string line = std::string("[") + LevelName(level) + "] " + std::string(message) + '\n';
        if (sinks.stderrHeld) sinks.heldLines.push_back(std::move(line));
        else std::cerr << line;
    }
    if (sinks.file.is_open()) {
        sinks.file << "[" << LevelName(level) << "] " << message << '\n';
        sinks.file.flush();
        sinks.fileBytes += std::string_view(LevelName(level)).size() + 4 + message.size();
        if (sinks.fileBytes > sinks.fileLimit) TrimLogFile(sinks);
    }
    for (LogCapture* capture : sinks.captures) {
        capture->lines_.push_back({level, std::string(message)});
    }
}

bool Log::OpenFile(const std::string& path) {
    LogSinks& sinks = Sinks();
    if (sinks.file.is_open()) sinks.file.close();
    sinks.filePath = path;
    sinks.fileBytes = 0;
    if (path.empty()) return true;
    // A link is never written through: the file a symbolic link names may be anything, and a
    // file of more than one name (a hard link) is also some other file of the player's. Either is
    // moved aside and the log starts afresh. A named pipe in its place would block the open until
    // something reads it, so it is left alone and no file is opened.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status found = fs::symlink_status(path, error);
    std::string linkKind;
    if (fs::is_symlink(found)) {
        linkKind = "a symbolic link";
    } else if (fs::is_regular_file(found)) {
        const std::uintmax_t names = fs::hard_link_count(path, error);
        if (!error && names > 1) linkKind = "a hard link (one of " + std::to_string(names) + " names of a file)";
    }
    std::optional<std::string> linkAside;
    if (!linkKind.empty()) {
        linkAside = MoveAside(path);
        if (!linkAside) {
            Log::Warning("The log file " + path + " is " + linkKind + " that cannot be moved aside: no log file");
            return false;
        }
    }
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return false;
    TrimLogFile(sinks);
    sinks.file.open(path, std::ios::app);
    if (linkAside)
        Log::Warning("The log file " + path + " was " + linkKind + ": moved to " + *linkAside + ", the log starts afresh");
    return sinks.file.is_open();
}

void Log::SetFileLimit(size_t bytes) {
    LogSinks& sinks = Sinks();
    sinks.fileLimit = std::max<size_t>(bytes, 2);
    if (sinks.file.is_open()) TrimLogFile(sinks);
}

void Log::SetStderrLevel(LogLevel level) { Sinks().stderrLevel = level; }

void Log::HoldStderr() { Sinks().stderrHeld = true; }

void Log::ReleaseStderr() {
    LogSinks& sinks = Sinks();
    sinks.stderrHeld = false;
    for (const std::string& line : sinks.heldLines) std::cerr << line;
    sinks.heldLines.clear();
}

void Log::DropHeldStderr() {
    LogSinks& sinks = Sinks();
    sinks.stderrHeld = false;
    sinks.heldLines.clear();
}

LogCapture::LogCapture() { Sinks().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Sinks().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
