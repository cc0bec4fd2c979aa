#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace engine {

namespace {

struct LogSinks {
    std::ofstream file;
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
    }
    for (LogCapture* capture : sinks.captures) {
        capture->lines_.push_back({level, std::string(message)});
    }
}

bool Log::OpenFile(const std::string& path) {
    LogSinks& sinks = Sinks();
    if (sinks.file.is_open()) sinks.file.close();
    if (path.empty()) return true;
    sinks.file.open(path, std::ios::app);
    return sinks.file.is_open();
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
