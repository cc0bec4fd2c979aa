#pragma once
// The box rows of Arvost and its effect objects, written in the order their tables read: label,
// point category, follow kind, damage, strength, the airborne / standing / lying reactions,
// knock-back strength and direction, shake, hit sound, spark and callback, then the geometry
// (offset, width, depth, air top, duration), knock-back speed and drag, the pull, the target's
// hit-stop and the reaction to a held target with its break tag. Every box knocks back
// horizontally and flashes nothing.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace arvost {

using 效 = 攻击框行::状态效果;
using 参 = 攻击框行::类型参数;
using 吸 = 攻击框行::吸附参数;

constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m = "空中受击1") { return {"浮空", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }
constexpr 效 无效{"暂无", 0, "受击动作"};
constexpr 吸 不吸{"暂无", 0, 0, 0};

constexpr 攻击框行 框(const char* 说明, const char* 豆, 框跟随值 跟随, int 伤害, int 强度, 效 空, 效 站, 效 躺, int 退强,
                     int 退向, 攻击框行::抖动参数 抖, int 音, 参 火, const char* 回调, float dx, float 宽, float 深, float 高, float 持续,
                     float 退速, float 退阻, 吸 吸附 = 不吸, float 卡 = 0, 效 抓 = 无效, const char* 破抓 = "") {
    攻击框行 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 空;
    r.站立 = 站;
    r.躺地 = 躺;
    r.击退 = {"水平击退", 退强, 退速, 退阻};
    r.击退方向 = 退向;
    r.卡肉 = 卡;
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.被抓 = 抓;
    r.破抓标志 = 破抓;
    r.吸附 = 吸附;
    r.命中回调 = 回调;
    return r;
}

// A grab on the ground with the grab tag "Arvost抓取", knock-back "暂无" (2, 1, 10, 20), shake
// "单次" 1, hit sound 2, spark "打击" 1 and no hit callback.
constexpr 抓取框行 抓框(const char* 说明, 框跟随值 跟随, int 伤害, const char* 效果, const char* 动作, const char* 破抓,
                        const char* 回调, float dx, float 宽, float 深, float 高, float 持续, float 抓高, float 抓时,
                        float 偏移) {
    抓取框行 r{};
    r.说明 = 说明;
    r.给豆类型 = 说明;
    r.伤害 = 伤害;
    r.强度 = 2;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = {false, 0, 高};
    r.对地 = true;
    r.抓取标志 = "Arvost抓取";
    r.对抓取效果 = 效果;
    r.抓取高度 = 抓高;
    r.受击动作 = 动作;
    r.抓取时间 = 抓时;
    r.破抓标志 = 破抓;
    r.偏移 = 偏移;
    r.抖动 = {"单次", 1};
    r.音效 = 2;
    r.火花 = {"打击", 1};
    r.抓取回调 = 回调;
    r.持续 = 持续;
    r.击退 = {"暂无", 2, 10, 20};
    r.击退方向 = 1;
    return r;
}

}  // namespace arvost
