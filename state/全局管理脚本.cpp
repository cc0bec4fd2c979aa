#include "state/全局管理脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/WebHost.h"
#include "engine/World.h"
#include "state/SaveSystem.h"
#include "state/SingleInstance.h"

ENGINE_REGISTER_COMPONENT(全局管理脚本);

engine::Ref<全局管理脚本> 全局管理脚本::Instance;

void 全局管理脚本::Awake() {
    Component::Awake();
    KeepFirstInstance(Instance, *this);

    读取按键修改();

    if (设备显示类型 == "暂无") {
        if (IsMobilePlatform()) {
            engine::Log::Info("当前是手机平台,进行手机兼容性处理");
            设备显示类型 = "手机";
        } else {
            engine::Log::Info("当前是PC平台,进行PC兼容性处理");
            设备显示类型 = "电脑";
        }
    }
}

void 全局管理脚本::Start() {
    Component::Start();
    SetScreenSleepTimeout(kNeverSleep);
}

void 全局管理脚本::读取按键修改() {
    std::shared_ptr<存档类键位> record = SaveSystem::读取键位存档();
    if (!record) return;

    手机按键位置 = record->手机键位;
    手机按键缩放 = record->手机按键缩放;

    if (record->电脑按键.size() >= kSavedDesktopKeyCount) {
        // Someone may have shortened the list; the keys a save does not replace come back as
        // their defaults.
        for (size_t i = 电脑按键.size(); i < kDefaultDesktopKeys.size(); ++i) 电脑按键.push_back(kDefaultDesktopKeys[i]);
        for (size_t i = 0; i < kSavedDesktopKeyCount; ++i) 电脑按键[i] = record->电脑按键[i];
        engine::Log::Info("按键已修改");
    }
    是否按键修改 = true;
}

// A phone or a tablet: the browser build on a touch-first browser (the desktop build is a desktop).
bool 全局管理脚本::IsMobilePlatform() { return engine::WebHost::TouchFirst(); }

void 全局管理脚本::OnApplicationPause(bool paused) {
    SetScreenSleepTimeout(paused ? kSystemSleepSetting : kNeverSleep);
}

void 全局管理脚本::OnApplicationQuit() { SetScreenSleepTimeout(kSystemSleepSetting); }

void 全局管理脚本::SetScreenSleepTimeout(int timeout) { screenSleepTimeout = timeout; }

namespace {

// Content and saves hold a mode's name: it is parsed when the text read differs from the one kept.
template <class 枚举>
void 名称字段(engine::FieldVisitor& visitor, const char* 字段, 名称值<枚举>& 值) {
    std::string text = 值.文本();
    visitor.Field(字段, text);
    if (text != 值.文本()) 值 = 名称值<枚举>::解析(text);
}

}  // namespace

void 全局管理脚本::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("是否小队模式", 是否小队模式);
    visitor.Field("是否有2p选人", 是否有2p选人);
    visitor.Field("是否对战人机", 是否对战人机);
    名称字段(visitor, "玩法模式", 玩法模式);
    名称字段(visitor, "玩法模式细分", 玩法模式细分);
    visitor.Field("己方阵容", 己方阵容);
    visitor.Field("敌方阵容", 敌方阵容);
    visitor.Field("演练模式地图序号", 演练模式地图序号);
    visitor.Field("对战玩法血量倍率", 对战玩法血量倍率);
    visitor.Field("对战玩法战斗时间", 对战玩法战斗时间);
    visitor.Field("群战敌人血量倍率", 群战敌人血量倍率);
    visitor.Field("群战关卡选择", 群战关卡选择);
    visitor.Field("强者挑战难度", 强者挑战难度);
    visitor.Field("强者挑战目标", 强者挑战目标);
    visitor.Field("摇杆模式", 摇杆模式);
    visitor.Field("设备显示类型", 设备显示类型);
    visitor.Field("是否显示角色状态", 是否显示角色状态);
    visitor.Field("是否显示判定框", 是否显示判定框);
    visitor.Field("音效音量", 音效音量);
    visitor.Field("背景音量", 背景音量);
    visitor.Field("是否屏幕抖动", 是否屏幕抖动);
    visitor.Field("是否动态模糊", 是否动态模糊);
    visitor.Field("是否练习场关闭暴击", 是否练习场关闭暴击);
    visitor.Field("主界面序号", 主界面序号);
    visitor.Field("金币数量", 金币数量);
}
