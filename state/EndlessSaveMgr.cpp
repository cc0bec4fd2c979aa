/*
 * Keeps three save slots in one file, packed end to end by Serialize and unpacked in the same
 * order by Parse. Save and Load both begin by making sure that the folder and a default file
 * exist. Load then separates a file whose content is damaged, which is moved aside and replaced,
 * from one that could not be read, which stays in place. In either case the caller receives three
 * usable slots, so a failure shows only in the log.
 */
#include "state/EndlessSaveMgr.h"

#include <filesystem>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "state/SaveSystem.h"

namespace {

存档类无尽备份 MakeDefaultSlot() {
    存档类无尽备份 slot;
    slot.无尽当前奥义点 = 2;
    slot.无尽下局增幅 = 0;
    slot.无尽当前能量 = 0;
    slot.无尽当前血量比例 = 1;
    slot.无尽是否再战 = false;
    slot.无尽试炼当前层 = 1;
    slot.无尽试炼小祝福.assign(12, 0);
    slot.无尽试炼中祝福.assign(12, 0);
    slot.无尽试炼大祝福.assign(12, 0);
    return slot;
}

// Returns copies of the default slot, so a caller can change its slots without touching the shared
// constant.
EndlessSaveMgr::Slots DefaultSlots() {
    return {EndlessSaveMgr::save, EndlessSaveMgr::save, EndlessSaveMgr::save};
}

}  // namespace

const 存档类无尽备份 EndlessSaveMgr::save = MakeDefaultSlot();

std::string EndlessSaveMgr::SavePath() {
    return (std::filesystem::path(engine::DataFolder::Path() + "/game_SaveData") / "EndlessSave100.txt").string();
}

bool EndlessSaveMgr::EnsureDirectoryAndDefaultFile() {
    std::string path = SavePath();
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A folder that already exists is not an error here, so the call can be repeated before each
    // load and save.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("无尽存档文件夹创建失败：" + folder.string() + "（" + error.message() + "）！！");
        return false;
    }
    // The overload with an error code tells "missing" apart from "could not be checked"; only the
    // former may lead to a write.
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        // Not known to be missing, so no default file may take its place.
        engine::Log::Error("无法检查无尽存档 " + path + "（" + error.message() + "）！！");
        return false;
    }
    if (exists) return true;
    return engine::WriteFileAtomic(path, Serialize(save, save, save));
}

bool EndlessSaveMgr::Save(const 存档类无尽备份& s1, const 存档类无尽备份& s2, const 存档类无尽备份& s3) {
    // On a first save this writes the default slots, and the write below then replaces them.
    if (!EnsureDirectoryAndDefaultFile()) {
        engine::Log::Error("无尽存档保存失败！！");
        return false;
    }
    if (!engine::WriteFileAtomic(SavePath(), Serialize(s1, s2, s3))) {
        engine::Log::Error("无尽存档保存失败！！");
        return false;
    }
    return true;
}

EndlessSaveMgr::Slots EndlessSaveMgr::Load() {
    // The result is ignored because the read below finds out for itself whether the file is
    // usable.
    EnsureDirectoryAndDefaultFile();
    std::string path = SavePath();
    engine::FileRead read = engine::ReadFile(path, SaveSystem::kMaxFileBytes);
    std::string error;
    switch (read.status) {
        case engine::ReadStatus::Ok: {
            // On failure Parse fills error, and the break leads to the move-aside step after the
            // switch, as it does for the two cases below.
            std::optional<Slots> slots = Parse(read.bytes, error);
            if (slots) return *slots;
            break;
        }
        case engine::ReadStatus::NotRegular: error = "不是普通文件"; break;
        case engine::ReadStatus::TooLarge: error = "文件过大：" + read.problem; break;
        case engine::ReadStatus::Missing:
        case engine::ReadStatus::Folder:
        case engine::ReadStatus::Failed:
            // Not known to be damaged: its slots must not be replaced by default ones.
            if (read.status == engine::ReadStatus::Failed) engine::HoldFromWriting(path);
            // Returns from inside the switch, so the move-aside step is never reached for these
            // states. Only Failed puts a hold on the path; a missing file may still be created by
            // a later save.
            engine::Log::Error("无尽存档读取失败：无法读取" + path + "（" +
                               (read.problem.empty() ? std::string("文件不存在") : read.problem) + "），使用默认存档！！");
            return DefaultSlots();
    }
    if (std::optional<std::string> aside = engine::MoveAside(path)) {
        engine::Log::Error("无尽存档已损坏（" + error + "），已移至" + *aside + "，使用默认存档！！");
        // Works only because the damaged file has left the path: while a file exists there, no
        // default is written.
        EnsureDirectoryAndDefaultFile();
    } else {
        engine::Log::Error("无尽存档已损坏（" + error + "），无法移至" + path +
                           ".bad，原文件保持不变且不会被覆盖，使用默认存档！！");
    }
    return DefaultSlots();
}

std::string EndlessSaveMgr::Serialize(const 存档类无尽备份& s1, const 存档类无尽备份& s2, const 存档类无尽备份& s3) {
    std::string bytes;
    s1.WriteToStream(bytes);
    s2.WriteToStream(bytes);
    s3.WriteToStream(bytes);
    return bytes;
}

std::optional<EndlessSaveMgr::Slots> EndlessSaveMgr::Parse(std::string_view bytes, std::string& error) {
    Slots slots;
    // Each slot read moves the offset on to the start of the next, since slots have no fixed size
    // or separator; a slot that fails therefore ends the whole parse.
    size_t offset = 0;
    for (int i = 0; i < 3; ++i) {
        std::optional<存档类无尽备份> slot = 存档类无尽备份::ReadFromStream(bytes, offset, error);
        if (!slot) {
            // Slots are numbered from 1 in the message, so index 0 is reported as 存档1.
            error = "存档" + std::to_string(i + 1) + "：" + error;
            return std::nullopt;
        }
        slots[static_cast<size_t>(i)] = std::move(*slot);
    }
    if (offset < bytes.size()) {
        engine::Log::Warning("无尽存档末尾有" + std::to_string(bytes.size() - offset) + "个多余字节，已忽略！！");
    }
    return slots;
}
