#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"

namespace engine {

// What the loader learnt about a template besides its object tree: where it was written, its
// sound lists, and the names it points at (checked once every file is loaded).
struct TemplateInfo {
    std::string name;
    std::string file;
    int line = 0;
    // The clip set the template's animators play: the template's own name when it has clips,
    // the `clips_from` name when it shares one, else empty.
    std::string clipSet;
    bool hasOwnClips = false;
    std::map<std::string, std::vector<std::string>> soundLists;
    // Template names and clip set names this template expects to exist.
    std::vector<ContentReference> templateReferences;
    std::vector<ContentReference> clipSetReferences;
    // Problems that do not stop the game (an event nothing handles, an event past its clip's
    // end) but fail the content check.
    std::vector<ContentError> findings;
};

// The template store: templates by name, built by the content loader. Templates are inactive
// object trees outside every scene; World::Instantiate copies them. A replaced template stays
// alive, so a pointer handed out earlier never dangles.
class Resources {
public:
    // The template named `name`, or nullptr (and one error line) when there is none.
    static const GameObject* Load(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();  // sorted
    static const TemplateInfo* Info(const std::string& name);
    // The sound clip named `name` (one SoundClipLibrary knows), as the name that AudioSource and
    // the audio device play; an empty name, which plays nothing, and one error line when there
    // is no such clip.
    static std::string LoadSound(const std::string& name);

    // A sound list of a template, or an empty list (and one error line) when it has none.
    static const std::vector<std::string>& SoundList(const std::string& templateName,
                                                     const std::string& listName);
    static bool HasSoundList(const std::string& templateName, const std::string& listName);

    // Loads every content file under the folder (by default the content folder, then the
    // extra folders of ContentDir::ExtraPaths).
    static std::vector<ContentError> LoadAll(const std::string& contentDir = ContentDir::Path());

    // Adds or replaces a template (the loader's entry point).
    static void Add(std::unique_ptr<GameObject> root, TemplateInfo info);
};

}  // namespace engine
