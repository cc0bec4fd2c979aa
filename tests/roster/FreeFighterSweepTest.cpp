#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/celestial/six_path/Havrenn.h"
#include "roster/guests2/Dovrell/Dovrell.h"
#include "roster/guests2/Zenvrik/Zenvrik.h"
#include "roster/heroes/Fennock/Fennock.h"
#include "roster/heroes/Fravolk/Fravolk.h"
#include "roster/masked/Pardrow/Pardrow.h"
#include "roster/masked/Rendisk/Rendisk.h"
#include "roster/masked/SquadCaptain/石堡队长.h"
#include "roster/village/Ulrevin/Ulrevin.h"
#include "state/角色信息SO.h"
#include "tests/roster/RosterTestTools.h"

// Every built row of the fighter table, played through its buttons as a player and the computer
// press them: each action button held through its chain and let go after each of its stages, each
// first stage followed by every other button, and the substitution out of a real stagger; each
// with the opponent near (the move hits) and far (it misses), and each waited out or walked out as
// soon as the clip lets the fighter move. Once the fighter is free again (no move, not being hit),
// two frames on, the opponent opens a real strike at its body and, in a replay of the same path, a
// real grab: the strike deals at least half the damage it deals at rest and staggers a fighter
// that staggers at rest, the grab holds a fighter that a grab holds at rest. A third replay
// watches the free fighter for a while: it is seen, none of its own boxes is open (its
// projectiles and effects may fly on) and it is on its base or falling to it. A fault is followed
// for a while to say how long it lasts. Protections that are a lasting stance, form or buff of the
// fighter (LastingProtections) let the checks they cover pass, and once they are over the strike
// and the grab must work again.
namespace {

using Key = Character::出招按键;

constexpr int kFps = 30;
constexpr int kHoldFrames = 20 * kFps;     // a button held longer than this is let go
constexpr int kLeaveFrames = 30 * kFps;    // a move that keeps the fighter busy longer fails
constexpr int kWatchFrames = 2 * kFps;     // the free fighter watched after the check
constexpr int kFollowFrames = 12 * kFps;   // how far a fault is followed to say how long it lasts
constexpr int kCheckDelay = 2;             // frames from free to the strike, the grab and the look
constexpr float kNearFoe = 3;
constexpr float kFarFoe = 30;
constexpr float kOnBase = 0.05f;
constexpr float kStrikerHomeX = -38, kStrikerHomeY = 4.5f;  // deep in the stage, out of every move's way

struct Button {
    Key key;
    const char* name;
};
constexpr Button kButtons[] = {{Key::普攻, "普攻"},   {Key::一技能, "一技能"},     {Key::二技能, "二技能"},
                               {Key::奥义, "奥义"},   {Key::子技能一, "子技能一"}, {Key::子技能二, "子技能二"}};

std::string Seconds(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(frames) / kFps);
    return text;
}

bool Free(const Character& c) { return c.攻击状态 == "无" && c.受击状态 == "无"; }

// ---- the lasting protections ---------------------------------------------------------------------

// What a check looks at: a strike, a grab, the fighter's own boxes, its height over its base.
enum Check : unsigned { kStrike = 1, kGrab = 2, kOwnBoxes = 4, kHeight = 8 };

// A protection the fighter keeps past its move because it is a stance, form or buff of its own:
// while `on` holds, the checks it `covers` pass.
struct Lasting {
    const char* fighter;  // the template; "" for every fighter
    const char* name;
    unsigned covers;
    std::function<bool(const Character&)> on;
    const char* reason;
};

template <class T, class Test>
std::function<bool(const Character&)> As(Test test) {
    return [test](const Character& c) {
        const T* t = dynamic_cast<const T*>(&c);
        return t && test(*t);
    };
}

