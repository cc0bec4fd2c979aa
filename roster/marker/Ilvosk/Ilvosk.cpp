/*
 * Keeps the state of the parry fighter that outlives a single action: the two kunai lists, the
 * parry form, the mark, the screen filter and the ultimate's hold. Methods such as 开启防反, 飞标 and
 * 开启滤镜 mainly start a timer; Update, run after the base's, turns timers and flags into movement,
 * materials, marker position and bars. The dash runs through 追标, which passes from one kunai list
 * to the other and opens the parry form when both are empty. Kunai and effects are pooled, so
 * references are checked for activity or owner before use.
 */
#include "roster/marker/Ilvosk/Ilvosk.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/marker/Ilvosk/Ilvosk技能.h"
#include "roster/marker/Ilvosk/Ilvosk防反捡标碰撞检测.h"
#include "roster/marker/标记组共用.h"
#include "state/BattleResultRecorder.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"

ENGINE_REGISTER_COMPONENT(Ilvosk);
ENGINE_DECLARE_EVENT_FUNCTION(Ilvosk_防反检测, "防反检测");

namespace {

using 标记组::k藏起;

}  // namespace

void Ilvosk::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("cd1", cd1);
    v.Field("cd2", cd2);
    v.Field("描边材质", 描边材质);
    v.Field("默认材质", 默认材质);
    v.Field("底座抓取位置", 底座抓取位置);
}

// The value is the same as the header's initial one, so a change has to be made in both places.
void Ilvosk::Awake() {
    Character::Awake();
    防反间隔 = 0.3f;
}

void Ilvosk::图标推送() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Ilvosk::Start() {
    Character::Start();
    标记组::起始准备(*this, 技能特效(1), 标记, 声音);
    if (engine::GameObject* root = 底座对象()) {
        for (const auto& child : root->children()) {
            // The first child with the component is kept, whereas for "人物抓取位置" the last child of
            // that name wins.
            if (!碰撞检测) 碰撞检测 = child->GetComponent<Ilvosk防反捡标碰撞检测>();
            if (child->name == "人物抓取位置") 人物抓取位置 = child->transform();
        }
    }
    图标推送();
}

void Ilvosk::切换上场() { 图标推送(); }

bool Ilvosk::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    // The base gets the event first; only names it does not take reach the two below.
    if (Character::OnAnimationEvent(function, arg)) return true;
    if (function == "防反检测") 防反检测(arg.intValue);
    else if (function == "一技能打断") 一技能打断 = arg.intValue != 0;
    else return false;
    return true;
}

// ---- the frame ------------------------------------------------------------------------------------

void Ilvosk::追标(std::vector<engine::Ref<engine::GameObject>>& 列表, bool& 本列,
                  std::vector<engine::Ref<engine::GameObject>>& 另列, bool& 另列标) {
    // Drops kunai that went back to the pool, so front() is an active one and an empty list means
    // the dash has used them up. Nothing here removes a reached kunai: it leaves once it is
    // inactive.
    std::erase_if(列表, [](const engine::Ref<engine::GameObject>& k) { return k == nullptr || !k->activeInHierarchy(); });
    if (列表.empty()) {
        // The other list is cleaned before it is tested, or the dash could be handed to kunai that
        // are no longer on the stage.
        std::erase_if(另列, [](const engine::Ref<engine::GameObject>& k) { return k == nullptr || !k->activeInHierarchy(); });
        if (!另列.empty()) {
            另列标 = true;
        } else {
            攻击转阶段("一技能3段", "一技能3段", 0);
            开启防反();
        }
        本列 = false;
        return;
    }
    // The pause stops only the movement; the checks above still run, so the dash can change lists
    // or end during it.
    if (迅雷印2段时间 != 0 || !底座位置) return;
    const engine::Vec3 from = 底座位置->position();
    const engine::Vec3 to = 列表.front()->transform()->position();
    // 75 units per second: a frame of 0.02 s allows 1.5. A kunai 3 right and 4 up is 5 away, so
    // the root moves by 0.9 and 1.2. Within one step it snaps to the target, which prevents
    // overshoot and keeps d = 0 out of the division.
    const float step = 75 * engine::Time::deltaTime();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float d = std::hypot(dx, dy);
    if (d <= step) 底座位置->SetPosition({to.x, to.y, from.z});
    else 底座位置->SetPosition({from.x + dx / d * step, from.y + dy / d * step, from.z});
}

