// The row forms of the box spawners: a frame-table row becomes the long form of the director's
// spawn service, placed along the spawner's facing.
#include <string>
#include <vector>

#include "fighter/战斗服务.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/攻击特效脚本.h"

namespace {

std::vector<float> 高度带(const 攻击框行::高度带& 带, const Character* 角色) {
    if (带.随角色浮空) {
        const float h = 角色 ? 角色->浮空高度 : 0;
        return {h + 带.低, h + 带.高};
    }
    return {带.低, 带.高};
}

std::string 豆(const char* 给豆类型, const char* 说明) { return *给豆类型 ? 给豆类型 : 说明; }

// One place for the long argument lists: 绑定特效 null means a fighter's own box.
engine::GameObject* 生成(const 攻击框行& r, engine::Vec3 原点, float f, Character* 角色, 攻击特效脚本* 特效) {
    战斗接口* director = 战斗接口::当前();
    if (!director || !角色) return nullptr;
    const engine::Vec2 at{原点.x + r.dx * f, 原点.y};
    const std::vector<float> band = 高度带(r.高度, 角色);
    const std::string bean = 豆(r.给豆类型, r.说明);
    if (!特效)
        return director->生成攻击框(at, r.跟随, {r.宽, r.深}, r.说明, 角色, band, r.持续, r.伤害, r.强度, bean,
                                    r.浮空.效果, r.浮空.参数, r.浮空.动作, r.站立.效果, r.站立.参数, r.站立.动作,
                                    r.躺地.效果, r.躺地.参数, r.躺地.动作, r.被抓.效果, r.被抓.参数, r.被抓.动作,
                                    r.破抓标志, r.击退.效果, r.击退.强度, r.击退方向, r.击退.速度, r.击退.阻力,
                                    r.吸附.效果, r.吸附.位置 * f, r.吸附.时间, r.吸附.速度, r.卡肉, r.自身卡肉,
                                    r.抖动.类型, r.抖动.参数, r.音效, r.火花.类型, r.火花.参数, r.命中滤镜,
                                    r.命中回调);
    director->生成攻击框(at, r.跟随, {r.宽, r.深}, r.说明, 角色, 特效, band, r.持续, r.伤害, r.强度, bean,
                         r.浮空.效果, r.浮空.参数, r.浮空.动作, r.站立.效果, r.站立.参数, r.站立.动作, r.躺地.效果,
                         r.躺地.参数, r.躺地.动作, r.被抓.效果, r.被抓.参数, r.被抓.动作, r.破抓标志, r.击退.效果,
                         r.击退.强度, r.击退方向, r.击退.速度, r.击退.阻力, r.吸附.效果, r.吸附.位置 * f, r.吸附.时间,
                         r.吸附.速度, r.卡肉, r.自身卡肉, r.抖动.类型, r.抖动.参数, r.音效, r.火花.类型, r.火花.参数,
                         r.命中滤镜, r.命中回调);
    return nullptr;
}

void 生成(const 抓取框行& r, engine::Vec3 原点, float f, Character* 角色, 攻击特效脚本* 特效) {
    战斗接口* director = 战斗接口::当前();
    if (!director || !角色) return;  // a grab is held by its owner
    const engine::Vec2 at{原点.x + r.dx * f, 原点.y};
    const std::vector<float> band = 高度带(r.高度, 角色);
    const std::string bean = 豆(r.给豆类型, r.说明);
    if (!特效) {
        director->生成抓取框(at, r.跟随, {r.宽, r.深}, r.说明, 角色, band, r.持续, r.伤害, r.强度, bean, r.对地,
                             r.抓取标志, r.对抓取效果, r.抓取高度, r.受击动作, r.抓取时间, r.破抓标志, r.偏移 * f,
                             r.击退.效果, r.击退.强度, r.击退方向, r.击退.速度, r.击退.阻力, r.卡肉, r.自身卡肉,
                             r.抖动.类型, r.抖动.参数, r.音效, r.火花.类型, r.火花.参数, r.命中滤镜, r.命中回调,
                             r.抓取回调);
        return;
    }
    director->生成抓取框(at, r.跟随, {r.宽, r.深}, r.说明, 角色, 特效, band, r.持续, r.伤害, r.强度, bean, r.对地,
                         r.抓取标志, r.对抓取效果, r.抓取高度, r.受击动作, r.抓取时间, r.破抓标志, r.偏移 * f,
                         r.击退.效果, r.击退.强度, r.击退方向, r.击退.速度, r.击退.阻力, r.卡肉, r.自身卡肉, r.抖动.类型,
                         r.抖动.参数, r.音效, r.火花.类型, r.火花.参数, r.命中滤镜, r.命中回调, r.抓取回调);
}

engine::Vec3 基座(const Character* 角色) {
    return 角色 && 角色->底座位置 ? 角色->底座位置->position() : engine::Vec3{};
}

}  // namespace

void 攻击特效脚本::生成攻击框(const 攻击框行& 行) {
    Character* owner = 绑定角色.Get();
    if (行.原点为角色 && (!owner || !owner->底座位置)) return;
    const engine::Vec3 origin = 行.原点为角色 ? 基座(owner) : 底座变换()->position();
    生成(行, origin, static_cast<float>(攻击方向), owner, this);
}

void 攻击特效脚本::生成抓取框(const 抓取框行& 行) {
    生成(行, 底座变换()->position(), static_cast<float>(攻击方向), 绑定角色.Get(), this);
}

engine::GameObject* Character::生成攻击框(const 攻击框行& 行) {
    if (!底座位置) return nullptr;
    return 生成(行, 基座(this), 攻击方向.x, this, nullptr);
}

void Character::生成抓取框(const 抓取框行& 行) {
    if (!底座位置) return;
    生成(行, 基座(this), 攻击方向.x, this, nullptr);
}
