/*
 * Turns the name of a scroll or summon into its cooldown, effects, sounds and buffs. 秘卷 and 通灵
 * search a table of plain entries first and then a chain of named cases; 受击秘卷 and 受击通灵 serve the
 * few names that have a form for a fighter being hit. Spawned effects run on their own and call
 * back here for timed buffs, which are routines of the one Instance that take their change back at
 * the end. The squad switch uses the same two cooldown slots to trade the fighter on the field for
 * a reserve.
 */
#include "summon/秘卷通灵功能.h"
#include "summon/秘卷服务实现.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Wired.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/负面效果脚本.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"

// Scripts that other parts of the game add; the catalogue calls them once they are built.
#include "summon/愈脚本.h"
#include "summon/沸蒸脚本.h"
#include "summon/Oskarn脚本.h"
#include "battle/镜头跟随脚本.h"
#include "engine/Camera.h"

ENGINE_REGISTER_COMPONENT(秘卷通灵功能);

// Empty until Awake has run, so callers test Get() before using it.
engine::Ref<秘卷通灵功能> 秘卷通灵功能::Instance;

namespace {

using engine::Vec2;

// ---- catalogue data ------------------------------------------------------------------------

struct 充能秘卷 {
    const char* 名称 = nullptr;
    int 初始充能点 = 0;
    int 总充能点 = 0;
    float 充能时间 = 0;  // seconds per charge
};
// These are the scrolls that spend a charge when cast instead of starting a cooldown, so a new one
// needs a row here as well as the charge cost in the catalogue. 水缚术, for example, starts with 1 of
// 2 charges and is given 22 seconds per charge.
constexpr 充能秘卷 k充能秘卷表[] = {
    {"水缚术", 1, 2, 22},
    {"鬼灯笼", 2, 3, 14},
    {"粽子", 2, 3, 18},
    {"传送门", 2, 2, 18},
};

// Negative, so it cannot be mistaken for a real cooldown in seconds.
constexpr float k一次充能 = -1;  // the cost column of a scroll that spends one charge

// The plain scrolls: one attack effect of the scroll's own template and clip at base x + k x
// facing, then an optional sound. Scrolls with more to them are handled by name in 执行秘卷.
struct 普通秘卷 {
    // Also serves as the template name and the clip name, so a scroll where these differ cannot be
    // a row here.
    const char* 名称 = nullptr;
    float 冷却 = 0;  // k一次充能 for one charge
    float 偏移 = 0;
    const char* 音效 = nullptr;  // "" for none
};
constexpr 普通秘卷 k普通秘卷表[] = {
    {"雷电击", 15, 3, ""},     {"水缚术", k一次充能, 4, "秘卷通用"},
    {"子弹", 19, 2, ""},       {"火炎阵", 25, 0, ""},
    {"风杀阵", 25, 1.5f, ""},  {"鬼灯笼", k一次充能, 2, "秘卷通用"},
    {"气旋", 25, 4, ""},       {"斩龙剑", 16, 0, ""},
    {"扦插", 26, 5, ""},       {"Fimbrel", 18, 4, ""},
    {"八连臭火", 22, 1.5f, ""}, {"水龙卷", 20, 2, ""},
};

// The plain summons: cooldown, then one attack effect (template, clip) at base x + k x facing,
// then the sound "秘卷通用" when the row says so.
struct 普通通灵 {
    const char* 名称 = nullptr;
    float 冷却 = 0;
    // Kept apart from the clip, so two summons can share one template: Tendrisk and Zestrin differ
    // only in the clip they play.
    const char* 模板 = nullptr;
    const char* 动画 = nullptr;
    // Negative values spawn behind the fighter: -4 for Mendrask with the base at x = 10, facing
    // right, gives x = 6.
    float 偏移 = 0;
    bool 音效 = false;
};
constexpr 普通通灵 k普通通灵表[] = {
    {"西瓜", 30, "西瓜", "西瓜", 3, true},
    {"蛞蝓", 35, "蛞蝓", "蛞蝓", 5, false},
    {"忍犬", 30, "忍犬", "忍犬", 2.5f, true},
    {"Yarvolt", 28, "Yarvolt", "Yarvolt砸地", 4, true},
    {"Ravindt", 40, "Ravindt", "Ravindt吸", 4, true},
    {"Tendrisk", 35, "Tendrisk", "Tendrisk", -2, true},
    {"Zestrin", 35, "Tendrisk", "Zestrin", -2, true},
    {"Wendrik", 38, "Wendrik", "Wendrik", -3, false},
    {"Yostrel", 35, "Yostrel", "Yostrel", 2.5f, true},
    {"犀牛", 40, "犀牛", "犀牛", -2, true},
    {"Bendrow", 35, "Bendrow", "Bendrow", -3, false},
    {"队长", 35, "队长", "队长", 2, false},
    {"Sulvorn", 40, "Sulvorn", "Sulvorn", 3, false},
    {"新春Ambrisk", 40, "Ambrisk", "Ambrisk新春", 2, false},
    {"螃蟹", 35, "螃蟹", "螃蟹", 0, false},
    {"Mendrask", 42, "Mendrask", "Mendrask", -4, false},
    {"Ubrell酱", 35, "Ubrell酱", "Ubrell酱", 1, false},
    {"骸骨骑士", 40, "骸骨骑士", "骸骨骑士", 10, false},
    {"Quorvask", 35, "Quorvask", "Quorvask", 2, false},
    {"星空Axvolm", 35, "星空Axvolm", "星空Axvolm", -3, false},
    {"古魔像", 40, "古魔像", "古魔像", 0, false},
    {"Dalvrok", 35, "Dalvrok", "Dalvrok", 3, false},
    {"Vostrim", 40, "Vostrim", "Vostrim", -2, false},
    {"Welmark", 35, "Welmark", "Welmark", -1, false},
};

// ---- fighter geometry ------------------------------------------------------------------------

engine::Vec3 底座坐标(const Character& c) {
    // Falls back to the fighter's own transform and then to the origin, so callers always get a
    // position.
    if (const engine::Transform* base = c.底座位置.Get()) return base->position();
    return c.transform() ? c.transform()->position() : engine::Vec3{};
}

engine::Vec3 身体坐标(const Character& c) {
    if (const engine::Transform* body = c.角色位置.Get()) return body->position();
    return c.transform() ? c.transform()->position() : engine::Vec3{};
}

int 朝向(const Character& c) { return static_cast<int>(c.攻击方向.x); }

// (base x + k x facing, base y)
Vec2 前方(const Character& c, float k) {
    // The facing is the sign of the offset: base x 10 with k = 3 gives 13 facing right and 7
    // facing left. The height is that of the base, not of the body.
    const engine::Vec3 base = 底座坐标(c);
    return {base.x + k * c.攻击方向.x, base.y};
}

// The summoner's object name: the object above the fighter component (its spawned root).
std::string 召唤者名称(const Character& c) {
    // Spawned roots carry the "(Clone)" suffix, which is why the names compared in 执行通灵 include
    // it.
    const engine::Transform* parent = c.transform() ? c.transform()->parent() : nullptr;
    if (parent) return parent->gameObject()->name;
    return c.gameObject()->name;
}

bool 属于(std::string_view s, std::initializer_list<std::string_view> names) { return Character::属于(s, names); }

std::string 数字文本(float value) { return MyTools::数字文本(value); }

void 显示字幕(const std::string& text) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(text, 2);
}

