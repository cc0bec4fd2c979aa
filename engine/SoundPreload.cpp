/*
 * Collects the clips reachable from a template by a breadth-first walk over its references, then
 * passes them to the audio device. The device is asked first whether it preloads, which spares the
 * walk when it does not.
 */
#include "engine/SoundPreload.h"

#include <deque>
#include <unordered_set>

#include "engine/AudioDevice.h"
#include "engine/Resources.h"

namespace engine {

std::vector<std::string> SoundsOfTemplate(const std::string& templateName) {
    std::vector<std::string> clips;
    // The start name counts as seen from the outset, so templates that name each other, or
    // themselves, end the walk instead of looping.
    std::unordered_set<std::string> seenClips, seenTemplates{templateName};
    std::deque<std::string> next{templateName};
    while (!next.empty()) {
        const TemplateInfo* info = Resources::Info(next.front());
        next.pop_front();
        if (!info) continue;
        for (const auto& [list, names] : info->soundLists)
            for (const std::string& clip : names)
                if (seenClips.insert(clip).second) clips.push_back(clip);
        for (const ContentReference& ref : info->templateReferences)
            if (seenTemplates.insert(ref.name).second) next.push_back(ref.name);
    }
    return clips;
}

void PreloadSoundsOf(const std::string& templateName) {
    AudioDevice& device = AudioDevice::Current();
    if (!device.Preloads()) return;
    for (const std::string& clip : SoundsOfTemplate(templateName)) device.Preload(clip);
}

}  // namespace engine
