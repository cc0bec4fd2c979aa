/*
 * Fits one sprite across the gap between two transforms, recomputing scale, tilt and midpoint from
 * their positions on each update.
 */
#include "summon/Ravindt闪电脚本.h"

#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(Ravindt闪电脚本);

void Ravindt闪电脚本::Update() {
    Component::Update();
    engine::Transform* enemy = 敌方tr.Get();
    engine::Transform* self = 我方tr.Get();
    if (!enemy || !self) return;

    const engine::Vec3 e = enemy->position();
    const engine::Vec3 m = self->position();
    const float ax = m.x + x偏差;
    const float ay = m.y + y偏差;
    // The direction always points from the right end to the left one.
    const float dx = e.x < ax ? e.x - ax : ax - e.x;
    // Both differences swap sign together, so dx is never above zero: a fighter at (4, 1) and an
    // anchor at (0, 3) give (-4, 2).
    const float dy = e.x < ax ? e.y - ay : ay - e.y;

    const float s = (std::fabs(e.x) + std::fabs(m.x)) / 10;
    engine::Transform* t = transform();
    t->localScale = {s, s, 1};
    // Signed angle from +x, counter-clockwise positive, in (-180, 180].
    const float theta = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    t->SetEulerAngles({0, 0, theta / 2});
    // One offset before halving gives the midpoint.
    t->SetPosition({(e.x + x偏差 + m.x) / 2, (e.y + y偏差 + m.y) / 2, 0});
}
