#include "app/StandInScenes.h"

#include <functional>
#include <string>
#include <utility>

#include "app/Launcher.h"
#include "battle/启动准备.h"
#include "control/画面适应.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace {

// One function shared by the whole program, created at first use. It is returned by reference, so
// Register can replace it and PlayAgain calls the latest.
std::function<bool()>& Replay() {
    static std::function<bool()> replay;
    return replay;
}

void PlayAgain() {
    // The battle's state has to be written before the load. An empty function is skipped and
    // counts as consent; false keeps the menu up.
    if (Replay() && !Replay()()) return;
    if (engine::World* world = engine::World::Current()) world->LoadScene(StandInScenes::kLoadingScene);
}

void Quit() { engine::Application::quitRequested = true; }

// Goes on to the battle scene at its first frame (a scene cannot load another while it is built).
class 加载跳转 : public engine::Component {
    ENGINE_COMPONENT(加载跳转)
public:
    void Update() override {
        Component::Update();
        if (done_) return;
        // Set before the load is asked for, so a further Update while this scene is still there
        // does not ask again.
        done_ = true;
        world()->LoadScene(Launcher::kBattleScene);
    }

private:
    bool done_ = false;
};

// Return plays the battle again, Escape quits (handy without a mouse).
class 菜单按键 : public engine::Component {
    ENGINE_COMPONENT(菜单按键)
public:
    void Update() override {
        Component::Update();
        // Return wins when both keys go down in the same frame.
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) PlayAgain();
        else if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Quit();
    }
};

engine::GameObject* Widget(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::GameObject* o = parent->CreateChild(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->size = size;
    return o;
}

engine::UIText* Label(engine::GameObject* parent, const std::string& name, engine::Vec2 position, const std::string& text,
                      float fontSize) {
    // The box grows with the font: size 72 gives a height of 115.2.
    auto* label = Widget(parent, name, position, {1400, fontSize * 1.6f})->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

void Button(engine::GameObject* parent, const std::string& name, engine::Vec2 position, const std::string& caption,
            std::function<void()> action) {
    // 140 canvas units: 48 CSS px on a phone page 375 CSS px high, a thumb's size.
    engine::GameObject* o = Widget(parent, name, position, {420, 140});
    o->AddComponent<engine::UIImage>()->color = {0.2f, 0.4f, 0.7f, 1};
    Label(o, "文字", {0, 0}, caption, 44);
    o->AddComponent<engine::UIButton>()->AddClickListener(std::move(action));
}

engine::GameObject* Screen(engine::World& world, const std::string& title) {
    StandInScenes::EnsureGlobalObjects(world);
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform()->localPosition = {0, 0, -10};
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* background = Widget(canvas, "背景", {0, 0}, {1920, 1080});
    background->AddComponent<engine::UIImage>()->color = {0.1f, 0.11f, 0.14f, 1};
    Label(canvas, "标题", {0, 300}, title, 72);
    return canvas;
}

void BuildMenu(engine::World& world, const std::string& title) {
    engine::GameObject* canvas = Screen(world, title);
    engine::UIText* help = Label(canvas, "说明", {0, 170}, "菜单尚未制作：可以再打一场同样的战斗，或者退出", 36);
    // Empty until the narrow layout moves the second half of the help text here.
    engine::UIText* more = Label(canvas, "说明2", {0, 125}, "", 36);
    // The object's name is what 再战连打 in app/Replays.cpp searches for, so a rename has to be made
    // there too.
    Button(canvas, "再来一局", {0, 0}, "再来一局", PlayAgain);
    Button(canvas, "退出游戏", {0, -180}, "退出游戏", Quit);
    canvas->AddComponent<菜单按键>();
    // Held upright (a band of the canvas shows), the line of help is cut in two that fit it.
    auto* fit = canvas->AddComponent<画面适应>();
    fit->需要宽度 = 1000;
    // Plain pointers are captured: both labels belong to the same canvas as `fit`.
    fit->窄排布 = [help, more](画面适应& f, float width) {
        f.文字(help, "菜单尚未制作：");
        f.文字(more, "可以再打一场同样的战斗，或者退出");
        for (engine::UIText* line : {help, more}) {
            // Passes on each line's present position and the width less 32: a width of 600 leaves
            // 568.
            f.放(line->gameObject(), line->GetComponent<engine::RectTransform>()->anchoredPosition, {width - 32, 44});
            f.字号(line, 28);
        }
    };
}

void BuildLoading(engine::World& world) {
    engine::GameObject* canvas = Screen(world, "加载中……");
    canvas->AddComponent<加载跳转>();
}

}  // namespace

void StandInScenes::Register(std::function<bool()> replay) {
    Replay() = std::move(replay);
    engine::World::RegisterScene(kMainMenu, [](engine::World& world) { BuildMenu(world, "主界面"); });
    engine::World::RegisterScene(kSelectScreen, [](engine::World& world) { BuildMenu(world, "选人界面"); });
    engine::World::RegisterScene(kLoadingScene, BuildLoading);
}

void StandInScenes::EnsureGlobalObjects(engine::World& world) { 启动准备::创建常驻对象(world); }