const std::vector<Lasting>& LastingProtections() {
    static const std::vector<Lasting> table{
        {"", "the substitution's invincibility", kStrike | kGrab,
         [](const Character& c) { return c.替身无敌计时 > 0 && c.是否无敌; },
         "escaping a combo costs a point, and what the point buys is a fixed time nobody can touch the fighter, "
         "whatever it does meanwhile"},
        {"Fravolk", "the small-toad form", kStrike | kGrab | kOwnBoxes, As<Fravolk>([](const Fravolk& f) { return f.在小蛤蟆(); }),
         "the sealing skill turns the fighter into a small toad for 3 s that carries the sealed opponents unseen and "
         "hurts them in pulses (its own box); the form, not a move, is what keeps it out of reach"},
        {"Rendisk", "the skill-two phase", kStrike | kGrab,
         As<Rendisk>([](const Rendisk& r) {
             return r.二技能一段虚化计时 > 0 || r.二技能二段虚化计时 > 0 || r.特殊形态.find("虚化") != std::string::npos;
         }),
         "each skill-two press puts the fighter in a phase on its own timer, which the next press or the combo "
         "stages it branches into go on from; the phase is a state the fighter walks around in"},
        {"Pardrow", "the enhanced skill-two phase", kStrike | kGrab,
         As<Pardrow>([](const Pardrow& p) { return p.二技能虚化计时 > 0; }),
         "the enhanced skill two is a timed phase left by a dash grab, not a stage: the fighter is free in it"},
        {"Dovrell", "the skill-two shield", kStrike | kGrab, As<Dovrell>([](const Dovrell& d) { return d.二技能护盾计时 > 0; }),
         "skill two raises a shield on its own timer that soaks a number of hits and bursts on a second press; "
         "it is meant to stay up while the fighter moves and attacks"},
        {"Dovrell", "high flight", kHeight, [](const Character& c) { return c.特殊形态 == "高飞"; },
         "sub-skill one lifts the fighter into high flight, a form that keeps it up until its gauge drains, a hit "
         "lands or it descends"},
        {"六道修罗道", "the passive block", kStrike | kGrab,
         As<Havrenn>([](const Havrenn& h) { return h.修罗道是否加盾 && h.是否格挡; }),
         "this path's body raises a block of its own whenever its gauge is full, at rest as after any move"},
        {"Fennock", "the skeleton form", kStrike | kGrab, As<Fennock>([](const Fennock& f) { return f.在骨架(); }),
         "skill one raises a guard and the skeleton form with it; the form, with its own normal attack, lasts as long as "
         "both its timer and that guard"},
        {"Zenvrik", "the skill-two dash", kStrike | kGrab, As<Zenvrik>([](const Zenvrik& z) { return z.二技能冲刺计时 > 0; }),
         "skill two starts a 2.5 s charging run with a block of three hits, during which the fighter walks and "
         "attacks freely"},
        {"石堡队长", "the ride", kStrike | kGrab | kOwnBoxes,
         As<石堡队长>([](const 石堡队长& c) { return c.粘土人乘中; }),
         "skill one seats the fighter on its clay figure, which blocks for it and rams with its own box while the "
         "rider is free to move"},
        {"Ulrevin", "the sand shield", kStrike | kGrab, As<Ulrevin>([](const Ulrevin& u) { return u.是否沙盾; }),
         "the shield rises by itself when the energy meter is full and falls when it drains, whatever the fighter "
         "is doing"},
        {"Jendrash", "the flight", kHeight, [](const Character& c) { return c.特殊形态 == "飞行"; },
         "its aerial stages start a 2.5 s flight form, renewed by each of them, that keeps the fighter up while it "
         "moves and strikes; the form's end brings it down"},
        {"Morrik", "the flight", kHeight, [](const Character& c) { return c.特殊形态 == "飞行"; },
         "the take-off stage puts the fighter in a 3 s flight form it moves and strikes in, which its own landing "
         "stage ends"},
        {"Ulrevin", "the sand platform", kHeight, [](const Character& c) { return c.特殊形态 == "沙底座"; },
         "the fifth normal stage raises the fighter on a sand platform, a 5 s form it walks and strikes from"},
    };
    return table;
}

const Lasting* LastingOn(const Character& c, const std::string& fighter, unsigned check) {
    for (const Lasting& l : LastingProtections())
        if ((l.fighter[0] == 0 || fighter == l.fighter) && (l.covers & check) && l.on(c)) return &l;
    return nullptr;
}

