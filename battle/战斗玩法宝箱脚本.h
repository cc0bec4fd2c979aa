#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine
class Character;

// The chest panel of the war mode. The war waves show it, stop the fight and open it with
// 初始化("小宝箱"): three options are rolled from six boosts; taking one applies it to the own
// fighter (and to the second player's in the two-player war) for the rest of the battle, resumes
// the fight and hides the panel. A refresh rerolls the options for 3 coins.
class 战斗玩法宝箱脚本 : public engine::Component {
    ENGINE_COMPONENT(战斗玩法宝箱脚本)
public:
    std::vector<engine::Ref<engine::UIButton>> 按钮列表;     // options 0, 1, 2 and refresh
    std::vector<engine::Ref<engine::UIText>> 名称文本列表;  // option names 0-2; 3 the chest title
    std::vector<engine::Ref<engine::UIText>> 描述文本列表;  // option descriptions 0-2; 3 the refresh message
    std::string 宝箱类型;
    std::vector<int> 当前宝箱效果序号 = {0, 0, 0};
    bool 是否初始化 = false;
    engine::Ref<engine::UIText> 金币数量文本;

    void 初始化(const std::string& 类型);
    void 宝箱选择(int v);
    void 刷新宝箱();
    void 生成宝箱(int 宝箱数量, int 奖励数量);
    void 生成选项(int 当前选项, int 选项效果);

    // The boost of a "小宝箱" effect number (1-6) applied to one fighter; other numbers do nothing.
    static void 应用效果(Character* 角色, int 效果);
    static const char* 效果名称(int 效果);
    static const char* 效果描述(int 效果);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void 更新金币文本();
};
