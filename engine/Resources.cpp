#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/SoundClipLibrary.h"

namespace engine {

namespace {

struct StoredTemplate {
    std::unique_ptr<GameObject> root;
    TemplateInfo info;
};

struct TemplateStore {
    std::map<std::string, StoredTemplate> templates;
    // Replaced trees, kept so that pointers handed out before the replacement stay valid.
    std::vector<std::unique_ptr<GameObject>> retired;
};

// Never destroyed: templates are objects, and the handle table they live in may be gone by the
// time static destructors would reach the store.
TemplateStore& Store() {
    static TemplateStore* store = new TemplateStore;
    return *store;
}

}  // namespace

const GameObject* Resources::Load(const std::string& name) {
    auto it = Store().templates.find(name);
    if (it == Store().templates.end()) {
        Log::Error("no template named " + name);
        return nullptr;
    }
    return it->second.root.get();
}

bool Resources::Has(const std::string& name) { return Store().templates.count(name) != 0; }

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (const auto& [name, stored] : Store().templates) names.push_back(name);
    return names;
}

const TemplateInfo* Resources::Info(const std::string& name) {
    auto it = Store().templates.find(name);
    return it == Store().templates.end() ? nullptr : &it->second.info;
}

std::string Resources::LoadSound(const std::string& name) {
    if (SoundClipLibrary::Has(name)) return name;
    Log::Error("no sound clip named " + name);
    return {};
}

const std::vector<std::string>& Resources::SoundList(const std::string& templateName,
                                                     const std::string& listName) {
    static const std::vector<std::string> empty;
    if (const TemplateInfo* info = Info(templateName)) {
        auto it = info->soundLists.find(listName);
        if (it != info->soundLists.end()) return it->second;
    }
    Log::Error("template " + templateName + " has no sound list " + listName);
    return empty;
}

bool Resources::HasSoundList(const std::string& templateName, const std::string& listName) {
    const TemplateInfo* info = Info(templateName);
    return info && info->soundLists.count(listName) != 0;
}

std::vector<ContentError> Resources::LoadAll(const std::string& contentDir) {
    std::vector<ContentError> errors = LoadTemplatesFromFolder(contentDir);
    if (contentDir == ContentDir::Path()) {
        for (const std::string& extra : ContentDir::ExtraPaths())
            for (ContentError& e : LoadTemplatesFromFolder(extra)) errors.push_back(std::move(e));
    }
    return errors;
}

void Resources::Add(std::unique_ptr<GameObject> root, TemplateInfo info) {
    if (!root) return;
    std::string name = info.name;
    StoredTemplate& slot = Store().templates[name];
    if (slot.root) Store().retired.push_back(std::move(slot.root));
    slot.root = std::move(root);
    slot.info = std::move(info);
}

}  // namespace engine
