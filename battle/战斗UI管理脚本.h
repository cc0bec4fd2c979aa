#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

class 全局管理脚本;

// The buttons and panels of the battle scene outside the HUD: the pause button and pause panel,
// the practice tools (reset, computer on or off, unlimited fire, heal, place the opponent), the
// device-layout switch and the four buttons of the result panel (rematch, exit, revive,
// continue). It leaves the battle by loading other scenes, pauses by setting the time scale to
// 0, prepares the next ranked battle on a rematch and sells the endless revive for coins. The
// director shows and fills its panels.
//
// The first live one keeps Instance; a later one destroys its own object; a handle left from an
// earlier scene reads as empty.
class 战斗UI管理脚本 : public engine::Component {
    ENGINE_COMPONENT(战斗UI管理脚本)
public:
    static engine::Ref<战斗UI管理脚本> Instance;

    // The stakes of the next ranked battle.
    struct 排位奖惩 {
        int 获胜积分奖励 = 0;
        int 失败积分惩罚 = 0;
    };

    engine::Ref<engine::UIText> 玩法模式文本;
    std::string 暂停贴图 = "继续";  // the pause button's picture while paused
    std::string 运行贴图 = "暂停";  // ... and while running
    engine::Ref<engine::UIImage> 暂停按钮img;
    engine::Ref<engine::UIImage> 结算头像1;
    engine::Ref<engine::UIImage> 结算头像2;
    engine::Ref<engine::UIImage> 结算头像3;
    float 无限火力计时 = 0;

    engine::Ref<engine::UIButton> 暂停按钮;
    engine::Ref<engine::UIButton> 复位按钮;
    engine::Ref<engine::UIButton> 人机按钮;
    engine::Ref<engine::UIButton> 无限火力按钮;
    engine::Ref<engine::UIButton> 回复按钮;
    engine::Ref<engine::UIButton> 设置位置按钮;
    engine::Ref<engine::UIButton> 选人按钮;
    engine::Ref<engine::UIButton> 继续按钮;
    engine::Ref<engine::UIButton> 退出按钮;
    engine::Ref<engine::UIButton> 切换设备按钮;
    std::vector<engine::Ref<engine::UIButton>> 战斗结束按钮;  // 0 再战, 1 退出, 2 玩法复活, 3 玩法继续

    bool 是否暂停 = false;
    bool 是否人机启用 = false;
    bool 无限火力启用 = false;

    engine::Ref<engine::GameObject> 辅助功能面板;
    engine::Ref<engine::GameObject> 暂停面板;
    engine::Ref<engine::GameObject> 战斗结束面板;
    engine::Ref<engine::GameObject> 过场展示;  // the start and result show; the director plays it
    engine::Ref<engine::GameObject> 奖励结算面板;
    engine::Ref<engine::UIText> 奖励结算文本;
    engine::Ref<engine::UIText> 奖励说明文本;

    // Builds the panels with placeholder art on `画布` (a canvas object) and returns their script:
    // the mode label, the pause button, the pause panel (continue, select, exit, device switch),
    // the practice tools (hidden), the result panel with its four buttons and the reward panel
    // (both hidden) and three hidden portraits. 过场展示 is left for the scene to assign.
    static 战斗UI管理脚本* 创建战斗面板(engine::GameObject* 画布);

    // The ranked stakes for ladder points rp and win streak ws.
    static 排位奖惩 计算排位奖惩(int rp, int ws);
    // Sets 获胜积分奖励 and 失败积分惩罚 of `g` to the stakes of the stored ranked record (its
    // points and win streak), as the ladder panel does before a ranked battle.
    static void 按排位记录设置奖惩(全局管理脚本& g);

    // Button operations.
    void 暂停游戏();
    void 继续();
    void 重启场景();
    void 地图切换();
    void 选人();
    void 退出();
    void 强制退出();
    void 玩法继续();
    void 玩法复活();
    void 再战();
    void 状态回复();
    void 无限火力();
    void 设置敌方位置();
    void 人机启用();
    void 切换设备();

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void 设置时间尺度(float scale);
    void 载入场景(const std::string& name);
    // 退出 and 强制退出 share this after their own step.
    void 清空对战阵容并回主界面();
    void 连接按钮();
    // While a panel is up (pause, the war chest, the result), the HUD steps back: the touch
    // controls and every group of the HUD that lies under the panel hide, and come back when it
    // closes. The pause button's caption and the result portraits' names follow their pictures.
    void 面板让位();
    void 跟随文字();
    // Hangs the war's wave box and the endless floor box below the mode label, which grows with
    // the pause button on a small screen; upright they stand in the field band's top-left corner.
    void 模式框让位();
    // Sideways, the result show (the opening and result banners) keeps its bottom edge above the
    // fighters' heads as laid out and takes no more room than the top middle leaves: its top
    // below the mode label's line, the pause button and the clock (its word shrinks with it; the
    // six-path wheel steers clear of the word's box, the picture's). Upright it is as laid out
    // (the visible area fits it to the field's band).
    void 横幅让位();
    struct 横幅原样 {
        bool kept = false;
        float y = 0, font = 0;
        engine::Vec2 size;
    };
    横幅原样 横幅_;
    // The war chest's cards fit the width the screen shows.
    void 宝箱适应();
    // Lays the HUD out where what it reads has changed since the last frame (see 布局印记).
    void 布局();

    // What the layout reads that others change: the screen, which panels and result buttons are
    // shown, the pictures the captions follow and the mode label's text. A change lays out that
    // frame and the next (what the HUD's other scripts lay out for it later in the frame is read
    // then). While a panel is up, a switch (engine::Switches) or an object made or given up
    // also sends the HUD's groups through the covering check again.
    struct 布局印记 {
        engine::Vec2 屏幕;
        uint32_t 显示 = 0;
        const void* 导演 = nullptr;
        std::string 贴图[4];
        std::string 模式文字;
    };
    布局印记 印记_;
    bool 已布局_ = false;
    bool 再排_ = false;
    uint64_t 开关_ = 0;
    engine::ObjectStamp 对象_;
    std::vector<engine::Ref<engine::GameObject>> 让位对象_;
    static void 设置按钮文字颜色(engine::UIButton* button, float r, float g, float b);
};
