// The battle HUD's layout as a player sees it: the draw list of the real battle scene, mid-fight
// and with the result panel open, in the modes that show extra labels, with the desktop and the
// phone layout on screens of several shapes. Nothing a player reads may lie under something else,
// and nothing may fall outside the part of the canvas the screen shows.
//
// What counts as drawn ink:
// - an image: its rect, when its colour is not clear and its fill is above 0;
// - a text: an estimate of the ink of its line (CJK glyphs 0.85 of the font size wide, Latin
//   0.55, 0.8 of the font size high), placed in its rect by its alignment;
// - the sprite name printed on an image (placeholder art): a text of min(0.4 x height, 24)
//   centred on the image.
// A text may lie on an image of its own widget: an image on the text's object or above it, or an
// image below the drawn widget that holds the text (an icon's overlay under its number). Two texts
// never overlap.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleDriver.h"
#include "HudTestTools.h"
#include "tests/support/PhoneSizes.h"
#include "battle/HUD布局.h"
#include "battle/伤害跳字.h"
#include "battle/启动参数.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/通用战斗场景.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/RenderCollector.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/ScratchDataFolder.h"
#include "fighter/Character.h"
#include "fighter/角色图形.h"
#include "roster/celestial/six_path/六道子技能UI脚本.h"
#include "roster/celestial/six_path/六道管理脚本.h"
#include "control/手机点按脚本.h"
#include "engine/Input.h"
#include "state/ObjectPool.h"
#include "state/全局管理脚本.h"
#include "state/存档类基本.h"
#include "state/存档类玩法.h"
#include "state/存档读档脚本.h"
#include "state/预制体池.h"

namespace {

using engine::GameObject;
using engine::Rect;

struct Ink {
    bool text = false;
    Rect rect;
    Rect box;                           // texts: the rect they are printed in
    const GameObject* owner = nullptr;  // the object whose component draws it
    std::string what;                   // for messages
};

// Width of the widest line in units of the font size, and the number of lines.
std::pair<float, int> LineWidth(const std::string& s) {
    float widest = 0, width = 0;
    int lines = 1;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == '\n') {
            ++lines;
            width = 0;
        } else {
            width += c < 0x80 ? (c == ' ' ? 0.3f : 0.55f) : 0.85f;
        }
        widest = std::max(widest, width);
        i += length;
    }
    return {widest, lines};
}

Rect TextInk(const std::string& text, float fontSize, Rect box, int alignment) {
    auto [width, lines] = LineWidth(text);
    float w = width * fontSize, h = (static_cast<float>(lines) - 0.2f) * fontSize;
    float left = alignment < 0 ? box.x : alignment > 0 ? box.x + box.width - w : box.x + (box.width - w) / 2;
    return {left, box.y + (box.height - h) / 2, w, h};
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string Path(const GameObject* o) {
    std::string out;
    for (; o; o = o->parent()) out = "/" + o->name + out;
    return out;
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
    return s.str();
}

bool IsAncestorOrSelf(const GameObject* a, const GameObject* b) {
    for (; b; b = b->parent())
        if (a == b) return true;
    return false;
}

bool HasImage(const GameObject* o) { return o && o->GetComponent<engine::UIImage>(); }

// The image belongs to the text's widget: it is drawn on the text's object or above it, or it lies
// below the drawn widget that holds the text (the text's object when it draws an image, or its
// parent when that does: a caption on a backing of its own over an icon's overlay).
bool SameWidget(const Ink& text, const Ink& image) {
    if (IsAncestorOrSelf(image.owner, text.owner)) return true;
    for (const GameObject* widget : std::initializer_list<const GameObject*>{text.owner, text.owner->parent()})
        if (HasImage(widget) && IsAncestorOrSelf(widget, image.owner)) return true;
    return false;
}

float OverlapArea(const Rect& a, const Rect& b) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The drawn ink of the world's canvases, in drawing order, checked against the frame's draw list.
std::vector<Ink> CollectInk(engine::World& world) {
    std::vector<Ink> out;
    std::vector<engine::UIDraw> drawn;
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (GameObject* object : canvas->ObjectsInDrawOrder())
            for (const auto& c : object->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const engine::UIImage*>(c.get())) {
                    engine::UIDraw d = image->Draw();
                    drawn.push_back(d);
                    if (d.color.a > 0.01f && d.fillAmount > 0)
                        out.push_back({false, {d.rect.x, d.rect.y, d.rect.width * d.fillAmount, d.rect.height}, d.rect,
                                       object, "image " + Path(object)});
                    if (!Blank(d.label)) {
                        float size = std::min(d.rect.height * 0.4f, 24.0f);
                        out.push_back({true, TextInk(d.label, size, d.rect, 0), d.rect, object,
                                       "label '" + d.label + "' of " + Path(object)});
                    }
                } else if (auto* text = dynamic_cast<const engine::UIText*>(c.get())) {
                    engine::UIDraw d = text->Draw();
                    drawn.push_back(d);
                    if (!Blank(d.text) && d.color.a > 0.01f)
                        out.push_back({true, TextInk(d.text, d.fontSize, d.rect, d.alignment), d.rect, object,
                                       "text '" + d.text + "' of " + Path(object)});
                }
            }
    // The same items as the frame the backend gets.
    std::vector<engine::UIDraw> frame = engine::RenderCollector::Collect(world).ui;
    EXPECT_EQ(frame.size(), drawn.size());
    for (size_t i = 0; i < std::min(frame.size(), drawn.size()); ++i) {
        EXPECT_EQ(frame[i].rect.x, drawn[i].rect.x);
        EXPECT_EQ(frame[i].rect.y, drawn[i].rect.y);
    }
    return out;
}

// Every fault of the drawn ink, one line each.
std::vector<std::string> Faults(const std::vector<Ink>& ink, Rect visible) {
    std::vector<std::string> faults;
    constexpr float kTouch = 4;  // square canvas units: ink that only touches does not count
    for (size_t i = 0; i < ink.size(); ++i) {
        const Ink& a = ink[i];
        // Backdrops as wide as the canvas may run past a narrow screen's edges.
        if (a.rect.width < engine::Canvas::kReferenceWidth - 1) {
            const float slack = 1;
            if (a.rect.x < visible.x - slack || a.rect.x + a.rect.width > visible.x + visible.width + slack ||
                a.rect.y < -slack || a.rect.y + a.rect.height > visible.height + slack)
                faults.push_back(a.what + " " + Describe(a.rect) + " leaves the screen " + Describe(visible));
        }
        if (!a.text) continue;
        // A line wider than its box (a name on a portrait) runs over its neighbours.
        if (a.rect.width > a.box.width + 1)
            faults.push_back(a.what + " " + Describe(a.rect) + " runs past its box " + Describe(a.box));
        for (size_t j = 0; j < ink.size(); ++j) {
            const Ink& b = ink[j];
            if (i == j || (b.text && j < i)) continue;
            if (!b.text && SameWidget(a, b)) continue;
            if (OverlapArea(a.rect, b.rect) > kTouch)
                faults.push_back(a.what + " " + Describe(a.rect) + " overlaps " + b.what + " " + Describe(b.rect));
        }
    }
    return faults;
}

// Every text of the world's canvases against what lies behind it: the images drawn before it under
// the middle of its line, over a field of black and of white (for what shows through). A text is
// drawn with a rim (engine::TextRimColorOf) and reads when it or its rim stands 4.5:1 off what is
// behind it; an image's label is printed without a rim, so the label itself must.
std::vector<std::string> ContrastFaults(engine::World& world) {
    struct Drawn {
        Rect rect;
        engine::Color color;
    };
    std::vector<std::string> faults;
    std::vector<Drawn> images;
    auto over = [](engine::Color top, engine::Color below) {
        const float a = std::clamp(top.a, 0.0f, 1.0f);
        return engine::Color{top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
    };
    auto behind = [&](engine::Vec2 at, engine::Color field) {
        engine::Color c = field;
        for (const Drawn& d : images)
            if (at.x >= d.rect.x && at.x <= d.rect.x + d.rect.width && at.y >= d.rect.y && at.y <= d.rect.y + d.rect.height)
                c = over(d.color, c);
        return c;
    };
    auto check = [&](const std::string& what, engine::Color ink, engine::Vec2 at, bool rimmed) {
        for (const engine::Color field : {engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1}}) {
            const engine::Color back = behind(at, field);
            float ratio = engine::ContrastRatio(over(ink, back), back);
            if (rimmed) ratio = std::max(ratio, engine::ContrastRatio(over(engine::TextRimColorOf(ink), back), back) >= 4.5f &&
                                                        engine::ContrastRatio(over(ink, back), over(engine::TextRimColorOf(ink), back)) >= 4.5f
                                                    ? 4.5f
                                                    : 0.0f);
            if (ratio < 4.5f) {
                std::ostringstream line;
                line << what << ": " << ratio << ":1 on (" << std::lround(back.r * 255) << ", " << std::lround(back.g * 255)
                     << ", " << std::lround(back.b * 255) << ")";
                faults.push_back(line.str());
                return;
            }
        }
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (GameObject* object : canvas->ObjectsInDrawOrder())
            for (const auto& c : object->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const engine::UIImage*>(c.get())) {
                    const engine::UIDraw d = image->Draw();
                    if (d.color.a > 0.01f && d.fillAmount > 0)
                        images.push_back({{d.rect.x, d.rect.y, d.rect.width * std::min(d.fillAmount, 1.0f), d.rect.height}, d.color});
                    if (!Blank(d.label))
                        check("label '" + d.label + "' of " + Path(object), engine::UIDraw::kLabelInk, d.rect.Center(), false);
                } else if (auto* text = dynamic_cast<const engine::UIText*>(c.get())) {
                    const engine::UIDraw d = text->Draw();
                    if (Blank(d.text) || d.color.a <= 0.01f) continue;
                    const Rect ink = TextInk(d.text, d.fontSize, d.rect, d.alignment);
                    check("text '" + d.text + "' of " + Path(object), d.color, ink.Center(), true);
                }
            }
    return faults;
}

