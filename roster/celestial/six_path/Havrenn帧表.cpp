// The frame dispatch of the six bodies: the three clips any team body plays (the skill-two entry,
// the summoned entry and the hell-king strike), then the table of the body's own path.
#include "battle/战斗通用事件.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/celestial/six_path/Havrenn帧工具.h"
#include "roster/阶段内消失.h"

using 道 = Havrenn::E_所属六道;

namespace {

using namespace 六道帧;

// Frame 3 takes hold of targets under the tag "六道普攻抓取", and k出场打 names the same tag as its 破抓标志
// one frame later. Change both strings together, or the strike no longer matches the grab it is
// paired with.
constexpr 抓取框行 k出场抓 = {.片段 = "六道出场", .帧 = 3, .说明 = "普攻", .伤害 = 200, .强度 = 2, .宽 = 8, .深 = 2.5f,
                                    .高度 = {false, 0, 10}, .抓取标志 = "六道普攻抓取", .抓取高度 = 0.1f,
                                    .受击动作 = "空中受击1", .抓取时间 = 1, .破抓标志 = "六道普攻抓取", .偏移 = 0.3f,
                                    .音效 = 4, .持续 = 0.2f, .击退 = {"暂无", 0, 0, 0}};
// The throw depends on the target's state: force 11 in the air, 12 standing and 15 for a target
// that is held, so one caught by k出场抓 flies hardest.
constexpr 攻击框行 k出场打 = {.片段 = "六道出场", .帧 = 4, .说明 = "普攻", .伤害 = 100, .强度 = 1, .宽 = 5, .深 = 2,
                             .持续 = 0.15f, .高度 = {false, 0, 5}, .浮空 = 飞(11), .站立 = 飞(12), .击退 = {"水平击退", 1, 15, 8},
                             .卡肉 = 0.2f, .抖动 = {"两次", 2}, .音效 = 5, .被抓 = 飞(15), .破抓标志 = "六道普攻抓取",
                             .命中滤镜 = "闪白"};

void 出场音效(Havrenn& h) {
    switch (h.所属六道) {
        case 道::天道: h.播放音效(23, 22); break;
        case 道::人间道: h.播放音效(26, 27); break;
        case 道::修罗道: h.播放音效(14, 15); break;
        case 道::饿鬼道:
            h.播放音效(13);
            h.播放音效(9);
            break;
        case 道::地狱道: h.播放音效(4, 5); break;
        case 道::畜生道: h.播放音效(19, 20); break;
        default: break;
    }
}

// Each row is a clip, a frame and the action for that frame. The king's frame 2 heals 0.5% of 总血量
// with the fraction dropped, so 10000 gives 50.
const 帧事件行<Havrenn> k共用帧表[] = {
    {"六道出场", 1, [](Havrenn& h) { h.角色翻转(); h.四面瞬移(0, 12, 2); h.定时无敌(0.3f); h.滞空(6); }},
    {"六道出场", 2, [](Havrenn& h) { h.起跳(8, -25, 10); 出场音效(h); }},
    {"六道出场", 3,
     [](Havrenn& h) {
         // Frame 2 sent the body off with 起跳, so it is landed before the crater and the grab box
         // are made.
         h.落地();
         h.纯特效(h.管理器特效(0), "切人砸地坑", 0, 0, 1, "不跟随");
         h.生成抓取框(k出场抓);
         抖动("上下", 2);
     }},
    {"六道出场", 4, [](Havrenn& h) { h.生成攻击框(k出场打); h.后摇可接(1); }},
    {"六道出场", 11, [](Havrenn& h) { h.追踪范围内敌方(5, 1); }},
    {"六道子技能", 1,
     [](Havrenn& h) {
         h.角色翻转();
         h.四面瞬移(0, 12, 2);
         h.纯特效(h.管理器特效(0), "畜生道子技能", 0, 0, 1, "不跟随");
         h.纯特效(engine::Resources::Load("通灵印"), "通灵印", 0, 0, 1.2f, "不跟随");
     }},
    {"阎王子技能", 1, [](Havrenn& h) { h.落地(); h.急停(); h.特效对象(h.管理器特效(1), "地狱道攻击", 0); }},
    {"阎王子技能", 2, [](Havrenn& h) { h.血量回复(static_cast<int>(h.总血量 * 0.005f)); }},
    {"阎王子技能", 11, [](Havrenn& h) { 阶段内定时消失(h, 1.7f); }},
};

}  // namespace

void Havrenn::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    // A copy, so an action that changes 当前动画名 cannot alter the name while the table is being run.
    const std::string clip = 当前动画名;
    if (clip == "六道出场" || clip == "六道子技能" || clip == "阎王子技能")
        执行帧事件<Havrenn>("Havrenn共用帧表", k共用帧表, *this, clip, 触发帧);
    // The path's own table is called after the shared one even for the three shared clips, so a
    // row for such a clip and frame in both would act twice.
    switch (所属六道) {
        case E_所属六道::天道: 天道帧(触发帧); break;
        case E_所属六道::人间道: 人间道帧(触发帧); break;
        case E_所属六道::修罗道: 修罗道帧(触发帧); break;
        case E_所属六道::饿鬼道: 饿鬼道帧(触发帧); break;
        case E_所属六道::地狱道: 地狱道帧(触发帧); break;
        case E_所属六道::畜生道: 畜生道帧(触发帧); break;
        default: break;
    }
}
