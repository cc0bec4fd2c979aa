#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A persistent store of named preferences: strings, integers and floats kept as one JSON object
// in a file. The file is read on first use. A damaged file is logged, moved aside to
// "<file>.bad" (or the next free name, see MoveAside) and the store starts empty; a file too large
// or not a regular file counts as damaged, and one that cannot be read at all or moved aside is
// left as it is and never written over. A file holding values of another kind (true, a list) keeps
// a copy aside the same way before the store drops them. With autoSave (the default) every change is saved at
// once; otherwise Save() writes the whole file (always through WriteFileAtomic).
//
// Numbers are numbers: GetFloat reads any stored number, GetInt reads a stored number that is a
// whole 32-bit value (so a float 3.0 reads as 3, 2.5 gives the fallback), which stays true after
// a reload. GetString reads strings only. A key of another kind gives the fallback.
class KeyValueStore {
public:
    explicit KeyValueStore(std::string path, bool autoSave = true);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store in <data folder>/prefs.json. It follows the data folder: if the folder changes
    // (tests point it elsewhere), the next call saves what is unsaved and opens the file in the
    // new folder.
    static KeyValueStore& Default();

    std::string GetString(std::string_view key, std::string_view fallback = "");
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0.0f);
    bool HasKey(std::string_view key);
    // The value as the file held it: a string as it is, anything else as its JSON text (also the
    // values of another kind that the getters ignore); nullopt when there is no such key.
    std::optional<std::string> GetRawText(std::string_view key);

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key to the file; false (and an error in the log) if the file cannot be written.
    bool Save();

    const std::string& Path() const { return path_; }
    void SetAutoSave(bool autoSave) { autoSave_ = autoSave; }

private:
    using Entry = std::variant<std::string, int, float>;

    void LoadIfNeeded();
    void Changed();

    std::string path_;
    bool autoSave_ = true;
    bool loaded_ = false;
    bool unsaved_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    // The JSON text the file held for keys whose value is not a string, until they change.
    std::map<std::string, std::string, std::less<>> rawTexts_;
};

}  // namespace engine
