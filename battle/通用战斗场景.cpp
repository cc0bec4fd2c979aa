#include "battle/通用战斗场景.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/HUD布局.h"
#include "battle/战斗UI管理脚本.h"
#include "battle/战斗玩法宝箱脚本.h"
#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "fighter/场上物件绘制.h"
#include "fighter/贴图存储脚本.h"
#include "battle/镜头跟随脚本.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"
#include "state/预制体池.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject* 控件(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchor = anchor;
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

engine::UIImage* 图片(GameObject* o, const std::string& sprite, Color color) {
    auto* image = o->AddComponent<engine::UIImage>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

engine::UIText* 文字(GameObject* o, const std::string& text, float fontSize) {
    auto* label = o->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

engine::ClipPtr 片段(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// Objects that outlive scenes and that the menus normally bring; a scene started on its own (a
// test, the launcher) creates them here. The first instance keeps itself across scene loads.
template <class T>
void 确保单例(engine::World& world, const char* name) {
    if (T::Instance != nullptr) return;
    world.CreateObject(name)->AddComponent<T>();
}

// The war panel: its first child image shows the stage picture, chosen from its sprite store, with
// the wave written on it. It sits in the top middle below the mode label, clear of both status
// groups; the endless floor panel takes the same place.
GameObject* 创建群战模式面板(GameObject* 画布) {
    GameObject* panel = 控件(画布, "群战模式面板", {0.5f, 1}, {0, -265}, {360, 100});
    GameObject* picture = 控件(panel, "关卡图", {0.5f, 0.5f}, {0, 0}, {340, 90});
    图片(picture, "Melvrik战场", {0.35f, 0.45f, 0.3f, 0.9f})->label.assign(1, ' ');  // the wave is its text
    panel->AddComponent<贴图存储脚本>()->贴图 = {"Varreth入侵", "Melvrik战场"};
    文字(控件(picture, "文字", {0.5f, 0.5f}, {0, 0}, {340, 60}), std::string(玩法名(玩法::群雄大战)), 36);
    panel->SetActive(false);
    return panel;
}

GameObject* 创建无尽层数面板(GameObject* 画布) {
    GameObject* panel = 控件(画布, "无尽层数面板", {0.5f, 1}, {0, -265}, {360, 70});
    图片(panel, "", {0, 0, 0, 0.5f});
    文字(控件(panel, "层数文本", {0.5f, 0.5f}, {0, 0}, {340, 60}), "当前层数：", 36);
    panel->SetActive(false);
    return panel;
}

// The ultimate-kill splash: a picture, the kill line and an animator with the two splash states.
GameObject* 创建奥义图(GameObject* 画布) {
    GameObject* splash = 控件(画布, "奥义图", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    图片(控件(splash, "奥义图图片", {0.5f, 0.5f}, {0, 60}, {1400, 600}), "", {0.9f, 0.85f, 0.8f, 0.95f});
    文字(控件(splash, "奥义击杀文字", {0.5f, 0.5f}, {0, -320}, {1400, 90}), "", 64);
    auto* animator = splash->AddComponent<engine::Animator>();
    animator->SetClips({片段("奥义图晃动", 4.7f, false), 片段("奥义图破碎", 4.7f, false)});
    animator->defaultState = "奥义图晃动";
    splash->SetActive(false);
    return splash;
}

}  // namespace

void Build通用战斗场景(engine::World& world) {
    确保单例<全局管理脚本>(world, "全局管理");
    确保单例<预制体池>(world, "预制体池");

    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 8;
    cameraObject->AddComponent<镜头跟随脚本>();

    world.CreateObject("音频管理")->AddComponent<音频管理脚本>();
    // Before the figures and effects draw, the sprites nothing draws are given a drawing.
    world.CreateObject("场上物件绘制")->AddComponent<场上物件绘制>();
    // The scroll and summon service is summon/'s, made by its class name as content would.
    if (engine::ComponentRegistry::Has("秘卷通灵功能"))
        world.CreateObject("秘卷通灵功能")->AddComponent(engine::ComponentRegistry::Create("秘卷通灵功能"));

    显示UI脚本* hud = HUD布局::创建战斗HUD(world);
    GameObject* 画布 = HUD布局::可视区域(hud->gameObject());
    战斗UI管理脚本* panels = 战斗UI管理脚本::创建战斗面板(画布);
    GameObject* show = HUD布局::创建过场展示(画布);
    if (panels) panels->过场展示 = show;
    hud->过场展示 = show;
    战斗玩法宝箱脚本* chest = HUD布局::创建宝箱面板(画布);

    // The director comes last: its scene start (at its first frame) finds every object above.
    GameObject* directorObject = world.CreateObject("战斗通用事件");
    auto* director = directorObject->AddComponent<战斗通用事件>();
    director->群战模式面板 = 创建群战模式面板(画布);
    director->无尽层数面板 = 创建无尽层数面板(画布);
    if (chest) director->群战宝箱面板 = chest->gameObject();
    director->奥义图 = 创建奥义图(画布);
    // Top middle, above the pause button.
    director->战斗倒计时文本 = 文字(控件(画布, "战斗倒计时", {0.5f, 1}, {0, -45}, {200, 70}), "", 60);
}

void Register通用战斗场景() { engine::World::RegisterScene(k通用战斗场景, Build通用战斗场景); }