// Every text the HUD's canvases draw (texts and images' labels) that is a resource's name: the sprite
// of an image or a sprite of the world, a clip of an animator, a template of the content or an
// icon sprite of the fighter tables. A fighter's own name is no resource's name (the HUD prints
// it), and neither are the system's own words that its placeholder pictures and states are named
// after (the banner's, the pause button's and the icons' captions).
std::vector<std::string> ResourceNameFaults(engine::World& world, const 预制体池& pools) {
    std::set<std::string> names, spoken;
    for (const std::string& name : engine::Resources::Names()) names.insert(name);
    for (const 角色信息SO* table : {&pools.忍者池, &pools.秘卷池, &pools.通灵池})
        for (const 角色信息类& row : table->角色信息) {
            names.insert(row.图标贴图);
            for (const std::string* name : {&row.图标名称, &row.展示名称, &row.图标绑定对象名称}) spoken.insert(*name);
        }
    for (const engine::UIImage* image : world.FindObjectsOfType<engine::UIImage>(true)) names.insert(image->sprite);
    for (const engine::SpriteView* view : world.FindObjectsOfType<engine::SpriteView>(true)) names.insert(view->sprite);
    for (const engine::Animator* animator : world.FindObjectsOfType<engine::Animator>(true))
        for (const engine::ClipPtr& clip : animator->clips())
            if (clip) names.insert(clip->name);
    for (const Character* c : world.FindObjectsOfType<Character>(true)) spoken.insert(c->角色名称);
    for (const char* word : {"开始战斗", "胜负已分", "胜利", "失败", "平局", "暂停", "继续", "通灵", "秘卷", "替身",
                             "一技能", "二技能", "奥义", "普攻"})
        spoken.insert(word);
    std::vector<std::string> faults;
    auto check = [&](const std::string& text, const GameObject* object) {
        if (!Blank(text) && names.count(text) && !spoken.count(text))
            faults.push_back("'" + text + "' of " + Path(object) + " is a resource's name");
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (GameObject* object : canvas->ObjectsInDrawOrder())
            for (const auto& c : object->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const engine::UIImage*>(c.get())) check(image->Draw().label, object);
                else if (auto* text = dynamic_cast<const engine::UIText*>(c.get())) check(text->Draw().text, object);
            }
    return faults;
}

struct LayoutCase {
    const char* label;
    const char* mode;
    const char* sub;
    const char* device;  // 电脑 or 手机
    engine::Vec2 screen;
    bool twoPlayers = false;
    float ratio = 0;  // device pixels per CSS pixel given to the HUD (0: the page's, 1 natively)
    const char* own = nullptr;  // the own line-up (nullptr: the mode's default)
    int ladder = -1;            // a ranked squad battle at these ladder points (below 0: unranked)
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class HudLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    static void SetUpTestSuite() { engine::Resources::LoadAll(); }

    void SetUp() override {
        engine::Random::Seed(77);
        PrepareBattleScene();
        存档读档脚本::存档实例玩法->无尽试炼当前层 = 12;
        world_ = StartingWorld(g_, pool_);
        driver_.world = world_.get();
    }
    void TearDown() override { world_.reset(); }

    // The battle of the case, running, with what a fight shows: combo counters, a subtitle,
    // cooldown numbers on every icon, the sub-skill icons.
    // The battle scene of the case, loaded (the HUD told the case's device scale).
    void LoadTheBattle(const LayoutCase& c) {
        启动参数 options;
        options.玩法模式 = c.mode;
        options.玩法模式细分 = c.sub;
        options.双人 = c.twoPlayers;
        if (c.own) options.己方阵容 = c.own;
        if (c.ladder >= 0) options.天梯积分 = c.ladder;
        std::string error;
        ASSERT_TRUE(options.写入(*g_, *pool_, error)) << error;
        g_->设备显示类型 = c.device;
        world_->input.screenSize = c.screen;
        world_->LoadScene(k通用战斗场景);
        if (c.ratio > 0) {
            for (auto* s : world_->FindObjectsOfType<HUD触控尺寸>(true)) s->像素比 = c.ratio;
            for (auto* s : world_->FindObjectsOfType<HUD可视区域>(true)) s->像素比 = c.ratio;
        }
    }
    // The result show while it prints the opening's 开始战斗 (nullptr: it does not).
    GameObject* OpeningShown() {
        const 战斗UI管理脚本* panels = driver_.Panels();
        GameObject* show = panels ? panels->过场展示.Get() : nullptr;
        if (!show || !show->activeInHierarchy()) return nullptr;
        const auto* word = show->GetComponentInChildren<engine::UIText>(false);
        return word && word->isActiveAndEnabled() && word->text == "开始战斗" ? show : nullptr;
    }

    void StartMidFight(const LayoutCase& c) {
        LoadTheBattle(c);
        ASSERT_TRUE(driver_.RunUntil([&] { return driver_.Running(); }, 60 * 8));
        if (computerPlays_) {
            driver_.Run(1);
        } else {
            for (int f = 0; f < 61; ++f) world_->Step(BattleDriver::kFrame);
        }
        显示UI脚本* hud = 显示UI脚本::Instance.Get();
        ASSERT_NE(hud, nullptr);
        for (int i = 0; i < 12; ++i) {
            hud->连击统计更新("己方");
            hud->连击统计更新("敌方");
        }
        hud->字幕显示("幻分身之术！", 5);
        for (Character* f : {g_->己方角色实例.Get(), g_->敌方角色实例.Get()}) {
            if (!f) continue;
            f->一技能冷却计时 = f->二技能冷却计时 = f->奥义冷却计时 = 12;
            f->替身冷却计时 = f->秘卷冷却计时 = f->通灵冷却计时 = 15;
            hud->子技能启用(f, 阵营of(f->角色归属), {.子技能一 = "", .子技能二 = ""});
        }
        world_->Step(BattleDriver::kFrame);
        hud->冷却UI更新("己方");
        hud->冷却UI更新("敌方");
    }

    // Presses the pause button and runs `frames` frames; the battle's panels (nullptr: none).
    战斗UI管理脚本* PressPause(int frames) {
        战斗UI管理脚本* panels = driver_.Panels();
        if (!panels || !panels->暂停按钮) {
            ADD_FAILURE() << "no pause button";
            return nullptr;
        }
        panels->暂停按钮->Click();
        driver_.Run(frames);
        return panels;
    }

    // The war's chest after the tenth wave: `look` is run `seconds` after it opened, then its first
    // card is taken.
    void TakeTheChest(float seconds, const std::function<void()>& look) {
        战斗通用事件* d = driver_.D();
        ASSERT_NE(d, nullptr);
        d->当前层数 = 10;
        d->群雄大战宝箱奖励(10);
        driver_.Run(seconds);
        look();
        engine::GameObject* chest = d->群战宝箱面板.Get();
        ASSERT_NE(chest, nullptr);
        chest->GetComponent<战斗玩法宝箱脚本>()->宝箱选择(0);
        driver_.Run(1);
    }

    void ExpectNoFaults(const char* moment) {
        std::vector<std::string> faults = Faults(CollectInk(*world_), HUD可视区域::可见画布(GetParam().screen));
        for (const std::string& f : ContrastFaults(*world_)) faults.push_back(f);
        for (const std::string& f : ResourceNameFaults(*world_, *pool_)) faults.push_back(f);
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << moment << ":" << all;
    }

    std::unique_ptr<engine::World> world_;
    engine::ScratchDataFolder data_{"hud-layout"};
    全局管理脚本* g_ = nullptr;
    预制体池* pool_ = nullptr;
    BattleDriver driver_;
    // Whether the computer plays both sides in the second StartMidFight runs (else nobody does).
    bool computerPlays_ = true;
};

TEST_P(HudLayoutTest, NothingReadOverlapsMidFight) {
    StartMidFight(GetParam());
    ExpectNoFaults("mid-fight");

    // The combo counters sit in the HUD's band at the top, above where the fighters stand (the
    // band damage numbers stay out of); held upright, with the status rows below the field.
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    const float band = engine::Canvas::kReferenceHeight * (1 - 伤害跳字::顶部HUD占比);
    const Rect field = HUD可视区域::场地(GetParam().screen);
    const bool upright = field.y > 0;
    for (engine::UIText* combo : {hud->己方连击文本.Get(), hud->敌方连击文本.Get()}) {
        if (!combo || !combo->isActiveAndEnabled()) continue;
        const Rect r = combo->CanvasRect();
        if (upright) {
            EXPECT_LE(r.y + r.height, field.y) << Path(combo->gameObject()) << " " << Describe(r);
        } else {
            EXPECT_GE(r.y, band) << Path(combo->gameObject()) << " " << Describe(r);
        }
    }
}

