/*
 * Runs the chest panel as a small state machine around 是否初始化. 初始化 sets the type and rolls options
 * into 当前宝箱效果序号, whose entries are effect numbers; the button handlers hooked up in Start then
 * lead to 宝箱选择 or 刷新宝箱, and both do nothing while the flag is down or the war is decided. Coins,
 * fighters and play mode are read from 全局管理脚本, and the fight is resumed through 战斗通用事件. Missing
 * labels, buttons or singletons are skipped.
 */
#include "battle/战斗玩法宝箱脚本.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "battle/战斗通用事件.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "fighter/Character.h"
#include "state/MyTools.h"
#include "state/全局管理脚本.h"
#include "state/存档读档脚本.h"

ENGINE_REGISTER_COMPONENT(战斗玩法宝箱脚本);

namespace {

constexpr const char* k小宝箱 = "小宝箱";

struct 宝箱效果 {
    const char* 名称 = nullptr;
    const char* 描述 = nullptr;
};

// "小宝箱" effects 1 to 6.
const 宝箱效果 k小宝箱效果[6] = {
    {"增力丸", "攻击力增加10%"},      {"干粮丸", "生命值增加20%"},           {"飞毛腿", "移速增加2"},
    {"精准", "暴击增加15%"},          {"愤怒", "暴击伤害增加30 %"},          {"替身精进", "替身冷却减少2S"},
};

engine::UIText* 文本(const std::vector<engine::Ref<engine::UIText>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void 设置文本(engine::UIText* label, const std::string& text) {
    if (label) label->text = text;
}

// Once the war is decided the result panel is up and the chest does nothing: a choice would
// resume the fight behind the panel, a refresh would take coins for nothing.
bool 战斗已结束() {
    const 战斗通用事件* director = 战斗通用事件::Instance.Get();
    return director && !director->战斗结果.empty();
}

}  // namespace

void 战斗玩法宝箱脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("宝箱类型", 宝箱类型);
}

void 战斗玩法宝箱脚本::Start() {
    Component::Start();
    // The handlers hold a checked handle instead of this, so a click that arrives after the
    // component is gone does nothing. The list index decides the role: 0 to 2 pick that option, 3
    // refreshes.
    engine::Ref<战斗玩法宝箱脚本> self = this;
    for (int i = 0; i < 4 && i < static_cast<int>(按钮列表.size()); ++i) {
        engine::UIButton* button = 按钮列表[static_cast<size_t>(i)].Get();
        if (!button) continue;
        if (i < 3)
            button->AddClickListener([self, i] {
                if (self) self->宝箱选择(i);
            });
        else
            button->AddClickListener([self] {
                if (self) self->刷新宝箱();
            });
    }
    更新金币文本();
}

void 战斗玩法宝箱脚本::更新金币文本() {
    if (const 全局管理脚本* global = 全局管理脚本::Instance.Get())
        设置文本(金币数量文本.Get(), std::to_string(global->金币数量));
}

void 战斗玩法宝箱脚本::初始化(const std::string& 类型) {
    // The type must be set before rolling, because 生成选项 refuses any type but "小宝箱". In modes other
    // than the two below nothing is rolled and 是否初始化 keeps its value.
    宝箱类型 = 类型;
    设置文本(文本(名称文本列表, 3), 类型);
    const 全局管理脚本* global = 全局管理脚本::Instance.Get();
    if (global && (global->玩法模式 == 玩法::群雄大战 || global->玩法模式 == 玩法::无尽试炼)) 生成宝箱(3, 6);
}

void 战斗玩法宝箱脚本::生成宝箱(int 宝箱数量, int 奖励数量) {
    // Options are rolled independently, so two of them may offer the same effect.
    for (int i = 0; i < 宝箱数量; ++i) 生成选项(i, MyTools::生成随机数(1, 奖励数量));
    是否初始化 = true;
}

void 战斗玩法宝箱脚本::生成选项(int 当前选项, int 选项效果) {
    if (宝箱类型 != k小宝箱 || 当前选项 < 0) return;
    // The list grows to fit the index and fills the gap with 0, which no effect uses: option 4 on
    // a list of 3 gives 5 entries, with entry 3 left at 0.
    if (当前选项 >= static_cast<int>(当前宝箱效果序号.size()))
        当前宝箱效果序号.resize(static_cast<size_t>(当前选项) + 1, 0);
    当前宝箱效果序号[static_cast<size_t>(当前选项)] = 选项效果;
    设置文本(文本(名称文本列表, 当前选项), 效果名称(选项效果));
    设置文本(文本(描述文本列表, 当前选项), 效果描述(选项效果));
}

const char* 战斗玩法宝箱脚本::效果名称(int 效果) { return 效果 >= 1 && 效果 <= 6 ? k小宝箱效果[效果 - 1].名称 : ""; }

const char* 战斗玩法宝箱脚本::效果描述(int 效果) { return 效果 >= 1 && 效果 <= 6 ? k小宝箱效果[效果 - 1].描述 : ""; }

void 战斗玩法宝箱脚本::应用效果(Character* 角色, int 效果) {
    if (!角色) return;
    switch (效果) {
        case 1: 角色->伤害加成 += 0.1f; break;
        case 2:
            角色->总血量 += static_cast<int>(static_cast<float>(角色->总血量) * 0.2f);
            角色->当前血量 += static_cast<int>(static_cast<float>(角色->总血量) * 0.2f);
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
            break;
        case 3: 角色->移动速度 += 2; break;
        case 4: 角色->暴击率 += 15; break;
        case 5: 角色->暴击倍率 += 0.3f; break;
        // The cooldown stays within 3 to 15: 10 becomes 8, while 4 stops at 3.
        case 6: 角色->替身冷却 = std::clamp(角色->替身冷却 - 2, 3.0f, 15.0f); break;
        default: break;
    }
}

void 战斗玩法宝箱脚本::宝箱选择(int v) {
    if (!是否初始化 || 战斗已结束()) return;
    if (v < 0 || v >= static_cast<int>(当前宝箱效果序号.size())) return;
    const int 效果 = 当前宝箱效果序号[static_cast<size_t>(v)];
    if (宝箱类型 == k小宝箱) {
        if (const 全局管理脚本* global = 全局管理脚本::Instance.Get()) {
            应用效果(global->己方角色实例.Get(), 效果);
            if (global->群战是否双人挑战) 应用效果(global->敌方角色实例.Get(), 效果);
        }
        engine::Log::Info("选择：" + std::to_string(效果));
    }
    // Dropping the flag first makes a second choice or refresh a no-op until the next roll. A type
    // other than "小宝箱" still resumes the fight and closes the panel, just without a boost.
    是否初始化 = false;
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) director->是否战斗状态 = true;
    gameObject()->SetActive(false);
}

void 战斗玩法宝箱脚本::刷新宝箱() {
    if (!是否初始化 || 战斗已结束()) return;
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    // A refresh costs 3, so 3 coins are enough and leave 0, while 2 are refused with the options
    // untouched.
    if (!global || global->金币数量 <= 2) {
        设置文本(文本(描述文本列表, 3), "金币不足！");
        return;
    }
    是否初始化 = false;
    生成宝箱(3, 6);
    global->金币数量 -= 3;
    更新金币文本();
    // Saved right after the coins are taken, so the spent coins are part of the save.
    存档读档脚本::保存存档("基本");
    设置文本(文本(描述文本列表, 3), "刷新成功！");
    是否初始化 = true;
}
