#include "state/音效替身.h"

#include <iterator>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SoundClipLibrary.h"

using engine::SoundKind;

namespace {

struct 词条 {
    std::string_view 词;
    SoundKind 种类 = SoundKind::Hit;
    bool 整名 = false;  // the whole name, not a word in it
};

// First match wins: the groups are ordered so that a more telling word comes first (重击 before
// 击, 出击 before 击, 斩击 before 斩).
const 词条 k词表[] = {
    {"怒", SoundKind::StartSting, true},  // the rage scroll (怒鬼 is a summon)
    {"秘卷通用", SoundKind::Whoosh, true},

    {"格挡", SoundKind::Block},
    {"防反", SoundKind::Block},

    {"重击", SoundKind::HeavyHit},
    {"重斩", SoundKind::HeavyHit},
    {"破碎", SoundKind::HeavyHit},
    {"爆", SoundKind::HeavyHit},
    {"砸", SoundKind::HeavyHit},
    {"终结", SoundKind::HeavyHit},
    {"冲撞", SoundKind::HeavyHit},
    {"冲击", SoundKind::HeavyHit},
    {"头槌", SoundKind::HeavyHit},
    {"雷", SoundKind::HeavyHit},
    {"弹墙", SoundKind::HeavyHit},
    {"奥义", SoundKind::HeavyHit},

    {"出击", SoundKind::Dash},
    {"冲", SoundKind::Dash},
    {"突进", SoundKind::Dash},
    {"闪", SoundKind::Dash},
    {"跑", SoundKind::Dash},
    {"位移", SoundKind::Dash},
    {"瞬", SoundKind::Dash},
    {"切人", SoundKind::Dash},
    {"传送", SoundKind::Dash},
    {"出场", SoundKind::Dash},
    {"退场", SoundKind::Dash},
    {"离开", SoundKind::Dash},
    {"附身", SoundKind::Dash},
    {"跳", SoundKind::Dash},
    {"扑", SoundKind::Dash},

    {"打击", SoundKind::Hit},
    {"命中", SoundKind::Hit},
    {"受击", SoundKind::Hit},
    {"击", SoundKind::Hit},
    {"咬", SoundKind::Hit},
    {"抓", SoundKind::Hit},
    {"刺", SoundKind::Hit},
    {"钳", SoundKind::Hit},
    {"bump", SoundKind::Hit},

    {"落地", SoundKind::Land},
    {"着地", SoundKind::Land},
    {"step", SoundKind::Land},

    {"挥", SoundKind::Whoosh},
    {"斩", SoundKind::Whoosh},
    {"砍", SoundKind::Whoosh},
    {"扫", SoundKind::Whoosh},
    {"风", SoundKind::Whoosh},
    {"甩", SoundKind::Whoosh},
    {"飞", SoundKind::Whoosh},
    {"旋", SoundKind::Whoosh},
    {"拳", SoundKind::Whoosh},
    {"剑", SoundKind::Whoosh},
    {"枪", SoundKind::Whoosh},
    {"矢", SoundKind::Whoosh},
    {"弹", SoundKind::Whoosh},
    {"落空", SoundKind::Whoosh},
    {"收招", SoundKind::Whoosh},

    {"按钮", SoundKind::UiClick},
    {"点击", SoundKind::UiClick},
    {"拾取", SoundKind::UiClick},
    {"click", SoundKind::UiClick},

    {"开始", SoundKind::StartSting},
    {"灵能", SoundKind::StartSting},
    {"霸体", SoundKind::StartSting},
    {"蓄力", SoundKind::StartSting},
    {"施法", SoundKind::StartSting},
    {"祝福", SoundKind::StartSting},
    {"圣光", SoundKind::StartSting},
    {"强化", SoundKind::StartSting},
    {"出现", SoundKind::StartSting},

    {"胜利", SoundKind::EndSting},
    {"失败", SoundKind::EndSting},
    {"结束", SoundKind::EndSting},
    {"完成", SoundKind::EndSting},
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a clip's name says: the part after its last dot.
std::string_view 词面of(std::string_view 名称) {
    const size_t dot = 名称.rfind('.');
    return dot == std::string_view::npos ? 名称 : 名称.substr(dot + 1);
}

// The kind the words tell, if any: the first entry of the table (whole names first) found in the
// name. The entries are kept by their first byte, each group in table order, so that each byte of
// the name is tried only against the words that begin with it.
class 词索引 {
public:
    词索引() {
        for (size_t i = 0; i < std::size(k词表); ++i) {
            const 词条& e = k词表[i];
            if (e.整名) 整名.push_back(i);
            else 首字节[static_cast<unsigned char>(e.词.front())].push_back(i);
        }
    }

    std::optional<SoundKind> 查(std::string_view 词面) const {
        for (size_t i : 整名)
            if (词面 == k词表[i].词) return k词表[i].种类;
        size_t best = std::size(k词表);
        for (size_t at = 0; at < 词面.size(); ++at) {
            const std::string_view rest = 词面.substr(at);
            for (size_t i : 首字节[static_cast<unsigned char>(rest.front())]) {
                if (i >= best) break;
                const std::string_view 词 = k词表[i].词;
                if (词.size() > 1 && (rest.size() < 词.size() || rest[1] != 词[1])) continue;
                if (rest.starts_with(词)) {
                    best = i;
                    break;
                }
            }
        }
        if (best == std::size(k词表)) return std::nullopt;
        return k词表[best].种类;
    }

private:
    std::vector<size_t> 整名;
    std::vector<size_t> 首字节[256];
};

std::optional<SoundKind> 词义(std::string_view 词面) {
    static const 词索引 index;
    return index.查(词面);
}

// The kind a clip of the list has when its name tells none.
std::optional<SoundKind> 列表种类(const std::string& 列表) {
    if (列表 == "命中音效") return SoundKind::Hit;
    if (列表 == "角色音频" || EndsWith(列表, "特效音频")) return SoundKind::Whoosh;
    return std::nullopt;
}

}  // namespace

std::optional<SoundKind> 音效替身::种类(const std::string& 名称, const std::string& 列表) {
    if (std::optional<SoundKind> kind = 词义(词面of(名称))) return kind;
    return 列表种类(列表);
}

std::vector<std::string> 音效替身::分配() {
    // The lists outlive this pass, so both maps are keyed by views into them. What a clip's words
    // tell is read once for all the clips that share them (a move's sound of each fighter); a clip
    // whose words tell a kind has it whatever its lists. Of the others, the first list that gives
    // one decides.
    std::unordered_map<std::string_view, std::optional<SoundKind>> 词面义;
    std::unordered_map<std::string_view, bool> 已分配;
    std::set<std::string> 缺少;
    for (const std::string& name : engine::Resources::Names()) {
        const auto* lists = engine::Resources::SoundLists(name);
        if (!lists) continue;
        for (const auto& [列表, clips] : *lists) {
            for (const std::string& clip : clips) {
                const std::string_view 词面 = 词面of(clip);
                auto [known, first] = 词面义.try_emplace(词面);
                if (first) known->second = 词义(词面);
                if (known->second) {
                    engine::SoundClipLibrary::SetStandIn(clip, *known->second);
                    continue;
                }
                bool& done = 已分配[clip];
                if (done) continue;
                if (std::optional<SoundKind> kind = 列表种类(列表)) {
                    engine::SoundClipLibrary::SetStandIn(clip, *kind);
                    done = true;
                    缺少.erase(clip);  // another list gave it a kind
                } else {
                    缺少.insert(clip);
                }
            }
        }
    }
    static std::set<std::string> 已警告;  // once per name, also when the lists are walked again
    for (const std::string& clip : 缺少)
        if (已警告.insert(clip).second) engine::Log::Warning("音效：" + clip + "没有音频文件，也没有可替代的声音");
    engine::SoundClipLibrary::SetResolver([](const std::string& 名称) { return 种类(名称); });
    return {缺少.begin(), 缺少.end()};
}