TEST_P(HudLayoutTest, TheResultPanelIsCentredAndClear) {
    StartMidFight(GetParam());
    战斗通用事件* d = driver_.D();
    ASSERT_NE(d, nullptr);
    // The foe falls in every bout (a squad has three); the war ends when the own fighter falls.
    driver_.strikeFoe = true;
    if (Character* foe = g_->敌方角色实例.Get()) foe->当前血量 = 0;
    if (std::string(GetParam().mode) == "群雄大战")
        if (Character* own = g_->己方角色实例.Get()) own->当前血量 = 0;
    ASSERT_TRUE(driver_.RunUntil([&] { return driver_.ResultPanelShown(); }, 60 * 90));
    driver_.Run(3);  // the result banner and the reward have come
    ExpectNoFaults("result panel");

    // The shown buttons sit as a row centred on the screen.
    float left = 1e9f, right = -1e9f;
    int shown = 0;
    for (const auto& button : driver_.Panels()->战斗结束按钮) {
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        Rect r = button->GetComponent<engine::UIImage>()->CanvasRect();
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        ++shown;
    }
    ASSERT_GT(shown, 0);
    EXPECT_NEAR((left + right) / 2, engine::Canvas::kReferenceWidth / 2, 1) << shown << " buttons from " << left
                                                                            << " to " << right;

    // The pause button stays closed now: its panel would open under the result banner.
    战斗UI管理脚本* panels = PressPause(1);
    ASSERT_NE(panels, nullptr);
    EXPECT_FALSE(panels->是否暂停);
    EXPECT_FALSE(panels->暂停面板->activeSelf());
    EXPECT_EQ(world_->time.timeScale, 1);
    ExpectNoFaults("result panel after a press on pause");
}

const LayoutCase kLayouts[] = {
    {"versus_desktop", "忍术对战", "人机单人", "电脑", {1280, 720}},
    {"versus_desktop_16_10", "忍术对战", "人机单人", "电脑", {1280, 800}},
    {"versus_two_players_desktop", "忍术对战", "玩家单人", "电脑", {1920, 1080}, true},
    {"versus_phone_wide", "忍术对战", "人机单人", "手机", {2400, 1080}},
    {"versus_phone_4_3", "忍术对战", "人机单人", "手机", {1600, 1200}},
    {"squad_desktop", "忍术对战", "人机小队", "电脑", {1920, 1080}},
    {"war_desktop", "群雄大战", "", "电脑", {1920, 1080}},
    {"war_phone_4_3", "群雄大战", "", "手机", {1600, 1200}},
    {"endless_desktop", "无尽试炼", "", "电脑", {1280, 720}},
    {"endless_phone_wide", "无尽试炼", "", "手机", {2400, 1080}},
    {"endless_squad_phone_4_3", "无尽试炼", "无尽小队", "手机", {1600, 1200}},
    {"versus_phone_upright", "忍术对战", "人机单人", "手机", {1170, 2532}},
    {"squad_phone_upright", "忍术对战", "人机小队", "手机", {1170, 2532}},
    {"war_phone_upright", "群雄大战", "", "手机", {1170, 2532}},
    {"endless_phone_upright", "无尽试炼", "", "手机", {1170, 2532}},
    {"versus_two_players_phone", "忍术对战", "玩家单人", "手机", {2532, 1170}, true},
    {"versus_two_players_phone_upright", "忍术对战", "玩家单人", "手机", {1170, 2532}, true},
    {"war_two_players_phone_upright", "群雄大战", "", "手机", {1170, 2532}, true},
    {"versus_desktop_tall", "忍术对战", "人机单人", "电脑", {720, 1280}},
    // The six-path team's sub-skill wheel and team portraits.
    {"six_path_team_desktop", "忍术对战", "人机单人", "电脑", {1280, 720}, false, 0, "六道Varreth"},
    {"six_path_team_phone", "忍术对战", "人机单人", "手机", {2532, 1170}, false, 0, "六道Varreth"},
    {"six_path_team_phone_upright", "忍术对战", "人机单人", "手机", {1170, 2532}, false, 0, "六道Varreth"},
    {"versus_two_players_desktop_tall", "忍术对战", "玩家单人", "电脑", {1080, 1920}, true},
};

// Both sides' buttons, where a mode shows the opposing panel too (practice, two players), on a
// phone at device scale 3 (844 x 390 CSS px sideways, 390 x 844 upright) and in desktop windows.
class HudRowsTest : public HudLayoutTest {
protected:
    std::vector<HUD触控尺寸::触控控件> Controls(engine::Vec2 screen, float ratio = kRatio) {
        world_->input.screenSize = screen;
        for (auto* s : world_->FindObjectsOfType<HUD触控尺寸>(true)) s->像素比 = ratio;
        for (auto* s : world_->FindObjectsOfType<HUD可视区域>(true)) s->像素比 = ratio;
        for (int f = 0; f < 3; ++f) world_->Step(BattleDriver::kFrame);
        return HUD触控尺寸::触控控件列表(*world_, ratio);
    }
    static constexpr float kRatio = 3;
};
class HudPhoneRowsTest : public HudRowsTest {};
class HudDesktopRowsTest : public HudRowsTest {};

// On a phone every touchable control is at least 44 CSS px each way and on the screen, the
// opposing side's buttons and the practice tools among them; no two controls (buttons, joystick,
// pause, tools) overlap, so a thumb on the joystick never lands on a tool; sideways both sides stay out of the field's middle, each at its own edge when both are
// in rows; upright every control is below the field; turned back, the sideways layout returns.
TEST_P(HudPhoneRowsTest, BothSidesButtonsFitAThumbAtTheirEdges) {
    StartMidFight(GetParam());
    driver_.Run(1);
    const engine::Vec2 sideways{2532, 1170}, upright{1170, 2532};
    const bool twoPlayers = GetParam().twoPlayers;
    const std::vector<std::string> tools = {"复位按钮", "人机按钮", "无限火力按钮", "回复按钮", "设置位置按钮"};
    auto check = [&](const std::vector<HUD触控尺寸::触控控件>& list, engine::Vec2 screen) {
        const engine::Vec2 page{screen.x / kRatio, screen.y / kRatio};
        const bool held = screen.y > screen.x;
        int opposing = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& c = list[i];
            EXPECT_GE(std::min(c.矩形.width, c.矩形.height), HUD触控尺寸::kMinButtonCss - 0.01f) << c.名称;
            EXPECT_GE(c.矩形.x, -0.5f) << c.名称;
            EXPECT_GE(c.矩形.y, -0.5f) << c.名称;
            EXPECT_LE(c.矩形.x + c.矩形.width, page.x + 0.5f) << c.名称;
            EXPECT_LE(c.矩形.y + c.矩形.height, page.y + 0.5f) << c.名称;
            const bool tool = std::find(tools.begin(), tools.end(), c.名称) != tools.end();
            if (held) {
                // The practice tools take the top of the field's band, everything else is below it.
                if (tool) {
                    EXPECT_LE(c.矩形.y + c.矩形.height, page.x * 9 / 16 * 0.3f) << c.名称 << " reaches into the field";
                } else {
                    EXPECT_GE(c.矩形.y, page.x * 9 / 16 - 0.5f) << c.名称 << " lies over the field";
                }
            } else if (c.名称 != "暂停按钮") {
                // The field's middle (a tenth of the width) stays clear; the field shows through
                // the buttons over it.
                EXPECT_TRUE(c.矩形.x + c.矩形.width <= page.x * 0.45f || c.矩形.x >= page.x * 0.55f) << c.名称;
                if (!tool) {
                    EXPECT_LE(c.颜色.a, HUD布局::kTouchAlpha + 0.01f) << c.名称 << " hides the field behind it";
                }
            }
            for (size_t j = i + 1; j < list.size(); ++j) {
                const auto& d = list[j];
                const Rect a{c.矩形.x, c.矩形.y, c.矩形.width, c.矩形.height}, b{d.矩形.x, d.矩形.y, d.矩形.width, d.矩形.height};
                EXPECT_LE(OverlapArea(a, b), 1.0f) << c.名称 << " " << Describe(a) << " overlaps " << d.名称 << " " << Describe(b);
            }
        }
        for (const auto& c : list) {
            if (c.名称.rfind("敌方/", 0) != 0) continue;
            ++opposing;
            // A grid of thumb-sized buttons, not larger (the screen has room for little else).
            EXPECT_LE(std::min(c.矩形.width, c.矩形.height), HUD触控尺寸::kMinButtonCss * 1.2f) << c.名称;
        }
        EXPECT_GE(opposing, 7) << "the opposing panel's buttons";
        显示UI脚本* hud = 显示UI脚本::Instance.Get();
        const Rect other = engine::RectTransform::CanvasRectOf(*hud->敌方一技能图标->gameObject());
        if (!held && twoPlayers) {
            const Rect own = engine::RectTransform::CanvasRectOf(*hud->己方一技能图标->gameObject());
            EXPECT_LT(own.x, other.x) << "the own buttons at the left edge, the opposing ones at the right";
        }
    };

    const auto first = Controls(sideways);
    {
        SCOPED_TRACE("sideways");
        check(first, sideways);
    }
    {
        SCOPED_TRACE("upright");
        check(Controls(upright), upright);
    }
    ExpectTheSameControls(Controls(sideways), first);
    // Nothing the grids and the practice tools show overlaps something read, in either
    // orientation; upright nothing at all does (the practice tools stand in a row across the top of
    // the field's band), sideways the tools stand in a grid above the joystick.
    for (const engine::Vec2 screen : {sideways, upright}) {
        Controls(screen);
        for (const std::string& f : Faults(CollectInk(*world_), HUD可视区域::可见画布(screen)))
            if (screen.y > screen.x || f.find("UI面板") != std::string::npos || f.find("辅助功能面板") != std::string::npos)
                ADD_FAILURE() << f;
    }
}