// The fighter of a team member's root, or nullptr.
Character* 成员角色(const 战斗通用事件& director, int index) {
    // An index outside the squad gives null just as an empty slot does, so the caller needs one
    // test for a missing member.
    if (index < 0 || index >= static_cast<int>(director.无尽小队角色.size())) return nullptr;
    engine::GameObject* root = director.无尽小队角色[static_cast<size_t>(index)].Get();
    return root ? root->GetComponentInChildren<Character>(true) : nullptr;
}

// Either sign is enough: the state may not have changed yet when the health is already below 1.
bool 已死亡(const Character& c) { return c.受击状态 == "死亡" || c.当前血量 < 1; }

// The component kinds of later scrolls: a new one goes on the fighter's object and the first one
// found there is bound to the fighter (a second one added while the first runs stays idle).
template <class T>
void 添加并初始化(Character& c) {
    c.gameObject()->AddComponent<T>();
    if (T* first = c.gameObject()->GetComponent<T>()) first->初始化(&c);
}

void 添加愈脚本(Character& c) {
    添加并初始化<愈脚本>(c);
}

void 添加沸蒸脚本(Character& c) {
    添加并初始化<沸蒸脚本>(c);
}

void 镜头绑定(engine::World& world, Character& c) {
    if (engine::Camera* camera = engine::Camera::FirstActive(world))
        if (auto* follow = camera->gameObject()->GetComponent<镜头跟随脚本>()) follow->镜头绑定(c.底座对象());
}

}  // namespace

// ---- service ---------------------------------------------------------------------------------

void 秘卷通灵功能::Awake() {
    Component::Awake();
    // The first service stays. A duplicate destroys itself and returns before it can replace the
    // handle or install itself.
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    // The handle is set before the installation, because the installed functions forward to
    // Instance.
    Instance = this;
    安装秘卷服务();
}

// Every name here has a table row or a branch in 执行秘卷, so a new scroll has to be added in both
// places. The function-local static keeps the returned reference valid after the call.
const std::vector<std::string>& 秘卷通灵功能::秘卷名称表() {
    static const std::vector<std::string> names = {
        "灵能", "禁用", "雷电击", "霸体", "散", "水缚术", "怒", "子弹", "时空间", "复", "火炎阵",
        "反", "风杀阵", "烈火矢", "朗枪", "毒池", "鬼灯笼", "气旋", "傀儡术", "斩龙剑", "粽子",
        "幻分身", "扦插", "Fimbrel", "三连炮", "八连臭火", "水龙卷", "愈", "沸蒸", "幻影剑", "传送门",
    };
    return names;
}