// The protective state of the fighter, for a failure message.
std::string Guard(const Character& c) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "[untouchable %d (layers %d, timer %.2f), hidden %d, armour %d%s, shield %d (%.2f), block %d (%d), "
                  "form %s]",
                  c.是否无敌, c.无敌层数, static_cast<double>(c.无敌持续计时), c.是否消失, c.霸体等级,
                  c.是否霸体 ? " timed" : "", c.是否护盾, static_cast<double>(c.免伤率), c.是否格挡, c.格挡次数,
                  c.特殊形态.c_str());
    return text;
}

// ---- the scene -----------------------------------------------------------------------------------

// The fighter at x 0 facing right, steered by the director's move keys, full of ultimate points;
// the opponent (a placeholder that never falls) near or far in front of it; and a second
// placeholder of the opponent's side, deep in the stage and out of every move's way, that strikes
// and grabs when the test says so.
struct Scene {
    RosterArena arena;
    Character* own = nullptr;
    Character* foe = nullptr;
    Character* striker = nullptr;
    std::string fighter;

    bool keepFoe = false;  // the foe stands in reach again whenever it is back on its feet

    // With `fullEnergy` the fighter's meter starts full (what its sub-skills spend).
    Scene(const std::string& name, bool near, bool fullEnergy = false) : fighter(name), keepFoe(near) {
        own = arena.Spawn<Character>(name, "己方", 0);
        foe = arena.Spawn<Character>("占位角色", "敌方", near ? kNearFoe : kFarFoe);
        striker = arena.Spawn<Character>("占位角色", "敌方", kStrikerHomeX, kStrikerHomeY);
        if (!own || !foe || !striker) return;
        for (Character* c : {foe, striker}) c->总血量 = c->当前血量 = 100000000;
        striker->暴击率 = -1;  // no critical hits: the strike deals the same damage every time
        own->是否主控 = true;
        arena.Frames(1);
        for (Character* c : {own, foe, striker}) {
            c->攻击状态 = "无";
            c->受击状态 = "无";
        }
        own->设置朝向(1);
        foe->设置朝向(-1);
        arena.Frames(5);
        own->当前奥义点数 = own->总奥义点数;
        if (fullEnergy) {
            // Just short of full, so that a meter that fills by itself crosses full in the
            // fighter's own upkeep (which opens what a full meter opens); then full.
            own->当前能量 = own->总能量 - 0.01f;
            arena.Frames(2);
            own->当前能量 = own->总能量;
        }
    }
    bool Ready() const { return own && foe && striker; }
    int frame = 0;  // frames run since the scene was set up
    void Step() {
        arena.Frames(1);
        ++frame;
        if (keepFoe && Free(*foe)) {
            const engine::Vec3 p = own->底座位置->position();
            foe->底座位置->SetPosition({p.x + kNearFoe * own->攻击方向.x, p.y, 0});
        }
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void Stick(float x, float y) { arena.director->己方移动按键输入 = {x, y}; }

    // The placeholder's plain strike, harder and shorter, reaching the fighter's body wherever it
    // is; it launches a fighter off the ground a little.
    攻击框行 Strike() const {
        攻击框行 r = PlaceholderStrike();
        r.伤害 = 400;
        r.持续 = 0.1f;
        r.高度 = {false, 0, own->浮空高度 + 6};
        r.站立 = {"僵直", 0.3f, "地面受击1"};
        r.浮空 = r.躺地 = {"击飞", 3, "空中受击1"};
        return r;
    }
    抓取框行 Grab() const {
        抓取框行 r{};
        r.说明 = "抓取";
        r.宽 = 4;
        r.深 = 3;
        r.持续 = 0.1f;
        r.高度 = {false, 0, own->浮空高度 + 6};
        r.对抓取效果 = "原地抓取";
        r.抓取时间 = 0.5f;
        return r;
    }
    // The striker 1 ahead of the fighter, facing it; the box goes where the fighter's body is
    // (raised with it off the ground), its height band from the floor to above the body.
    engine::Vec2 StrikerAtTheFighter() {
        const engine::Vec3 p = own->底座位置->position();
        striker->底座位置->SetPosition({p.x + 1, p.y, 0});
        striker->设置朝向(-1);
        striker->攻击状态 = "无";
        striker->受击状态 = "无";
        return {p.x + 1, own->角色位置->position().y};
    }
    void StrikerHome() { striker->底座位置->SetPosition({kStrikerHomeX, kStrikerHomeY, 0}); }

    // Whether a box of the striker's is still open.
    bool StrikerBoxOpen() const {
        for (Attack* a : arena.world.FindObjectsOfType<Attack>())
            if (a->绑定角色.Get() == striker && !a->gameObject()->destroyRequested()) return true;
        return false;
    }
    // Steps until `done` holds or the striker's box has closed (a slow motion stretches its life).
    template <class Done>
    void WhileTheBoxIsOpen(Done&& done) {
        for (int i = 0; i < 4 * kFps && !done(); ++i) {
            Step();
            if (!StrikerBoxOpen()) break;
        }
    }

    // A real strike: the health it took while its box was open and whether the fighter reels.
    struct Struck {
        int damage = 0;
        bool reels = false;
    };
    Struck StrikeNow() {
        const engine::Vec2 at = StrikerAtTheFighter();
        const int before = own->当前血量;
        striker->生成攻击框(Strike(), at, -1);
        WhileTheBoxIsOpen([&] { return own->当前血量 < before; });
        Struck s{before - own->当前血量, own->受击状态 != "无"};
        StrikerHome();
        return s;
    }
    // A real grab: whether it holds the fighter while its box is open.
    bool GrabNow() {
        striker->生成抓取框(Grab(), StrikerAtTheFighter(), -1);
        WhileTheBoxIsOpen([&] { return own->受击状态 == "抓取"; });
        StrikerHome();
        return own->受击状态 == "抓取";
    }

    // The labels of the fighter's own attack and grab boxes now open (not its effects').
    std::vector<std::string> OwnBoxes() const {
        std::vector<std::string> out;
        for (Attack* a : arena.world.FindObjectsOfType<Attack>())
            if (a->绑定角色.Get() == own && !a->绑定过特效() && !a->gameObject()->destroyRequested())
                out.push_back(a->说明);
        return out;
    }
};

// What the fighter does at rest, for the checks after a move to compare with.
struct AtRest {
    int damage = 0;
    bool reels = false;
    bool held = false;
    float height = 0;
};

AtRest MeasureAtRest(const std::string& fighter) {
    AtRest r;
    {
        Scene s(fighter, false);
        if (!s.Ready()) return r;
        s.arena.Frames(20);
        r.height = s.own->浮空高度;
        const Scene::Struck struck = s.StrikeNow();
        r.damage = struck.damage;
        r.reels = struck.reels;
    }
    {
        Scene s(fighter, false);
        if (!s.Ready()) return r;
        s.arena.Frames(20);
        r.held = s.GrabNow();
    }
    return r;
}

// ---- paths ---------------------------------------------------------------------------------------

// The buttons pressed on each frame from the first (nothing past the end), or the substitution out
// of a stagger.
struct Path {
    std::string name;
    std::vector<std::optional<Key>> presses;
    bool substitution = false;
    bool fullEnergy = false;  // a path through a sub-skill starts with the meter they spend full
};

bool SubSkill(Key k) { return k == Key::子技能一 || k == Key::子技能二; }

// How the path goes on after its presses.
struct Way {
    bool near;
    bool walk;
};

std::string Describe(const Path& p, const Way& w) {
    return p.name + (p.fullEnergy ? " (meter full)" : "") + (w.near ? ", foe near" : ", foe far") +
           (w.walk ? ", walked out" : ", waited out");
}

// The press `key` starts something: a stage (or a substitution), or a change of the stage.
bool PressStarts(Character& c, Key key) {
    const unsigned before = c.出招序号;
    const std::string stage = c.攻击状态;
    c.按下(key);
    return c.出招序号 != before || (c.攻击状态 != stage && c.攻击状态 != "无");
}

// The stages a held button goes through: the frame of the press that started each, and how many
// frames the button stays held (until a press would start a stage already gone through, or the
// fighter is free and a press starts nothing).
struct Chain {
    std::vector<std::string> stages;
    std::vector<int> started;
    int held = 0;
};

Chain HoldThrough(const std::string& fighter, const Button& b, bool near) {
    Chain chain;
    Scene s(fighter, near, SubSkill(b.key));
    if (!s.Ready()) return chain;
    for (int f = 0; f < kHoldFrames; ++f) {
        chain.held = f;
        const bool wasFree = Free(*s.own);
        if (PressStarts(*s.own, b.key)) {
            if (std::find(chain.stages.begin(), chain.stages.end(), s.own->攻击状态) != chain.stages.end()) return chain;
            chain.stages.push_back(s.own->攻击状态);
            chain.started.push_back(f);
        } else if (wasFree && Free(*s.own)) {
            return chain;
        }
        s.Step();
    }
    chain.held = kHoldFrames;
    return chain;
}

std::string StageList(const std::vector<std::string>& stages, size_t n) {
    std::string out;
    for (size_t i = 0; i < n && i < stages.size(); ++i) out += (i ? " > " : "") + stages[i];
    return out;
}

std::vector<Path> ChainPaths(const Button& b, const Chain& chain) {
    std::vector<Path> out;
    for (size_t k = 0; k < chain.stages.size(); ++k) {
        Path p;
        p.name = std::string(b.name) + " pressed into " + StageList(chain.stages, k + 1);
        p.presses.assign(static_cast<size_t>(chain.started[k] + 1), b.key);
        p.fullEnergy = SubSkill(b.key);
        out.push_back(p);
    }
    if (!chain.stages.empty() && chain.held > chain.started.back() + 1) {
        Path p;
        p.name = std::string(b.name) + " held through " + StageList(chain.stages, chain.stages.size());
        p.presses.assign(static_cast<size_t>(chain.held), b.key);
        p.fullEnergy = SubSkill(b.key);
        out.push_back(p);
    }
    return out;
}

// `first`'s first stage, then `then` pressed every frame while that stage runs and for a moment
// after it, once the fighter is free (a stage that changes the fighter's form leaves it free in
// the new form); the path when the second press started something.
std::optional<Path> ThenPath(const std::string& fighter, const Button& first, const Button& then, bool near) {
    constexpr int kAfterFree = 10;  // frames the second button is tried once the first stage is over
    Path p;
    p.fullEnergy = SubSkill(first.key) || SubSkill(then.key);
    Scene s(fighter, near, p.fullEnergy);
    if (!s.Ready()) return std::nullopt;
    if (!PressStarts(*s.own, first.key)) return std::nullopt;
    const std::string stage = s.own->攻击状态;
    p.presses.push_back(first.key);
    int free = 0;
    for (int f = 1; f < kHoldFrames && free <= kAfterFree; ++f) {
        s.Step();
        if (Free(*s.own)) ++free;
        else if (s.own->攻击状态 != stage) return std::nullopt;
        p.presses.push_back(then.key);
        if (PressStarts(*s.own, then.key)) {
            p.name = std::string(first.name) + " (" + stage + "), then " + then.name + (free ? " once free" : "") +
                     " into " + s.own->攻击状态;
            return p;
        }
    }
    return std::nullopt;
}

// ---- playing a path ------------------------------------------------------------------------------

struct Left {
    bool free = false;
    bool walked = false;  // the fighter came free while walking
    std::string from;  // the last stage the fighter was in
};

// Plays the presses (or the substitution out of a strike's stagger), then leaves the move: waits,
// or walks away from the foe as soon as the clip lets the fighter move. Returns on the frame the
// fighter is free.
Left Play(Scene& s, const Path& p, const Way& w, std::string& why) {
    Left left;
    Character& own = *s.own;
    if (p.substitution) {
        s.StrikeNow();
        if (own.受击状态 == "无") {
            why = "the strike did not stagger the fighter, so there was nothing to substitute out of";
            return left;
        }
        bool out = false;
        for (int f = 0; f < 30 && !out; ++f) {
            own.按下(Key::替身);
            out = own.攻击状态 == "替身";
            if (!out) s.Step();
        }
        if (!out) {
            why = "the substitution never started out of the stagger";
            return left;
        }
    }
    for (const std::optional<Key>& key : p.presses) {
        if (key) own.按下(*key);
        if (own.攻击状态 != "无") left.from = own.攻击状态;
        s.Step();
    }
    bool walking = false;
    for (int f = 0; f < kLeaveFrames; ++f) {
        if (own.攻击状态 != "无") left.from = own.攻击状态;
        if (Free(own)) {
            left.free = true;
            left.walked = walking;
            return left;
        }
        if (w.walk && !walking && own.移动可接) {
            walking = true;
            const float ahead = s.foe->底座位置->position().x - own.底座位置->position().x;
            s.Stick(ahead >= 0 ? -1.0f : 1.0f, 0);
        }
        s.Step();
    }
    why = "still busy " + Seconds(kLeaveFrames) + " after the last press (in " + own.攻击状态 + ", " + own.受击状态.文本() +
          ")";
    return left;
}

// ---- the checks ----------------------------------------------------------------------------------

class FreeFighterSweep {
public:
    FreeFighterSweep(std::string fighter, AtRest rest) : fighter_(std::move(fighter)), rest_(rest) {}

