// The sounds a template can play, gathered for readying ahead of their first play.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/SoundPreload.h"

using namespace engine;

namespace {

void AddTemplate(const std::string& name, std::map<std::string, std::vector<std::string>> sounds,
                 const std::vector<std::string>& names) {
    TemplateInfo info;
    info.name = name;
    info.soundLists = std::move(sounds);
    for (const std::string& other : names) info.templateReferences.push_back({other, "", 0});
    Resources::Add(std::make_unique<GameObject>(name), std::move(info));
}

// Counts what it is asked to ready; plays nothing.
class PreloadRecorder : public SilentAudioDevice {
public:
    explicit PreloadRecorder(bool preloads) : preloads_(preloads) {}
    void Preload(const std::string& clip) override { asked.push_back(clip); }
    bool Preloads() const override { return preloads_; }
    std::vector<std::string> asked;

private:
    bool preloads_;
};

}  // namespace

// A fighter's own lists, then those of the effects it names and of what they name in turn; a
// template named twice, a loop back to the fighter and a name with no template add nothing.
TEST(SoundPreloadTest, ATemplatesSoundsReachEveryTemplateItNamesOnce) {
    AddTemplate("SoundPreloadTest.fighter", {{"角色音频", {"v0", "v1"}}, {"命中音效", {"h0", "v0"}}},
                {"SoundPreloadTest.strike", "SoundPreloadTest.none", "SoundPreloadTest.burst"});
    AddTemplate("SoundPreloadTest.strike", {{"特效音频", {"s0"}}}, {"SoundPreloadTest.spark", "SoundPreloadTest.fighter"});
    AddTemplate("SoundPreloadTest.burst", {{"特效音频", {"b0", "s0"}}}, {"SoundPreloadTest.spark"});
    AddTemplate("SoundPreloadTest.spark", {{"命中音效", {"k0"}}}, {});
    const std::vector<std::string> expected{"h0", "v0", "v1", "s0", "b0", "k0"};
    EXPECT_EQ(SoundsOfTemplate("SoundPreloadTest.fighter"), expected);
    EXPECT_EQ(SoundsOfTemplate("SoundPreloadTest.spark"), std::vector<std::string>{"k0"});
    EXPECT_TRUE(SoundsOfTemplate("SoundPreloadTest.none").empty());

    // Handed to the device only where it readies sounds.
    for (bool preloads : {true, false}) {
        auto owned = std::make_unique<PreloadRecorder>(preloads);
        PreloadRecorder* device = owned.get();
        AudioDevice::Install(std::move(owned));
        PreloadSoundsOf("SoundPreloadTest.burst");
        const std::vector<std::string> handed = preloads ? std::vector<std::string>{"b0", "s0", "k0"} : std::vector<std::string>{};
        EXPECT_EQ(device->asked, handed);
        AudioDevice::Install(nullptr);
    }
}