// The same pairing holds for 执行通灵: each name has a row or a branch there.
const std::vector<std::string>& 秘卷通灵功能::通灵名称表() {
    static const std::vector<std::string> names = {
        "熊猫", "新春熊猫", "禁用", "鲨鱼", "西瓜", "蛞蝓", "Trosvin", "忍犬", "大象", "Yarvolt",
        "贝壳", "Ravindt", "Tendrisk", "Zestrin", "Wendrik", "Yostrel", "犀牛", "Nestrom",
        "Bendrow", "队长", "怒鬼", "Sulvorn", "Ambrisk", "新春Ambrisk", "螃蟹", "Mendrask",
        "Ubrell酱", "鹰", "骸骨骑士", "Quorvask", "新春木龙", "Oskarn", "Ulvick", "星空Axvolm",
        "古魔像", "Dalvrok", "Vostrim", "Welmark", "Hendrisk",
    };
    return names;
}

void 秘卷通灵功能::播放音效(const std::string& 音效, float 音量) {
    // An empty name means silence, which lets a table row go without a sound and spares the loop a
    // test.
    if (音效.empty()) return;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(音效, 音量);
}

engine::GameObject* 秘卷通灵功能::生成特效(Character* 用户, const std::string& 模板, Vec2 位置,
                                           const std::string& 动画, const std::string& 特殊功能, int 特殊序号) {
    // A missing template costs only the effect: the cooldown, sounds and buffs of the cast go
    // ahead. Callers that use the returned object have to expect null.
    if (!engine::Resources::Has(模板)) {
        engine::Log::Warning("秘卷通灵功能：找不到特效模板 " + 模板 + "，跳过");
        return nullptr;
    }
    return 用户->生成攻击特效(engine::Resources::Load(模板), 位置, {1, 1}, 朝向(*用户), 动画, 用户, 用户->角色归属,
                             特殊功能, 特殊序号);
}

engine::GameObject* 秘卷通灵功能::生成纯特效(Character* 用户, const std::string& 模板, Vec2 位置,
                                             const std::string& 动画, 跟随类型值 跟随类型, float 消失时间) {
    if (!engine::Resources::Has(模板)) {
        engine::Log::Warning("秘卷通灵功能：找不到特效模板 " + 模板 + "，跳过");
        return nullptr;
    }
    const engine::GameObject* t = engine::Resources::Load(模板);
    // A negative time means that none was given and is passed on as an empty optional; 0 is passed
    // on as a real time.
    return 用户->生成纯特效({.特效 = t, .生成位置 = 位置, .水平方向 = 朝向(*用户), .动画 = 动画, .跟随类型 = 跟随类型, .绑定角色 = 用户,
                      .消失时间 = 消失时间 < 0 ? std::nullopt : std::optional<float>(消失时间)});
}

// ---- charges ---------------------------------------------------------------------------------

void 秘卷通灵功能::充能秘卷初始化(const std::string& 秘卷名称, Character* 绑定角色) {
    if (!INKSTORM_WIRED(绑定角色, "a scroll or summon used with no fighter to use it")) return;
    // A scroll without a row here leaves the fighter untouched, so this can be called for any
    // scroll name.
    for (const 充能秘卷& row : k充能秘卷表) {
        if (秘卷名称 != row.名称) continue;
        绑定角色->开启秘卷充能 = true;
        绑定角色->当前秘卷充能点 = row.初始充能点;
        绑定角色->总秘卷充能点 = row.总充能点;
        绑定角色->秘卷充能总时间 = row.充能时间;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->充能点开启(绑定角色);
        return;
    }
}

// ---- scroll catalogue ------------------------------------------------------------------------

void 秘卷通灵功能::秘卷(const std::string& 秘卷名称, Character* 绑定角色) {
    if (!INKSTORM_WIRED(绑定角色, "a scroll or summon used with no fighter to use it")) return;
    // The result is dropped, so a name the catalogue does not know does nothing.
    执行秘卷(秘卷名称, 绑定角色);
}