    // Plays the path three times: watched, struck and grabbed. A walk that never happened (the
    // clip never let the fighter move) is the waited path again.
    void Run(const Path& p, const Way& w) {
        faults_.clear();
        const bool walked = Watch(p, w);
        if (w.walk && !walked) return;
        TryAfter(p, w, kStrike);
        if (rest_.held) TryAfter(p, w, kGrab);
        for (const std::string& f : faults_) ADD_FAILURE() << f;
    }

private:
    std::string fighter_;
    AtRest rest_;
    std::vector<std::string> faults_;

    void Fail(const Path& p, const Way& w, const Left& left, const std::string& what) {
        faults_.push_back(fighter_ + ": " + Describe(p, w) + (left.from.empty() ? "" : " (left " + left.from + ")") +
                          ": " + what);
    }

    // Plays the path to the frame the fighter is free; false (with a fault) when it never is.
    bool Reach(Scene& s, const Path& p, const Way& w, Left& left) {
        if (!s.Ready()) {
            Fail(p, w, left, "the scene could not be set up");
            return false;
        }
        std::string why;
        left = Play(s, p, w, why);
        if (!left.free && !why.empty()) Fail(p, w, left, why);
        return left.free;
    }

    // One kind of fault seen while watching: the frames (from free) it was first and last seen.
    struct Seen {
        int first = -1, last = -1;
        std::string detail;
        void At(int t, const std::string& what) {
            if (first < 0) {
                first = t;
                detail = what;
            }
            last = t;
        }
    };

