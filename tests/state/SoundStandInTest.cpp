// Which made-up sound each clip name of the game gets, and that the sound service plays it at the
// effect volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SilentAudioDevice.h"
#include "engine/SoundClipLibrary.h"
#include "engine/SoundSynth.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/音效替身.h"
#include "state/音频管理脚本.h"

namespace {

using engine::SoundKind;

// Matches by substring at warning level only, so a clip name that is part of a longer one also
// counts the longer one's warnings.
int WarningsNaming(const engine::LogCapture& log, const std::string& name) {
    int count = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.message.find(name) != std::string::npos) ++count;
    return count;
}

class SoundStandInTest : public ::testing::Test {
protected:
    void TearDown() override { engine::SoundClipLibrary::SetResolver({}); }
};

TEST_F(SoundStandInTest, AClipTakesTheKindOfItsWordsElseOfItsList) {
    // An empty list stands for a clip that is judged by its name alone, and an empty kind means
    // that neither the name nor the list tells anything.
    struct Case {
        const char* name;
        const char* list;
        std::optional<SoundKind> kind;
    };
    // The rows fix the priority of the words as well as the words. 击重击 begins with 击 yet is a
    // HeavyHit, because 重击 ranks higher, and a.bumpclick is a Hit although click is in it too. The
    // part before the dot does not spoil a whole-name match: 通灵.怒 still counts as 怒, while 怒吼 does
    // not.
    const Case cases[] = {
        // The names the code plays by themselves.
        {"通用格挡音效", "", SoundKind::Block},
        {"奥义图镜面破碎音效", "", SoundKind::HeavyHit},
        {"灵能", "", SoundKind::StartSting},
        {"霸体", "", SoundKind::StartSting},
        {"怒", "", SoundKind::StartSting},
        {"开始战斗", "", SoundKind::StartSting},
        {"秘卷通用", "", SoundKind::Whoosh},
        {"时空间插镖位移", "", SoundKind::Dash},
        {"切人音效", "", SoundKind::Dash},
        // Words of list clips; the more telling word wins.
        {"弹墙音效", "弹墙", SoundKind::HeavyHit},
        {"通灵.鹰重击", "命中音效", SoundKind::HeavyHit},
        {"通灵.鹰打击1", "命中音效", SoundKind::Hit},
        {"通灵.Nestrom格挡1", "特效音频", SoundKind::Block},
        {"通灵.Wendrik出击1", "特效音频", SoundKind::Dash},
        {"通灵.怒鬼挥1", "特效音频", SoundKind::Whoosh},
        {"通灵.Ulvick落地", "特效音频", SoundKind::Land},
        {"秘卷.红包拾取", "特效音频", SoundKind::UiClick},
        {"秘卷.粽子爆炸", "特效音频", SoundKind::HeavyHit},
        {"胜利", "", SoundKind::EndSting},
        {"smoke_step", "steps", SoundKind::Land},
        // The word that comes first in the table wins wherever it stands in the name.
        {"击重击", "", SoundKind::HeavyHit},
        {"斩击", "", SoundKind::Hit},
        {"挥拳冲撞", "", SoundKind::HeavyHit},
        {"冲冲撞", "", SoundKind::HeavyHit},
        {"落地打击", "", SoundKind::Hit},
        {"怒吼", "", std::nullopt},  // 怒 is a whole name only
        {"通灵.怒", "", SoundKind::StartSting},
        {"a.bumpclick", "", SoundKind::Hit},
        // No telling word: the list decides.
        {"Jorrath.语音12", "角色音频", SoundKind::Whoosh},
        {"通灵.怒鬼吼", "特效音频", SoundKind::Whoosh},  // 怒 alone is the scroll, not the summon
        {"Mostrell.命中3", "命中音效", SoundKind::Hit},
        {"Cindrow.特效命中2", "命中音效", SoundKind::Hit},
        {"通灵.西瓜滚动", "命中音效", SoundKind::Hit},
        {"秘卷.Fimbrel", "Fimbrel攻击特效音频", SoundKind::Whoosh},
        // Neither.
        {"Mostrell.05", "", std::nullopt},
        {"bgm_擂台", "", std::nullopt},
        {"SoundStandInTest.x", "其他", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.list);
        // Both sides are optionals, so a row without a kind passes only if none is found, and any
        // kind at all fails it.
        EXPECT_EQ(音效替身::种类(c.name, c.list), c.kind);
    }
}

