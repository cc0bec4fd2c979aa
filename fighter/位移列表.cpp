/*
 * Turns a clip event's number into a horizontal dash of the fighter on the same object.
 * VisitFields rebuilds the rows from flat number lists, OnEnable looks up the fighter, and
 * OnAnimationEvent hands the event's number to 冲刺. Without a fighter the event has no effect.
 */
#include "fighter/位移列表.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(位移列表);
ENGINE_DECLARE_EVENT_FUNCTION(位移列表_冲刺, "冲刺");

namespace {
void WarnRemainder(const char* field, size_t count, size_t group) {
    if (count % group != 0)
        engine::Log::Warning(std::string("位移列表：") + field + "的数字个数不是" + std::to_string(group) +
                             "的倍数，多出的" + std::to_string(count % group) + "个不用");
}
}  // namespace

void 位移列表::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    std::vector<float> flat;
    // The current rows go in flat, and the rows are rebuilt from whatever the list holds after the
    // visit.
    for (const node& n : 列表) flat.insert(flat.end(), {n.冲刺距离, n.冲刺速度, n.冲刺阻力});
    v.Field("列表", flat);
    WarnRemainder("列表", flat.size(), 3);
    列表.clear();
    // Seven numbers give rows at 0 and 3; at 6 the test 9 <= 7 fails, so the seventh is dropped.
    for (size_t i = 0; i + 3 <= flat.size(); i += 3) 列表.push_back({flat[i], flat[i + 1], flat[i + 2]});

    std::vector<float> flat1;
    for (const node1& n : 列表1) flat1.insert(flat1.end(), {n.冲刺距离, n.冲刺速度, n.竖直速度, n.冲刺阻力});
    v.Field("列表1", flat1);
    WarnRemainder("列表1", flat1.size(), 4);
    列表1.clear();
    for (size_t i = 0; i + 4 <= flat1.size(); i += 4)
        列表1.push_back({flat1[i], flat1[i + 1], flat1[i + 2], flat1[i + 3]});
}

void 位移列表::OnEnable() {
    Component::OnEnable();
    if (角色 == nullptr) 角色 = GetComponent<Character>();
}

bool 位移列表::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function != "冲刺") return Component::OnAnimationEvent(function, arg);
    冲刺(arg.intValue);
    // The event counts as handled even when its number lies outside the table.
    return true;
}

void 位移列表::冲刺(int n) {
    Character* owner = 角色.Get();
    if (!owner || n < 0 || n >= static_cast<int>(列表.size())) return;
    const node& entry = 列表[n];
    owner->水平冲刺(entry.冲刺距离, entry.冲刺速度, entry.冲刺阻力);
}