void Ilvosk::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    const float facing = 攻击方向.x;
    // The cancel window belongs to the clip that raised it.
    if (攻击状态 != 打断阶段 || 受击状态 != "无") 一技能打断 = false;
    // Stored after the comparison, so that the next frame can notice a change of stage.
    打断阶段 = 攻击状态;
    // 1. The grabbed opponent rides along.
    if (Character* held = 对方抓取位置.Get(); 是否抓取 && held && held->受击状态 == "抓取" && held->底座位置 && 底座位置) {
        // The offset is mirrored with the facing: at x = 10 and an offset of 3, the captive's root
        // goes to 13 or 7. Its own z is kept.
        const engine::Vec3 b = 底座位置->position();
        held->底座位置->SetPosition(
            {b.x + 底座抓取位置.x * facing, b.y + 底座抓取位置.y, held->底座位置->position().z});
        if (engine::Transform* hold = 人物抓取位置.Get(); hold && held->角色位置) held->角色位置->SetPosition(hold->position());
    }
    // The ultimate's hold lasts 100 s and its release strikes let go only a foe they reach: a foe
    // still held when the ultimate is over is let go as the last release strike would.
    if (Character* held = 奥义抓取对象.Get(); held && 攻击状态 != "奥义") {
        // Only a foe still under this very hold is launched. One that has been freed or grabbed
        // otherwise is merely forgotten.
        if (held->受击状态 == "抓取" && held->抓取标志 == "奥义抓") {
            held->抓取计时 = 0;
            held->跟随抓取计时 = 0;
            held->浮空(3, 12, "空中受击2");
        }
        奥义抓取对象 = nullptr;
    }
    // 2, 3. The kunai dash: stopped once the fighter is hit, and still while it is time-stopped.
    if (受击状态 != "无") 普攻追标 = 技能追标 = false;
    if (!是否时停) {
        // The order matters for a handover: when the normal list runs out, the skill list takes
        // its first step in the same frame; the other way round it waits for the next one.
        if (普攻追标) 追标(普攻苦无, 普攻追标, 技能苦无, 技能追标);
        if (技能追标) 追标(技能苦无, 技能追标, 普攻苦无, 普攻追标);
    }
    // 4. The parry form's idle and walk.
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "防反")
        if (engine::Animator* a = 角色动画.Get()) a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
    // 5. Kunai back in the pool leave the lists.
    auto gone = [](const engine::Ref<engine::GameObject>& k) { return k == nullptr || !k->activeInHierarchy(); };
    std::erase_if(普攻苦无, gone);
    std::erase_if(技能苦无, gone);
    // 6. The form.
    engine::SpriteView* sprite = 角色贴图.Get();
    // The timer drives the form. 开启防反 sets no material, so the outline appears here, and the
    // branch below restores the default once, as it also resets 特殊形态.
    if (超级无敌防反 > 0) {
        特殊形态 = "防反";
        if (sprite) sprite->SetMaterial(描边材质);
    } else if (特殊形态 == "防反") {
        if (sprite) sprite->SetMaterial(默认材质);
        特殊形态 = "暂无";
    }
    // 7, 8. The mark and its marker.
    if (迅雷印时间 > 0) {
        迅雷印时间 -= dt;
    } else {
        迅雷印时间 = 0;
        迅雷印 = nullptr;
    }
    if (engine::Transform* mark = 标记.Get()) {
        Character* t = 迅雷印.Get();
        mark->SetPosition(t && t->角色位置 ? t->角色位置->position() : k藏起);
    }
    // 9, 10. Bars.
    一技能黄条值 = 一技能2段可接计时 * 0.25f;
    // The bar is a quarter of the follow-up timer, so 4 gives 1. While it is 0, the basic icon of
    // skill one is pushed each frame.
    if (一技能黄条值 == 0 && hud) 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = "", .奥义 = ""});
    // The divisors 3 here and in the next line match the durations set by 飞标 and 开启防反; change them
    // together.
    二技能黄条值 = 迅雷印时间 / 3;
    普攻黄条值 = 超级无敌防反 / 3;
    // 11-13. Timers.
    if (!是否时停) 超级无敌防反 = std::max(0.0f, 超级无敌防反 - dt);
    // Unlike the form's timer above, these run on during a time stop.
    防反cd = std::max(0.0f, 防反cd - dt);
    迅雷印2段时间 = std::max(0.0f, 迅雷印2段时间 - dt);
    if (滤镜时间 > 0) {
        滤镜时间 -= dt;
    } else {
        滤镜时间 = 0;
        // Reached in every frame without filter time; after the first call the handle is empty, so
        // repeats do nothing.
        结束滤镜("Ilvosk滤镜2", 0);
    }
    // 14. The pickup achievement.
    if (捡标次数 >= 25 && !是否捡到25次) {
        // The flag makes this a single award, however far the count rises.
        是否捡到25次 = true;
        BattleResultRecorder::AddSeasonAchievementProgress("赛季成就5", 1, 1);
    }
}