// A desktop window: held wide the rows stay exactly where they were laid out (the opposing ones at
// 0.45); a window taller than wide takes the field band at the top and both sides' rows below the
// status rows, at their laid-out size; wide again, the rows come back.
TEST_P(HudDesktopRowsTest, ATallDesktopWindowPutsTheRowsBelowTheField) {
    StartMidFight(GetParam());
    driver_.Run(1);
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    auto place = [](const GameObject* o) {
        const auto* r = o->GetComponent<engine::RectTransform>();
        return std::vector<float>{r->anchoredPosition.x, r->anchoredPosition.y, o->transform()->localScale.x};
    };
    std::vector<GameObject*> panels = {hud->己方UI面板.Get(), hud->敌方UI面板.Get()};
    const engine::Vec2 wide{1920, 1080}, tall{1080, 1920};
    Controls(wide);
    std::vector<std::vector<float>> before;
    for (GameObject* p : panels) before.push_back(place(p));
    EXPECT_FLOAT_EQ(hud->敌方UI面板->transform()->localScale.x, 0.45f);
    EXPECT_FLOAT_EQ(hud->己方UI面板->transform()->localScale.x, 0.45f);

    Controls(tall);
    const Rect field = HUD可视区域::场地(tall);
    float statusBottom = 1e9f;
    for (GameObject* group : {hud->己方状态面板.Get(), hud->敌方状态面板.Get()})
        for (const engine::UIImage* image : group->GetComponentsInChildren<engine::UIImage>(false))
            statusBottom = std::min(statusBottom, image->CanvasRect().y);
    for (GameObject* p : panels) {
        EXPECT_FLOAT_EQ(p->transform()->localScale.x, 0.45f) << p->name;
        for (const engine::UIImage* image : p->GetComponentsInChildren<engine::UIImage>(false)) {
            const Rect r = image->CanvasRect();
            EXPECT_LE(r.y + r.height, field.y) << Path(image->gameObject()) << " lies over the field";
            EXPECT_LE(r.y + r.height, statusBottom) << Path(image->gameObject()) << " lies in the status rows";
        }
    }
    ExpectNoFaults("tall window");

    Controls(wide);
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(place(panels[i]), before[i]) << panels[i]->name;
    ExpectNoFaults("wide again");
}

const LayoutCase kPhoneRows[] = {
    {"practice_phone", "演练模式", "", "手机", {2532, 1170}},
    {"test_mode_phone", "测试模式", "", "手机", {2532, 1170}},
    {"versus_two_players_phone", "忍术对战", "玩家单人", "手机", {2532, 1170}, true},
    {"squad_two_players_phone", "忍术对战", "玩家小队", "手机", {2532, 1170}, true},
    {"war_two_players_phone", "群雄大战", "", "手机", {2532, 1170}, true},
};
const LayoutCase kDesktopRows[] = {
    {"versus_two_players_desktop", "忍术对战", "玩家单人", "电脑", {1920, 1080}, true},
    {"test_mode_desktop", "测试模式", "", "电脑", {1920, 1080}},
};

// The arena: four fighters with bars of their own, none bound to a side of the HUD.
class HudArenaTest : public HudLayoutTest {};

TEST_P(HudArenaTest, TheBigBarsDoNotStandForNobody) {
    StartMidFight(GetParam());
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    EXPECT_EQ(hud->己方角色.Get(), nullptr);
    for (engine::UIImage* bar : {hud->己方角色血条.Get(), hud->敌方角色血条.Get()}) {
        EXPECT_FALSE(bar->gameObject()->activeInHierarchy()) << Path(bar->gameObject());
    }
    for (engine::Animator* points : {hud->己方奥义点.Get(), hud->敌方奥义点.Get()})
        EXPECT_FALSE(points->gameObject()->activeInHierarchy()) << Path(points->gameObject());
    ExpectNoFaults("arena");
}

const LayoutCase kArenaLayouts[] = {
    {"arena_desktop", "忍术擂台", "", "电脑", {1920, 1080}},
    {"arena_phone_wide", "忍术擂台", "", "手机", {2400, 1080}},
};

// Every mode's HUD on the page sizes of a phone, at their device scales: mid-fight, with the pause
// panel up, and (the war) with the chest panel up, and with the result panel up, no text prints
// over another or over an image it does not belong to, every touchable control is a thumb across
// and every text is readable. While a panel is up the touch controls step back.
class HudPhonePageTest : public HudLayoutTest {
protected:
    void ExpectReadable(const char* moment) {
        // A squad's next bout builds its HUD again: it is told the page's device scale too.
        for (auto* s : world_->FindObjectsOfType<HUD触控尺寸>(true)) s->像素比 = GetParam().ratio;
        for (auto* s : world_->FindObjectsOfType<HUD可视区域>(true)) s->像素比 = GetParam().ratio;
        driver_.Run(2);
        ExpectNoFaults(moment);
        const LayoutCase& c = GetParam();
        for (const std::string& f : SmallOnAPhone(*world_, c.screen, c.ratio)) ADD_FAILURE() << moment << ": " << f;
    }
    // The touch controls that still show.
    std::vector<std::string> TouchShown() {
        std::vector<std::string> out;
        for (const auto& control : HUD触控尺寸::触控控件列表(*world_, GetParam().ratio)) out.push_back(control.名称);
        return out;
    }
};

TEST_P(HudPhonePageTest, EveryPanelReadsAndFitsAThumb) {
    StartMidFight(GetParam());
    driver_.Run(2);
    ExpectReadable("mid-fight");

    战斗UI管理脚本* panels = PressPause(2);
    ASSERT_NE(panels, nullptr);
    ASSERT_TRUE(panels->是否暂停);
    ExpectReadable("pause panel");
    for (const std::string& name : TouchShown())
        if (name != "继续按钮" && name != "选人按钮" && name != "退出按钮" && name != "切换设备按钮")
            ADD_FAILURE() << "pause panel: " << name << " shows beside the panel";
    panels->继续();
    driver_.Run(2);

    战斗通用事件* d = driver_.D();
    ASSERT_NE(d, nullptr);
    const bool war = std::string(GetParam().mode) == "群雄大战";
    if (war) TakeTheChest(3, [&] { ExpectReadable("chest panel"); });

    if (std::string(GetParam().mode) == "演练模式") return;  // practice has no result
    driver_.strikeFoe = true;
    if (Character* foe = g_->敌方角色实例.Get()) foe->当前血量 = 0;
    if (war)
        if (Character* own = g_->己方角色实例.Get()) own->当前血量 = 0;
    ASSERT_TRUE(driver_.RunUntil([&] { return driver_.ResultPanelShown(); }, 60 * 90));
    driver_.Run(3);
    ExpectReadable("result panel");
    for (const std::string& name : TouchShown())
        if (name.find("按钮") == std::string::npos || name == "暂停按钮")
            ADD_FAILURE() << "result panel: " << name << " shows beside the panel";
}

// Paused while the opening caption (开始战斗) shows, the pause panel is all that reads: the caption
// steps back while it is up and comes back when the battle goes on (to play out what is left of it). The panel and its buttons are
// opaque, so nothing of the battle shows through them.
class HudOpeningPauseTest : public HudLayoutTest {};

TEST_P(HudOpeningPauseTest, ThePausePanelHidesTheOpeningCaption) {
    LoadTheBattle(GetParam());
    auto captionShows = [&] { return OpeningShown() != nullptr; };
    ASSERT_TRUE(driver_.RunUntil(captionShows, 60 * 8));
    driver_.Run(10);

    战斗UI管理脚本* panels = PressPause(2);
    ASSERT_NE(panels, nullptr);
    ASSERT_TRUE(panels->是否暂停);
    ExpectNoFaults("paused under the opening caption");
    EXPECT_FALSE(captionShows());
    for (const auto* image : panels->暂停面板->GetComponentsInChildren<engine::UIImage>(false))
        EXPECT_GE(image->color.a, 1.0f) << Path(image->gameObject()) << " lets the battle show through";
    // As the frame draws it, with both fighters walked under the panel's middle (a small image over
    // a fighter is drawn see-through): the panel, title included, hides the fighters still.
    for (Character* c : {g_->己方角色实例.Get(), g_->敌方角色实例.Get()})
        if (c && c->底座位置) c->底座位置->SetPosition({0, c->底座位置->position().y, 0});
    const engine::RenderList list = engine::RenderCollector::Collect(*world_);
    const auto* backdrop = panels->暂停面板->GetComponent<engine::UIImage>();
    ASSERT_NE(backdrop, nullptr);
    const Rect panelRect = backdrop->CanvasRect();
    auto Inside = [](const Rect& a, const Rect& b) {
        constexpr float e = 0.5f;
        return a.x >= b.x - e && a.y >= b.y - e && a.x + a.width <= b.x + b.width + e && a.y + a.height <= b.y + b.height + e;
    };
    int drawn = 0;
    for (const engine::UIDraw& d : list.ui) {
        if (d.kind != engine::UIDrawKind::Image || !Inside(d.rect, panelRect)) continue;
        ++drawn;
        EXPECT_GE(d.color.a, 1.0f) << "an image of the pause panel at " << d.rect.x << "," << d.rect.y << " "
                                   << d.rect.width << "x" << d.rect.height << " is drawn see-through";
    }
    EXPECT_GE(drawn, 5) << "the backdrop and its four buttons";
    for (const engine::UIDraw& d : list.ui) {
        if (d.kind != engine::UIDrawKind::Text || d.text != "暂停") continue;
        EXPECT_TRUE(Inside(d.rect, panelRect)) << "the title lies off the panel's backdrop";
    }

    panels->继续();
    driver_.Run(1);
    EXPECT_TRUE(panels->过场展示->activeSelf()) << "the show comes back when the battle goes on";
}

const LayoutCase kOpeningPauses[] = {
    {"desktop", "忍术对战", "人机单人", "电脑", {1280, 720}, false, 1},
    {"phone_sideways", "忍术对战", "人机单人", "手机", kPhonePages[0].Screen(), false, kPhonePages[0].ratio},
    {"phone_upright", "忍术对战", "人机单人", "手机", kPhonePages[1].Screen(), false, kPhonePages[1].ratio},
};