    // From two frames past free and for the watch after, while it is free: seen, no own box
    // open, on its base or falling to it. A fault still there when the watch ends is followed to
    // say how long it lasts. Returns whether the fighter came free while walking.
    bool Watch(const Path& p, const Way& w) {
        Scene s(fighter_, w.near, p.fullEnergy);
        Left left;
        if (!Reach(s, p, w, left)) return true;
        Character& own = *s.own;
        const int freeAt = s.frame;
        float last = own.浮空高度;
        Seen hidden, boxes, air;
        auto look = [&] {
            const int t = s.frame - freeAt;
            const float h = own.浮空高度;
            const bool falling = h < last - 1e-4f;
            last = h;
            if (t < kCheckDelay || !Free(own)) return;
            if (own.是否消失) hidden.At(t, "");
            if (const std::vector<std::string> open = s.OwnBoxes();
                !open.empty() && !LastingOn(own, fighter_, kOwnBoxes)) {
                std::string labels;
                for (const std::string& b : open) labels += (labels.empty() ? "" : ", ") + (b.empty() ? "(unlabelled)" : b);
                boxes.At(t, labels);
            }
            if (h > rest_.height + kOnBase && !falling && !LastingOn(own, fighter_, kHeight)) {
                char text[160];
                std::snprintf(text, sizeof text, "%.2f above its base and not falling [jumping %d, speed %.2f, form %s]",
                              static_cast<double>(h), own.是否跳跃, static_cast<double>(own.下落速度),
                              own.特殊形态.c_str());
                air.At(t, text);
            }
        };
        while (s.frame - freeAt <= kCheckDelay + kWatchFrames) {
            look();
            s.Step();
        }
        auto ongoing = [&](const Seen& f) { return f.last >= 0 && f.last == s.frame - freeAt - 1; };
        while (s.frame - freeAt < kFollowFrames && (ongoing(hidden) || ongoing(boxes) || ongoing(air))) {
            look();
            s.Step();
        }
        const int end = s.frame - freeAt;
        auto report = [&](const Seen& f, const std::string& what) {
            if (f.first < 0) return;
            const std::string until = f.last >= end - 1 ? "and still " + Seconds(end) : "until " + Seconds(f.last + 1);
            Fail(p, w, left, what + " from " + Seconds(f.first) + " " + until + " after it was free");
        };
        report(hidden, "hidden while free");
        report(boxes, "its own box " + boxes.detail + " open");
        report(air, air.detail);
        return left.walked;
    }

