#pragma once
// What a box takes from the row it is made from, beyond copying fields: the height band placed on
// its owner, the point-gain kind, and texts that last as long as the box that keeps its row.
#include <string>
#include <vector>

#include "fighter/Attack.h"
#include "fighter/攻击框行.h"

class Character;
struct 抓取框行;

namespace 框行记录 {

// A row's height band {低, 高}: from the floor, or around the owner's float height when the row
// says so (0 without an owner).
std::vector<float> 高度范围(const 攻击框行::高度带& 带, const Character* 角色);

// The point-gain kind: 给豆类型, or 说明 when that is "".
std::string 给豆类别(const char* 给豆类型, const char* 说明);

// The same text at an address that lives to the end of the program: a box keeps its row, and a
// spawner may have built that row's texts from strings of its own that go away after the spawn.
// One address per distinct text; nullptr stays nullptr.
const char* 常驻文本(const char* 文本);

// The row with every text made lasting (常驻文本).
攻击框行 常驻(const 攻击框行& 行);
抓取框行 常驻(const 抓取框行& 行);

// The fields both damaging boxes take alike from their rows (攻击框行 or 抓取框行).
template <class 行>
void 记录共同字段(Attack& box, const 行& r, const Character* 绑定角色) {
    box.说明 = r.说明;
    box.对空范围 = 高度范围(r.高度, 绑定角色);
    box.持续时间 = r.持续;
    box.攻击伤害 = r.伤害;
    box.攻击强度 = r.强度;
    box.给豆类型 = 给豆类别(r.给豆类型, r.说明);
    box.破抓标志 = r.破抓标志;
    box.击退效果 = r.击退.效果;
    box.击退强度 = r.击退.强度;
    box.击退速度 = r.击退.速度;
    box.击退阻力 = r.击退.阻力;
    box.卡肉时间 = r.卡肉;
    box.自身卡肉时间 = r.自身卡肉;
    box.抖动类型 = r.抖动.类型.文本();
    box.抖动参数 = r.抖动.参数;
    box.命中音效索引 = r.音效;
    box.命中特效类型 = r.火花.类型;
    box.命中特效参数 = r.火花.参数;
    box.命中滤镜 = r.命中滤镜;
    box.命中回调 = r.命中回调;
}

}  // namespace 框行记录