bool 秘卷通灵功能::执行秘卷(const std::string& 名称, Character* c) {
    const engine::Vec3 base = 底座坐标(*c);
    const engine::Vec3 body = 身体坐标(*c);
    const float f = c->攻击方向.x;
    auto 冷却 = [c](float t) { c->技能冷却("秘卷", t); };
    auto 一次充能 = [c] { c->当前秘卷充能点 = std::max(c->当前秘卷充能点 - 1, 0); };  // never below none

    // The table is searched before the named cases, so a branch below for a name that is also a
    // row would never run.
    for (const 普通秘卷& row : k普通秘卷表) {
        if (名称 != row.名称) continue;
        // Comparing floats exactly works here, because the rows hold the constant itself and not a
        // computed value.
        if (row.冷却 == k一次充能)
            一次充能();
        else
            冷却(row.冷却);
        生成特效(c, 名称, 前方(*c, row.偏移), 名称);
        播放音效(row.音效, 1);
        return true;
    }

    if (名称 == "灵能") {
        冷却(20);
        生成纯特效(c, "灵能", {base.x, base.y + 1.5f}, "灵能", "不跟随");
        c->当前奥义点数 += 2;  // the fighter's upkeep caps it
        播放音效("灵能", 1);
    } else if (名称 == "禁用") {
        冷却(999);  // clamped to 99 s
    } else if (名称 == "霸体") {
        冷却(30);
        c->霸体(4.5f);
        播放音效("霸体", 1);
    } else if (名称 == "散") {
        冷却(23);
        生成特效(c, 名称, 前方(*c, 0), 名称);
        // Looks on the fighter's own object first and then anywhere below its root. One 负面效果脚本 at
        // most is removed per cast.
        负面效果脚本* dot = c->gameObject()->GetComponent<负面效果脚本>();
        if (!dot)
            if (engine::GameObject* root = c->底座对象()) dot = root->GetComponentInChildren<负面效果脚本>(true);
        if (dot) world()->Destroy(dot);
    } else if (名称 == "怒") {
        冷却(26);
        生成特效(c, 名称, 前方(*c, 0), 名称);
        生成纯特效(c, "buff特效", {base.x, base.y}, "攻击增加", "跟随角色", 6);
    } else if (名称 == "时空间") {
        // The flag comes from the effect of the first cast when it hits or runs out. With it, this
        // cast is the second stage: a four-way blink, 25 seconds of cooldown and no new effect to
        // hit with. Without it, the marker effect is spawned and the fighter blinks 12 along.
        if (c->有标志("时空间强化")) {
            auto& flags = c->特殊标志位表;
            // Erasing end() is undefined, so this line depends on the 有标志 test above. It uses up
            // one flag, which makes the next cast a first stage again.
            flags.erase(std::find(flags.begin(), flags.end(), "时空间强化"));
            冷却(25);
            生成纯特效(c, "时空间特效", {base.x, base.y + 2}, "时空间特效缩小", "不跟随");
            c->四面瞬移(12, 2);
            播放音效("时空间不插镖位移", 1);
        } else {
            冷却(20);
            生成特效(c, 名称, 前方(*c, 0), 名称);
            生成纯特效(c, "时空间特效", {base.x, base.y + 2}, "时空间特效缩小", "不跟随");
            c->水平瞬移(12);
            播放音效("时空间插镖位移", 1);
        }
        // Read again because the blink has moved the fighter. base still holds the point of
        // departure, where the shrinking effect was placed; the growing one belongs at the
        // arrival.
        const engine::Vec3 now = 底座坐标(*c);
        生成纯特效(c, "时空间特效", {now.x, now.y + 2}, "时空间特效放大", "不跟随");
    } else if (名称 == "复") {
        冷却(25);
        生成纯特效(c, "灵能", {base.x, base.y}, "复", "跟随角色");
        for (float* timer : {&c->一技能冷却计时, &c->二技能冷却计时, &c->奥义冷却计时})
            *timer = std::clamp(*timer - 6, 0.1f, 99.0f);
        播放音效("灵能", 1);
    } else if (名称 == "反") {
        冷却(22);
        生成特效(c, 名称, {base.x, body.y + 2}, 名称);
        播放音效("秘卷通用", 1);
    } else if (名称 == "烈火矢") {
        冷却(20);
        const float aim = c->输入方向.y;
        // The three arrows are told apart by their number, which the effect script uses to choose
        // where the clip starts. From the origin, facing right with an upward input of 1, they
        // land at (3, 0), (7.5, 2) and (13, 4); without vertical input they stand in a line at 3,
        // 9 and 15.
        生成特效(c, 名称, {base.x + 3 * f, base.y}, 名称, "暂无", 1);
        if (aim != 0) {
            生成特效(c, 名称, {base.x + 7.5f * f, base.y + 2 * aim}, 名称, "暂无", 2);
            生成特效(c, 名称, {base.x + 13 * f, base.y + 4 * aim}, 名称, "暂无", 3);
        } else {
            生成特效(c, 名称, {base.x + 9 * f, base.y}, 名称, "暂无", 2);
            生成特效(c, 名称, {base.x + 15 * f, base.y}, 名称, "暂无", 3);
        }
    } else if (名称 == "朗枪") {
        冷却(28);
        // The input shifts the landing point: facing right it is 7 ahead without input, 10 when
        // holding forward and 4 when holding back.
        生成特效(c, 名称, {base.x + 7 * f + 3 * c->输入方向.x, base.y + 2.5f * c->输入方向.y}, 名称);
        播放音效("秘卷通用", 1);
    } else if (名称 == "毒池") {
        播放音效("秘卷通用", 1);
        冷却(25);
        生成特效(c, 名称, 前方(*c, 0), 名称);
    } else if (名称 == "傀儡术") {
        冷却(18);
        // Two puppets start 2 units behind the fighter, one on each side of him in depth.
        生成特效(c, 名称, {base.x - 2 * f, base.y + 1}, 名称);
        生成特效(c, 名称, {base.x - 2 * f, base.y - 1}, 名称);
        播放音效("秘卷通用", 1);
    } else if (名称 == "粽子") {
        一次充能();
        const int pick = MyTools::生成随机数(0, 2);
        // The pick becomes part of the clip name: 0 plays "粽子1". The effect script reads the same
        // name to choose the blessing.
        生成特效(c, 名称, 前方(*c, 6), "粽子" + std::to_string(pick + 1));
    } else if (名称 == "幻分身") {
        冷却(20);
        // Borrows the template of 傀儡术. The clip name is what makes the effect script copy the
        // fighter.
        生成特效(c, "傀儡术", 前方(*c, 1), "幻分身");
        播放音效("秘卷通用", 1);
    } else if (名称 == "三连炮") {
        冷却(21);
        生成特效(c, 名称, {base.x + 5.5f * f, base.y + 0.6f * c->攻击方向.y}, 名称);
    } else if (名称 == "愈") {
        冷却(24);
        生成纯特效(c, "灵能", {base.x, base.y}, "愈", "跟随角色");
        // Four percent of maximum health, cut down to a whole number: 1010 gives 40.
        c->血量回复(static_cast<int>(static_cast<float>(c->总血量) * 0.04f));
        添加愈脚本(*c);
        播放音效("灵能", 1);
    } else if (名称 == "沸蒸") {
        冷却(23);
        生成特效(c, 名称, 前方(*c, 0), 名称);
        c->移速增加(0.15f, 2);
        c->移速增加(0.3f, 5);
        添加沸蒸脚本(*c);
        播放音效("霸体", 1);
    } else if (名称 == "幻影剑") {
        冷却(22);
        生成特效(c, 名称, {base.x, body.y}, 名称);
    } else if (名称 == "传送门") {
        一次充能();
        生成特效(c, 名称, {base.x, body.y}, 名称);
    } else {
        return false;
    }
    return true;
}

