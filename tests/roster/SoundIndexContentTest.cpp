// Every sound index that a fighter's or a summon's box rows and frame events name resolves, in
// the content, to a clip that plays: a file under audio/ or a made-up sound of its kind.
//
// The rows and events are C++ tables in the fighters' and summons' sources; this test reads the
// literal indexes out of those sources (`.音效 = N` of a box row, `播放音效(N, ...)` of an event)
// and holds them against the sound lists of the templates that play them:
//  - in a fighter's folder, rows and events count for the fighter's own template (命中音效,
//    角色音频); the rows of its effect sources also count for every attack-effect template of the
//    folder (命中音效), and their events too (特效音频) unless they go through the owner (`->`);
//  - in the summons' sources, an index counts for the summon whose name the nearest string before
//    it carries (the clip of the row), else the summon the file is named after.
// Indexes of 100 and more are the rows that are silent on purpose (detection boxes).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SoundClipLibrary.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "state/音效替身.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSilentOnPurpose = 100;

struct Use {
    int index = 0;
    bool hit = false;       // a box row's hit sound, else a played sound
    bool viaOwner = false;  // played through a pointer (the owner), not the script itself
    size_t at = 0;          // offset in the source
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineOf(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n'));
}

std::vector<Use> Uses(const std::string& text) {
    std::vector<Use> uses;
    static const std::regex row(R"(\.音效\s*=\s*(\d+))");
    static const std::regex call(R"((->|\.)?播放音效\(\s*(\d+(?:\s*,\s*\d+)*)\s*\))");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it)
        uses.push_back({std::stoi((*it)[1]), true, false, static_cast<size_t>(it->position())});
    static const std::regex number(R"(\d+)");
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        const std::string args = (*it)[2];
        for (std::sregex_iterator n(args.begin(), args.end(), number); n != end; ++n)
            uses.push_back({std::stoi(n->str()), false, (*it)[1] == "->", static_cast<size_t>(it->position())});
    }
    return uses;
}

// The longest width each list of each template must have, and where the need comes from.
struct Needs {
    std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> size;
    void Add(const std::string& templ, const std::string& list, int index, const std::string& where) {
        if (index >= kSilentOnPurpose) return;
        auto& [need, from] = size[{templ, list}];
        if (index + 1 > need) {
            need = index + 1;
            from = where;
        }
    }
};

bool IsFighter(const engine::GameObject* root) { return root && root->GetComponentInChildren<Character>(true); }
bool IsAttackEffect(const engine::GameObject* root) {
    return root && root->GetComponentInChildren<攻击特效脚本>(true);
}

// The templates of each fighter folder of the content (content/fighters/<folder>/), by folder name.
std::map<std::string, std::vector<std::string>> TemplatesByFighterFolder() {
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& name : engine::Resources::Names()) {
        const engine::TemplateInfo* info = engine::Resources::Info(name);
        if (!info) continue;
        const fs::path folder = fs::path(info->file).parent_path();
        if (folder.parent_path().filename() == "fighters") byFolder[folder.filename().string()].push_back(name);
    }
    return byFolder;
}

void FighterNeeds(const fs::path& source, Needs& needs) {
    const auto byFolder = TemplatesByFighterFolder();
    for (const fs::directory_entry& group : fs::directory_iterator(source / "roster")) {
        if (!group.is_directory()) continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(group.path())) {
            if (!folder.is_directory()) continue;
            auto templates = byFolder.find(folder.path().filename().string());
            if (templates == byFolder.end()) continue;
            std::vector<std::string> fighters, effects;
            for (const std::string& name : templates->second) {
                const engine::GameObject* root = engine::Resources::Load(name);
                if (IsFighter(root)) fighters.push_back(name);
                else if (IsAttackEffect(root)) effects.push_back(name);
            }
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                const std::string filename = file.path().filename().string();
                const bool effectSource = filename.find("特效") != std::string::npos;
                const std::string text = Read(file.path());
                for (const Use& use : Uses(text)) {
                    const std::string where = filename + ":" + std::to_string(LineOf(text, use.at));
                    if (!effectSource || use.hit || use.viaOwner)
                        for (const std::string& name : fighters)
                            needs.Add(name, use.hit ? "命中音效" : "角色音频", use.index, where);
                    if (effectSource && (use.hit || !use.viaOwner))
                        for (const std::string& name : effects)
                            needs.Add(name, use.hit ? "命中音效" : "特效音频", use.index, where);
                }
            }
        }
    }
}

