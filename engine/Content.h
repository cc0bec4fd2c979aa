#pragma once
#include <string>
#include <vector>

namespace engine {

// One problem found in content: the file, the line (1-based; 0 when there is none) and what is
// wrong.
struct ContentError {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message"
    std::string ToString() const;
};

// A name that a template expects something else to define, and where it was written.
struct ContentReference {
    std::string name;
    std::string file;
    int line = 0;
};

// The content loader. Reads templates written in the content format (content/FORMAT.md) into
// the Resources store, registers their clip sets with ClipLibrary and their sounds with
// SoundClipLibrary. It never throws: every problem becomes a ContentError, also written to the
// log, and a template with errors is kept as far as it could be built.
//
// Within one call a template name may be defined once; a later call replaces templates of the
// same name.
std::vector<ContentError> LoadTemplatesFromString(const std::string& text,
                                                  const std::string& virtualFileName);
std::vector<ContentError> LoadTemplatesFromFile(const std::string& path);
// Every .yaml / .yml file under the folder and its sub-folders, in sorted path order.
std::vector<ContentError> LoadTemplatesFromFolder(const std::string& dir);

// As LoadTemplatesFromFolder, but each template is only registered (with its sound lists) and
// built when the store is first asked for it (Resources). Returns the problems found registering.
std::vector<ContentError> RegisterTemplatesFromFolder(const std::string& dir);

// The .yaml / .yml files under the folder and its sub-folders, in sorted path order. False, and
// why, when the folder is not there or cannot be listed through (the files found are kept).
bool ListContentFiles(const std::string& dir, std::vector<std::string>& paths, std::string& error);
// A file's bytes; false when it cannot be read.
bool ReadContentFile(const std::string& path, std::string& text);

// Loads every file under the folder and checks what loading alone lets pass: clip event
// functions that no component declares, events past the end of their clip, `references` to
// templates nothing defines, clip sets (`clips_from`, an Animator's `controller`) nothing
// defines. Returns the load errors followed by those findings.
std::vector<ContentError> CheckAllContent(const std::string& dir);

}  // namespace engine
