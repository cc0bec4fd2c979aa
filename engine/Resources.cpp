#include "engine/Resources.h"

#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/SoundClipLibrary.h"
#include "engine/TemplateSource.h"

namespace engine {

namespace {

struct StoredTemplate {
    std::unique_ptr<GameObject> root;
    TemplateInfo info;
    // Until the template is first asked for: what builds it.
    Resources::Build build;
};

struct TemplateStore {
    std::map<std::string, StoredTemplate> templates;
    // Replaced trees, kept so that pointers handed out before the replacement stay valid.
    std::vector<std::unique_ptr<GameObject>> retired;
    // Where the definitions registered through AddUnbuiltFrom lie (a name replaced otherwise
    // drops its entry).
    std::map<std::string, TemplateSource> sources;
};

// Never destroyed: templates are objects, and the handle table they live in may be gone by the
// time static destructors would reach the store.
TemplateStore& Store() {
    static TemplateStore* store = new TemplateStore;
    return *store;
}

// Builds a template registered unbuilt. The root is in place before the build runs, so a
// template asked for while it is being built is the part built so far.
std::vector<ContentError> Ready(StoredTemplate& stored) {
    if (!stored.build) return {};
    Resources::Build build = std::move(stored.build);
    stored.build = nullptr;
    stored.root = std::make_unique<GameObject>(stored.info.name);
    return build(*stored.root, stored.info);
}

StoredTemplate* Built(const std::string& name) {
    auto it = Store().templates.find(name);
    if (it == Store().templates.end()) return nullptr;
    Ready(it->second);
    return &it->second;
}

// A stored template's slot for a new definition: the tree it held is retired, not destroyed.
StoredTemplate& Replace(const std::string& name) {
    Store().sources.erase(name);
    StoredTemplate& slot = Store().templates[name];
    if (slot.root) Store().retired.push_back(std::move(slot.root));
    slot.build = nullptr;
    return slot;
}

}  // namespace

const GameObject* Resources::Load(const std::string& name) {
    StoredTemplate* stored = Built(name);
    if (!stored) {
        Log::Error("no template named " + name);
        return nullptr;
    }
    return stored->root.get();
}

bool Resources::Has(const std::string& name) { return Store().templates.count(name) != 0; }

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (const auto& [name, stored] : Store().templates) names.push_back(name);
    return names;
}

const TemplateInfo* Resources::Info(const std::string& name) {
    StoredTemplate* stored = Built(name);
    return stored ? &stored->info : nullptr;
}

const std::map<std::string, std::vector<std::string>>* Resources::SoundLists(const std::string& name) {
    auto it = Store().templates.find(name);
    return it == Store().templates.end() ? nullptr : &it->second.info.soundLists;
}

std::string Resources::LoadSound(const std::string& name) {
    if (SoundClipLibrary::Has(name)) return name;
    Log::Error("no sound clip named " + name);
    return {};
}

const std::vector<std::string>& Resources::SoundList(const std::string& templateName,
                                                     const std::string& listName) {
    static const std::vector<std::string> empty;
    if (const auto* lists = SoundLists(templateName)) {
        auto it = lists->find(listName);
        if (it != lists->end()) return it->second;
    }
    Log::Error("template " + templateName + " has no sound list " + listName);
    return empty;
}

bool Resources::HasSoundList(const std::string& templateName, const std::string& listName) {
    const auto* lists = SoundLists(templateName);
    return lists && lists->count(listName) != 0;
}

std::vector<ContentError> Resources::LoadAll(const std::string& contentDir) {
    std::vector<ContentError> errors = RegisterTemplatesFromFolder(contentDir);
    if (contentDir == ContentDir::Path()) {
        for (const std::string& extra : ContentDir::ExtraPaths())
            for (ContentError& e : RegisterTemplatesFromFolder(extra)) errors.push_back(std::move(e));
    }
    return errors;
}

std::vector<ContentError> Resources::BuildAll() {
    std::vector<ContentError> errors;
    for (auto& [name, stored] : Store().templates)
        for (ContentError& e : Ready(stored)) errors.push_back(std::move(e));
    return errors;
}

void Resources::Add(std::unique_ptr<GameObject> root, TemplateInfo info) {
    if (!root) return;
    StoredTemplate& slot = Replace(info.name);
    slot.root = std::move(root);
    slot.info = std::move(info);
}

std::vector<ContentError> Resources::AddUnbuilt(TemplateInfo info, Build build) {
    // A clip set is asked for by its template's name: one not made yet is made by building it.
    static const bool asked = [] {
        ClipLibrary::SetSource([](const std::string& setName) { Built(setName); });
        return true;
    }();
    (void)asked;
    const std::string name = info.name;
    StoredTemplate& slot = Replace(name);
    slot.info = std::move(info);
    // Asked before the build is in place, so the question builds nothing. The clip set of an
    // earlier definition must not outlive it: then the new one is built at once.
    const bool earlierSet = ClipLibrary::Has(name);
    slot.build = std::move(build);
    return earlierSet ? Ready(slot) : std::vector<ContentError>();
}

std::vector<ContentError> AddUnbuiltFrom(const TemplateSource& source, TemplateInfo info, Resources::Build build) {
    TemplateStore& store = Store();
    const std::string name = info.name;
    if (auto it = store.templates.find(name); it != store.templates.end()) {
        const TemplateInfo& stored = it->second.info;
        auto from = store.sources.find(name);
        if (from != store.sources.end() && stored.file == info.file && stored.line == info.line &&
            from->second.Same(source))
            return {};
    }
    std::vector<ContentError> errors = Resources::AddUnbuilt(std::move(info), std::move(build));
    store.sources[name] = source;
    return errors;
}

size_t RetiredTemplateCount() { return Store().retired.size(); }

}  // namespace engine