INSTANTIATE_TEST_SUITE_P(Opening, HudOpeningPauseTest, ::testing::ValuesIn(kOpeningPauses),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

std::vector<LayoutCase> PhonePageCases() {
    struct Mode {
        const char* label;
        const char* mode;
        const char* sub;
        bool twoPlayers;
    };
    const Mode modes[] = {
        {"versus", "忍术对战", "人机单人", false}, {"squad", "忍术对战", "人机小队", false},
        {"two_players", "忍术对战", "玩家单人", true}, {"war", "群雄大战", "", false},
        {"endless", "无尽试炼", "", false}, {"arena", "忍术擂台", "", false},
        {"practice", "演练模式", "", false}, {"boss", "强者挑战", "", false},
    };
    static std::vector<std::string> labels;
    std::vector<LayoutCase> out;
    labels.reserve(std::size(modes) * std::size(kPhonePages));
    for (const Mode& m : modes)
        for (const PhonePage& page : kPhonePages) {
            std::string label = std::string(m.label) + "_" + page.name;
            for (char& ch : label)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            labels.push_back(label);
            out.push_back({labels.back().c_str(), m.mode, m.sub, "手机", page.Screen(), m.twoPlayers, page.ratio});
        }
    return out;
}

// The six-path team's sub-skill wheel on a phone, at every page size: its buttons are a thumb
// across and stand clear of every other control (so a finger on a button reaches that button),
// each with a short caption of its own that reads and stays on it.
class HudSixPathTest : public HudLayoutTest {
protected:
    // The own side's sub-skill wheel, once the battle runs.
    六道子技能UI脚本* OwnWheel() {
        for (六道子技能UI脚本* w : world_->FindObjectsOfType<六道子技能UI脚本>())
            if (w->归属 == "己方") return w;
        return nullptr;
    }
};

TEST_P(HudSixPathTest, TheWheelStandsClearOfTheOwnControls) {
    const LayoutCase& c = GetParam();
    // The player holds the team (the computer would switch its bodies meanwhile): the animal path
    // is the secondary, and its wheel holds the four summons round the central button.
    computerPlays_ = false;
    StartMidFight(c);
    六道子技能UI脚本* wheel = OwnWheel();
    ASSERT_NE(wheel, nullptr) << "the team has its wheel";
    六道管理脚本* team = wheel->绑定六道管理器.Get();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(wheel->是否启用) << "the wheel is open";
    for (const auto& b : wheel->孙物体) ASSERT_TRUE(b->activeInHierarchy()) << b->name << " shows";

    const auto controls = HUD触控尺寸::触控控件列表(*world_, c.ratio);
    const engine::Vec2 page{c.screen.x / c.ratio, c.screen.y / c.ratio};
    auto ofWheel = [](const std::string& name) { return name.rfind("孙技能", 0) == 0 || name == "子技能"; };
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto& a = controls[i];
        if (!ofWheel(a.名称)) continue;
        EXPECT_GE(std::min(a.矩形.width, a.矩形.height), HUD触控尺寸::kMinButtonCss - 0.01f) << a.名称;
        EXPECT_TRUE(a.矩形.x >= -0.5f && a.矩形.y >= -0.5f && a.矩形.x + a.矩形.width <= page.x + 0.5f &&
                    a.矩形.y + a.矩形.height <= page.y + 0.5f)
            << a.名称 << " " << Describe(a.矩形) << " leaves the page";
        for (size_t j = 0; j < controls.size(); ++j) {
            const auto& b = controls[j];
            if (i == j || b.名称.rfind("敌方/", 0) == 0) continue;
            EXPECT_LE(OverlapArea(a.矩形, b.矩形), 1.0f) << a.名称 << " " << Describe(a.矩形) << " covers " << b.名称 << " " << Describe(b.矩形);
        }
    }
    // What the wheel prints: a short caption on each button, clear of every other text.
    for (const std::string& f : Faults(CollectInk(*world_), HUD可视区域::可见画布(c.screen)))
        if (f.find("六道子技能UI") != std::string::npos) ADD_FAILURE() << f;
    for (size_t i = 0; i < wheel->孙物体.size(); ++i) {
        const engine::UIText* caption = nullptr;
        for (const auto& child : wheel->孙物体[i]->children())
            if (child->name == "名称") caption = child->GetComponent<engine::UIText>();
        ASSERT_NE(caption, nullptr) << wheel->孙物体[i]->name;
        EXPECT_EQ(caption->text, 六道子技能UI脚本::按键文字(wheel->孙技能图标[i]->sprite));
        EXPECT_FALSE(caption->text.empty()) << wheel->孙物体[i]->name << " (" << wheel->孙技能图标[i]->sprite << ") has no caption";
        EXPECT_EQ(wheel->孙技能图标[i]->Draw().label.find_first_not_of(' '), std::string::npos)
            << wheel->孙物体[i]->name << " prints its sprite's name";
    }

    // A finger on the middle of each own control but the wheel's presses no wheel button and
    // leaves the lead body on the field; on the substitution it holds the substitution.
    auto pressedWheel = [&] {
        std::string out;
        for (const auto& b : wheel->孙物体)
            if (const auto* click = b->GetComponent<六道子技能点击脚本>(); click && click->是否按下) out += b->name + " ";
        return out;
    };
    const int lead = team->当前主道序号;
    for (const auto& control : controls) {
        if (ofWheel(control.名称) || control.名称.rfind("敌方/", 0) == 0) continue;
        SCOPED_TRACE(control.名称);
        const engine::Vec2 at{(control.矩形.x + control.矩形.width / 2) * c.ratio,
                              c.screen.y - (control.矩形.y + control.矩形.height / 2) * c.ratio};
        world_->input.BeginFrame();
        world_->input.SetTouch(7, at, true);
        world_->Step(BattleDriver::kFrame);
        EXPECT_EQ(pressedWheel(), "");
        if (control.名称 == "替身图标") {
            const 手机点按脚本* substitution = 显示UI脚本::Instance->己方替身图标->GetComponent<手机点按脚本>();
            ASSERT_NE(substitution, nullptr);
            EXPECT_TRUE(substitution->是否按下) << "the finger on 替身 holds it";
        }
        world_->input.BeginFrame();
        world_->input.SetTouch(7, at, false);
        world_->Step(BattleDriver::kFrame);
        world_->input.BeginFrame();
        EXPECT_EQ(team->当前主道序号, lead) << "the lead body changed";
    }
}

// The wheel keeps its placement while nothing it steers clear of changes, and places itself again
// when something does: a control or a shown text moved onto its buttons, a text or a control shown
// there, the screen resized. After each change its buttons stand where a wheel that works everything out
// afresh (after an object is made) puts them, and clear of what moved onto them.
TEST_P(HudSixPathTest, TheWheelFollowsWhatMovesAndTheScreen) {
    const LayoutCase& c = GetParam();
    computerPlays_ = false;
    StartMidFight(c);
    六道子技能UI脚本* wheel = OwnWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->是否启用);
    GameObject* canvas = wheel->gameObject();
    while (canvas && !canvas->GetComponent<engine::Canvas>()) canvas = canvas->parent();
    ASSERT_NE(canvas, nullptr) << "the wheel stands on a canvas";

    // A button and a text of their own on the wheel's canvas, away from everything at first.
    auto stray = [&](const char* name, engine::Vec2 size) {
        GameObject* o = canvas->CreateChild(name);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchor = {0, 0};
        rect->anchoredPosition = {-1000, -1000};
        rect->size = size;
        return rect;
    };
    engine::RectTransform* button = stray("漂移按键", {60, 60});
    button->gameObject()->AddComponent<engine::UIButton>();
    engine::RectTransform* text = stray("漂移文字", {40, 30});
    auto* words = text->gameObject()->AddComponent<engine::UIText>();
    words->fontSize = 24;
    words->text = " ";
    engine::RectTransform* hidden = stray("隐藏按键", {60, 60});
    hidden->gameObject()->AddComponent<engine::UIButton>();
    hidden->gameObject()->SetActive(false);
    for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);

    auto placements = [&] {
        std::vector<engine::Vec2> out;
        for (const auto& b : wheel->孙物体) out.push_back(b->GetComponent<engine::RectTransform>()->anchoredPosition);
        return out;
    };
    auto centreOf = [&](size_t i) { return engine::RectTransform::CanvasRectOf(*wheel->孙物体[i]).Center(); };
    auto expectClearOf = [&](const engine::RectTransform& what) {
        const Rect r = engine::RectTransform::CanvasRectOf(*what.gameObject());
        for (const auto& b : wheel->孙物体) {
            if (!b->activeInHierarchy()) continue;
            EXPECT_LE(OverlapArea(engine::RectTransform::CanvasRectOf(*b), r), 1.0f) << b->name << " stays on " << what.gameObject()->name;
        }
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        const engine::RectTransform* steersClearOf;
    };
    const Change changes[] = {
        {"a button moved onto the central button", [&] { button->anchoredPosition = centreOf(4); }, button},
        {"a shown text moved onto a summon button",
         [&] {
             words->text = "字";
             for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
             text->anchoredPosition = centreOf(0);
         },
         text},
        {"a text shown on a summon button",
         [&] {
             words->text = " ";
             for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
             text->anchoredPosition = centreOf(3);
             for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
             words->text = "字";
         },
         text},
        {"a button grown over the summon buttons", [&] { button->size = {200, 200}; }, button},
        {"a hidden button shown on the central button",
         [&] {
             hidden->anchoredPosition = centreOf(4);
             hidden->gameObject()->SetActive(true);
         },
         hidden},
        {"the screen resized", [&] { world_->input.screenSize = {c.screen.x + 60, c.screen.y + 40}; }, nullptr},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
        // (Upright, the crowded room below the field may hold no spot clear of it.)
        if (change.steersClearOf && !engine::Camera::Upright(world_->input.screenSize)) expectClearOf(*change.steersClearOf);
        const std::vector<engine::Vec2> kept = placements();
        // An object made sends the wheel through the whole search again.
        canvas->CreateChild("新物体");
        world_->Step(BattleDriver::kFrame);
        const std::vector<engine::Vec2> fresh = placements();
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i].x == fresh[i].x && kept[i].y == fresh[i].y)
                << wheel->孙物体[i]->name << " kept at " << kept[i].x << "," << kept[i].y << ", afresh at " << fresh[i].x << "," << fresh[i].y;
    }
}