void 秘卷通灵功能::受击秘卷(const std::string& 秘卷名称, Character* 绑定角色) {
    // A missing fighter or any other scroll is passed over silently. The answer to a hit costs 32
    // seconds, against 22 for the normal cast.
    if (!绑定角色 || 秘卷名称 != "幻影剑") return;
    绑定角色->技能冷却("秘卷", 32);
    生成特效(绑定角色, "幻影剑", 前方(*绑定角色, 0), "幻影剑受击");
}

// ---- summon catalogue ------------------------------------------------------------------------

void 秘卷通灵功能::通灵(const std::string& 通灵名称, Character* 绑定角色) {
    if (!INKSTORM_WIRED(绑定角色, "a scroll or summon used with no fighter to use it")) return;
    // The seal shows for every name, also for "禁用" and names the catalogue does not know.
    生成纯特效(绑定角色, "通灵印", 前方(*绑定角色, 1), "通灵印", "不跟随");
    // The result is dropped here too, so an unknown name shows the seal and sets no cooldown.
    执行通灵(通灵名称, 绑定角色);
}

bool 秘卷通灵功能::执行通灵(const std::string& 名称, Character* c) {
    const engine::Vec3 base = 底座坐标(*c);
    const float f = c->攻击方向.x;
    // Some summons are stronger or cheaper for certain fighters, who are recognised by the name of
    // their spawned root.
    const std::string summoner = 召唤者名称(*c);
    auto 冷却 = [c](float t) { c->技能冷却("通灵", t); };

    for (const 普通通灵& row : k普通通灵表) {
        if (名称 != row.名称) continue;
        冷却(row.冷却);
        生成特效(c, row.模板, 前方(*c, row.偏移), row.动画);
        if (row.音效) 播放音效("秘卷通用", 1);
        return true;
    }

    if (名称 == "熊猫") {
        冷却(35);
        生成特效(c, "熊猫", 前方(*c, 7), "熊猫");
        c->霸体(3.8f);
    } else if (名称 == "新春熊猫") {
        冷却(35);
        生成特效(c, "熊猫", 前方(*c, 7), "新春熊猫");
        c->霸体(3.4f);
        // The critical buff started below has a caption but no icon of its own, so the icon is
        // spawned here and lasts the same 10 seconds.
        生成纯特效(c, "buff特效", {base.x, base.y}, "攻击增加", "跟随角色", 10);
        StartRoutine(秘卷通灵加暴击携程(10, 10, c));
    } else if (名称 == "禁用") {
        c->通灵冷却计时 = 999;  // written raw: no reduction, no clamp, no HUD refresh
    } else if (名称 == "鲨鱼") {
        冷却(35);
        生成特效(c, "鲨鱼", 前方(*c, 2), "鲨鱼");
        // This summoner gets 25% attack instead of 15%, and in the form "强者" two more sharks, 1
        // unit behind him and 2.5 to either side in depth.
        if (summoner == "Jastrel(Clone)") {
            StartRoutine(通灵加攻击携程(0.25f, 10, c));
            if (c->强化形态 == "强者") {
                生成特效(c, "鲨鱼", {base.x - f, base.y + 2.5f}, "鲨鱼");
                生成特效(c, "鲨鱼", {base.x - f, base.y - 2.5f}, "鲨鱼");
            }
        } else {
            StartRoutine(通灵加攻击携程(0.15f, 10, c));
        }
    } else if (名称 == "Trosvin") {
        冷却(35);
        const bool partner = 属于(summoner, {"Cindrow(Clone)", "Fravolk(Clone)"});
        // The partner fighters are passed on as the effect's 特殊功能; for everyone else it is the
        // neutral "暂无".
        生成特效(c, "Trosvin", 前方(*c, 1), "Trosvin", partner ? "Fravolk" : "暂无");
    } else if (名称 == "大象") {
        冷却(35);
        生成特效(c, "大象", 前方(*c, -4), "大象");
        播放音效("秘卷通用", 1);
        c->移速增加(0.2f, 6);
    } else if (名称 == "贝壳") {
        冷却(35);
        生成特效(c, "贝壳", 前方(*c, 8), "贝壳");
        c->移速增加(0.3f, 5);
    } else if (名称 == "Nestrom") {
        冷却(60);
        生成特效(c, "Nestrom", {base.x, 身体坐标(*c).y}, "Nestrom");
    } else if (名称 == "怒鬼") {
        冷却(35);
        播放音效("秘卷通用", 1);
        const 战斗通用事件* director = 战斗通用事件::Instance.Get();
        const float offsets[] = {4, 0, -4};
        for (int i = 0; i < 3; ++i) {
            // Three demons: in front, on the fighter and behind, each kept 0.2 inside the map
            // edges. At x = 18 facing right, with edges at -20 and 20, the first would stand at 22
            // and is moved to 19.8.
            float x = base.x + offsets[i] * f;
            if (director) {
                const float low = director->地图x轴边缘[0] + 0.2f;
                const float high = director->地图x轴边缘[1] - 0.2f;
                x = x < low ? low : std::min(x, high);
            }
            生成特效(c, "怒鬼", {x, base.y}, "怒鬼" + std::to_string(i + 1));
        }
    } else if (名称 == "Ambrisk") {
        冷却(40);
        生成特效(c, "Ambrisk", 前方(*c, 2), summoner == "Corrath(Clone)" ? "Ambrisk强化" : "Ambrisk");
    } else if (名称 == "鹰") {
        冷却(35);
        生成特效(c, "鹰", 前方(*c, 2), "鹰");
        if (属于(summoner, {"Elvanor(Clone)", "Fennock(Clone)", "Gorlith(Clone)", "Dastrel(Clone)"}))
            StartRoutine(通灵加攻击携程(0.1f, 8, c));
    } else if (名称 == "新春木龙") {
        冷却(属于(summoner, {"Bostrem(Clone)", "Derrask(Clone)", "Emvolt(Clone)", "Amrelk(Clone)"}) ? 28.0f : 33.0f);
        生成特效(c, "新春木龙", 前方(*c, 10), "新春木龙");
    } else if (名称 == "Oskarn") {
        Oskarn通灵(c);
    } else if (名称 == "Ulvick") {
        冷却(属于(summoner, {"Cindrow(Clone)", "Fravolk(Clone)"}) ? 35.0f : 40.0f);
        生成特效(c, "Ulvick", 前方(*c, 2), "Ulvick攻击");
        // The second effect stands at a fixed point of the map, wherever the summoner is.
        生成特效(c, "Ulvick", {0, -2}, "Ulvick");
    } else if (名称 == "Hendrisk") {
        冷却(35);
        // Needs the input to be exactly -1, so a partial downward input gives the normal form
        // without armour.
        const bool laugh = c->输入方向.y == -1;
        生成特效(c, "Hendrisk", 前方(*c, 3), laugh ? "Hendrisk大笑" : "Hendrisk");
        if (laugh) c->霸体(5);
    } else {
        return false;
    }
    return true;
}

