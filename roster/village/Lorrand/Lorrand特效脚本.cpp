/*
 * Clears the fire blast's pass count after the base's enable step.
 */
#include "roster/village/Lorrand/Lorrand特效脚本.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Lorrand特效脚本);

void Lorrand特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    火遁循环计数 = 0;
}
