#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/SoundSynth.h"

// Which made-up sound (engine::SoundSynth) a clip name stands for when the clip has no file.
//
// A clip's kind comes from the words of its name, read after the owner's prefix ("通灵.鹰打击1"
// reads "鹰打击1"): 格挡 a block, 重击 / 爆 / 砸 / 雷 a heavy hit, 冲 / 闪 / 出场 a dash, 打击 / 命中 /
// 击 a hit, 落地 a landing, 挥 / 斩 / 风 a whoosh, 按钮 / 点击 a click, 开始 / 灵能 / 霸体 the start
// sting, 胜利 / 失败 / 结束 the end sting (the full table is in the source). A name without such a
// word takes the kind of its list: hit sounds (命中音效) hit, a fighter's or an effect's own
// sounds (角色音频, 特效音频: its moves and voices) whoosh. A clip with a file plays the file.
class 音效替身 {
public:
    // The kind of `名称`, found in the sound list `列表` (empty: in none), or none.
    static std::optional<engine::SoundKind> 种类(const std::string& 名称, const std::string& 列表 = {});

    // Gives every clip of every loaded template's sound lists its stand-in, and lets the clip
    // library resolve the names the code plays by themselves ("通用格挡音效") by their words.
    // A list clip with no kind is logged once, as missing; the names of those are returned.
    static std::vector<std::string> 分配();
};
