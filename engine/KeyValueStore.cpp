/*
 * Keeps named preferences in a map that is filled from one JSON file on first use and written back
 * whole. Getters, setters and Save call LoadIfNeeded first, so no change is made or written before
 * the file has been read. Setters and deletes then go through Changed, which marks the store
 * unsaved and, with auto-save on, calls Save. Beside the typed entries, rawTexts_ holds the JSON
 * text of loaded values that are not strings; a setter must drop the key's raw text too, or
 * GetRawText would go on answering with the old number.
 */
#include "engine/KeyValueStore.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"

namespace engine {

KeyValueStore::KeyValueStore(std::string path, bool autoSave) : path_(std::move(path)), autoSave_(autoSave) {}

KeyValueStore& KeyValueStore::Default() {
    static std::unique_ptr<KeyValueStore> store;
    std::string path = DataFolder::FilePath("prefs.json");
    // The path is worked out anew on each call, which is how a changed data folder is noticed. The
    // old store is destroyed when the new one takes its place, so a reference from an earlier call
    // must not be kept across such a change.
    if (!store || store->Path() != path) {
        if (store && store->unsaved_) store->Save();
        store = std::make_unique<KeyValueStore>(path);
    }
    return *store;
}

void KeyValueStore::LoadIfNeeded() {
    if (loaded_) return;
    // Set before the read, so the file is tried only once: after a failure below, later calls work
    // on what is in memory.
    loaded_ = true;
    FileRead read = ReadFile(path_);
    if (read.status == ReadStatus::Missing) return;
    if (read.status == ReadStatus::Folder) {
        Log::Warning("Cannot read " + path_ + ": " + read.problem + "; the preferences start empty");
        return;
    }
    if (read.status == ReadStatus::Failed) {
        // Not known to be damaged: what it holds must not be replaced by an empty store.
        HoldFromWriting(path_);
        Log::Error("The preferences file " + path_ + " cannot be read (" + read.problem +
                   "); the preferences start empty and the file is left as it is");
        return;
    }
    std::optional<nlohmann::json> document;
    // A status other than Ok leaves the document empty and so takes the same path as text that
    // does not parse or a top level that is not an object, such as [1,2].
    if (read.status == ReadStatus::Ok) document = ParseJson(read.bytes);
    if (!document || !document->is_object()) {
        std::string why = read.status == ReadStatus::Ok ? std::string() : " (" + read.problem + ")";
        if (std::optional<std::string> aside = MoveAside(path_)) {
            Log::Error("The preferences file " + path_ + " is damaged" + why + "; it was moved to " + *aside +
                       " and the preferences start empty");
        } else {
            Log::Error("The preferences file " + path_ + " is damaged" + why +
                       " and cannot be moved aside; the preferences start empty and the file is left as it is");
        }
        return;
    }
    bool foreign = false;
    for (const auto& [key, value] : document->items()) {
        int whole = 0;
        float real = 0;
        if (value.is_string()) {
            entries_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && JsonToInt(value, whole)) {
            entries_[key] = whole;
        } else if (JsonToFloat(value, real)) {
            entries_[key] = real;
        } else {
            Log::Warning("The preference \"" + key + "\" in " + path_ + " is neither a string nor a number; ignored");
            foreign = true;
        }
        // Runs for ignored values too, so a `true` in the file can still be read through
        // GetRawText although it has no entry. The replace handler keeps dump from throwing on
        // bytes that are not UTF-8.
        if (!value.is_string()) rawTexts_[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (!foreign) return;
    // The next save drops what was ignored: the file as it was is kept for the player first.
    if (std::optional<std::string> aside = KeepCopyAside(path_, read.bytes)) {
        Log::Warning("The preferences file " + path_ + " holds values of another kind; a copy was kept as " + *aside);
    } else {
        Log::Error("The preferences file " + path_ +
                   " holds values of another kind and no copy of it can be kept; it is left as it is");
    }
}

std::optional<std::string> KeyValueStore::GetRawText(std::string_view key) {
    LoadIfNeeded();
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    }
    // Text from the file goes before the entry's own number: a 2.0 in the file comes back as
    // `2.0`, while after SetFloat with 2.0f the raw text is gone and JsonWriter gives `2`.
    auto raw = rawTexts_.find(key);
    if (raw != rawTexts_.end()) return raw->second;
    if (found == entries_.end()) return std::nullopt;
    JsonWriter writer;
    std::visit([&](const auto& value) { writer.Value(value); }, found->second);
    return writer.Text();
}

void KeyValueStore::Changed() {
    // Stays set when the save below fails, so Default() still tries to save this store before
    // replacing it.
    unsaved_ = true;
    if (autoSave_) Save();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    LoadIfNeeded();
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    }
    return std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    LoadIfNeeded();
    auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    if (const int* whole = std::get_if<int>(&found->second)) return *whole;
    // Save writes 3.0f as `3`, which loads as an int, so taking whole floats here gives the same
    // answer before and after a reload. The range test must come before the cast, because
    // converting a float outside the int range is undefined.
    if (const float* real = std::get_if<float>(&found->second)) {
        // 2^31 is the first float past the int range.
        if (*real == std::trunc(*real) && *real >= -2147483648.0f && *real < 2147483648.0f) {
            return static_cast<int>(*real);
        }
    }
    return fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    LoadIfNeeded();
    auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    // A float holds whole numbers exactly only up to 2^24: a stored 16777217 reads as 16777216.
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    if (const float* real = std::get_if<float>(&found->second)) return *real;
    return fallback;
}

bool KeyValueStore::HasKey(std::string_view key) {
    LoadIfNeeded();
    return entries_.find(key) != entries_.end();
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    LoadIfNeeded();
    entries_.insert_or_assign(std::string(key), std::string(value));
    rawTexts_.erase(std::string(key));
    Changed();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    LoadIfNeeded();
    entries_.insert_or_assign(std::string(key), value);
    rawTexts_.erase(std::string(key));
    Changed();
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    LoadIfNeeded();
    // JsonWriter would write such a value as 0, so it is refused here and the key keeps what it
    // had.
    if (!std::isfinite(value)) {
        Log::Warning("The preference \"" + std::string(key) + "\" cannot hold NaN or an infinity; ignored");
        return;
    }
    entries_.insert_or_assign(std::string(key), value);
    rawTexts_.erase(std::string(key));
    Changed();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    LoadIfNeeded();
    // Done before the lookup because an ignored value has raw text but no entry. Deleting such a
    // key forgets the text and returns without a save.
    rawTexts_.erase(std::string(key));
    auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    Changed();
}

void KeyValueStore::DeleteAll() {
    LoadIfNeeded();
    entries_.clear();
    rawTexts_.clear();
    Changed();
}

bool KeyValueStore::Save() {
    LoadIfNeeded();
    JsonWriter writer;
    writer.BeginObject();
    // The map is sorted, so the file lists keys in the same order however they were set. Raw texts
    // are not written, which is why ignored values vanish from the file at the next save.
    for (const auto& [key, entry] : entries_) {
        writer.Key(key);
        std::visit([&](const auto& value) { writer.Value(value); }, entry);
    }
    writer.EndObject();
    if (!WriteFileAtomic(path_, writer.Text())) return false;
    unsaved_ = false;
    return true;
}

}  // namespace engine
