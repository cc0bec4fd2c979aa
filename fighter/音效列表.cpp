/*
 * Turns a numbered clip event into a sound from the fighter. OnAnimationEvent hands the event's
 * integer to 音效, which looks up the group and passes its indexes to 播放音效.
 */
#include "fighter/音效列表.h"

#include <charconv>
#include <sstream>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(音效列表);
ENGINE_DECLARE_EVENT_FUNCTION(音效列表_音效, "音效");

void 音效列表::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    std::vector<std::string> groups;
    for (const node& n : 列表) {
        std::string text;
        for (int index : n.音效) text.append(text.empty() ? "" : " ").append(std::to_string(index));
        groups.push_back(text);
    }
    // The visitor sees text, so the table is written out before this call and rebuilt after it:
    // indexes 1 and 2 become "1 2" and back. Without the writing out, a visitor that leaves the
    // field alone would empty the table.
    v.Field("列表", groups);
    列表.clear();
    for (const std::string& text : groups) {
        node n;
        std::istringstream in(text);
        std::string word;
        while (in >> word) {
            int index = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
            // The whole word must be a number: "3x" parses as 3 but stops short of the end, so it
            // is dropped while the rest of its group is kept.
            if (error != std::errc() || end != word.data() + word.size()) {
                engine::Log::Warning("音效列表：\"" + word + "\"不是音频序号，不用");
                continue;
            }
            n.音效.push_back(index);
        }
        // An empty group is added too, so the groups after it keep their numbers.
        列表.push_back(n);
    }
}

void 音效列表::OnEnable() {
    Component::OnEnable();
    if (角色 == nullptr) 角色 = GetComponent<Character>();
}

bool 音效列表::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function != "音效") return Component::OnAnimationEvent(function, arg);
    音效(arg.intValue);
    return true;
}

void 音效列表::音效(int n) {
    Character* owner = 角色.Get();
    if (!owner || n < 0 || n >= static_cast<int>(列表.size())) return;
    const std::vector<int>& group = 列表[n].音效;
    switch (group.size()) {
        case 1: owner->播放音效(group[0]); break;
        case 2: owner->播放音效(group[0], group[1]); break;
        case 3: owner->播放音效(group[0], group[1], group[2]); break;
        case 4: owner->播放音效(group[0], group[1], group[2], group[3]); break;
        default: break;
    }
}