void 秘卷通灵功能::Oskarn通灵(Character* c) {
    // The flag says that a companion is already out: the first use summons it, and further uses
    // send it to attack.
    if (c->有标志("Oskarn")) {
        命令Oskarn(c, false, 35);
        return;
    }
    c->特殊标志位表.push_back("Oskarn");
    c->技能冷却("通灵", 35);
    engine::GameObject* spawned = 生成特效(c, "Oskarn", 前方(*c, 2), "待机");
    if (!spawned) return;
    if (Oskarn脚本* companion = spawned->GetComponentInChildren<Oskarn脚本>(true)) companion->Oskarn初始化();
}

void 秘卷通灵功能::命令Oskarn(Character* 用户, bool 受击, float 冷却) {
    engine::Ref<Character> user = 用户;
    // Collected first and checked again before each call: a command may end another companion.
    std::vector<engine::Ref<Oskarn脚本>> companions;
    for (Oskarn脚本* script : world()->FindObjectsOfType<Oskarn脚本>())
        if (script->绑定角色.Get() == 用户) companions.emplace_back(script);
    for (const engine::Ref<Oskarn脚本>& handle : companions) {
        Character* c = user.Get();
        Oskarn脚本* companion = handle.Get();
        // The binding is compared again as well, because a companion may have been handed to
        // another fighter since it was collected.
        if (!c || !companion || companion->绑定角色.Get() != c) continue;
        // Set inside the loop, so without a companion to obey the command no cooldown starts.
        c->技能冷却("通灵", 冷却);
        if (受击)
            companion->Oskarn受击攻击();
        else
            companion->Oskarn命令攻击();
    }
}

void 秘卷通灵功能::受击通灵(const std::string& 通灵名称, Character* 绑定角色) {
    if (!INKSTORM_WIRED(绑定角色, "a scroll or summon used with no fighter to use it")) return;
    if (通灵名称 == "Oskarn") {
        // Only a companion already in play can answer a hit. That costs 45 seconds instead of the
        // 35 of a normal command, and nothing is summoned here.
        if (绑定角色->有标志("Oskarn")) 命令Oskarn(绑定角色, true, 45);
    } else if (通灵名称 == "Dalvrok") {
        绑定角色->技能冷却("通灵", 45);
        // The number 1 marks this effect as the answer to a hit; the plain cast from the table
        // passes no number.
        生成特效(绑定角色, "Dalvrok", 前方(*绑定角色, 3), "Dalvrok", "暂无", 1);
    }
}