// The squad's team names follow the screen as it is resized and turned, and the HUD's scale: each
// shows (and at what size) as it does where the layout works everything out afresh (after an
// object is made).
class HudTeamNamesTest : public HudLayoutTest {};

TEST_P(HudTeamNamesTest, TheNamesFollowTheScreen) {
    const LayoutCase& c = GetParam();
    StartMidFight(c);
    auto names = [&] {
        std::string out;
        for (const engine::UIText* t : world_->FindObjectsOfType<engine::UIText>(true))
            if (t->gameObject()->name == "名牌")
                out += t->text + (t->enabled() ? " shows at " : " hidden at ") + std::to_string(t->fontSize) + "; ";
        return out;
    };
    const engine::Vec2 screens[] = {{2532, 1170}, {844, 390}, {1280, 720}, {390, 844}, {667, 375}, {3840, 1080}, c.screen};
    int shown = 0, hidden = 0;
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        world_->input.screenSize = screen;
        for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
        const std::string kept = names();
        world_->CreateObject("新物体");
        world_->Step(BattleDriver::kFrame);
        EXPECT_EQ(kept, names());
        for (const engine::UIText* t : world_->FindObjectsOfType<engine::UIText>(true))
            if (t->gameObject()->name == "名牌") ++(t->enabled() ? shown : hidden);
    }
    EXPECT_GT(shown, 0) << "some screen shows the names (" << hidden << " hidden)";
    // On a large screen, the HUD drawn smaller as a whole (its area scaled, nothing switched): the
    // names too small to read then hide as they would afresh, and come back.
    HUD可视区域* area = world_->FindObjectOfType<HUD可视区域>();
    ASSERT_NE(area, nullptr);
    world_->input.screenSize = {3840, 2160};
    for (const float scale : {1.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE("the HUD's area at " + std::to_string(scale));
        area->transform()->localScale = {scale, scale, 1};
        for (int f = 0; f < 2; ++f) world_->Step(BattleDriver::kFrame);
        const std::string kept = names();
        world_->CreateObject("新物体");
        world_->Step(BattleDriver::kFrame);
        EXPECT_EQ(kept, names());
    }
}

