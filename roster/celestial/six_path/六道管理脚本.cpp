/*
 * Holds a team of six bodies as two indices, main and secondary, and moves those indices when a
 * switch is asked for. Awake turns template names into references, Start creates the wheel, and
 * Update opens it when the secondary path is 3, 4 or 5. The switch methods change indices and the
 * wheel but leave the bodies' stats alone, so 上三道被动判断 has to be called for the passives to follow
 * a new secondary path. Sub-skill cooldowns sit on the bodies that lend the skill, so they outlast
 * a change of main path.
 */
#include "roster/celestial/six_path/六道管理脚本.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/六道子技能UI脚本.h"
#include "state/音频管理脚本.h"

ENGINE_REGISTER_COMPONENT(六道管理脚本);

void 六道管理脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    // The template entries bind to the name lists; Awake fills the references from them.
    v.Field("Havrenn预制体", Havrenn预制体名称);
    v.Field("当前主道序号", 当前主道序号);
    v.Field("当前副道序号", 当前副道序号);
    v.Field("二技能图标", 二技能图标);
    v.Field("奥义图标", 奥义图标);
    v.Field("技能预制体", 技能预制体名称);
    v.Field("子技能UI预制体", 子技能UI预制体名称);
    v.Field("音频列表", 音频列表);
    v.Field("上三道被动", 上三道被动);
}

namespace {

// The script of type T in `o`'s tree: the one found before while it is still there (not on its
// way out) and under `o`, else searched for again (and kept in `known`).
template <class T>
T* 找到于(engine::GameObject* o, engine::Ref<T>& known) {
    if (T* cached = known.Get(); cached && !cached->beingDestroyed()) {
        // Walking up the parents catches a script that is still alive but has been moved out of
        // this tree.
        for (const engine::GameObject* at = cached->gameObject(); at; at = at->parent())
            if (at == o) return cached;
    }
    T* found = o->GetComponentInChildren<T>(true);
    known = found;
    return found;
}

}  // namespace

void 六道管理脚本::Awake() {
    Component::Awake();
    // References set beforehand win, since names are loaded for an empty list alone.
    if (Havrenn预制体.empty())
        for (const std::string& n : Havrenn预制体名称) Havrenn预制体.emplace_back(engine::Resources::Load(n));
    if (技能预制体.empty())
        for (const std::string& n : 技能预制体名称) 技能预制体.emplace_back(engine::Resources::Load(n));
    if (!子技能UI预制体 && !子技能UI预制体名称.empty()) 子技能UI预制体 = engine::Resources::Load(子技能UI预制体名称);
    if (Havrenn实例.size() < 6) Havrenn实例.resize(6);
}

// The wheel: from its template when content names one, else built here.
void 六道管理脚本::Start() {
    Component::Start();
    engine::World* w = world();
    if (!w) return;
    engine::GameObject* ui = 子技能UI预制体 ? w->Instantiate(*子技能UI预制体, engine::Vec3(-99, 0, 0), engine::Vec3())
                                           : 六道子技能UI脚本::创建轮盘(*w);
    // Has to be stored before 轮盘() is asked, because that searches under 子技能UI.
    子技能UI = ui;
    if (六道子技能UI脚本* wheel = 轮盘()) wheel->初始化(this);
}

Havrenn* 六道管理脚本::身体(int i) const {
    if (i < 0 || i >= static_cast<int>(Havrenn实例.size())) return nullptr;
    engine::GameObject* o = Havrenn实例[i].Get();
    if (!o) return nullptr;
    // Keeps the cache as long as the instance list, so the index checked above is valid here too.
    身体缓存_.resize(Havrenn实例.size());
    return 找到于(o, 身体缓存_[i]);
}

六道子技能UI脚本* 六道管理脚本::轮盘() const {
    engine::GameObject* o = 子技能UI.Get();
    if (!o) return nullptr;
    return 找到于(o, 轮盘缓存_);
}