void Ilvosk::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义" && 霸体等级 <= 2) 霸体等级 = 3;
    // Level 3 is kept and any other value becomes 2, whereas the ultimate above only raises levels
    // up to 2 and leaves higher ones alone.
    if (属于(clip, {"防反1", "防反2", "防反成功"}) && 霸体等级 != 3) 霸体等级 = 2;
    if (!是否霸体) {
        if (属于(clip, {"一技能1段", "一技能2段", "一技能3段", "一技能1段取消", "二技能1段", "二技能2段"})) 霸体等级 = 1;
        if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段"})) 霸体等级 = 0;
    }
}

// ---- form, filter, mark, flash --------------------------------------------------------------------

void Ilvosk::开启防反() {
    // Sets the time rather than adding to it: a pickup with 1 s left gives 3 s, not 4.
    超级无敌防反 = 3;
    特殊形态 = "防反";
}

void Ilvosk::关闭防反() {
    超级无敌防反 = 0;
    // The material is restored here because Update does so only while 特殊形态 is still "防反", which
    // the next line ends.
    if (engine::SpriteView* sprite = 角色贴图.Get()) sprite->SetMaterial(默认材质);
    特殊形态 = "暂无";
}

void Ilvosk::结束滤镜(const char* clip, int frame) {
    // A pooled filter may already be serving another fighter, so it is switched only while active
    // and bound to this one.
    if (纯特效脚本* f = 滤镜.Get(); f && f->gameObject()->activeInHierarchy() && f->绑定角色.Get() == this)
        f->特效转阶段(clip, frame);
    滤镜 = nullptr;
}

void Ilvosk::开启滤镜(float time) {
    // Ends the previous filter first, as the single handle would otherwise lose it.
    结束滤镜("Ilvosk滤镜2", 0);
    const engine::Camera* camera = engine::Camera::FirstActive(*world());
    const engine::Vec3 at = camera ? camera->transform()->position() : engine::Vec3{};
    engine::GameObject* f = 生成纯特效({.特效 = 技能特效(6), .生成位置 = {at.x, at.y}, .水平方向 = static_cast<int>(攻击方向.x),
                                   .动画 = "Ilvosk滤镜1", .跟随类型 = "跟随相机", .绑定角色 = this});
    滤镜 = f ? f->GetComponentInChildren<纯特效脚本>(true) : nullptr;
    滤镜时间 = time;
}

