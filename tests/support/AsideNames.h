#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// Takes every name a damaged file at `path` could be moved or copied aside to: "<path>.bad" is a
// folder that is not empty and "<path>.bad1" to "<path>.bad99" are files. (Root passes every
// permission check, so taken names are the way to make every move fail.)
inline void TakeEveryAsideName(const std::string& path) {
    std::filesystem::create_directories(path + ".bad");
    std::ofstream(path + ".bad/in-the-way") << "taken";
    for (int n = 1; n <= 99; ++n) std::ofstream(path + ".bad" + std::to_string(n)) << "taken";
}