    bool StrikeFine(const Scene::Struck& st) const {
        return 2 * st.damage >= rest_.damage && (st.reels || !rest_.reels);
    }

    // Tries `attempt` whenever the fighter is free, until it succeeds: how long from free that
    // took, or that it never did.
    template <class Attempt>
    std::string Follow(Scene& s, int since, const char* what, Attempt&& attempt, const char* sinceWhat = "it was free") {
        while (s.frame - since < kFollowFrames) {
            if (Free(*s.own) && attempt())
                return std::string("the first ") + what + " that did came " + Seconds(s.frame - since) + " after " + sinceWhat;
            s.Step();
        }
        return std::string("no ") + what + " did in the " + Seconds(kFollowFrames) + " after " + sinceWhat;
    }

    // A strike (it deals at least half the damage it deals at rest and staggers where it
    // staggers at rest) or a grab (it holds where a grab holds at rest); what went wrong, if not.
    bool Attempt(Scene& s, Check check, std::string* what = nullptr) {
        if (check == kGrab) {
            if (s.GrabNow()) return true;
            if (what) *what = "did not hold it";
            return false;
        }
        const Scene::Struck st = s.StrikeNow();
        if (StrikeFine(st)) return true;
        if (what) {
            *what = st.damage == 0 ? "took no damage"
                                   : "took " + std::to_string(st.damage) + " (" + std::to_string(rest_.damage) + " at rest)";
            if (st.damage > 0 && rest_.reels && !st.reels) *what += " and did not reel";
        }
        return false;
    }
    static const char* Name(Check check) { return check == kGrab ? "grab" : "strike"; }