// Enters the closing clip at frame 30 instead of 0. 滤镜时间 runs on, but expires with an empty
// handle.
void Ilvosk::关闭滤镜() { 结束滤镜("Ilvosk滤镜2", 30); }

void Ilvosk::防反检测(int x) {
    if (Ilvosk防反捡标碰撞检测* t = 碰撞检测.Get()) t->防反 = x != 0;
}

void Ilvosk::飞标(Character* p) {
    迅雷印 = p;
    迅雷印时间 = 3;
}

void Ilvosk::闪光(float 偏移x, float 偏移y) {
    const engine::Vec3 at = transform()->position();
    const engine::Vec3 s = transform()->localScale;
    生成纯特效({.特效 = 技能特效(2), .生成位置 = {at.x + 攻击方向.x * 偏移x, at.y + 偏移y}, .生成大小 = {s.x, s.y}, .水平方向 = 0, .动画 = "闪光",
           .绑定角色 = this});
    if (MyTools::生成随机数(0, 1) == 0) 播放音效(23, 24);
}

// ---- kunai ----------------------------------------------------------------------------------------

void Ilvosk::生成苦无(std::vector<engine::Ref<engine::GameObject>>& 列表, std::size_t 上限, const char* 片段, engine::Vec3 t) {
    if (const 战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        // Keeps the kunai, and so the dash towards it, within the stage edges.
        t.x = std::clamp(t.x, d->地图x轴边缘[0], d->地图x轴边缘[1]);
        t.y = std::clamp(t.y, d->地图y轴边缘[0], d->地图y轴边缘[1]);
    }
    std::erase_if(列表, [](const engine::Ref<engine::GameObject>& k) { return k == nullptr || !k->activeInHierarchy(); });
    // A full list reuses its first kunai instead of spawning one; the test for 2 protects the
    // swap. With A, B the next call moves A and leaves B, A, so the two take turns.
    if (列表.size() >= 上限 && 上限 >= 2) {
        engine::GameObject* first = 列表[0].Get();
        first->transform()->SetPosition(t);
        first->transform()->SetEulerAngles(transform()->eulerAngles());
        std::swap(列表[0], 列表[1]);
        if (Ilvosk技能* s = first->GetComponentInChildren<Ilvosk技能>(true)) s->特效转阶段(片段, 1);
        return;
    }
    engine::GameObject* kunai =
        生成攻击特效(技能特效(5), {t.x, t.y}, {1, 1}, static_cast<int>(攻击方向.x), 片段, this, 角色归属, "暂无", 0);
    Ilvosk技能* s = kunai ? kunai->GetComponentInChildren<Ilvosk技能>(true) : nullptr;
    if (!s) return;
    s->Ilvosk = this;
    s->特效转阶段(片段, 1);
    列表.push_back(kunai);
}

void Ilvosk::普攻生成苦无(engine::Vec3 t) { 生成苦无(普攻苦无, 2, "插标1", t); }
void Ilvosk::技能生成苦无(engine::Vec3 t) { 生成苦无(技能苦无, 4, "插标2", t); }

// The cancel of skill one: its effect goes back to the pool only while it still runs its clip for
// this fighter; the handle is cleared either way.
void Ilvosk::迅雷印中断() {
    if (engine::AudioSource* s = 声音.Get()) s->Stop();
    攻击转阶段("一技能1段取消", "一技能1段取消", 0);
    engine::GameObject* object = 超级无敌迅雷印.Get();
    Ilvosk技能* effect = object ? object->GetComponentInChildren<Ilvosk技能>(true) : nullptr;
    // The generation tells this use of the pooled object from a later one, and a pending play
    // covers a clip that was requested but has not started.
    const bool live = effect && object->activeInHierarchy() && effect->绑定角色.Get() == this &&
                      effect->是否同一次出池(超级无敌迅雷印代数) && effect->特效动画 &&
                      (effect->特效动画->CurrentStateName() == "迅雷印(new)" || effect->特效动画->HasPendingPlay());
    超级无敌迅雷印 = nullptr;
    if (live) effect->对象池销毁();
}