// ---- timed stat buffs ------------------------------------------------------------------------

void 秘卷通灵功能::秘卷通灵加攻击(float 比例, float time, Character* 绑定角色) {
    // Started on this service and not on the effect that asks for it, so taking the buff back does
    // not depend on that effect still playing.
    if (绑定角色) StartRoutine(通灵加攻击携程(比例, time, 绑定角色));
}

void 秘卷通灵功能::秘卷通灵减攻击(float 比例, float time, Character* 命中目标) {
    if (命中目标) StartRoutine(秘卷通灵减攻击携程(比例, time, 命中目标));
}

void 秘卷通灵功能::秘卷通灵加减防御(float 比例, float time, Character* 绑定角色) {
    if (绑定角色) StartRoutine(秘卷通灵加减防御携程(比例, time, 绑定角色));
}

void 秘卷通灵功能::通灵加暴击(float 百分比, float time, Character* 绑定角色) {
    if (绑定角色) StartRoutine(秘卷通灵加暴击携程(百分比, time, 绑定角色));
}

void 秘卷通灵功能::通灵加暴伤(float 比例, float time, Character* 绑定角色) {
    if (绑定角色) StartRoutine(秘卷通灵加暴伤携程(比例, time, 绑定角色));
}

// The builders turn the fighter into a checked handle before the routine first runs.
engine::Routine 秘卷通灵功能::通灵加攻击携程(float 比例, float time, Character* 绑定角色) {
    return 增益协程(增益种类::加攻击, 比例, time, 绑定角色);
}
engine::Routine 秘卷通灵功能::秘卷通灵减攻击携程(float 比例, float time, Character* 命中目标) {
    return 增益协程(增益种类::减攻击, 比例, time, 命中目标);
}
engine::Routine 秘卷通灵功能::秘卷通灵加减防御携程(float 比例, float time, Character* 绑定角色) {
    return 增益协程(增益种类::加减防御, 比例, time, 绑定角色);
}
engine::Routine 秘卷通灵功能::秘卷通灵加暴击携程(float 百分比, float time, Character* 绑定角色) {
    return 增益协程(增益种类::加暴击, 百分比, time, 绑定角色);
}
engine::Routine 秘卷通灵功能::秘卷通灵加暴伤携程(float 比例, float time, Character* 绑定角色) {
    return 增益协程(增益种类::加暴伤, 比例, time, 绑定角色);
}

engine::Routine 秘卷通灵功能::增益协程(增益种类 种类, float 数值, float time, engine::Ref<Character> 角色) {
    // The fighter can be gone before the routine first runs. It then ends before anything has been
    // changed, so there is nothing to take back.
    Character* c = 角色.Get();
    if (!c) co_return;

    // The stat, its signed change, the caption and the icon of each kind.
    float Character::*stat = &Character::伤害加成;
    float change = 数值;
    std::string caption;
    const char* icon = nullptr;
    const engine::Vec3 base = 底座坐标(*c);
    const engine::Vec3 body = 身体坐标(*c);
    Vec2 iconAt{body.x, body.y};
    switch (种类) {
        case 增益种类::加攻击:
            caption = "攻击增加" + 数字文本(数值 * 100);
            icon = "攻击增加";
            break;
        case 增益种类::减攻击:
            // The caller passes a positive share: 0.1 lowers the damage bonus by 0.1.
            change = -数值;
            caption = "攻击削弱" + 数字文本(数值 * 100);
            icon = "攻击减少";
            iconAt = {base.x, body.y};
            break;
        case 增益种类::加减防御:
            stat = &Character::叠加防御力;
            // The sign chooses caption, icon and place, while the change itself is the value as
            // passed: -0.2 lowers the defence by 0.2. A value of 0 takes the branch below.
            if (数值 > 0) {
                caption = "防御增加" + 数字文本(数值 * 100);
                icon = "防御增加";
                iconAt = {base.x, body.y + 3};
            } else {
                caption = "防御减少" + 数字文本(数值 * 100);
                icon = "攻击减少";
                iconAt = {base.x, body.y};
            }
            break;
        case 增益种类::加暴击:
            stat = &Character::暴击率;
            // The critical rate is counted in percentage points, so it is not multiplied by 100 as
            // the shares are: 10 shows as 10%.
            caption = "暴击率加" + 数字文本(数值);
            break;
        case 增益种类::加暴伤:
            stat = &Character::暴击倍率;
            caption = "暴击伤害加" + 数字文本(数值 * 100);
            break;
    }

    // The icon gets the same time as the buff, so both end together. The two critical kinds leave
    // icon null and show only the caption.
    if (icon) 生成纯特效(c, "buff特效", iconAt, icon, "跟随角色", time);
    显示字幕(caption + "%");
    c->*stat += change;

    co_await engine::Seconds{time};

    // Subtracts the same change and does not restore a saved value, so overlapping buffs can end
    // in any order: 0.12 and 0.05 make 0.17, and when the first ends 0.05 is left. A fighter who
    // is gone by then is skipped.
    if (Character* again = 角色.Get()) again->*stat -= change;
}