    // The strike or the grab two frames past free, in a replay of its own.
    void TryAfter(const Path& p, const Way& w, Check check) {
        Scene s(fighter_, w.near, p.fullEnergy);
        Left left;
        if (!Reach(s, p, w, left)) return;
        const int freeAt = s.frame;
        s.Run(kCheckDelay);
        const std::string guard = Guard(*s.own);
        const Lasting* lasting = LastingOn(*s.own, fighter_, check);
        std::string what;
        if (Attempt(s, check, &what)) return;
        if (lasting) return AfterLasting(s, p, w, left, *lasting, check);
        Fail(p, w, left, std::string("a ") + Name(check) + " " + Seconds(kCheckDelay) + " after it was free " + what + " " +
                             guard + "; " + Follow(s, freeAt, Name(check), [&] { return Attempt(s, check); }));
    }

    // A lasting protection stopped the check: once it is over (and the fighter free), the check
    // passes within two frames.
    void AfterLasting(Scene& s, const Path& p, const Way& w, const Left& left, const Lasting& l, Check check) {
        const int from = s.frame;
        while (s.frame - from < kFollowFrames && (l.on(*s.own) || !Free(*s.own))) s.Step();
        if (s.frame - from >= kFollowFrames) return;  // a stance the fighter keeps: nothing to check after it
        const int over = s.frame;
        s.Run(kCheckDelay);
        const std::string guard = Guard(*s.own);
        if (Attempt(s, check)) return;
        Fail(p, w, left, std::string("once ") + l.name + " was over, a " + Name(check) + " " + Seconds(kCheckDelay) +
                             " later did nothing " + guard + "; " +
                             Follow(s, over, Name(check), [&] { return Attempt(s, check); }, "it was over"));
    }
};

// ---- the rows ------------------------------------------------------------------------------------

// The sanitizer build plays the foe-near half of the sweep (every path that hits, and every fault
// the sweep knows of shows there too); the optimised build plays both halves.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFarHalf = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFarHalf = false;
#else
constexpr bool kFarHalf = true;
#endif
#else
constexpr bool kFarHalf = true;
#endif

// A built row of the fighter table (not the placeholder's) and where its foe stands.
struct Row {
    int index;
    std::string fighter;
    bool near;
};

// The rows of the fighter table that name a template other than the placeholder's, read from the
// table's file alone: the cases are listed before any test runs, and loading the content here
// would load it into every test of the program.
std::vector<Row> BuiltRows() {
    std::vector<Row> out;
    const std::optional<std::string> text = engine::ReadWholeFile(角色信息SO::TablePath("忍者池"));
    if (!text) return out;
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (!table.is_object() || !table.contains("角色信息") || !table["角色信息"].is_array()) return out;
    const nlohmann::json& rows = table["角色信息"];
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        if (!row.is_object() || !row.contains("图标绑定对象") || !row["图标绑定对象"].is_string()) continue;
        const std::string name = row["图标绑定对象"].get<std::string>();
        if (name.empty() || name == "占位角色") continue;
        for (const bool near : {true, false})
            if (near || kFarHalf) out.push_back({static_cast<int>(i), name, near});
    }
    return out;
}

