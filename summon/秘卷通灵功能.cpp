#include "summon/秘卷通灵功能.h"

#include "battle/显示UI脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(秘卷通灵功能);

engine::Ref<秘卷通灵功能> 秘卷通灵功能::Instance;

namespace {
struct 充能秘卷 {
    const char* 名称;
    int 初始充能点;
    int 总充能点;
    float 充能时间;  // seconds per charge
};
constexpr 充能秘卷 k充能秘卷表[] = {
    {"水缚术", 1, 2, 22},
    {"鬼灯笼", 2, 3, 14},
    {"粽子", 2, 3, 18},
    {"传送门", 2, 2, 18},
};
}  // namespace

void 秘卷通灵功能::Awake() {
    Component::Awake();
    if (Instance != nullptr && Instance.Get() != this) {
        world()->Destroy(gameObject());
        return;
    }
    Instance = this;
}

void 秘卷通灵功能::充能秘卷初始化(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称) {
    (void)角色名称;
    if (!绑定角色) return;
    for (const 充能秘卷& row : k充能秘卷表) {
        if (秘卷名称 != row.名称) continue;
        绑定角色->开启秘卷充能 = true;
        绑定角色->当前秘卷充能点 = row.初始充能点;
        绑定角色->总秘卷充能点 = row.总充能点;
        绑定角色->秘卷充能总时间 = row.充能时间;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->充能点开启(绑定角色);
        return;
    }
}

// The scroll and summon catalogue. An unhandled name does nothing (so no cooldown starts), which
// is what these do until the catalogue is filled in with the scroll and summon service.

void 秘卷通灵功能::秘卷(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称) {
    (void)秘卷名称;
    (void)绑定角色;
    (void)角色名称;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::受击秘卷(const std::string& 秘卷名称, Character* 绑定角色, const std::string& 角色名称) {
    (void)秘卷名称;
    (void)绑定角色;
    (void)角色名称;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::通灵(const std::string& 通灵名称, Character* 绑定角色, const std::string& 角色名称) {
    (void)通灵名称;
    (void)绑定角色;
    (void)角色名称;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::受击通灵(const std::string& 通灵名称, Character* 绑定角色, const std::string& 角色名称) {
    (void)通灵名称;
    (void)绑定角色;
    (void)角色名称;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::秘卷通灵加攻击(float 比例, float time, Character* 绑定角色) {
    (void)比例;
    (void)time;
    (void)绑定角色;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::秘卷通灵加减防御(float 比例, float time, Character* 绑定角色) {
    (void)比例;
    (void)time;
    (void)绑定角色;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::秘卷通灵减攻击(float 比例, float time, Character* 命中目标) {
    (void)比例;
    (void)time;
    (void)命中目标;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::通灵加暴击(float 百分比, float time, Character* 绑定角色) {
    (void)百分比;
    (void)time;
    (void)绑定角色;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::小队秘卷切人(Character* 绑定角色) {
    (void)绑定角色;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::小队通灵切人(Character* 绑定角色) {
    (void)绑定角色;
    // filled in with the scroll and summon service
}

void 秘卷通灵功能::播放音效(const std::string& 音效, float 音量) {
    (void)音效;
    (void)音量;
    // filled in with the scroll and summon service
}