const LayoutCase kTeamNames[] = {
    {"squad_phone", "忍术对战", "人机小队", "手机", {844, 390}, false, 3},
    {"squad_desktop", "忍术对战", "人机小队", "电脑", {1280, 720}, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Squads, HudTeamNamesTest, ::testing::ValuesIn(kTeamNames),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// On a small screen the field shrinks, and so would the texts drawn over it: mid-fight with a
// scroll's and a summon's label written over a fighter (the name a strike marked), every text the
// frame draws over the field shows 12 CSS px high or more, measured through the frame's own view.
class HudFieldTextsTest : public HudLayoutTest {};

TEST_P(HudFieldTextsTest, EveryTextOverTheFieldReads) {
    const LayoutCase& c = GetParam();
    StartMidFight(c);
    Character* own = g_->己方角色实例.Get();
    ASSERT_NE(own, nullptr);
    const engine::Vec3 at = own->transform()->position();
    const struct {
        const char* effect;
        const char* label;
    } labelled[] = {{"Fimbrel", "名字"}, {"Welmark", "名字"}};
    for (const auto& l : labelled) {
        const GameObject* tpl = engine::Resources::Load(l.effect);
        ASSERT_NE(tpl, nullptr) << l.effect;
        GameObject* effect = world_->Instantiate(*tpl, at, {0, 0, 0});
        engine::Transform* label = effect->transform()->Find(l.label);
        ASSERT_NE(label, nullptr) << l.effect;
        engine::TextMesh* text = label->gameObject()->GetComponent<engine::TextMesh>();
        ASSERT_NE(text, nullptr) << l.effect;
        text->text = "Ulrevin";
    }
    world_->Step(BattleDriver::kFrame);
    const engine::RenderList frame = engine::RenderCollector::Collect(*world_);
    const float ratio = c.ratio > 0 ? c.ratio : 1;
    int labels = 0;
    for (const engine::TextDraw& t : frame.texts) {
        if (Blank(t.text)) continue;
        const engine::Vec2 low = engine::Camera::WorldToScreen(frame.camera, c.screen, t.position - engine::Vec2{0, t.size / 2});
        const engine::Vec2 high = engine::Camera::WorldToScreen(frame.camera, c.screen, t.position + engine::Vec2{0, t.size / 2});
        const float css = (high.y - low.y) / ratio;
        EXPECT_GE(css, kMinTextCss - 0.05f) << "'" << t.text << "' at (" << t.position.x << ", " << t.position.y << ")";
        labels += t.text == "Ulrevin";
    }
    EXPECT_EQ(labels, static_cast<int>(std::size(labelled))) << "every label is drawn";
}

const LayoutCase kFieldTexts[] = {
    {"versus_window_360x640", "忍术对战", "人机单人", "手机", {360, 640}, false, 1},
    {"versus_window_640x360", "忍术对战", "人机单人", "手机", {640, 360}, false, 1},
    {"versus_window_1280x720", "忍术对战", "人机单人", "电脑", {1280, 720}, false, 1},
};

INSTANTIATE_TEST_SUITE_P(SmallScreens, HudFieldTextsTest, ::testing::ValuesIn(kFieldTexts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// Upright on the smallest phones the pause button and the mode's caption under it stand above the
// joystick, the squad's taller status rows included: nothing of either lies on the other.
class HudSmallPhonePauseTest : public HudLayoutTest {};

TEST_P(HudSmallPhonePauseTest, ThePauseButtonStandsClearOfTheJoystick) {
    StartMidFight(GetParam());
    driver_.Run(1);
    for (const std::string& f : Faults(CollectInk(*world_), HUD可视区域::可见画布(GetParam().screen)))
        if (f.find("虚拟摇杆") != std::string::npos && f.find("暂停") != std::string::npos) ADD_FAILURE() << f;
    const auto controls = HUD触控尺寸::触控控件列表(*world_, GetParam().ratio);
    const auto named = [&](const char* name) {
        const auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.名称 == name; });
        return it == controls.end() ? Rect{} : it->矩形;
    };
    const Rect pause = named("暂停按钮"), stick = named("虚拟摇杆");
    ASSERT_GT(pause.width, 0);
    ASSERT_GT(stick.width, 0);
    EXPECT_LE(OverlapArea(pause, stick), 1.0f) << Describe(pause) << " on " << Describe(stick);
}

const LayoutCase kSmallPhonePauses[] = {
    {"versus_360x640_2", "忍术对战", "人机单人", "手机", {720, 1280}, false, 2},
    {"squad_360x640_2", "忍术对战", "人机小队", "手机", {720, 1280}, false, 2},
    {"squad_window_360x640", "忍术对战", "人机小队", "手机", {360, 640}, false, 1},
};

INSTANTIATE_TEST_SUITE_P(SmallPhones, HudSmallPhonePauseTest, ::testing::ValuesIn(kSmallPhonePauses),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// Turned upright on the smallest phone the own buttons stand in the compact grid (the subtitle at
// the foot of the field's band); turned back, every control and the subtitle are where they were,
// and again after a second turn.
class HudSmallPhoneTurnTest : public HudRowsTest {};

TEST_P(HudSmallPhoneTurnTest, TheCompactGridComesBackAsLaidOut) {
    StartMidFight(GetParam());
    driver_.Run(1);
    const engine::Vec2 sideways = GetParam().screen, upright{sideways.y, sideways.x};
    const GameObject* subtitle = 显示UI脚本::Instance->字幕显示文本->gameObject();
    auto subtitleAt = [&] { return engine::RectTransform::CanvasRectOf(*subtitle); };
    const float ratio = GetParam().ratio;
    const auto first = Controls(sideways, ratio);
    const Rect firstSubtitle = subtitleAt();
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        const auto held = Controls(upright, ratio);
        const Rect field = HUD可视区域::场地(upright);
        EXPECT_GE(subtitleAt().y, field.y) << "the subtitle stands over the field's band";
        for (const auto& c : held)
            EXPECT_GE(std::min(c.矩形.width, c.矩形.height), HUD触控尺寸::kMinButtonCss - 0.01f) << c.名称;
        ExpectTheSameControls(Controls(sideways, ratio), first);
        EXPECT_EQ(subtitleAt().x, firstSubtitle.x);
        EXPECT_EQ(subtitleAt().y, firstSubtitle.y);
    }
}

const LayoutCase kSmallPhoneTurns[] = {
    {"squad_640x360_2", "忍术对战", "人机小队", "手机", {1280, 720}, false, 2},
    {"practice_640x360_2", "演练模式", "", "手机", {1280, 720}, false, 2},
};

INSTANTIATE_TEST_SUITE_P(SmallPhones, HudSmallPhoneTurnTest, ::testing::ValuesIn(kSmallPhoneTurns),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// Where the world's fighters stand on the canvas, as the last drawn frame posed them: from `below`
// of their height under their feet (the floor they stand on) to the top of their heads, as wide as
// their heads.
std::vector<std::pair<std::string, Rect>> FightersOnTheCanvas(engine::World& world, engine::Vec2 screen, float below) {
    std::vector<std::pair<std::string, Rect>> out;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    auto toCanvas = [&](engine::Vec2 p) {
        const engine::Vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
        return engine::Canvas::ScreenToCanvas({s.x, s.y}, screen);
    };
    for (const Character* f : world.FindObjectsOfType<Character>()) {
        const 角色图形* figure = f->gameObject()->GetComponentInChildren<角色图形>();
        engine::Bounds2D head;
        if (!figure || !f->底座位置 || !figure->头部框(head)) continue;
        const engine::Vec2 low = toCanvas({head.min.x, f->底座位置->position().y}), high = toCanvas({head.max.x, head.max.y});
        const float height = high.y - low.y;
        out.emplace_back(f->角色名称, Rect{low.x, low.y - below * height, high.x - low.x, (1 + below) * height});
    }
    return out;
}

// Held upright the war's wave box and the endless floor box stand in the field's band, clear of
// the fighters standing there (feet to head) and of the floor under them, of the status rows and
// their bars below the band and of every other text; their words read on the phone. Sideways they
// come back where they were laid out.
class HudModeBoxTest : public HudLayoutTest {};

TEST_P(HudModeBoxTest, TheModeBoxStandsClearOfTheFightersAndTheBars) {
    const LayoutCase& c = GetParam();
    computerPlays_ = false;  // nobody plays: the fighters stand on the floor
    StartMidFight(c);
    战斗通用事件* d = driver_.D();
    ASSERT_NE(d, nullptr);
    GameObject* box = std::string(c.mode) == "群雄大战" ? d->群战模式面板.Get() : d->无尽层数面板.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->activeInHierarchy()) << "the mode shows its box";
    engine::RenderCollector::Collect(*world_);  // the figures pose for drawing

    // What the box draws, on the canvas.
    Rect drawn{};
    bool any = false;
    for (const Ink& ink : CollectInk(*world_))
        if (IsAncestorOrSelf(box, ink.owner)) {
            const Rect r = ink.rect;
            if (!any) drawn = r;
            const float x0 = std::min(drawn.x, r.x), y0 = std::min(drawn.y, r.y);
            const float x1 = std::max(drawn.x + drawn.width, r.x + r.width), y1 = std::max(drawn.y + drawn.height, r.y + r.height);
            drawn = {x0, y0, x1 - x0, y1 - y0};
            any = true;
        }
    ASSERT_TRUE(any) << "the box draws nothing";
    const Rect field = HUD可视区域::场地(c.screen);
    EXPECT_GE(drawn.y, field.y - 0.5f) << Describe(drawn) << " reaches below the field's band " << Describe(field);
    EXPECT_LE(drawn.y + drawn.height, field.y + field.height + 0.5f) << Describe(drawn) << " leaves the screen";

    // The fighters on the floor, from the floor under their feet to the top of their heads.
    const auto fighters = FightersOnTheCanvas(*world_, c.screen, 0.5f);
    EXPECT_FALSE(fighters.empty()) << "no fighter stands on the field";
    for (const auto& [name, body] : fighters)
        EXPECT_LE(OverlapArea(drawn, body), 0.0f) << Describe(drawn) << " covers " << name << " " << Describe(body);
    for (GameObject* group : {显示UI脚本::Instance->己方状态面板.Get(), 显示UI脚本::Instance->敌方状态面板.Get()}) {
        if (!group || !group->activeInHierarchy()) continue;
        for (const Ink& ink : CollectInk(*world_)) {
            if (!IsAncestorOrSelf(group, ink.owner)) continue;
            EXPECT_LE(OverlapArea(drawn, ink.rect), 0.0f) << Describe(drawn) << " covers " << ink.what << " " << Describe(ink.rect);
        }
    }
    for (const std::string& f : Faults(CollectInk(*world_), HUD可视区域::可见画布(c.screen)))
        if (f.find(box->name) != std::string::npos) ADD_FAILURE() << f;
    for (const std::string& f : SmallOnAPhone(*world_, c.screen, c.ratio))
        if (f.find(box->name) != std::string::npos) ADD_FAILURE() << f;

    // Turned sideways, the box hangs where it was laid out: from the top middle, at its own size.
    world_->input.screenSize = {c.screen.y, c.screen.x};
    for (int f = 0; f < 3; ++f) world_->Step(BattleDriver::kFrame);
    EXPECT_FLOAT_EQ(box->transform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(box->GetComponent<engine::RectTransform>()->anchoredPosition.x, 0);
}

const LayoutCase kModeBoxes[] = {
    {"war_390x844_3", "群雄大战", "", "手机", {1170, 2532}, false, 3},
    {"war_360x640_2", "群雄大战", "", "手机", {720, 1280}, false, 2},
    {"war_window_360x640", "群雄大战", "", "手机", {360, 640}, false, 1},
    {"war_two_players_390x844_3", "群雄大战", "", "手机", {1170, 2532}, true, 3},
    {"endless_390x844_3", "无尽试炼", "", "手机", {1170, 2532}, false, 3},
    {"endless_360x640_2", "无尽试炼", "", "手机", {720, 1280}, false, 2},
};

INSTANTIATE_TEST_SUITE_P(Upright, HudModeBoxTest, ::testing::ValuesIn(kModeBoxes),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

std::vector<LayoutCase> SixPathCases() {
    static std::vector<std::string> labels;
    std::vector<LayoutCase> out;
    labels.reserve(std::size(kPhonePages));
    for (const PhonePage& page : kPhonePages) {
        std::string label = std::string("six_path_") + page.name;
        for (char& ch : label)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        labels.push_back(label);
        out.push_back({labels.back().c_str(), "忍术对战", "人机单人", "手机", page.Screen(), false, page.ratio, "六道集结天道"});
    }
    return out;
}

// ---- The phone's texts ----
// Held sideways on a phone page (and upright, a lost endless floor), every text a battle's scenes
// show is 12 CSS px or more and fits its box, measured as the HUD fits a name (a CJK glyph a full em, any other 0.62 of one, a space 0.3;
// its lines at the font's height): mid-fight with the names under the portraits (a squad's team
// portraits' names shown too), the war's chest, and the result panel of each mode (a lost endless
// floor with its revive button, a squad's three portraits with their names).
std::vector<std::string> UnreadOnAPhone(engine::World& world, engine::Vec2 screen, float ratio) {
    std::vector<std::string> faults;
    const float css = engine::Canvas::ScaleFor(screen) / ratio;
    auto check = [&](const GameObject* o, const std::string& text, float size, const Rect& box) {
        if (Blank(text)) return;
        float widest = 0, width = 0;
        int lines = 1;
        for (size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (c == '\n') {
                ++lines;
                width = 0;
                continue;
            }
            width += c < 0x80 ? (c == ' ' ? 0.3f : 0.62f) : 1.0f;
            widest = std::max(widest, width);
        }
        std::ostringstream line;
        line << "'" << text << "' of " << Path(o) << ":";
        const float high = (static_cast<float>(lines) - 0.2f) * size;
        const bool small = size * css < kMinTextCss - 0.05f, over = widest * size > box.width + 1 || high > box.height + 1;
        if (small) line << " " << size * css << " CSS px (at least " << kMinTextCss << ")";
        if (over) line << " " << widest * size << " x " << high << " in a box of " << box.width << " x " << box.height;
        if (small || over) faults.push_back(line.str());
    };
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases(world))
        for (GameObject* o : canvas->ObjectsInDrawOrder())
            for (const auto& c : o->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (const auto* image = dynamic_cast<const engine::UIImage*>(c.get())) {
                    const engine::UIDraw d = image->Draw();
                    check(o, d.label, std::min(d.rect.height * 0.4f, 24.0f), d.rect);
                } else if (const auto* text = dynamic_cast<const engine::UIText*>(c.get())) {
                    const engine::UIDraw d = text->Draw();
                    if (d.color.a > 0.01f) check(o, d.text, d.fontSize, d.rect);
                }
            }
    return faults;
}

class HudPhoneTextsTest : public HudPhonePageTest {
protected:
    void ExpectRead(const char* moment) {
        ExpectReadable(moment);
        for (const std::string& f : UnreadOnAPhone(*world_, GetParam().screen, GetParam().ratio)) ADD_FAILURE() << moment << ": " << f;
    }
    // The shown name printed on `portrait` or under it.
    static std::string NameOn(const engine::UIImage* portrait, const char* caption) {
        if (!portrait || !portrait->gameObject()->activeInHierarchy()) return "";
        for (const auto& child : portrait->gameObject()->children())
            if (child->name == caption)
                if (const auto* text = child->GetComponent<engine::UIText>(); text && text->isActiveAndEnabled()) return text->text;
        return "";
    }
};

TEST_P(HudPhoneTextsTest, EveryTextReadsAndFitsItsBox) {
    const LayoutCase& c = GetParam();
    const std::string mode = c.mode, sub = c.sub;
    // The player holds the six-path team, whose name over the bars is the team's long one.
    computerPlays_ = c.own == nullptr || std::string(c.own) != "六道集结天道";
    StartMidFight(c);
    driver_.Run(1);
    ExpectRead("mid-fight");
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    ASSERT_NE(hud, nullptr);
    if (sub == "人机小队") {
        // A team portrait whose name has no room to read on it still shows who waits there: the
        // fighter's head.
        for (engine::GameObject* group : {hud->己方状态面板.Get(), hud->敌方状态面板.Get()})
            for (const auto& child : group->children())
                if (child->name == "角色头像2" || child->name == "角色头像3") {
                    const auto* portrait = child->GetComponent<engine::UIImage>();
                    EXPECT_TRUE(!portrait->sketch.empty() || !Blank(NameOn(portrait, "名牌"))) << Path(child.get()) << " shows nobody";
                }
    }

    if (mode == "群雄大战") TakeTheChest(2, [&] { ExpectRead("chest panel"); });

    // An endless floor is lost (its panel offers the revive); elsewhere the foe falls in every bout
    // (the war ends when the own fighter falls).
    const bool lose = mode == "无尽试炼" || mode == "群雄大战";
    driver_.strikeFoe = !lose;
    if (Character* foe = g_->敌方角色实例.Get(); foe && !lose) foe->当前血量 = 0;
    if (Character* own = g_->己方角色实例.Get(); own && lose) own->当前血量 = 0;
    ASSERT_TRUE(driver_.RunUntil([&] { return driver_.ResultPanelShown(); }, 60 * 90));
    driver_.Run(3);  // the result banner and the reward have come
    ExpectRead("result panel");
    战斗UI管理脚本* panels = driver_.Panels();
    ASSERT_NE(panels, nullptr);
    if (mode == "无尽试炼") {
        ASSERT_EQ(panels->战斗结束按钮.size(), 4u);
        EXPECT_TRUE(panels->战斗结束按钮[2]->gameObject()->activeInHierarchy()) << "the revive button shows";
    }
    if (sub == "人机小队") {
        for (const auto& portrait : {panels->结算头像1, panels->结算头像2, panels->结算头像3}) {
            EXPECT_FALSE(Blank(NameOn(portrait.Get(), "名称"))) << "a result portrait names nobody";
        }
    }
}

// From the frame a squad's battle starts in to mid-fight, each frame as drawn: the names over
// the bars and the bench's names read at 12 CSS px or more, the frame the bench's names are
// written in (after that frame's layout ran) included.
class HudSquadStartTest : public HudPhoneTextsTest {};

TEST_P(HudSquadStartTest, TheBenchsNamesReadFromTheirFirstFrame) {
    const LayoutCase& c = GetParam();
    computerPlays_ = true;
    LoadTheBattle(c);
    int frames = 0, named = 0;
    std::vector<std::string> first;
    for (; frames < 60 * 8 && !(driver_.Running() && named > 60); ++frames) {
        world_->Step(BattleDriver::kFrame);
        bool shown = false;
        for (const engine::UIText* t : world_->FindObjectsOfType<engine::UIText>())
            shown = shown || (t->gameObject()->name == "名牌" && t->isActiveAndEnabled() && !Blank(t->text));
        named += shown;
        if (!first.empty()) continue;
        for (const std::string& f : UnreadOnAPhone(*world_, c.screen, c.ratio))
            if (f.find("状态面板") != std::string::npos) first.push_back("frame " + std::to_string(frames) + ": " + f);
    }
    EXPECT_GT(named, 0) << "the bench's names never showed";
    for (const std::string& f : first) ADD_FAILURE() << f;
}

const LayoutCase kSquadStarts[] = {
    {"ranked_360x640_2", "忍术对战", "人机小队", "手机", {720, 1280}, false, 2, "Kolvrin,Fennock,Fravolk", 400},
    {"ranked_390x844_3", "忍术对战", "人机小队", "手机", {1170, 2532}, false, 3, "Kolvrin,Fennock,Fravolk", 400},
    {"squad_window_360x640", "忍术对战", "人机小队", "手机", {360, 640}, false, 1, "Kolvrin,Fennock,Fravolk"},
};

INSTANTIATE_TEST_SUITE_P(Upright, HudSquadStartTest, ::testing::ValuesIn(kSquadStarts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

std::vector<LayoutCase> PhoneTextCases() {
    struct Mode {
        const char* label;
        const char* mode;
        const char* sub;
        bool twoPlayers;
        const char* own;
    };
    const Mode modes[] = {
        {"versus", "忍术对战", "人机单人", false, nullptr},
        {"six_path", "忍术对战", "人机单人", false, "六道集结天道"},
        {"squad", "忍术对战", "人机小队", false, "Kolvrin,Fennock,Valdrisk"},
        {"two_players", "忍术对战", "玩家单人", true, nullptr},
        {"war", "群雄大战", "", false, nullptr},
        {"endless", "无尽试炼", "", false, nullptr},
        {"arena", "忍术擂台", "", false, nullptr},
        {"boss", "强者挑战", "", false, nullptr},
    };
    static std::vector<std::string> labels;
    std::vector<LayoutCase> out;
    labels.reserve(std::size(modes) * std::size(kPhonePages));
    for (const Mode& m : modes)
        for (const PhonePage& page : kPhonePages) {
            // Held sideways; upright too the lost endless floor (its buttons in rows under the reward)
            // and the squad (its team portraits' names beside their boxes).
            if (page.css.y > page.css.x && std::string(m.label) != "endless" && std::string(m.label) != "squad") continue;
            std::string label = std::string(m.label) + "_" + page.name;
            for (char& ch : label)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            labels.push_back(label);
            out.push_back({labels.back().c_str(), m.mode, m.sub, "手机", page.Screen(), m.twoPlayers, page.ratio, m.own});
        }
    return out;
}


// The opening banner (开始战斗) stands clear of what a player reads and touches: no text of the HUD
// (the mode's caption under the pause button) lies under it, no touch control (the six-path
// team's wheel included) lies under its picture, and the fighters' heads stay in sight below it.
class HudOpeningBannerTest : public HudLayoutTest {};

TEST_P(HudOpeningBannerTest, TheOpeningBannerLeavesTheControlsCaptionsAndHeadsSeen) {
    const LayoutCase& c = GetParam();
    LoadTheBattle(c);
    const GameObject* show = nullptr;
    ASSERT_TRUE(driver_.RunUntil([&] { return (show = OpeningShown()) != nullptr; }, 60 * 8));
    for (int f = 0; f < 10; ++f) world_->Step(BattleDriver::kFrame);
    engine::RenderCollector::Collect(*world_);  // the figures pose for drawing
    const auto* picture = show->GetComponent<engine::UIImage>();
    ASSERT_TRUE(picture && picture->isActiveAndEnabled());
    const Rect banner = picture->CanvasRect();

    for (const std::string& f : Faults(CollectInk(*world_), HUD可视区域::可见画布(c.screen)))
        if (f.find("过场展示") != std::string::npos) ADD_FAILURE() << f;
    const engine::Vec2 low = engine::Canvas::CanvasToScreen({banner.x, banner.y}, c.screen);
    const engine::Vec2 high = engine::Canvas::CanvasToScreen({banner.x + banner.width, banner.y + banner.height}, c.screen);
    const Rect page{low.x / c.ratio, (c.screen.y - high.y) / c.ratio, (high.x - low.x) / c.ratio, (high.y - low.y) / c.ratio};
    int controls = 0;
    for (const auto& control : HUD触控尺寸::触控控件列表(*world_, c.ratio)) {
        EXPECT_LE(OverlapArea(page, control.矩形), 1.0f) << control.名称 << " " << Describe(control.矩形) << " lies under the banner " << Describe(page);
        ++controls;
    }
    if (std::string(c.device) == "手机") {
        EXPECT_GT(controls, 5);
    }
    const auto fighters = FightersOnTheCanvas(*world_, c.screen, 0);
    EXPECT_FALSE(fighters.empty());
    for (const auto& [name, body] : fighters)
        EXPECT_LE(OverlapArea(banner, body), 0.0f) << Describe(banner) << " hides " << name << " " << Describe(body);
    // The word still fits its picture, and reads.
    for (const std::string& f : UnreadOnAPhone(*world_, c.screen, c.ratio))
        if (f.find("过场展示") != std::string::npos) ADD_FAILURE() << f;
}

std::vector<LayoutCase> OpeningBannerCases() {
    static std::vector<std::string> labels;
    std::vector<LayoutCase> out;
    labels.reserve(2 * std::size(kPhonePages) + 2);
    for (const char* own : {static_cast<const char*>(nullptr), "六道集结天道"})
        for (const PhonePage& page : kPhonePages) {
            if (page.css.y > page.css.x) continue;  // upright the banner stands over the field's band
            std::string label = std::string(own ? "six_path_" : "versus_") + page.name;
            for (char& ch : label)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            labels.push_back(label);
            out.push_back({labels.back().c_str(), "忍术对战", "人机单人", "手机", page.Screen(), false, page.ratio, own});
        }
    out.push_back({"versus_desktop", "忍术对战", "人机单人", "电脑", {1280, 720}, false, 1});
    out.push_back({"six_path_desktop", "忍术对战", "人机单人", "电脑", {1280, 720}, false, 1, "六道集结天道"});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sideways, HudOpeningBannerTest, ::testing::ValuesIn(OpeningBannerCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(PhonePages, HudPhoneTextsTest, ::testing::ValuesIn(PhoneTextCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(PhonePages, HudSixPathTest, ::testing::ValuesIn(SixPathCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(PhonePages, HudPhonePageTest, ::testing::ValuesIn(PhonePageCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(Rows, HudPhoneRowsTest, ::testing::ValuesIn(kPhoneRows),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(Rows, HudDesktopRowsTest, ::testing::ValuesIn(kDesktopRows),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(Arena, HudArenaTest, ::testing::ValuesIn(kArenaLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(Layouts, HudLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

}  // namespace