const engine::GameObject* 六道管理脚本::特效(int 序号) const {
    if (序号 < 0 || 序号 >= static_cast<int>(技能预制体.size())) return nullptr;
    return 技能预制体[序号].Get();
}

void 六道管理脚本::刷新畜生道图标() {
    if (六道子技能UI脚本* wheel = 轮盘()) wheel->畜生道子技能图标更新();
}

void 六道管理脚本::关闭轮盘() {
    if (六道子技能UI脚本* wheel = 轮盘()) wheel->关闭轮盘();
    是否启用子技能 = false;
}

// ---- the switch rules --------------------------------------------------------------------------

int 六道管理脚本::六道切人普攻() {
    // The next path in the ring that is not the secondary one. With main 4 and secondary 5, 5 is
    // taken, so the step wraps on to 0.
    int next = (当前主道序号 + 1) % 6;
    if (next == 当前副道序号) next = (next + 1) % 6;
    当前主道序号 = next;
    // Path 5's sub-skill offers the bodies that are neither main nor secondary, so a new main path
    // changes what its icons must show.
    if (当前副道序号 == 5) 刷新畜生道图标();
    关闭轮盘();
    return 当前主道序号;
}

int 六道管理脚本::六道切人二技能() {
    std::swap(当前主道序号, 当前副道序号);
    if (当前副道序号 == 5) 刷新畜生道图标();
    关闭轮盘();
    return 当前主道序号;
}

int 六道管理脚本::六道切人奥义() {
    // Main is about to become 0, and both indices must not name the same body. Main 3 with
    // secondary 0 becomes main 0 with secondary 3; main 3 with secondary 5 keeps 5.
    if (当前副道序号 == 0) 当前副道序号 = 当前主道序号;
    当前主道序号 = 0;
    if (当前副道序号 == 5) 刷新畜生道图标();
    return 当前主道序号;
}

// ---- the upper-path passives -------------------------------------------------------------------

void 六道管理脚本::上三道被动判断() {
    // 上三道被动 records which bonus is applied at present, so repeated calls do not stack it. The old
    // bonus is taken off before the new one goes on: a secondary path going from 0 to 2 costs each
    // body 1.8 speed, then adds 0.1 damage, in one call. Amounts in both halves must stay equal,
    // or every change leaves a remainder.
    const int S = 当前副道序号;
    auto every = [&](auto&& change) {
        for (int i = 0; i < static_cast<int>(Havrenn实例.size()); ++i)
            if (Havrenn* b = 身体(i)) change(*b);
    };
    if (上三道被动 == "天道" && S != 0) {
        every([](Havrenn& b) { b.移动速度 -= 1.8f; });
        engine::Log::Info("天道解除");
        上三道被动 = "暂无";
    } else if (上三道被动 == "人间道" && S != 1) {
        every([](Havrenn& b) { b.暴击率 -= 15; });
        engine::Log::Info("人间道解除");
        上三道被动 = "暂无";
    } else if (上三道被动 == "修罗道" && S != 2) {
        every([](Havrenn& b) { b.伤害加成 -= 0.1f; });
        engine::Log::Info("修罗道解除");
        上三道被动 = "暂无";
    }
    if (S == 0 && 上三道被动 != "天道") {
        every([](Havrenn& b) { b.移动速度 += 1.8f; });
        上三道被动 = "天道";
        engine::Log::Info("天道被动");
    } else if (S == 1 && 上三道被动 != "人间道") {
        every([](Havrenn& b) { b.暴击率 += 15; });
        上三道被动 = "人间道";
        engine::Log::Info("人间道被动");
    } else if (S == 2 && 上三道被动 != "修罗道") {
        every([](Havrenn& b) { b.伤害加成 += 0.1f; });
        上三道被动 = "修罗道";
        engine::Log::Info("修罗道被动");
    }
}

// ---- sounds and cooldowns ----------------------------------------------------------------------

void 六道管理脚本::播放音频(int i) {
    if (i < 0 || i >= static_cast<int>(音频列表.size())) return;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(音频列表[i], 1);
}

