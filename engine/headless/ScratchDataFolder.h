#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A fresh, empty data folder for one test. The constructor makes
// <system temp folder>/inkstorm-<prefix>-<process id>-<n> (n counts the folders this process has
// made, so no two are alike, nor are those of runs side by side) and points DataFolder at it; the
// destructor clears the DataFolder override and removes the folder with everything in it, ignoring
// errors. One at a time: the destructor clears the override rather than restoring an earlier one.
// As a fixture member it lives from before SetUp until after TearDown.
class ScratchDataFolder {
public:
    explicit ScratchDataFolder(std::string_view prefix);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path inside the folder: path() / name.
    std::string In(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace engine
