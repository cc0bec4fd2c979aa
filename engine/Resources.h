#pragma once
#include <functional>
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
//
// LoadAll registers every template by name and builds each one when it is first asked for (Load,
// Info, its clip set): a start builds only what its battle uses. Names, Has and the sound lists
// answer without building.
class Resources {
public:
    // Builds a registered template into `root` and completes its info; returns the problems found.
    using Build = std::function<std::vector<ContentError>(GameObject& root, TemplateInfo& info)>;

    // The template named `name`, or nullptr (and one error line) when there is none.
    static const GameObject* Load(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();  // sorted
    static const TemplateInfo* Info(const std::string& name);
    // The sound lists of a template (read when it was registered), or nullptr when there is none.
    static const std::map<std::string, std::vector<std::string>>* SoundLists(const std::string& name);
    // The sound clip named `name` (one SoundClipLibrary knows), as the name that AudioSource and
    // the audio device play; an empty name, which plays nothing, and one error line when there
    // is no such clip.
    static std::string LoadSound(const std::string& name);

    // A sound list of a template, or an empty list (and one error line) when it has none.
    static const std::vector<std::string>& SoundList(const std::string& templateName,
                                                     const std::string& listName);
    static bool HasSoundList(const std::string& templateName, const std::string& listName);

    // Registers every template of the content files under the folder (by default the content
    // folder, then the extra folders of ContentDir::ExtraPaths), to be built on first use; returns
    // the problems found registering them (a build's own go to the log when it runs).
    static std::vector<ContentError> LoadAll(const std::string& contentDir = ContentDir::Path());
    // Builds every template not built yet and returns the problems found building them (what a
    // check of the whole content needs).
    static std::vector<ContentError> BuildAll();

    // Adds or replaces a built template (the loader's entry point).
    static void Add(std::unique_ptr<GameObject> root, TemplateInfo info);
    // Adds or replaces a template that `build` makes on first use; `info` holds what registering
    // it read (name, file, line, sound lists). A template whose name is a clip set already (an
    // earlier definition's) is built at once, and the problems of that build are returned.
    static std::vector<ContentError> AddUnbuilt(TemplateInfo info, Build build);
};

}  // namespace engine
