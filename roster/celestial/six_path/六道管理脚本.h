#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Havrenn;
class 六道子技能UI脚本;

// The path manager of a six-path team: which body stands on the stage (the main path) and which
// one lends its passive or sub-skill from off stage (the secondary path), the switch rules, the
// upper-path passives, the sub-skill wheel and the lower paths' sub-skills. Created by the team's
// first body on its first frame; lives until the team dies.
class 六道管理脚本 : public engine::Component {
    ENGINE_COMPONENT(六道管理脚本)
public:
    std::vector<engine::Ref<engine::GameObject>> Havrenn实例;          // six entries, by index
    std::vector<engine::Ref<const engine::GameObject>> Havrenn预制体;  // six single-path templates
    int 当前主道序号 = 0;
    int 当前副道序号 = 5;
    std::vector<std::string> 二技能图标;  // 0-5 the paths, 6 animal, 7 hungry ghost, 8 hell king
    std::string 奥义图标;
    std::vector<engine::Ref<const engine::GameObject>> 技能预制体;  // 0 pure effects, 1 hell king, 2 links
    engine::Ref<engine::GameObject> 子技能UI;
    engine::Ref<const engine::GameObject> 子技能UI预制体;
    bool 是否启用子技能 = false;
    std::vector<std::string> 音频列表;
    std::string 上三道被动 = "暂无";

    std::vector<std::string> Havrenn预制体名称;  // authored; resolved at creation
    std::vector<std::string> 技能预制体名称;     // authored; resolved at creation
    std::string 子技能UI预制体名称;              // authored; resolved at creation

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    int 六道切人普攻();
    int 六道切人二技能();
    int 六道切人奥义();
    void 上三道被动判断();
    void 播放音频(int i);
    void 播放音频(int i, int j);
    void 子技能冷却重置();
    void 六道切人子技能(int 序号);
    void 六道子技能();

    // The body of entry i, or nullptr (index checked, object alive).
    Havrenn* 身体(int i) const;
    Havrenn* 主道() const { return 身体(当前主道序号); }
    六道子技能UI脚本* 轮盘() const;
    const engine::GameObject* 特效(int 序号) const;

private:
    void 刷新畜生道图标();
    void 关闭轮盘();

    // The body script found under each instance (身体 is asked many times a frame).
    mutable std::vector<engine::Ref<Havrenn>> 身体缓存_;
    mutable engine::Ref<六道子技能UI脚本> 轮盘缓存_;
};
