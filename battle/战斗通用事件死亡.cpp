// Deaths: the per-mode dispatch, practice revival, the ultimate-kill check and splash, and the
// arena's death count with its last stand.
#include <string>
#include <vector>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "state/TimeDelayer.h"
#include "state/全局管理脚本.h"
#include "state/音频管理脚本.h"
#include "state/音频销毁脚本.h"
#include "battle/秘卷服务.h"

#include "battle/战斗UI管理脚本.h"

namespace {

constexpr const char* k己方 = "己方";
constexpr const char* k敌方 = "敌方";

// The match is a substring test on the fighter's current attack state, so every state whose name
// contains 奥义 counts; a null fighter gives false.
bool 含奥义(const Character* c) { return c && c->攻击状态.find("奥义") != std::string::npos; }

// Cuts the first "(Clone)" out of an object name, so "X(Clone)" becomes "X"; a name without it
// comes back unchanged.
std::string 去掉Clone(std::string name) {
    const std::string suffix = "(Clone)";
    if (auto at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
    return name;
}

// True while the pause panel holds the game: a sequence then leaves the time scale at 0.
bool 暂停中() {
    if (战斗UI管理脚本* panels = 战斗UI管理脚本::Instance.Get()) return panels->是否暂停;
    return false;
}

void 播放音频(const std::string& clip) {
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频(clip, 1);
}

// What one splash shows: text, picture and sound of the chosen row.
struct 奥义图内容 {
    std::string 文字;
    std::string 图片;
    std::string 音频;
};

// Owns the end of the splash: holds the sounds, waits, then undoes the freeze 显示奥义图 set up and
// ends the battle. The sound name is taken by value because the coroutine outlives its caller's
// locals.
engine::Routine 奥义图序列(engine::Ref<战斗通用事件> director, bool 破碎, std::string 音频) {
    // Every sound playing now is held for the length of the splash.
    std::vector<engine::Ref<音频销毁脚本>> 全部音频;
    if (engine::World* world = engine::World::Current()) {
        for (音频销毁脚本* player : world->FindObjectsOfType<音频销毁脚本>(true)) {
            全部音频.emplace_back(player);
            engine::AudioSource* source = player->音频源.Get();
            if (source && source->isPlaying() && !player->是否全局暂停) {
                // The flag marks a held player, and the resume loop below needs both the flag and
                // a paused source before it restarts a sound.
                player->是否全局暂停 = true;
                source->Pause();
            }
        }
    }
    // Played only after the loop above, so the shatter sound is not itself put on hold.
    if (破碎) 播放音频("奥义图镜面破碎音效");

    // The time scale is 0 during these waits and is restored only further down, so they must not
    // run on scaled time.
    co_await TimeDelayer::TimeDelay(0.2f);
    播放音频(音频);
    co_await TimeDelayer::TimeDelay(4.5f);

    战斗通用事件* d = director.Get();
    if (!d) co_return;
    if (engine::GameObject* splash = d->奥义图.Get()) splash->SetActive(false);
    for (engine::Ref<音频销毁脚本>& ref : 全部音频) {
        音频销毁脚本* player = ref.Get();
        if (!player) continue;
        engine::AudioSource* source = player->音频源.Get();
        if (source && source->isPaused() && player->是否全局暂停) {
            source->UnPause();
            player->是否全局暂停 = false;
        }
    }
    // Restored here as well as in 战斗结束, which returns before touching the time scale when the
    // battle already has a result.
    if (!暂停中()) engine::Time::SetTimeScale(1);
    d->是否正在奥义图 = false;
    d->战斗结束();
}

// After four seconds 角色生成 places a new fighter from the side's chosen template and points the
// side's instance handle at it; the fallen one is not healed.
engine::Routine 复活序列(engine::Ref<战斗通用事件> director, std::string 归属) {
    co_await engine::Seconds{4};
    if (战斗通用事件* d = director.Get()) d->角色生成(归属);
}

// The arena: each side loses at its second death; the side that loses the first fighter of the
// battle makes its last stand.
void 擂台死亡(战斗通用事件& d, Character* 角色) {
    const bool 己方 = 角色->角色归属 == k己方;
    // In the arena 击败Melvrik数量 serves as the enemy side's death count. 本方 is a reference, so the
    // increment below lands in the director's field.
    int& 本方 = 己方 ? d.己方死亡次数 : d.击败Melvrik数量;
    const int 对方 = 己方 ? d.击败Melvrik数量 : d.己方死亡次数;
    const int n = 本方;
    本方 = n + 1;
    // Holds only for the first death of the battle: once either count is 1, a later first loss on
    // the other side gives no bonus. The health check leaves out the fallen fighter.
    if (n == 0 && 对方 == 0) {
        const std::string 背水方 = 己方 ? k己方 : k敌方;
        if (engine::World* world = d.world())
            for (Character* c : world->FindObjectsOfType<Character>())
                if (c->角色归属 == 背水方 && c->当前血量 > 0)
                    if (秘卷加成接口* service = 秘卷加成接口::当前()) service->秘卷通灵加攻击(0.5f, 15, c);
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("背水一战效果触发", 3);
    }
    // The result is worded from the own side's view: two own deaths give 失败, two enemy deaths 胜利.
    if (本方 >= 2) d.忍术擂台玩法战斗结束(己方 ? "失败" : "胜利");
}

}  // namespace

void 战斗通用事件::角色死亡结算(Character* 角色) {
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g || !角色) return;
    const std::optional<玩法> 模式 = g->玩法模式.模式();
    if (模式 == 玩法::测试模式 || 模式 == 玩法::演练模式) {
        // Only the fighter a side fields comes back; copies, companions and mobs stay down.
        const bool 本方实例 = (角色->角色归属 == k己方 && 角色 == g->己方角色实例.Get()) ||
                              (角色->角色归属 == k敌方 && 角色 == g->敌方角色实例.Get());
        if (本方实例) StartRoutine(角色复活(角色->角色归属));
    } else if (模式 == 玩法::忍术对战 || 模式 == 玩法::无尽试炼 || 模式 == 玩法::强者挑战) {
        奥义击杀判断(角色);
    } else if (模式 == 玩法::群雄大战) {
        群战死亡结算(角色);
    } else if (模式 == 玩法::忍术擂台) {
        擂台死亡(*this, 角色);
    }
}