TEST_F(SoundStandInTest, EveryClipOfEverySoundListHasAStandInOrIsLoggedOnceAsMissing) {
    engine::Resources::LoadAll();
    engine::LogCapture log;
    const std::vector<std::string> missing = 音效替身::分配();
    const std::set<std::string> missingSet(missing.begin(), missing.end());

    std::set<std::string> clips;
    std::map<SoundKind, int> byKind;
    for (const std::string& name : engine::Resources::Names()) {
        for (const auto& [list, names] : engine::Resources::Info(name)->soundLists) {
            for (const std::string& clip : names) {
                // A clip may stand in several lists. It is judged at its first appearance only,
                // and the trace names that place.
                if (!clips.insert(clip).second) continue;
                SCOPED_TRACE(name + " / " + list + " / " + clip);
                if (std::optional<SoundKind> kind = engine::SoundClipLibrary::StandIn(clip)) {
                    ++byKind[*kind];
                    EXPECT_EQ(missingSet.count(clip), 0u);
                } else {
                    EXPECT_EQ(missingSet.count(clip), 1u);
                    EXPECT_EQ(WarningsNaming(log, clip), 1);
                }
            }
        }
    }
    // Without this floor the test would pass on empty content, as the loops above would then check
    // nothing.
    EXPECT_GT(clips.size(), 500u);  // the whole content was walked
    EXPECT_GT(byKind[SoundKind::Hit], 100);
    EXPECT_GT(byKind[SoundKind::Whoosh], 100);

    // Walking the lists again warns no more.
    log.Clear();
    // The second call returns the same names in the same order; only the warnings are held back,
    // so a caller can still rely on the result.
    EXPECT_EQ(音效替身::分配(), missing);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The names handed to the sound service, the scroll service's sound and the opening show by a
// literal in the code: every one sounds like something.
TEST_F(SoundStandInTest, EveryClipTheCodeNamesByItselfHasAStandIn) {
    const std::filesystem::path root = std::filesystem::path(engine::ContentDir::Path()).parent_path();
    // Each alternative has its own capture group, so one match fills just one of the three. The
    // raw string needs the re delimiter because the pattern itself contains a parenthesis followed
    // by a quote, which would end a plain raw string early.
    const std::regex named(R"re((?:播放音频|播放音效|音频)\("([^"]+)"|clip = "([^"]+)"|音效 = "([^"]+)")re");
    std::set<std::string> names;
    for (const char* folder : {"app", "battle", "control", "fighter", "play", "roster", "state", "summon"}) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                // A cheap filter ahead of the regex: the first alternative needs (" and the other
                // two need = ", so a line with neither cannot match.
                if (line.find("(\"") == std::string::npos && line.find("= \"") == std::string::npos) continue;
                // The iterator points into line, which therefore must not change during the loop.
                // Since the text is read line by line, a call whose literal stands on the next
                // line is not collected.
                for (std::sregex_iterator it(line.begin(), line.end(), named), end; it != end; ++it)
                    for (int group = 1; group <= 3; ++group)
                        if ((*it)[group].matched) names.insert((*it)[group].str());
            }
        }
    }
    // Folders that don't exist are skipped silently above, so this is what catches a wrong root.
    EXPECT_GE(names.size(), 10u) << "the code was read from " << root;

    音效替身::分配();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::SoundClipLibrary::StandIn(name).has_value());
        EXPECT_TRUE(engine::SoundClipLibrary::Has(name));
    }
}

