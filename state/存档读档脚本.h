#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "state/存档类基本.h"
#include "state/存档类奖励.h"
#include "state/存档类无尽备份.h"
#include "state/存档类玩法.h"
#include "state/存档类设置.h"
#include "state/存档类键位.h"

// Moves values between the global state (全局管理脚本), one static record per section and the
// section files, by section name: "基本", "设置", "奖励" or "玩法" (any other name does nothing;
// the key layout is saved by the key editor through SaveSystem). Also switches the endless trial
// between its three backup slots.
//
// The static records live for the whole run and are never null; a read replaces the record
// object, so a reader holding the old one keeps it. Creating an object of this type, first or
// later copy, renews the base, settings, key-layout and reward records; the play record and the
// slots keep their values. The first object becomes Instance and is kept across scene loads; a
// later copy destroys its own scene object. The first object also removes the temporary files a
// killed save left in the data and save folders.
//
// Values read from the files are held to what the game produces (SaveLimits): coins are never
// negative, and the running endless trial of the play file or of a backup slot is clamped.
class 存档读档脚本 : public engine::Component {
    ENGINE_COMPONENT(存档读档脚本)
public:
    // Lengths the fixed indexes of the reward section need.
    static constexpr size_t kRewardFlagCount = 61;
    static constexpr size_t kRewardCounterCount = 17;
    // A reward file without counters gets this many zeros.
    static constexpr size_t kRepairedCounterCount = 200;

    static engine::Ref<存档读档脚本> Instance;
    static std::shared_ptr<存档类基本> 存档实例基本;
    static std::shared_ptr<存档类设置> 存档实例设置;
    static std::shared_ptr<存档类键位> 存档实例键位;  // kept for readers; the operations here leave it
    static std::shared_ptr<存档类奖励> 存档实例奖励;
    static std::shared_ptr<存档类玩法> 存档实例玩法;
    static 存档类无尽备份 saveA;
    static 存档类无尽备份 saveB;
    static 存档类无尽备份 saveC;

    // The play record before any file is read: 2 ultimate points, health ratio 1, floor 1,
    // twelve zeros per blessing list, 42 zeros of gauntlet scores.
    static 存档类玩法 DefaultPlayRecord();

    // Whether the section was stored: false when its file could not be written (a full disk, a
    // read-only folder: the write logs why), when the global state is missing or for an unknown
    // name.
    static bool 保存存档(const std::string& 类型);
    static void 读取存档(const std::string& 类型);
    // Stores the running endless trial in slot 当前存档序号 (0-2), writes the three slots to the
    // backup file and continues with slot 切换存档序号 (another value continues with the run as
    // it was). The caller saves the play section.
    static void 无尽试炼切换存档(int 当前存档序号, int 切换存档序号);

    void Awake() override;
};