void SummonNeeds(const fs::path& source, Needs& needs) {
    std::vector<std::string> summons;
    for (const std::string& name : engine::Resources::Names())
        if (const engine::TemplateInfo* info = engine::Resources::Info(name))
            if (info->file.find("/summons/") != std::string::npos && IsAttackEffect(engine::Resources::Load(name)))
                summons.push_back(name);
    // The summon a piece of text is about: the longest summon name it carries.
    const auto summonIn = [&](const std::string& text) -> std::optional<std::string> {
        std::optional<std::string> best;
        for (const std::string& name : summons)
            if (text.find(name) != std::string::npos && (!best || name.size() > best->size())) best = name;
        return best;
    };
    static const std::regex literal(R"re("([^"\n]*)")re");
    for (const fs::directory_entry& file : fs::directory_iterator(source / "summon")) {
        const std::string filename = file.path().filename().string();
        if (file.path().extension() != ".cpp") continue;
        const std::optional<std::string> named = summonIn(file.path().stem().string());
        if (!named && filename.rfind("通灵", 0) != 0) continue;  // the scrolls' and other services' files
        const std::string text = Read(file.path());
        std::vector<std::pair<size_t, std::string>> strings;
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            if (std::optional<std::string> s = summonIn((*it)[1])) strings.emplace_back(it->position(), *s);
        for (const Use& use : Uses(text)) {
            std::optional<std::string> owner = named;
            for (const auto& [at, name] : strings)
                if (at < use.at) owner = name;
            if (!owner || use.viaOwner) continue;
            needs.Add(*owner, use.hit ? "命中音效" : "特效音频", use.index, filename + ":" + std::to_string(LineOf(text, use.at)));
        }
    }
}

bool Plays(const std::string& clip) {
    const std::string base = engine::ContentDir::FilePath("audio/" + clip);
    return engine::SoundClipLibrary::StandIn(clip).has_value() || fs::exists(base + ".wav") || fs::exists(base + ".ogg");
}

TEST(SoundIndexContentTest, EverySoundIndexOfARowOrAnEventPlaysAClip) {
    const std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::Path());
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    音效替身::分配();

    Needs needs;
    FighterNeeds(INKSTORM_SOURCE_DIR, needs);
    SummonNeeds(INKSTORM_SOURCE_DIR, needs);
    // The scan found the tables: the fighters' rows and the summons' rows are there.
    EXPECT_GT(needs.size.count({"Olvren", "命中音效"}), 0u);
    EXPECT_GT(needs.size.count({"Olvren", "角色音频"}), 0u);
    EXPECT_GT(needs.size.count({"鲨鱼", "命中音效"}) + needs.size.count({"西瓜", "命中音效"}), 0u);

    for (const auto& [key, need] : needs.size) {
        const auto& [templ, list] = key;
        const auto& [count, where] = need;
        SCOPED_TRACE(templ + " / " + list + " (index " + std::to_string(count - 1) + " in " + where + ")");
        if (!engine::Resources::HasSoundList(templ, list)) {
            ADD_FAILURE() << "no such sound list";
            continue;
        }
        const std::vector<std::string>& clips = engine::Resources::SoundList(templ, list);
        EXPECT_GE(static_cast<int>(clips.size()), count) << "the list is too short";
        for (const std::string& clip : clips) EXPECT_TRUE(Plays(clip)) << clip << " plays nothing";
    }
}

// Every fighter of the game's content, built or placeholder, names hit sounds and move sounds
// that play. The templates are those of the content folder's fighters/: the tests' own fighters
// (the extra content folder), which name no sounds, stay registered once a test has loaded them.
TEST(SoundIndexContentTest, EveryFighterHasHitSoundsAndMoveSounds) {
    const std::vector<engine::ContentError> problems = engine::CheckAllContent(engine::ContentDir::Path());
    ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    音效替身::分配();
    const std::string folder = engine::ContentDir::FilePath("fighters") + "/";
    int fighters = 0;
    for (const std::string& name : engine::Resources::Names()) {
        const engine::TemplateInfo* info = engine::Resources::Info(name);
        if (!info || info->file.rfind(folder, 0) != 0) continue;
        if (!IsFighter(engine::Resources::Load(name)) || name == "基础角色") continue;
        ++fighters;
        SCOPED_TRACE(name);
        for (const char* list : {"命中音效", "角色音频"}) {
            if (!engine::Resources::HasSoundList(name, list)) {
                ADD_FAILURE() << "no " << list;
                continue;
            }
            const std::vector<std::string>& clips = engine::Resources::SoundList(name, list);
            EXPECT_FALSE(clips.empty()) << list;
            for (const std::string& clip : clips) EXPECT_TRUE(Plays(clip)) << clip;
        }
    }
    EXPECT_GT(fighters, 50);
}

}  // namespace