TEST_F(SoundStandInTest, AClipOfNoKindIsLoggedOnceAcrossListsAndPlaysSilentlyWithoutMoreWarnings) {
    // Two templates carry the same clip, which makes a repeat across lists. The clip is registered
    // with a length of 0.5 s, so the library knows it and only its kind is lacking.
    for (const char* templateName : {"SoundStandInTest.甲", "SoundStandInTest.乙"}) {
        engine::TemplateInfo info;
        info.name = templateName;
        info.soundLists["其他"] = {"SoundStandInTest.无名"};
        engine::SoundClipLibrary::Register("SoundStandInTest.无名", 0.5f);
        engine::Resources::Add(std::make_unique<engine::GameObject>(templateName), std::move(info));
    }
    engine::LogCapture log;
    const std::vector<std::string> missing = 音效替身::分配();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "SoundStandInTest.无名"), 1);
    EXPECT_EQ(WarningsNaming(log, "SoundStandInTest.无名"), 1);
    音效替身::分配();
    EXPECT_EQ(WarningsNaming(log, "SoundStandInTest.无名"), 1);

    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
    // Instance is used below without a frame in between, so it must already be set when
    // AddComponent returns.
    world.CreateObject("音频管理")->AddComponent<音频管理脚本>();
    log.Clear();
    for (int i = 0; i < 3; ++i) 音频管理脚本::Instance->播放音频("SoundStandInTest.无名", 1);
    EXPECT_EQ(WarningsNaming(log, "SoundStandInTest.无名"), 0);
    // The pool is a singleton and outlives this world, so it is reset before the world and its
    // players go away.
    ObjectPool::Instance().对象池初始化();
    engine::AudioDevice::Install(nullptr);
}

// Each case plays one made-up sound through the service on a silent device of its own.
class StandInVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<engine::SilentAudioDevice>();
        // The pointer is taken before ownership moves to AudioDevice. It may be used only until
        // another device is installed.
        device_ = device.get();
        engine::AudioDevice::Install(std::move(device));
        ObjectPool::Instance().对象池初始化();
        global_ = world_.CreateObject("全局")->AddComponent<全局管理脚本>();
        world_.CreateObject("音频管理")->AddComponent<音频管理脚本>();
        音效替身::分配();
    }
    // Runs while world_ still exists, because the fixture's members are destroyed after TearDown.
    // The pool is thus emptied before its players disappear.
    void TearDown() override {
        ObjectPool::Instance().对象池初始化();
        engine::AudioDevice::Install(nullptr);
        engine::SoundClipLibrary::SetResolver({});
    }

    engine::World world_;
    // Has to stay below world_, which it is built from: members are constructed in the order of
    // declaration and destroyed in reverse.
    engine::HeadlessRunner runner_{world_};
    engine::SilentAudioDevice* device_ = nullptr;
    全局管理脚本* global_ = nullptr;
};

TEST_F(StandInVolumeTest, AMadeUpSoundPlaysAtTheEffectVolumeForItsLength) {
    struct Case {
        float effectVolume;
        float volume;
        float expected;  // -1: nothing plays
    };
    // The expected value is the product of the two volumes, as in 0.8 * 0.5 = 0.4. With an effect
    // volume of 0 the service returns no player at all instead of a silent one.
    const Case cases[] = {{1, 1, 1}, {0.8f, 0.5f, 0.4f}, {0.25f, 1, 0.25f}, {0, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effectVolume);
        global_->音效音量 = c.effectVolume;
        engine::GameObject* player = 音频管理脚本::Instance->播放音频("通用格挡音效", c.volume);
        if (c.expected < 0) {
            EXPECT_EQ(player, nullptr);
            EXPECT_EQ(device_->PlayingCount(), 0);
            continue;
        }
        ASSERT_NE(player, nullptr);
        // A count of exactly one also shows that the sound of the previous case is gone.
        ASSERT_EQ(device_->PlayingCount(), 1);
        auto* source = player->GetComponent<engine::AudioSource>();
        EXPECT_FLOAT_EQ(source->volume, c.expected);
        // The silent device keeps the made-up block sound's time.
        device_->Update(engine::SoundSynth::Seconds(SoundKind::Block) - 0.02f);
        EXPECT_TRUE(source->isPlaying());
        // Together the two updates reach 0.01 s past the sound's length, after the check above
        // stopped 0.02 s short of it.
        device_->Update(0.03f);
        EXPECT_FALSE(source->isPlaying());
        runner_.Run(2);  // the player goes back to the pool
    }
}

}  // namespace
