/*
 * Plays several battles in one run by clicking the game's own buttons. Result only raises a flag
 * when a battle ends; Update does the clicking afterwards, and asks to quit when the panel or the
 * menu does not lead on.
 */
#include "app/Replays.h"

#include "battle/战斗UI管理脚本.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"

// With `remaining` at 2 the first two results return true and the third false, three battles in
// all.
bool 再战连打::Result() {
    if (remaining <= 0) return false;
    --remaining;
    due_ = true;
    toMenu_ = false;
    return true;
}

void 再战连打::Update() {
    Component::Update();
    auto pressable = [](engine::UIButton* button) {
        return button && button->isActiveAndEnabled() && button->interactable;
    };
    if (due_) {
        due_ = false;
        const 战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get();
        engine::UIButton* again = panels && !panels->战斗结束按钮.empty() ? panels->战斗结束按钮[0].Get() : nullptr;
        if (!pressable(again)) {
            engine::Log::Warning("replays: the result panel shows no 再战; the run ends");
            engine::Application::quitRequested = true;
            return;
        }
        toMenu_ = true;
        menuPressed_ = false;
        again->Click();
        return;
    }
    if (!toMenu_) return;
    engine::GameObject* menuButton = world()->Find("再来一局");
    engine::UIButton* playAgain = menuButton ? menuButton->GetComponent<engine::UIButton>() : nullptr;
    if (!pressable(playAgain)) return;
    // The press is remembered, so a button still pressable on a later Update means the replay was
    // refused.
    if (menuPressed_) {
        engine::Log::Warning("replays: the menu did not start the battle again; the run ends");
        engine::Application::quitRequested = true;
        return;
    }
    menuPressed_ = true;
    playAgain->Click();
}