// ---- endless squad switch --------------------------------------------------------------------

void 秘卷通灵功能::小队秘卷切人(Character* 绑定角色) { 小队切人(绑定角色, 1, true); }

void 秘卷通灵功能::小队通灵切人(Character* 绑定角色) { 小队切人(绑定角色, 2, false); }

void 秘卷通灵功能::小队切人(Character* 绑定角色, int 槽位, bool 秘卷键) {
    if (!INKSTORM_WIRED(绑定角色, "a scroll or summon used with no fighter to use it")) return;
    Character& self = *绑定角色;
    // Each key serves one reserve slot, and the key's own cooldown on the current fighter decides
    // whether he may switch.
    const float tested = 秘卷键 ? self.秘卷冷却计时 : self.通灵冷却计时;
    if (tested > 0 || self.是否时停 || 已死亡(self)) return;
    // Noted before anything changes, because a switch made while being hit has other terms further
    // down: longer protection and a cooldown on the substitute. A grabbed fighter cannot switch at
    // all.
    const bool 受击 = self.受击状态 != "无";
    if (受击 && self.受击状态 == "抓取") return;

    战斗通用事件* director = 战斗通用事件::Instance.Get();
    if (!director) return;
    // Entry 0 is the member on the field; entries 1 and 2 are the reserves reached by the scroll
    // key and the summon key.
    auto& order = director->无尽小队登场顺序;
    Character* outgoing = 成员角色(*director, order[0]);
    Character* incoming = 成员角色(*director, order[static_cast<size_t>(槽位)]);
    // All refusals come before the first change, so a switch that cannot be completed leaves the
    // order and both fighters as they were.
    if (!outgoing || !incoming || outgoing == incoming) {
        engine::Log::Warning("秘卷通灵功能：无尽小队成员缺失，无法切人");
        return;
    }
    if (已死亡(*incoming)) return;

    // 1-3: the seal, the new order, the outgoing member leaves the field.
    生成纯特效(绑定角色, "通灵印", 前方(self, 2), "通灵印", "不跟随");
    // The two members trade places: with the order 0, 1, 2 the summon key gives 2, 1, 0, so the
    // same key later brings the old member back.
    std::swap(order[0], order[static_cast<size_t>(槽位)]);
    outgoing->是否主控 = false;
    outgoing->是否脱战 = true;
    播放音效("切人音效", 1);

    // 5-8: the incoming member, in front of the outgoing one and facing the same way.
    const engine::Vec3 outBase = 底座坐标(*outgoing);
    // Position and facing are read from the outgoing member, so the newcomer lands 5 ahead of him:
    // x = 10 facing left gives 5.
    const float outFacing = outgoing->攻击方向.x;
    if (engine::Transform* inBase = incoming->底座位置.Get())
        inBase->SetPosition({outBase.x + 5 * outFacing, outBase.y, 0});
    incoming->是否脱战 = false;
    // Any facing other than exactly 1 counts as left, which leaves the newcomer with a clean 1 or
    // -1 and a sprite turned to match.
    const bool right = outFacing == 1;
    incoming->攻击方向 = {right ? 1.0f : -1.0f, 0};
    if (engine::Transform* sprite = incoming->角色位置.Get()) sprite->localEulerAngles = {0, right ? 0.0f : 180.0f, 0};
    // A switch made while being hit protects the newcomer for 1.8 seconds instead of 0.8, as he
    // arrives next to whoever is attacking.
    incoming->定时无敌(受击 ? 1.8f : 0.8f);
    incoming->角色透明(0.5f);

    // 9-11: camera, global state, HUD.
    镜头绑定(*world(), *incoming);
    if (全局管理脚本* global = 全局管理脚本::Instance.Get()) global->己方角色实例 = incoming;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        hud->UI绑定(incoming, "己方");
        hud->子技能关闭(incoming, "己方", 3);
    }

    // 12-14: timers, health, armour, points.
    if (秘卷键)
        incoming->通灵冷却计时 = outgoing->通灵冷却计时;
    else
        incoming->秘卷冷却计时 = outgoing->秘卷冷却计时;
    // The key just used gets 30 seconds, while the other key's remaining time was carried over
    // above, so switching does not shorten that wait.
    incoming->技能冷却(秘卷键 ? "切人1" : "切人2", 30);
    if (受击) incoming->技能冷却("替身", 15);
    // The squad fights on one pool of health and one of special points, so both move to the
    // newcomer whatever he had before.
    incoming->当前血量 = outgoing->当前血量;
    incoming->霸体等级 = 3;
    incoming->当前奥义点数 = outgoing->当前奥义点数;

    // 15-18: entrance, the member's own hook, controls, reserve portraits.
    incoming->攻击转阶段("出场", "秘卷通灵", 0);
    incoming->切换上场();
    incoming->是否主控 = true;
    // Comes last, so that the portraits are drawn from the new order and the values already
    // carried over.
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->无尽小队秘卷通灵更新();
}
