#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file through a temporary file in the same folder (path + ".tmp" + a unique
// suffix) that is flushed to disk and then renamed over the target, so a reader sees either the
// old file or the new one, never half of one. On any failure the error is logged, the temporary
// file removed, the old file left as it was, and false returned.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The whole content of a regular file; nullopt when it is missing or cannot be read (the latter
// is logged as a warning).
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
