/*
 * Copies a row and repoints its texts at one program-wide set of strings, so the copy no longer
 * depends on whoever built the row. Both row overloads feed their fields through the same lookup.
 * The height band and the point-gain kind are computed apart, with no shared state.
 */
#include "fighter/框行记录.h"

#include <functional>
#include <set>
#include <string_view>

#include "fighter/Character.h"
#include "fighter/抓取框行.h"

namespace 框行记录 {

std::vector<float> 高度范围(const 攻击框行::高度带& 带, const Character* 角色) {
    if (带.随角色浮空) {
        const float h = 角色 ? 角色->浮空高度 : 0;
        // A band of {0, 2} on an owner floating at 1.5 gives {1.5, 3.5}.
        return {h + 带.低, h + 带.高};
    }
    return {带.低, 带.高};
}

std::string 给豆类别(const char* 给豆类型, const char* 说明) { return *给豆类型 ? 给豆类型 : 说明; }

const char* 常驻文本(const char* 文本) {
    if (!文本) return nullptr;
    // A node-based set: an element's address never changes once it is in.
    static std::set<std::string, std::less<>> texts;
    const std::string_view text(文本);
    auto it = texts.find(text);
    if (it == texts.end()) it = texts.emplace(text).first;
    return it->c_str();
}

namespace {

void 常驻(攻击框行::状态效果& e) {
    e.效果 = 常驻文本(e.效果);
    e.动作 = 常驻文本(e.动作);
}

}  // namespace

攻击框行 常驻(const 攻击框行& 行) {
    攻击框行 r = 行;
    // A text field new to the row must be listed here as well, or its copy keeps the caller's
    // pointer.
    for (const char** text : {&r.片段, &r.说明, &r.给豆类型, &r.击退.效果, &r.火花.类型,
                              &r.破抓标志, &r.吸附.效果, &r.命中滤镜, &r.命中回调})
        *text = 常驻文本(*text);
    for (攻击框行::状态效果* e : {&r.浮空, &r.站立, &r.躺地, &r.被抓}) 常驻(*e);
    return r;
}

抓取框行 常驻(const 抓取框行& 行) {
    抓取框行 r = 行;
    for (const char** text : {&r.片段, &r.说明, &r.给豆类型, &r.抓取标志, &r.对抓取效果, &r.受击动作,
                              &r.破抓标志, &r.火花.类型, &r.命中滤镜, &r.命中回调, &r.抓取回调,
                              &r.击退.效果})
        *text = 常驻文本(*text);
    return r;
}

}  // namespace 框行记录
