#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// A table of sound groups on a fighter's object: the clip event `音效 n` plays one sound of group
// n through the fighter's 播放音效 (a group of k = 1 to 4 indexes into the fighter's sound list
// picks one of them at random; any other size plays nothing).
//
// Content writes 列表 as a list of strings, one group each, its indexes separated by spaces:
// `列表: ["0", "1 2", "3 4 5"]`.
class 音效列表 : public engine::Component {
    ENGINE_COMPONENT(音效列表)
public:
    struct node {
        std::vector<int> 音效;  // indexes into the fighter's 角色音频
    };

    std::vector<node> 列表;       // indexed by the event's number
    engine::Ref<Character> 角色;  // the fighter on this object, found when first enabled

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // Plays group n; an index outside the table does nothing.
    void 音效(int n);
};