void 六道管理脚本::播放音频(int i, int j) { 播放音频(engine::Random::Range(0, 2) == 1 ? j : i); }

void 六道管理脚本::子技能冷却重置() {
    // Bodies 3 to 5 are the ones whose cooldown the sub-skill methods below set.
    for (int i = 3; i <= 5; ++i)
        if (Havrenn* b = 身体(i)) b->子技能冷却 = 0;
}

// ---- the wheel and the lower paths' sub-skills -------------------------------------------------

void 六道管理脚本::Update() {
    Component::Update();
    六道子技能UI脚本* wheel = 轮盘();
    // The flag makes this run once per opening. 关闭轮盘 clears it, so the next Update opens the wheel
    // again with the type of the current secondary path.
    if (!是否启用子技能 && wheel) {
        const int type = 当前副道序号 == 3 ? 2 : 当前副道序号 == 4 ? 3 : 当前副道序号 == 5 ? 1 : 0;
        if (type != 0) {
            wheel->启用轮盘(type);
            是否启用子技能 = true;
        }
    }
    if (!wheel) return;
    float shown = 0;
    // The second path's own cooldown, when it is one with a sub-skill.
    if (当前副道序号 == 5 || 当前副道序号 == 3 || 当前副道序号 == 4)
        if (Havrenn* b = 身体(当前副道序号); b && b->子技能冷却 > 0) shown = b->子技能冷却;
    // Rounded up, so 11.2 s shows 12 and the last fraction of a second still shows 1. The text is
    // empty once the skill is ready.
    if (engine::UIText* label = wheel->子技能冷却文本.Get())
        label->text = shown > 0 ? std::to_string(static_cast<int>(std::ceil(shown))) : std::string();
}

// 序号 counts from 1 over the bodies that are neither main nor secondary. With main 1 and secondary
// 5 the candidates are 0, 2, 3, 4, so 序号 3 picks body 3. A number outside 1 to 4 finds nobody and
// nothing changes.
void 六道管理脚本::六道切人子技能(int 序号) {
    Havrenn* main = 主道();
    Havrenn* animal = 身体(5);
    if (当前副道序号 != 5 || !main || !animal) return;
    if (main->受击状态 != "无" || main->是否时停 || main->攻击状态 == "奥义（六道）" || animal->子技能冷却 > 0) return;
    int j = -1, k = 0;
    for (int i = 0; i < 6; ++i) {
        if (i == 当前主道序号 || i == 当前副道序号) continue;
        if (++k == 序号) {
            j = i;
            break;
        }
    }
    // Checked before any state changes, so a missing body costs neither the switch nor the
    // cooldown.
    if (j < 0 || !身体(j)) return;
    当前主道序号 = j;
    // main was fetched before the index moved, so this is the outgoing body handing over to j.
    main->切换下一道(j, "子技能");
    animal->子技能冷却 = 12;
    播放音频(0, 1);
    刷新畜生道图标();
    关闭轮盘();
}

// Path 3 sends its own body into the stage while the main body gets 定时无敌; path 4 has the main body
// perform the clip. In both cases the 20 s cooldown goes on the lending body, which is also where
// it is checked.
void 六道管理脚本::六道子技能() {
    Havrenn* main = 主道();
    if (!main) return;
    const bool free = main->攻击状态 != "奥义（六道）" && main->受击状态 == "无" && !main->是否时停;
    if (当前副道序号 == 3) {
        Havrenn* ghost = 身体(3);
        if (!free || !ghost || ghost->子技能冷却 > 0) return;
        main->定时无敌(0.5f);
        ghost->转阶段("子技能1段");
        ghost->子技能冷却 = 20;
    } else if (当前副道序号 == 4) {
        Havrenn* hell = 身体(4);
        if (!free || !hell || hell->子技能冷却 > 0) return;
        main->转阶段("阎王子技能");
        播放音频(2);
        hell->子技能冷却 = 20;
    }
}