engine::Routine 战斗通用事件::角色复活(std::string 归属) { return 复活序列(this, std::move(归属)); }

void 战斗通用事件::奥义击杀判断(Character* 被击杀方) {
    const 全局管理脚本* g = 全局管理脚本::Instance.Get();
    if (!g || !被击杀方) return;
    Character* 己方 = g->己方角色实例.Get();
    Character* 敌方 = g->敌方角色实例.Get();
    // The killer is taken to be the opposing main fighter, judged by the state it is in now.
    // Deaths of anyone but the two main fighters fall through all branches.
    if (被击杀方 == 己方 && 含奥义(敌方)) {
        敌方->当前奥义点数 += 1;
        显示奥义图(敌方, 己方);
    } else if (被击杀方 == 敌方 && 含奥义(己方)) {
        己方->当前奥义点数 += 1;
        显示奥义图(己方, 敌方);
    } else if (被击杀方 == 己方 || 被击杀方 == 敌方) {
        战斗结束();
    }
}

void 战斗通用事件::显示奥义图(Character* 击杀方, Character* 被击杀方) {
    // A second call during a splash is dropped; the running sequence ends the battle.
    if (是否正在奥义图) return;
    是否正在奥义图 = true;
    // Rows in 彩蛋图信息 alone are not enough for a splash. The random pick below also relies on this
    // list not being empty.
    if (!击杀方 || 击杀方->奥义图信息.empty()) {
        战斗结束();
        return;
    }

    // A special row for this very opponent wins over the random pick.
    奥义图内容 内容;
    bool 是否触发彩蛋 = false;
    const std::string 被击杀名 = [&] {
        engine::GameObject* root = 被击杀方 ? 被击杀方->底座对象() : nullptr;
        return root ? root->name : std::string();
    }();
    for (const 彩蛋图类& row : 击杀方->彩蛋图信息) {
        engine::Log::Info(row.敌方名称 + " " + 被击杀名);
        // Rows hold the plain template name, so the spawned object's suffix is removed first; the
        // first matching row wins.
        if (row.敌方名称 == 去掉Clone(被击杀名)) {
            内容 = {row.奥义击杀文字, row.奥义图图片, row.奥义图音频};
            是否触发彩蛋 = true;
            break;
        }
    }
    if (!是否触发彩蛋) {
        // The upper bound has to be exclusive: three rows give index 0, 1 or 2.
        const int 奥义图序号 = engine::Random::Range(0, static_cast<int>(击杀方->奥义图信息.size()));
        const 奥义图类& row = 击杀方->奥义图信息[奥义图序号];
        内容 = {row.奥义击杀文字, row.奥义图图片, row.奥义图音频};
    }

    // True when the killer has a fifth of its health or less: with 10000 in total, about 2000 left
    // shatters the picture and 3000 only shakes it.
    const bool 破碎 = 0.2f * static_cast<float>(击杀方->总血量) >= static_cast<float>(击杀方->当前血量);
    if (engine::GameObject* splash = 奥义图.Get()) {
        splash->SetActive(true);
        if (auto* text = splash->GetComponentInChildren<engine::UIText>(true)) text->text = 内容.文字;
        if (auto* image = splash->GetComponentInChildren<engine::UIImage>(true)) image->sprite = 内容.图片;
        engine::Time::SetTimeScale(0);
        if (auto* animator = splash->GetComponent<engine::Animator>()) {
            // With the time scale at 0, the clip would stand still on scaled time.
            animator->useUnscaledTime = true;
            animator->Play(破碎 ? "奥义图破碎" : "奥义图晃动");
        }
    } else {
        engine::Log::Warning("战斗通用事件: no ultimate-kill splash object in the scene");
        engine::Time::SetTimeScale(0);
    }
    // Started even without a splash object, since this task is what lifts the freeze and ends the
    // battle.
    world()->StartTask(奥义图序列(this, 破碎, 内容.音频));
}