void PrintTo(const Row& r, std::ostream* os) { *os << r.fighter << (r.near ? ", foe near" : ", foe far"); }

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string ascii;
    for (char ch : info.param.fighter)
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) ascii += ch;
    return "Row" + std::to_string(info.param.index) + (ascii.empty() ? "" : "_" + ascii) +
           (info.param.near ? "_FoeNear" : "_FoeFar");
}

class FreeFighterSweepTest : public ::testing::TestWithParam<Row> {};

TEST_P(FreeFighterSweepTest, EveryPathEndsWithAFighterThatCanBeStruckAndGrabbed) {
    const std::string fighter = GetParam().fighter;
    const bool near = GetParam().near;
    engine::Resources::LoadAll();
    // A row naming a template that does not exist plays the placeholder fighter: not built.
    if (!engine::Resources::Has(fighter)) GTEST_SKIP() << fighter << " has no template: the row is a placeholder";
    const AtRest rest = MeasureAtRest(fighter);
    ASSERT_GT(rest.damage, 0) << fighter << ": the strike deals no damage at rest";
    FreeFighterSweep sweep(fighter, rest);
    std::vector<Path> paths;
    for (const Button& b : kButtons) {
        const Chain chain = HoldThrough(fighter, b, near);
        for (const Path& p : ChainPaths(b, chain)) paths.push_back(p);
        if (chain.stages.empty()) continue;
        for (const Button& then : kButtons)
            if (then.key != b.key)
                if (std::optional<Path> p = ThenPath(fighter, b, then, near)) paths.push_back(*p);
    }
    if (rest.reels) {  // a fighter that never reels has no stagger to substitute out of
        Path sub;
        sub.name = "替身 out of a stagger";
        sub.substitution = true;
        paths.push_back(sub);
    }
    for (const Path& p : paths)
        for (const bool walk : {false, true}) sweep.Run(p, {near, walk});
}

INSTANTIATE_TEST_SUITE_P(Rows, FreeFighterSweepTest, ::testing::ValuesIn(BuiltRows()), RowName);

}  // namespace
