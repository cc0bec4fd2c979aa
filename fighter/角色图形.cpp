#include "fighter/角色图形.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numeric>

#include "engine/Animator.h"
#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/基础阶段.h"
#include "fighter/特效绘制.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/预制体池.h"

ENGINE_REGISTER_COMPONENT(角色图形);

using engine::Color;
using engine::SketchPart;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

bool 含(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool 开头(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// `name` itself or `name` followed by a form suffix ("待机（炎刀）").
bool 是基本片段(const std::string& s, const char* name) {
    if (!开头(s, name)) return false;
    const std::string rest = s.substr(std::char_traits<char>::length(name));
    return rest.empty() || 开头(rest, "（");
}

// ---- key poses ----------------------------------------------------------------------------------

姿势 P(float 躯干, float 头, std::array<float, 2> 上臂, std::array<float, 2> 前臂, std::array<float, 2> 大腿,
       std::array<float, 2> 小腿, Vec2 重心 = {}, float 转身 = 0, float 烟雾 = 0) {
    姿势 p;
    p.躯干 = 躯干;
    p.头 = 头;
    for (int i = 0; i < 2; ++i) {
        p.上臂[i] = 上臂[i];
        p.前臂[i] = 前臂[i];
        p.大腿[i] = 大腿[i];
        p.小腿[i] = 小腿[i];
    }
    p.重心 = 重心;
    p.转身 = 转身;
    p.烟雾 = 烟雾;
    return p;
}

姿势 带烟(姿势 p, float 烟雾) {
    p.烟雾 = 烟雾;
    return p;
}

// The guard stance every action starts from and settles back to.
const 姿势 k站立 = P(0.08f, -0.05f, {0.5f, 0.3f}, {1.6f, 1.7f}, {0.25f, -0.2f}, {-0.3f, -0.15f}, {0, -0.03f});
const 姿势 k吸气 = P(0.02f, -0.08f, {0.58f, 0.38f}, {1.5f, 1.6f}, {0.25f, -0.2f}, {-0.22f, -0.1f}, {0, -0.015f});
const 姿势 k迈步A = P(0.22f, -0.1f, {-0.6f, 0.7f}, {1.2f, 1.3f}, {0.65f, -0.5f}, {-0.25f, -0.9f}, {0, -0.04f});
const 姿势 k过步A = P(0.22f, -0.1f, {0.05f, 0.05f}, {1.3f, 1.3f}, {0.05f, 0.15f}, {-0.3f, -1.3f}, {0, -0.01f});
const 姿势 k迈步B = P(0.22f, -0.1f, {0.7f, -0.6f}, {1.3f, 1.2f}, {-0.5f, 0.65f}, {-0.9f, -0.25f}, {0, -0.04f});
const 姿势 k过步B = P(0.22f, -0.1f, {0.05f, 0.05f}, {1.3f, 1.3f}, {0.15f, 0.05f}, {-1.3f, -0.3f}, {0, -0.01f});
const 姿势 k冲刺A = P(0.65f, -0.45f, {-1.4f, -1.1f}, {0.2f, 0.3f}, {1.0f, -0.6f}, {-0.6f, -0.9f}, {0.03f, -0.1f});
const 姿势 k冲刺B = P(0.65f, -0.45f, {-1.1f, -1.4f}, {0.3f, 0.2f}, {-0.6f, 1.0f}, {-0.9f, -0.6f}, {0.03f, -0.1f});
const 姿势 k跳起 = P(0.1f, 0, {2.4f, 2.0f}, {0.3f, 0.3f}, {1.3f, 0.5f}, {-1.7f, -1.0f});
const 姿势 k跳落 = P(0.05f, 0.05f, {1.5f, -1.0f}, {0.3f, 0.3f}, {0.45f, -0.1f}, {-0.5f, -0.2f});
const 姿势 k收势 = P(0.12f, 0, {0.35f, 0.2f}, {1.2f, 1.3f}, {0.3f, -0.25f}, {-0.35f, -0.2f}, {0, -0.05f});
const 姿势 k结印 = P(0.05f, 0.12f, {0.6f, 0.75f}, {2.2f, 2.0f}, {0.15f, -0.15f}, {-0.1f, -0.1f}, {0, -0.02f});
const 姿势 k蹲 = P(0.5f, -0.2f, {0.3f, 0.2f}, {0.6f, 0.6f}, {1.4f, 1.0f}, {-2.3f, -2.0f}, {0, -0.2f});
const 姿势 k胜利 = P(-0.05f, -0.2f, {2.9f, 0.3f}, {0.2f, 1.7f}, {0.12f, -0.12f}, {0, 0});
const 姿势 k后仰 = P(-0.45f, -0.5f, {-0.6f, -0.9f}, {0.6f, 0.5f}, {0.3f, -0.4f}, {-0.5f, -0.1f}, {-0.05f, -0.04f});
const 姿势 k护身 = P(0.3f, 0.2f, {0.4f, 0.3f}, {1.8f, 1.8f}, {0.3f, -0.3f}, {-0.5f, -0.3f}, {-0.02f, -0.07f});
const 姿势 k腾空 = P(-0.3f, -0.4f, {1.8f, 2.4f}, {0.4f, 0.4f}, {0.7f, 0.3f}, {-0.8f, -0.5f}, {0, 0}, 0.5f);
const 姿势 k翻滚 = P(0.2f, 0.1f, {2.0f, 2.6f}, {0.6f, 0.6f}, {1.3f, 0.9f}, {-1.3f, -1.0f}, {0, 0}, 1.3f);
const 姿势 k仰落 = P(0, -0.2f, {2.2f, 2.8f}, {0.3f, 0.3f}, {0.6f, 0.2f}, {-0.4f, -0.3f}, {0, 0}, 1.6f);
const 姿势 k着地 = P(0.1f, 0.3f, {0.9f, 1.4f}, {0.5f, 0.5f}, {0.6f, 0.4f}, {-0.6f, -0.4f}, {0, -0.36f}, 1.57f);
const 姿势 k躺 = P(0, 0.15f, {0.25f, -0.15f}, {0.4f, 0.3f}, {0.15f, -0.1f}, {-0.3f, -0.1f}, {0, -0.41f}, 1.57f);
// Held: lifted by the collar, head thrown back, arms clawing up and legs kicking in turn.
const 姿势 k被抓A = P(-0.25f, -0.45f, {2.5f, 2.0f}, {0.5f, 0.9f}, {0.65f, 0.2f}, {-1.1f, -0.7f}, {0, 0.05f}, 0.25f);
const 姿势 k被抓B = P(-0.2f, -0.35f, {2.0f, 2.6f}, {0.9f, 0.4f}, {0.2f, 0.7f}, {-0.6f, -1.2f}, {0, 0.05f}, 0.2f);
const 姿势 k跪 = P(0.4f, -0.1f, {0.6f, 0.2f}, {0.4f, 0.4f}, {1.4f, 0.2f}, {-1.5f, -2.3f}, {0, -0.2f});
const 姿势 k跪倒 = P(0.9f, 0.4f, {0.1f, 0}, {0.2f, 0.2f}, {1.3f, 1.2f}, {-2.0f, -2.0f}, {0, -0.22f});
const 姿势 k倒地 = P(0, -0.2f, {2.8f, 2.6f}, {0.1f, 0.1f}, {0, 0.1f}, {-0.1f, -0.2f}, {0, -0.41f}, -1.57f);

// Wind-up and strike of each way of striking.
struct 出招姿势 {
    姿势 蓄力;
    姿势 出击;
};
const 出招姿势 k出招[] = {
    // 直拳: the near fist drawn back, then thrown straight.
    {P(-0.1f, 0, {-0.6f, 0.7f}, {1.9f, 1.7f}, {0.3f, -0.3f}, {-0.4f, -0.1f}, {-0.03f, -0.05f}),
     P(0.3f, -0.2f, {1.55f, 0.1f}, {0.05f, 1.9f}, {0.6f, -0.45f}, {-0.3f, 0}, {0.06f, -0.07f})},
    // 横扫: the arm raised behind the head, then swept down and across.
    {P(-0.2f, -0.1f, {2.6f, 2.2f}, {0.6f, 0.8f}, {0.3f, -0.3f}, {-0.3f, -0.2f}, {-0.03f, -0.03f}),
     P(0.45f, -0.3f, {0.9f, 0.4f}, {0.1f, 0.6f}, {0.7f, -0.5f}, {-0.5f, -0.1f}, {0.05f, -0.1f})},
    // 踢: the near knee chambered, then the leg snapped out.
    {P(-0.05f, 0, {0.8f, 0.2f}, {1.5f, 1.6f}, {1.2f, -0.1f}, {-1.8f, -0.1f}, {0, 0}),
     P(-0.35f, 0.1f, {0.9f, -0.6f}, {1.2f, 0.6f}, {1.75f, -0.1f}, {-0.05f, -0.05f}, {0.03f, 0})},
    // 上勾: crouched low, then the fist driven upward.
    {P(0.35f, -0.2f, {-0.2f, 0.5f}, {1.2f, 1.6f}, {0.5f, -0.5f}, {-0.9f, -0.4f}, {0, -0.12f}),
     P(-0.15f, -0.3f, {2.8f, 0.4f}, {0.2f, 1.6f}, {0.2f, -0.3f}, {-0.1f, -0.3f}, {0.02f, 0.02f})},
    // 双手: both hands raised high, then thrust forward together.
    {P(-0.25f, -0.2f, {3.0f, 2.9f}, {0.2f, 0.3f}, {0.3f, -0.3f}, {-0.2f, -0.2f}),
     P(0.35f, -0.25f, {1.5f, 1.4f}, {0, 0.05f}, {0.7f, -0.6f}, {-0.4f, 0}, {0.06f, -0.1f})},
};

struct 关键帧 {
    float 时间;
    姿势 姿;
};

struct 轨道 {
    std::vector<关键帧> 帧;
    bool 循环 = false;
};

// The tracks of the kinds that do not depend on the clip's strikes (an attack builds its own).
const 轨道& 类别轨道(动作类别 类别) {
    static const std::array<轨道, k动作类别数> 表 = [] {
        std::array<轨道, k动作类别数> t;
        auto set = [&](动作类别 k, 轨道 track) { t[static_cast<int>(k)] = std::move(track); };
        set(动作类别::待机, {{{0, k站立}, {0.5f, k吸气}, {1, k站立}}, true});
        set(动作类别::行走, {{{0, k迈步A}, {0.25f, k过步A}, {0.5f, k迈步B}, {0.75f, k过步B}, {1, k迈步A}}, true});
        set(动作类别::冲刺, {{{0, k冲刺A}, {0.5f, k冲刺B}, {1, k冲刺A}}, true});
        set(动作类别::跳起, {{{0, k跳起}}});
        set(动作类别::跳落, {{{0, k跳落}}});
        set(动作类别::攻击, {{{0, k站立}}});
        set(动作类别::结印, {{{0, k站立}, {0.2f, k结印}, {0.85f, k结印}, {1, k站立}}});
        set(动作类别::出场, {{{0, k蹲}, {0.4f, k结印}, {0.8f, k结印}, {1, k站立}}});
        set(动作类别::胜利, {{{0, k站立}, {0.3f, k胜利}}});
        set(动作类别::僵直, {{{0, k站立}, {0.15f, k后仰}, {0.6f, k后仰}, {1, k护身}}});
        set(动作类别::浮空, {{{0, k腾空}, {0.5f, k翻滚}, {1, k仰落}}});
        set(动作类别::躺地, {{{0, k着地}, {0.3f, k躺}}});
        set(动作类别::抓取, {{{0, k被抓A}, {0.5f, k被抓B}, {1, k被抓A}}, true});
        set(动作类别::起身, {{{0, k躺}, {0.45f, k跪}, {1, k站立}}});
        set(动作类别::替身, {{{0, 带烟(k蹲, 1)}, {0.5f, 带烟(k蹲, 0.5f)}, {1, k站立}}});
        set(动作类别::死亡, {{{0, k后仰}, {0.35f, k跪倒}, {0.7f, k倒地}}});
        return t;
    }();
    return 表[static_cast<int>(类别)];
}

// Smoothed between two keys so joints ease in and out.
float 缓动(float t) { return t * t * (3 - 2 * t); }

姿势 播放轨道(const std::vector<关键帧>& 帧, float t) {
    if (帧.empty()) return k站立;
    if (t <= 帧.front().时间) return 帧.front().姿;
    for (size_t i = 1; i < 帧.size(); ++i) {
        if (t <= 帧[i].时间) {
            const float span = 帧[i].时间 - 帧[i - 1].时间;
            const float u = span > 1e-6f ? (t - 帧[i - 1].时间) / span : 1;
            return 插值(帧[i - 1].姿, 帧[i].姿, 缓动(u));
        }
    }
    return 帧.back().姿;
}

// An attack: ready, wind-up before the first strike, a strike held a moment on every strike time
// (wound up partly again between two strikes that lie apart), then the recovery by the clip's end.
// A strike on the clip's first frame has no wind-up.
std::vector<关键帧> 攻击轨道(const std::vector<float>& 时刻, 出招式 式) {
    // Strike times in order inside the clip; strikes closer than a frame or so are one.
    std::vector<float> s;
    for (float t : 时刻.empty() ? std::vector<float>{0.33f} : 时刻) {
        t = std::clamp(t, 0.0f, 1.0f);
        if (s.empty() || t - s.back() >= 0.02f) s.push_back(std::max(t, s.empty() ? 0.0f : s.back()));
    }
    const 出招姿势& m = k出招[static_cast<int>(式)];
    constexpr float k蓄力时长 = 0.2f, k保持 = 0.12f, k最短蓄力 = 0.05f;
    std::vector<关键帧> 帧;
    if (s.front() > k蓄力时长 + 0.02f) 帧.push_back({0, k站立});
    if (s.front() >= k最短蓄力) 帧.push_back({std::max(0.0f, s.front() - k蓄力时长), m.蓄力});
    for (size_t i = 0; i < s.size(); ++i) {
        const bool more = i + 1 < s.size();
        const float at = s[i], next = more ? s[i + 1] : 1.0f;
        const float hold = more ? std::min(k保持, (next - at) * 0.4f) : std::min(k保持, 1 - at);
        帧.push_back({at, m.出击});
        帧.push_back({at + hold, m.出击});
        if (more && next - (at + hold) > 0.04f) 帧.push_back({(at + hold + next) / 2, 插值(m.出击, m.蓄力, 0.6f)});
    }
    if (帧.back().时间 < 1) 帧.push_back({1, k收势});
    return 帧;
}

// ---- colours ------------------------------------------------------------------------------------

Color Hsv(float h, float s, float v, float a = 1) {
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    return {r + m, g + m, b + m, a};
}

uint32_t 文字散列(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Lab {
    float L, a, b;
};

Lab 转Lab(Color c) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    auto f = [](float t) { return t > 216.0f / 24389 ? std::cbrt(t) : (24389.0f / 27 * t + 16) / 116; };
    const float fx = f(x), fy = f(y), fz = f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float 距离(const Lab& p, const Lab& q) {
    const float dl = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// The candidates of the palette: torso colours round the wheel at three saturations and three
// brightnesses; leg colours darker and duller.
struct 候选色 {
    Color 色;
    Lab 值;
};
// Every hue of `hues` round the wheel at each saturation and brightness given.
std::vector<候选色> 色格(int hues, std::initializer_list<float> saturations, std::initializer_list<float> values) {
    std::vector<候选色> out;
    for (int h = 0; h < hues; ++h)
        for (float s : saturations)
            for (float v : values) {
                const Color c = Hsv(static_cast<float>(h) / static_cast<float>(hues), s, v);
                out.push_back({c, 转Lab(c)});
            }
    return out;
}
const std::vector<候选色>& 衣候选() {
    static const std::vector<候选色> list = 色格(36, {0.4f, 0.65f, 0.9f}, {0.5f, 0.72f, 0.95f});
    return list;
}
const std::vector<候选色>& 裤候选() {
    static const std::vector<候选色> list = 色格(12, {0.25f, 0.55f}, {0.22f, 0.38f, 0.55f});
    return list;
}

// Headband and sash: the first of a few plain colours in turn that stands off the torso (a
// colour from the wheel would repeat another fighter's torso).
Color 饰色(int 起, Color 衣) {
    static const Color k饰色[] = {{0.95f, 0.95f, 0.92f}, {0.12f, 0.12f, 0.14f}, {0.96f, 0.78f, 0.18f},
                                  {0.82f, 0.12f, 0.16f}, {0.2f, 0.38f, 0.86f}};
    constexpr int n = static_cast<int>(std::size(k饰色));
    起 = ((起 % n) + n) % n;
    for (int k = 0; k < n; ++k)
        if (色差(k饰色[(起 + k) % n], 衣) >= 35) return k饰色[(起 + k) % n];
    return k饰色[起];
}

// The palette's schemes by number, taken greedily as far apart as the candidates allow: twice the
// roster's size and more (later numbers start over).
constexpr size_t k调色板大小 = 160;
const std::vector<配色>& 调色板() {
    static const std::vector<配色> palette = [] {
        const std::vector<候选色>& tops = 衣候选();
        const std::vector<候选色>& legs = 裤候选();
        const size_t n = tops.size();
        std::vector<配色> out;
        std::vector<Lab> 衣值, 裤值;
        // Of each earlier scheme: the distance of every leg candidate to its legs, halved.
        std::vector<std::vector<float>> 裤距;
        std::vector<float> 衣距;
        std::vector<float> nearest(n, 1e9f);  // of each torso candidate to the picked ones
        std::vector<bool> taken(n, false);
        // The first: a bright orange.
        size_t pick = 3 * 9 + 2 * 3 + 2;
        static const Color k肤色[] = {{0.96f, 0.82f, 0.68f}, {0.86f, 0.66f, 0.5f}, {0.66f, 0.47f, 0.34f}};
        static const Color k发色[] = {{0.1f, 0.09f, 0.1f}, {0.36f, 0.22f, 0.12f}, {0.85f, 0.85f, 0.82f},
                                      {0.42f, 0.1f, 0.1f}};
        for (size_t k = 0; k < k调色板大小; ++k) {
            if (k > 0) {
                pick = n;
                for (size_t i = 0; i < n; ++i)
                    if (!taken[i] && (pick == n || nearest[i] > nearest[pick])) pick = i;
            }
            taken[pick] = true;
            const Lab top = tops[pick].值;
            for (size_t i = 0; i < n; ++i) nearest[i] = std::min(nearest[i], 距离(tops[i].值, top));
            // The legs: clear of the own torso, and the scheme as far from the earlier ones as it gets.
            size_t leg = 0;
            float best = -1;
            衣距.resize(衣值.size());
            for (size_t e = 0; e < 衣值.size(); ++e) 衣距[e] = 距离(top, 衣值[e]);
            for (size_t j = 0; j < legs.size(); ++j) {
                if (距离(legs[j].值, top) < 20) continue;
                float closest = 1e9f;
                for (size_t e = 0; e < 衣值.size(); ++e) {
                    const float dt = 衣距[e], dl = 裤距[e][j];
                    closest = std::min(closest, dt * dt + dl * dl);
                }
                if (closest > best) best = closest, leg = j;
            }
            衣值.push_back(top);
            裤值.push_back(legs[leg].值);
            std::vector<float>& 到此裤 = 裤距.emplace_back(legs.size());
            for (size_t j = 0; j < legs.size(); ++j) 到此裤[j] = 距离(legs[j].值, 裤值.back()) / 2;
            配色 c;
            c.衣 = tops[pick].色;
            c.裤 = legs[leg].色;
            const int 序 = static_cast<int>(k);
            c.饰 = 饰色(序, c.衣);
            c.肤 = k肤色[序 % 3];
            c.发 = k发色[序 % 4];
            out.push_back(c);
        }
        return out;
    }();
    return palette;
}

// ---- drawing ------------------------------------------------------------------------------------

// Body proportions, in figure heights.
constexpr float k大腿 = 0.245f, k小腿 = 0.235f, k躯干 = 0.29f, k颈 = 0.035f, k头 = 0.095f;
constexpr float k上臂 = 0.17f, k前臂 = 0.16f, k肩 = 0.9f;

Vec2 下向(float a) { return {std::sin(a), -std::cos(a)}; }
Vec2 上向(float a) { return {std::sin(a), std::cos(a)}; }
Vec2 旋转(Vec2 v, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// ---- kinds ----------------------------------------------------------------------------------------

const char* 类别名(动作类别 类别) {
    static const char* const names[k动作类别数] = {"待机", "行走", "冲刺", "跳起", "跳落", "攻击", "结印", "出场",
                                                 "胜利", "僵直", "浮空", "躺地", "抓取", "起身", "替身", "死亡"};
    return names[static_cast<int>(类别)];
}

动作类别 判断类别(const 图形状态& 状态) {
    const std::string& 片段 = 状态.片段;
    const 受击状态值 受击 = 状态.受击状态;
    if (受击 == "死亡" || 含(片段, "死亡")) return 动作类别::死亡;
    if (含(片段, "替身")) return 动作类别::替身;
    if (受击 == "抓取") return 动作类别::抓取;
    if (受击 == "躺地") return 含(片段, "起身") ? 动作类别::起身 : 动作类别::躺地;
    if (受击 == "浮空") return 动作类别::浮空;
    if (受击 == "僵直") return 动作类别::僵直;

    // Clips whose kind their name tells.
    struct 名类 {
        const char* 名;
        动作类别 类;
    };
    static const 名类 k名表[] = {
        {"起身", 动作类别::起身},     {"胜利", 动作类别::胜利},     {"出场", 动作类别::出场},
        {"抓取受击", 动作类别::抓取}, {"躺地", 动作类别::躺地},     {"空中受击", 动作类别::浮空},
        {"弹地", 动作类别::浮空},     {"地面受击", 动作类别::僵直}, {"受击动作", 动作类别::僵直},
    };
    for (const 名类& e : k名表)
        if (是基本片段(片段, e.名)) return e.类;
    if (开头(片段, "秘卷") || 开头(片段, "通灵")) return 动作类别::结印;
    if (片段 == "下落") return 动作类别::浮空;

    const bool 基本 = 是基本片段(片段, "待机") || 是基本片段(片段, "移动");
    if (状态.攻击状态 != 基础阶段::无 && !基本) return 动作类别::攻击;
    if (状态.跳跃) return 状态.下落速度 > 0 ? 动作类别::跳起 : 动作类别::跳落;
    if (状态.冲刺) return 动作类别::冲刺;
    if (是基本片段(片段, "移动")) return 动作类别::行走;
    return 动作类别::待机;
}

出招式 判断出招式(const std::string& 片段) {
    if (含(片段, "奥义")) return 出招式::双手;
    static constexpr 出招式 k轮换[] = {出招式::直拳, 出招式::横扫, 出招式::踢, 出招式::上勾};
    const size_t at = 片段.find("段");
    if (at != std::string::npos && at > 0 && 片段[at - 1] >= '1' && 片段[at - 1] <= '9') {
        const int stage = 片段[at - 1] - '1';
        const int offset = 含(片段, "技能") ? 1 : 0;
        return k轮换[(stage + offset) % 4];
    }
    return k轮换[文字散列(片段) % 4];
}

std::vector<float> 出招时刻(const engine::AnimationClip& 片段) {
    std::vector<float> out;
    const float length = 片段.length > 0 ? 片段.length : 1;
    for (const engine::ClipEvent& e : 片段.events)
        if (e.function == "A动画事件") out.push_back(std::clamp(e.time / length, 0.0f, 1.0f));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// ---- poses ----------------------------------------------------------------------------------------

姿势 插值(const 姿势& a, const 姿势& b, float t) {
    using engine::Lerp;
    姿势 p;
    p.躯干 = Lerp(a.躯干, b.躯干, t);
    p.头 = Lerp(a.头, b.头, t);
    for (int i = 0; i < 2; ++i) {
        p.上臂[i] = Lerp(a.上臂[i], b.上臂[i], t);
        p.前臂[i] = Lerp(a.前臂[i], b.前臂[i], t);
        p.大腿[i] = Lerp(a.大腿[i], b.大腿[i], t);
        p.小腿[i] = Lerp(a.小腿[i], b.小腿[i], t);
    }
    p.重心 = {Lerp(a.重心.x, b.重心.x, t), Lerp(a.重心.y, b.重心.y, t)};
    p.转身 = Lerp(a.转身, b.转身, t);
    p.烟雾 = Lerp(a.烟雾, b.烟雾, t);
    return p;
}

float 姿势差(const 姿势& a, const 姿势& b) {
    float d = std::max({std::fabs(a.躯干 - b.躯干), std::fabs(a.头 - b.头), std::fabs(a.重心.x - b.重心.x),
                        std::fabs(a.重心.y - b.重心.y), std::fabs(a.转身 - b.转身), std::fabs(a.烟雾 - b.烟雾)});
    for (int i = 0; i < 2; ++i)
        d = std::max({d, std::fabs(a.上臂[i] - b.上臂[i]), std::fabs(a.前臂[i] - b.前臂[i]),
                      std::fabs(a.大腿[i] - b.大腿[i]), std::fabs(a.小腿[i] - b.小腿[i])});
    return d;
}

姿势 计算姿势(动作类别 类别, float 时间, const std::vector<float>& 时刻, 出招式 式) {
    if (!std::isfinite(时间)) 时间 = 0;
    if (类别 == 动作类别::攻击) return 播放轨道(攻击轨道(时刻, 式), std::clamp(时间, 0.0f, 1.0f));
    const 轨道& track = 类别轨道(类别);
    const float t = track.循环 ? 时间 - std::floor(时间) : std::clamp(时间, 0.0f, 1.0f);
    姿势 p = 播放轨道(track.帧, t);
    p.着地 = 类别 != 动作类别::跳起 && 类别 != 动作类别::跳落 && 类别 != 动作类别::浮空 && 类别 != 动作类别::抓取;
    return p;
}

// ---- colours --------------------------------------------------------------------------------------

float 色差(Color a, Color b) { return 距离(转Lab(a), 转Lab(b)); }

float 配色差(const 配色& a, const 配色& b) {
    const float top = 色差(a.衣, b.衣), legs = 色差(a.裤, b.裤) / 2, band = 色差(a.饰, b.饰) / 4;
    return std::sqrt(top * top + legs * legs + band * band);
}

配色 调色板配色(int 序) {
    const std::vector<配色>& palette = 调色板();
    return palette[static_cast<size_t>(std::max(序, 0)) % palette.size()];
}

配色 角色配色(const 角色信息SO&, int 位置) { return 调色板配色(位置); }

配色 替换配色(const 配色& 原) {
    const std::vector<候选色>& tops = 衣候选();
    const Lab top = 转Lab(原.衣), legs = 转Lab(原.裤);
    size_t pick = 0;
    float best = -1;
    for (size_t i = 0; i < tops.size(); ++i) {
        if (距离(tops[i].值, legs) < 30) continue;
        if (const float d = 距离(tops[i].值, top); d > best) best = d, pick = i;
    }
    配色 c = 原;
    c.衣 = tops[pick].色;
    // Another headband than the original's, standing off the new torso.
    static const Color k换饰[] = {{0.96f, 0.78f, 0.18f}, {0.95f, 0.95f, 0.92f}, {0.12f, 0.12f, 0.14f}};
    for (const Color& band : k换饰)
        if (色差(band, 原.饰) > 20 && 色差(band, c.衣) >= 35) {
            c.饰 = band;
            break;
        }
    return c;
}

个体差异 个体差异Of(uint32_t 种子) {
    // Two numbers in 0..1 from the seed, mixed so that neighbouring seeds differ.
    uint32_t h = 种子 * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    const float u = static_cast<float>(h & 0xffffu) / 65535.0f;
    const float v = static_cast<float>(h >> 16) / 65535.0f;
    const float w = static_cast<float>((h >> 8) & 0xffu) / 255.0f;
    return {0.75f + 0.5f * u, 0.94f + 0.12f * v, w};
}

配色 套用差异(const 配色& 色, const 个体差异& 差) {
    auto shade = [&](Color c) {
        return Color{std::clamp(c.r * 差.明暗, 0.0f, 1.0f), std::clamp(c.g * 差.明暗, 0.0f, 1.0f),
                     std::clamp(c.b * 差.明暗, 0.0f, 1.0f), c.a};
    };
    配色 c = 色;
    c.衣 = shade(c.衣);
    c.裤 = shade(c.裤);
    c.饰 = shade(c.饰);
    return c;
}

namespace {

float 相对亮度(Color c) {
    auto channel = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float 亮度比(float x, float y) { return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f); }

// The stage's two colours as luminances, worked out once for a figure's parts.
struct 场地亮度 {
    float 亮[2];
    explicit 场地亮度(const 场地色& 场地) : 亮{相对亮度(场地.背景), 相对亮度(场地.地面)} {}
};

描边 描边色Of(float 部位亮, const 场地亮度& 场地) {
    float near[2];
    int nears = 0;
    for (const float stage : 场地.亮)
        if (亮度比(部位亮, stage) < k图形对比下限) near[nears++] = stage;
    if (nears == 0) return {};
    // How far an ink stands off the part and each stage colour the part is close to.
    auto worst = [&](float ink) {
        float r = 亮度比(ink, 部位亮);
        for (int i = 0; i < nears; ++i) r = std::min(r, 亮度比(ink, near[i]));
        return r;
    };
    constexpr Color kDark{0, 0, 0, 1}, kLight{1, 1, 1, 1};
    static const float dark = 相对亮度(kDark), light = 相对亮度(kLight);
    const bool darkSingle = worst(dark) >= worst(light);
    if (worst(darkSingle ? dark : light) >= k图形对比下限) return {darkSingle ? kDark : kLight, Color::Clear()};
    const bool darkInside = 亮度比(dark, 部位亮) >= 亮度比(light, 部位亮);
    return {darkInside ? kDark : kLight, darkInside ? kLight : kDark};
}

}  // namespace

float 对比度(Color a, Color b) { return 亮度比(相对亮度(a), 相对亮度(b)); }

bool 找场地色(const engine::World& 世界, 场地色& out) {
    bool backdrop = false, floor = false;
    for (const engine::SpriteView* view : 世界.FindObjectsOfType<engine::SpriteView>()) {
        const engine::GameObject* o = view->gameObject();
        const bool isBackdrop = o->name == "背景", isFloor = o->name == "地面";
        if (!isBackdrop && !isFloor) continue;
        const engine::GameObject* stage = o->parent();
        if (!stage || !开头(ObjectPool::KeyOf(stage->name), "地图")) continue;
        if (isBackdrop && !backdrop) out.背景 = view->color, backdrop = true;
        if (isFloor && !floor) out.地面 = view->color, floor = true;
    }
    if (backdrop && !floor) out.地面 = out.背景;
    if (floor && !backdrop) out.背景 = out.地面;
    return backdrop || floor;
}

描边 描边色(Color 部位, const 场地色& 场地) { return 描边色Of(相对亮度(部位), 场地亮度(场地)); }

Color 阵营色(const std::string& 归属) {
    if (归属 == "己方") return {0.45f, 0.7f, 1.0f, 1};
    if (归属 == "敌方") return {1.0f, 0.45f, 0.4f, 1};
    return Color::White();
}

// ---- drawing --------------------------------------------------------------------------------------

饰物 角色饰物(const std::string& 角色名称, const std::string& 特殊形态) {
    if (角色名称 == "Dastrel") return 特殊形态 == "炎刀" ? 饰物::炎刀 : 饰物::雷刀;
    if (角色名称 == "魔像") return 饰物::石身;
    if (角色名称 == "大Melvrik") return 饰物::巨身;
    if (角色名称 == "Dunvrik大巨灵") return 饰物::巨灵;
    return 饰物::无;
}

图形部位 画出(const 姿势& 姿, const 配色& 色, float 身高, Vec2 脚底, 饰物 物, std::vector<SketchPart>& out) {
    const float H = 身高;
    图形部位 部位;
    部位.首 = out.size();
    const Vec2 hip0{0, k大腿 + k小腿};
    const Vec2 hip = hip0 + 姿.重心;
    // Figure space (feet at the origin, one figure height = 1) to the sprite's local units; a
    // figure on the floor is lifted or lowered so that its lowest part rests on it.
    Vec2 lift{0, 0};
    auto at = [&](Vec2 p) { return 脚底 + (hip + 旋转(p - hip, 姿.转身) + lift) * H; };
    const float alpha = 1 - 0.85f * engine::Clamp01(姿.烟雾);
    auto tone = [&](Color c, float shade = 1) { return Color{c.r * shade, c.g * shade, c.b * shade, c.a * alpha}; };
    auto bar = [&](Vec2 a, Vec2 b, float w, Color c) { out.push_back(SketchPart::Bar(at(a), at(b), w * H, c)); };
    // A war mob's heavy build: limbs and torso broader by 粗, the stone body without a headband.
    const bool 刀 = 物 == 饰物::雷刀 || 物 == 饰物::炎刀;
    const float 粗 = 物 == 饰物::石身 ? 1.7f : 物 == 饰物::巨身 ? 1.4f : 物 == 饰物::巨灵 ? 1.5f : 1.0f;
    auto disc = [&](Vec2 c, float r, Color col) {
        out.push_back(SketchPart::Disc(at(c), {r * H, r * H}, col));
    };

    const Vec2 neck = hip + 上向(姿.躯干) * k躯干;
    const Vec2 shoulder = hip + 上向(姿.躯干) * (k躯干 * k肩);
    const Vec2 head = neck + 上向(姿.躯干 + 姿.头) * (k颈 + k头);
    struct 肢 {
        Vec2 根, 节, 端;
        float 端角;
    };
    auto arm = [&](int i) {
        const float a = 姿.躯干 + 姿.上臂[i], f = a + 姿.前臂[i];
        const Vec2 elbow = shoulder + 下向(a) * k上臂;
        return 肢{shoulder, elbow, elbow + 下向(f) * k前臂, f};
    };
    auto leg = [&](int i) {
        const float t = 姿.大腿[i], s = t + 姿.小腿[i];
        const Vec2 knee = hip + 下向(t) * k大腿;
        return 肢{hip, knee, knee + 下向(s) * k小腿, s};
    };
    auto drawLeg = [&](int i, float shade) {
        const 肢 l = leg(i);
        bar(l.根, l.节, 0.075f * 粗, tone(色.裤, shade));
        bar(l.节, l.端, 0.065f * 粗, tone(色.裤, shade));
        // The foot points forward of the shin.
        bar(l.端, l.端 + 下向(l.端角 + kPi / 2) * 0.07f, 0.05f, tone(Color{0.15f, 0.14f, 0.16f}, shade));
    };
    auto drawArm = [&](int i, float shade) {
        const 肢 a = arm(i);
        bar(a.根, a.节, 0.07f * 粗, tone(色.衣, shade));
        bar(a.节, a.端, 0.06f * 粗, tone(色.衣, shade * 0.92f));
        disc(a.端, 0.038f * 粗, tone(色.肤, shade));
        // The stone body's boulder shoulder.
        if (物 == 饰物::石身) disc(a.根, 0.07f, tone(色.衣, shade * 0.85f));
    };

    if (姿.着地) {
        float lowest = 1e9f;
        auto low = [&](Vec2 p, float r) { lowest = std::min(lowest, (hip + 旋转(p - hip, 姿.转身)).y - r); };
        for (int i = 0; i < 2; ++i) {
            const 肢 l = leg(i);
            low(l.节, 0.035f);
            low(l.端, 0.03f);
        }
        low(hip, 0.08f);
        low(neck, 0.08f);
        low(head, k头);
        lift.y = -lowest;
    }

    constexpr float kFar = 0.68f;
    drawArm(1, kFar);
    drawLeg(1, kFar);
    // Torso, and the sash at the waist.
    部位.躯干 = out.size();
    bar(hip, neck, 0.16f * 粗, tone(色.衣));
    bar(hip + 上向(姿.躯干 + kPi / 2) * 0.075f, hip - 上向(姿.躯干 + kPi / 2) * 0.075f, 0.045f, tone(色.饰));
    drawLeg(0, 1);
    // Head: hair behind, face, the eye on the facing side, the headband with its tails.
    const float ha = 姿.躯干 + 姿.头;
    部位.头首 = out.size();
    disc(head + 上向(ha) * 0.012f - 上向(ha + kPi / 2) * 0.015f, k头 * 1.02f, tone(色.发));
    部位.脸 = out.size();
    disc(head + 上向(ha + kPi / 2) * 0.008f, k头 * 0.9f, tone(色.肤));
    disc(head + 上向(ha + kPi / 2) * 0.05f + 上向(ha) * 0.01f, 0.014f, tone(Color{0.08f, 0.08f, 0.1f}));
    if (物 == 饰物::巨灵) {
        // Two horns that curve up and out from the crown.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 root = head + 上向(ha) * 0.06f + 上向(ha + kPi / 2) * (0.045f * side);
            const Vec2 tip = root + 上向(ha - 0.45f * side) * 0.11f;
            bar(root, tip, 0.028f, tone(Color{0.93f, 0.88f, 0.72f}));
        }
    } else if (物 != 饰物::石身) {
        const Vec2 bandBack = head + 上向(ha) * 0.035f - 上向(ha + kPi / 2) * 0.085f;
        const Vec2 bandFront = head + 上向(ha) * 0.035f + 上向(ha + kPi / 2) * 0.085f;
        bar(bandBack, bandFront, 0.032f, tone(色.饰));
        bar(bandBack, bandBack + Vec2{-0.09f, -0.03f}, 0.022f, tone(色.饰, 0.85f));
        bar(bandBack, bandBack + Vec2{-0.07f, -0.07f}, 0.022f, tone(色.饰, 0.75f));
    }
    部位.头尾 = out.size();

    // The blade in the near hand, along the forearm, under the hand.
    if (刀) {
        const 肢 a = arm(0);
        const Vec2 dir = 下向(a.端角);
        const Vec2 across = 下向(a.端角 + kPi / 2);
        const Color blade = 物 == 饰物::雷刀 ? Color{0.78f, 0.9f, 1.0f} : Color{0.2f, 0.1f, 0.26f};
        const Color edge = 物 == 饰物::雷刀 ? Color{0.45f, 0.75f, 1.0f} : Color{0.62f, 0.28f, 0.9f};
        bar(a.端 - dir * 0.05f, a.端 + dir * 0.43f, 0.04f, tone(edge));
        bar(a.端, a.端 + dir * 0.42f, 0.022f, tone(blade));
        bar(a.端 - across * 0.035f, a.端 + across * 0.035f, 0.02f, tone(Color{0.3f, 0.26f, 0.2f}));
    }
    drawArm(0, 1);
    部位.尾 = out.size();

    // The substitution puff: a ring of smoke round the body that thins as the figure shows.
    if (姿.烟雾 > 0.01f) {
        const float s = engine::Clamp01(姿.烟雾);
        const Vec2 centre = hip + 上向(姿.躯干) * 0.15f;
        for (int k = 0; k < 7; ++k) {
            const float angle = static_cast<float>(k) * 2 * kPi / 7;
            const Vec2 p = centre + Vec2{std::cos(angle), std::sin(angle) * 1.2f} * (0.14f + 0.22f * (1 - s));
            const float r = 0.11f * (0.6f + 0.6f * s);
            out.push_back(SketchPart::Disc(at(p), {r * H, r * H}, Color{0.93f, 0.93f, 0.9f, 0.85f * s}));
        }
    }
    return 部位;
}

void 加描边(std::vector<SketchPart>& out, 图形部位& 部位, float 宽, const 场地色& 场地) {
    if (部位.尾 > out.size() || 部位.首 >= 部位.尾) return;
    // A copy of `part` grown by `by` in `ink`. In the part's frame (centre, the half axis along
    // it, the half axis across it) a capsule grows across only (its round ends grow with it), an
    // ellipse or a box both ways.
    auto grown = [](const SketchPart& part, float by, Color ink) {
        const Vec2 centre = (part.corners[0] + part.corners[2]) * 0.5f;
        Vec2 along = (part.corners[1] - part.corners[0]) * 0.5f;
        Vec2 across = (part.corners[3] - part.corners[0]) * 0.5f;
        auto grow = [&](Vec2 v) {
            const float l = v.Length();
            return l > 1e-6f ? v * ((l + by) / l) : v;
        };
        across = grow(across);
        if (part.shape != engine::ShapeKind::Capsule) along = grow(along);
        SketchPart rim = part;
        rim.color = Color{ink.r, ink.g, ink.b, part.color.a};
        rim.corners[0] = centre - along - across;
        rim.corners[1] = centre + along - across;
        rim.corners[2] = centre + along + across;
        rim.corners[3] = centre - along + across;
        return rim;
    };
    std::vector<SketchPart> rims, inner;
    // Parts side by side mostly share a colour: each colour's inks are worked out once.
    const 场地亮度 stage(场地);
    Color last{};
    描边 ink;
    for (size_t i = 部位.首; i < 部位.尾; ++i) {
        const Color c = out[i].color;
        if (i == 部位.首 || c.r != last.r || c.g != last.g || c.b != last.b) {
            ink = 描边色Of(相对亮度(c), stage);
            last = c;
        }
        if (ink.外.a > 0) rims.push_back(grown(out[i], 2 * 宽, ink.外));
        if (ink.内.a > 0) inner.push_back(grown(out[i], 宽, ink.内));
    }
    rims.insert(rims.end(), inner.begin(), inner.end());
    if (rims.empty()) return;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(部位.首), rims.begin(), rims.end());
    部位.首 += rims.size();
    部位.尾 += rims.size();
    部位.躯干 += rims.size();
    部位.脸 += rims.size();
    部位.头首 += rims.size();
    部位.头尾 += rims.size();
}

void 画己方标记(float 身高, Vec2 脚底, float 时间, std::vector<SketchPart>& out) {
    const float H = 身高;
    const float bob = 0.03f * H * std::sin(时间 * 2 * kPi * 1.2f);
    const Vec2 tip = 脚底 + Vec2{0, 1.1f * H + bob};
    const float w = 0.12f * H, h = 0.13f * H;
    const Color side = 阵营色("己方");
    auto chevron = [&](float grow, Color c) {
        out.push_back(SketchPart::Triangle(tip + Vec2{0, -grow}, tip + Vec2{-w - grow, h + grow * 0.6f},
                                           tip + Vec2{w + grow, h + grow * 0.6f}, c));
    };
    chevron(0.025f * H, Color{0.05f, 0.05f, 0.08f, 0.9f});
    chevron(0, Color{side.r, side.g, side.b, 1});
}

void 画头像(const 配色& 色, bool 向左, std::vector<SketchPart>& out, 饰物 物) {
    const float side = 向左 ? -1.0f : 1.0f;
    auto at = [&](Vec2 p) { return Vec2{p.x * side, p.y}; };
    auto bar = [&](Vec2 a, Vec2 b, float w, Color c) { out.push_back(SketchPart::Bar(at(a), at(b), w, c)); };
    auto disc = [&](Vec2 c, float r, Color col) { out.push_back(SketchPart::Disc(at(c), {r, r}, col)); };
    const Color dark{0.08f, 0.08f, 0.1f, 1};
    // A war mob's heavy build, as its figure on the field: shoulders and neck broader by 粗.
    const float 粗 = 物 == 饰物::石身 ? 1.45f : 物 == 饰物::巨身 ? 1.3f : 物 == 饰物::巨灵 ? 1.35f : 1.0f;
    const float 肩 = std::min(0.27f * 粗, 0.4f);  // the rounded ends stay in the box
    // Shoulders and chest, the collar in the sash colour, the neck.
    bar({-肩, -0.4f}, {肩, -0.4f}, 0.2f, 色.衣);
    bar({0.0f, -0.3f}, {0.0f, -0.19f}, 0.11f * 粗, 色.肤);
    out.push_back(SketchPart::Triangle(at({-0.09f, -0.31f}), at({0.09f, -0.31f}), at({0.0f, -0.46f}), 色.饰));
    // The golem's boulder shoulders.
    if (物 == 饰物::石身)
        for (const float x : {-0.32f, 0.32f}) disc({x, -0.33f}, 0.13f, Color{色.衣.r * 0.85f, 色.衣.g * 0.85f, 色.衣.b * 0.85f, 色.衣.a});
    // Hair behind, face, the eye on the facing side, then the headband and its tails, or the
    // great spirit's horns; the golem's stone head goes bare.
    disc({-0.03f, 0.04f}, 0.27f, 色.发);
    disc({0.02f, 0.01f}, 0.23f, 色.肤);
    disc({0.13f, 0.03f}, 0.032f, dark);
    if (物 == 饰物::巨灵) {
        for (const float x : {-0.1f, 0.12f}) bar({x, 0.2f}, {x + (x < 0 ? -0.1f : 0.1f), 0.44f}, 0.06f, Color{0.93f, 0.88f, 0.72f, 1});
    } else if (物 != 饰物::石身) {
        bar({-0.25f, 0.12f}, {0.25f, 0.12f}, 0.08f, 色.饰);
        bar({-0.25f, 0.12f}, {-0.43f, 0.05f}, 0.05f, 色.饰);
        bar({-0.25f, 0.12f}, {-0.39f, -0.05f}, 0.05f, 色.饰);
    }
}

bool 是奥义(const std::string& 片段) { return 含(片段, "奥义"); }

std::string 招式名(const std::string& 片段) {
    const size_t form = 片段.find("（");
    return form == std::string::npos ? 片段 : 片段.substr(0, form);
}

void 画奥义光(const 配色& 色, float 时间, float 身高, Vec2 脚底, std::vector<SketchPart>& out) {
    const float t = std::clamp(std::isfinite(时间) ? 时间 : 0.0f, 0.0f, 1.0f);
    const float H = 身高;
    const Vec2 centre = 脚底 + Vec2{0, 0.5f * H};
    const Color band = 色.饰;
    // The aura: two soft layers round the body, beating.
    const float beat = 0.5f + 0.5f * std::sin(t * 10 * kPi);
    out.push_back(SketchPart::Disc(centre, {0.55f * H, 0.62f * H}, Color{band.r, band.g, band.b, 0.22f + 0.1f * beat}));
    out.push_back(SketchPart::Disc(centre, {0.4f * H, 0.52f * H}, Color{1, 1, 1, 0.18f + 0.08f * beat}));
    // The flash: rays and a white core that burst over the first fifth and die away by 0.35.
    constexpr float k爆发 = 0.2f, k消散 = 0.35f;
    if (t >= k消散) return;
    const float grow = std::min(1.0f, t / k爆发);
    const float fade = t < k爆发 ? 1.0f : 1 - (t - k爆发) / (k消散 - k爆发);
    const float r = H * (0.5f + 0.9f * grow);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRays + 0.15f;
        const Vec2 d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
        const float reach = r * (i % 2 == 0 ? 1.0f : 0.7f);
        out.push_back(SketchPart::Triangle(centre + n * (0.06f * H), centre + d * reach, centre - n * (0.06f * H),
                                           Color{1, 0.97f, 0.8f, 0.85f * fade}));
    }
    out.push_back(SketchPart::Disc(centre, Vec2{0.45f, 0.45f} * (H * (0.6f + 0.6f * grow)), Color{1, 1, 1, 0.75f * fade}));
}

// ---- the component --------------------------------------------------------------------------------

void 角色图形::准备() {
    已准备_ = true;
    贴图_ = GetComponent<engine::SpriteView>();
    角色_ = gameObject()->GetComponentInParent<Character>();
    Character* c = 角色_.Get();
    准备归属_ = c ? c->角色归属 : std::string();

    // The colours: the row of the fighter table whose template this fighter was made from.
    配色行_ = -1;
    std::string 模板;
    engine::GameObject* root = c ? c->底座对象() : nullptr;
    if (root) 模板 = ObjectPool::KeyOf(root->name);
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const 预制体池* pools = 预制体池::Instance.Get();
    if (pools && c && !模板.empty()) {
        const auto& rows = pools->忍者池.角色信息;
        auto madeFrom = [&](int row) {
            return row >= 0 && row < static_cast<int>(rows.size()) && rows[row].图标绑定对象名称 == 模板;
        };
        // Rows that share a template (the placeholder fighter's) are told apart by the lineup
        // entry of the fighter's side that is on stage; otherwise the first row made from it.
        if (g) {
            const int side = c->角色归属 == "己方" ? 0 : c->角色归属 == "敌方" ? 1 : -1;
            const std::vector<int>& lineup = side == 0 ? g->己方阵容 : g->敌方阵容;
            const int slot = side >= 0 && side < static_cast<int>(g->双方当前登场位.size()) ? g->双方当前登场位[side] : -1;
            if (side >= 0 && slot >= 0 && slot < static_cast<int>(lineup.size()) && madeFrom(lineup[slot]))
                配色行_ = lineup[slot];
        }
        for (int i = 0; i < static_cast<int>(rows.size()) && 配色行_ < 0; ++i)
            if (madeFrom(i)) 配色行_ = i;
    }
    配色_ = 配色行_ >= 0 ? 角色配色(pools->忍者池, 配色行_) : 调色板配色(static_cast<int>(文字散列(模板) % 97));

    // A mirror match: the opposing side's copy of a fighter the own side fields (in its lineup or
    // on the field) wears the alternate scheme, and so do its clones.
    替换_ = false;
    if (c && c->角色归属 == "敌方" && !模板.empty()) {
        if (g && 配色行_ >= 0)
            替换_ = std::find(g->己方阵容.begin(), g->己方阵容.end(), 配色行_) != g->己方阵容.end();
        if (!替换_ && world())
            for (const Character* other : world()->FindObjectsOfType<Character>()) {
                const engine::GameObject* otherRoot = other->底座对象();
                if (other != c && other->角色归属 == "己方" && otherRoot && ObjectPool::KeyOf(otherRoot->name) == 模板) {
                    替换_ = true;
                    break;
                }
            }
    }
    if (替换_) 配色_ = 替换配色(配色_);

    // A war mob differs a little from the others of its kind, by the object it was spawned as.
    差异_ = {};
    if (g && g->玩法模式 == 玩法::群雄大战 && c && c->角色归属 == "敌方" && root) {
        const engine::ObjectId id = root->Id();
        差异_ = 个体差异Of(static_cast<uint32_t>(id.index) * 7919u + id.generation);
        配色_ = 套用差异(配色_, 差异_);
    }
}

namespace {

// The sprite at the place of `view` in the template `root` was made from (nullptr when the
// template has no object there, or `view` is not below `root`).
const engine::SpriteView* 模板贴图(const engine::SpriteView& view, const engine::GameObject& root) {
    std::string path;
    const engine::GameObject* o = view.gameObject();
    for (; o && o != &root; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    const std::string 模板 = ObjectPool::KeyOf(root.name);
    if (!o || path.empty() || !engine::Resources::Has(模板)) return nullptr;
    const engine::GameObject* templ = engine::Resources::Load(模板);
    const engine::Transform* at = templ ? templ->transform()->Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<engine::SpriteView>() : nullptr;
}

}  // namespace

void 角色图形::分离底色() {
    // The body sprite's colour in its template is the placeholder art's: where the sprite still
    // wears it, the figure's parts are multiplied by white instead, so they show the scheme. A
    // colour a move set since (a grey copy, a fade) is the move's and stays.
    底色已分离_ = true;
    engine::SpriteView* view = 贴图_.Get();
    Character* c = 角色_.Get();
    engine::GameObject* root = c ? c->底座对象() : nullptr;
    if (!view || !root) return;
    if (const engine::SpriteView* original = 模板贴图(*view, *root)) {
        const Color base = original->color;
        if (view->color.r == base.r && view->color.g == base.g && view->color.b == base.b)
            view->color = Color{1, 1, 1, view->color.a};
    }
    // The template's other sprites in the fighter's own tree (a platform it stands on, a shield)
    // are drawn as what they are; those of an effect or another fighter within it are theirs.
    附件_.clear();
    for (engine::SpriteView* other : root->GetComponentsInChildren<engine::SpriteView>(true)) {
        if (other == view || other == c->底座贴图.Get() || !模板贴图(*other, *root)) continue;
        bool own = true;
        for (const engine::GameObject* o = other->gameObject(); o && o != root && own; o = o->parent()) {
            const Character* holder = o->GetComponent<Character>();
            own = !o->GetComponent<特效绘制>() && !(holder && holder != c);
        }
        if (own) 附件_.emplace_back(other);
    }
}

bool 角色图形::在人群中(const Character& c) {
    // The player's fighter: the own side's fighter on stage, and in a war of two players the
    // second player's, which fights on the own side too.
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const bool player = g && (g->己方角色实例.Get() == &c || (g->敌方角色实例.Get() == &c && c.角色归属 == "己方"));
    if (!player || !world()) return false;
    if (角色已找_.Renew()) {
        场上角色_.clear();
        for (Character* other : world()->FindObjectsOfType<Character>(true)) 场上角色_.emplace_back(other);
    }
    int others = 0;
    for (const engine::Ref<Character>& ref : 场上角色_) {
        const Character* other = ref.Get();
        if (other && other != &c && other->isActiveAndEnabled() && other->受击状态 != "死亡" && ++others >= 3) return true;
    }
    return false;
}

const 配色& 角色图形::显示配色() {
    Character* c = 角色_.Get();
    if (!已准备_ || (c && c->角色归属 != 准备归属_)) 准备();
    return 配色_;
}

void 角色图形::底座名牌(Character& c) {
    // The base ring prints the fighter's name in the debug view only; otherwise it keeps its shape
    // as a drawing of one part, which carries no label.
    engine::SpriteView* ring = c.底座贴图.Get();
    if (!ring || ring == 贴图_.Get()) return;
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    const bool debugView = engine::Physics2D::showHitBoxes || (g && g->是否显示判定框);
    ring->sketch.clear();
    if (debugView) {
        if (ring->label.empty()) ring->label = c.角色名称;
    } else {
        ring->sketch.push_back(SketchPart::Disc({0, 0}, ring->size * 0.5f, Color::White(), 0, ring->shapeKind()));
    }
    阵营标记(c, *ring);
}

void 角色图形::阵营标记(Character& c, engine::SpriteView& ring) {
    // A band round the base ring in the side's colour, on a view of its own (the ring's colour is
    // a shadow's, and the fighters' moves set it), shown while the ring shows.
    const bool sided = c.角色归属 == "己方" || c.角色归属 == "敌方";
    engine::SpriteView* mark = 阵营标记_.Get();
    if (!mark) {
        if (!sided) return;
        engine::GameObject* child = ring.gameObject()->CreateChild("阵营标记");
        mark = child->AddComponent<engine::SpriteView>();
        阵营标记_ = mark;
    }
    mark->sortingOrder = ring.sortingOrder;
    mark->sketch.clear();
    const bool shown = sided && ring.isActiveAndEnabled() && ring.color.a > 0.01f && c.受击状态 != "死亡";
    mark->SetEnabled(shown);
    if (!shown) return;
    const Color tint = 阵营色(c.角色归属);
    mark->color = Color::White();
    const Vec2 half = ring.size * 0.5f;
    const float width = std::max(0.06f, std::min(half.x, half.y) * 0.3f);
    const Vec2 edge = half - Vec2{width / 2, width / 2};
    constexpr int kSegments = 20;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * kPi * (static_cast<float>(i) - 0.1f) / kSegments;
        const float a1 = 2 * kPi * (static_cast<float>(i) + 1.1f) / kSegments;
        mark->sketch.push_back(SketchPart::Bar({edge.x * std::cos(a0), edge.y * std::sin(a0)},
                                               {edge.x * std::cos(a1), edge.y * std::sin(a1)}, width,
                                               Color{tint.r, tint.g, tint.b, 0.9f}, engine::ShapeKind::Rectangle));
    }
}


void 角色图形::BeforeDraw() {
    显示配色();
    if (!底色已分离_) 分离底色();
    engine::SpriteView* view = 贴图_.Get();
    Character* c = 角色_.Get();
    if (!view || !c) return;
    底座名牌(*c);
    if (!有场地_ && world()) 有场地_ = 找场地色(*world(), 场地_);
    for (const engine::Ref<engine::SpriteView>& ref : 附件_)
        if (engine::SpriteView* other = ref.Get(); other && other->isActiveAndEnabled()) {
            other->sketch.clear();
            特效绘制::画物件(*other, 1, engine::Time::time(), other->sketch);
        }

    图形状态 状态;
    状态.受击状态 = c->受击状态;
    状态.攻击状态 = c->攻击状态;
    状态.跳跃 = c->是否跳跃;
    状态.下落速度 = c->下落速度;
    状态.冲刺 = c->是否冲刺;
    float 时间 = 0;
    engine::ClipPtr clip;
    if (engine::Animator* animator = c->角色动画.Get()) {
        clip = animator->CurrentClip();
        时间 = animator->NormalizedTime();
    }
    if (clip) 状态.片段 = clip->name;
    if (clip != 缓存片段_) {
        缓存片段_ = clip;
        缓存时刻_ = clip ? 出招时刻(*clip) : std::vector<float>{};
        缓存式_ = 判断出招式(状态.片段);
    }
    const 动作类别 类别 = 判断类别(状态);
    // A war mob's looping clips run out of step with the others of its kind, as drawn.
    if (clip && clip->loop) 时间 += 差异_.相位;
    const 姿势 姿 = 计算姿势(类别, 时间, 缓存时刻_, 缓存式_);

    const float 体型高 = !c->角色体型.empty() && c->角色体型[0] > 0 ? c->角色体型[0] : 4.5f;
    const float 身高 = std::max(体型高, c->角色碰撞 ? c->角色碰撞->size.y : 0.0f) * 差异_.身高;
    Vec2 脚底{0, 0};
    if (engine::Transform* feet = c->角色位置.Get(); feet && feet != transform())
        脚底.y = feet->position().y - transform()->position().y;
    view->sketch.clear();
    const bool ultimate = 类别 == 动作类别::攻击 && 是奥义(状态.片段);
    if (ultimate) 画奥义光(配色_, 时间, 身高, 脚底, view->sketch);
    部位_ = 画出(姿, 配色_, 身高, 脚底, 角色饰物(c->角色名称, c->特殊形态), view->sketch);
    // A figure a move made see-through (a fade, a vanish) shows the stage through it anyway: its
    // rings would only show as beads at its joints.
    const float 描边宽 = 0.014f * 身高;
    if (有场地_ && view->color.a >= 0.95f) 加描边(view->sketch, 部位_, 描边宽, 场地_);
    头框外扩_ = 2 * 描边宽;
    // The own fighter in a crowd draws over the others (sparks still over it) with its mark.
    标记_ = 在人群中(*c);
    if (标记_) {
        画己方标记(身高, 脚底, engine::Time::time(), view->sketch);
        if (engine::Transform* base = c->底座位置.Get())
            view->sortingOrder = -static_cast<int>(base->position().y * 100) + 特效绘制::k前景排序 / 2;
    }
    奥义名牌(ultimate ? 招式名(状态.片段) : std::string(), 身高, 脚底);
    保持可见(*view);
}

namespace {

// The world rectangle round the sketch parts [首, 尾) of `view`, each grown by `grow` (its own
// units) each way.
engine::Bounds2D 部位世界框(const engine::SpriteView& view, size_t 首, size_t 尾, float grow = 0) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (size_t i = 首; i < 尾; ++i)
        for (const Vec2& p : view.sketch[i].corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    lo = lo - Vec2{grow, grow};
    hi = hi + Vec2{grow, grow};
    const float sx = view.flipX ? -1.0f : 1.0f, sy = view.flipY ? -1.0f : 1.0f;
    engine::Bounds2D world{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Vec2 corner : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        const Vec2 w = view.transform()->TransformPoint({corner.x * sx, corner.y * sy, 0}).xy();
        world.min = {std::min(world.min.x, w.x), std::min(world.min.y, w.y)};
        world.max = {std::max(world.max.x, w.x), std::max(world.max.y, w.y)};
    }
    return world;
}

}  // namespace

void 角色图形::保持可见(const engine::SpriteView& view) {
    有头框_ = false;
    if (部位_.尾 > view.sketch.size() || 部位_.首 >= 部位_.尾 || view.color.a < 0.05f) return;
    engine::RenderCollector::KeepVisible(部位世界框(view, 部位_.首, 部位_.尾));
    // The head with the outline round it (two rings at most, twice the inner one's width).
    if (部位_.头首 < 部位_.头尾 && 部位_.头尾 <= view.sketch.size()) {
        头框_ = 部位世界框(view, 部位_.头首, 部位_.头尾, 头框外扩_);
        头框时位置_ = view.transform()->position();
        有头框_ = true;
    }
}

bool 角色图形::头部框(engine::Bounds2D& out) const {
    const engine::SpriteView* view = 贴图_.Get();
    if (!有头框_ || !view || !view->isActiveAndEnabled() || view->color.a < 0.05f) return false;
    const Vec2 moved = (view->transform()->position() - 头框时位置_).xy();
    out = {头框_.min + moved, 头框_.max + moved};
    return true;
}

void 角色图形::奥义名牌(const std::string& 名称, float 身高, Vec2 脚底) {
    engine::TextMesh* text = 奥义名_.Get();
    if (!text) {
        if (名称.empty()) return;
        engine::GameObject* child = gameObject()->CreateChild("奥义名");
        text = child->AddComponent<engine::TextMesh>();
        text->color = {1, 0.88f, 0.3f, 1};
        text->sortingOrder = 特效绘制::k前景排序 - 2;  // over the fighters, under the sparks
        奥义名_ = text;
    }
    // The fighter's own name before the move's, over its head.
    std::string shown = 名称;
    if (!名称.empty()) {
        const 预制体池* pools = 预制体池::Instance.Get();
        const auto* rows = pools ? &pools->忍者池.角色信息 : nullptr;
        const std::string who = rows && 配色行_ >= 0 && 配色行_ < static_cast<int>(rows->size())
                                    ? (*rows)[配色行_].展示名称
                                    : (角色_ ? 角色_->角色名称 : std::string());
        if (!who.empty()) shown = who + " · " + 名称;
    }
    text->text = shown;
    text->size = text->ReadableSize(std::clamp(身高 * 0.16f, 0.5f, 1.2f));
    text->SetEnabled(!shown.empty());
    text->transform()->localPosition = {脚底.x, 脚底.y + 身高 * 1.18f, 0};
}

std::string 角色图形::奥义名称() const {
    const engine::TextMesh* text = 奥义名_.Get();
    return text && text->enabled() ? text->text : std::string();
}
