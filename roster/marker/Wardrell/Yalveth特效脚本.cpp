/*
 * Registers the component Yalveth特效脚本, which adds nothing to its base effect script.
 */
#include "engine/ComponentRegistry.h"
#include "roster/marker/Wardrell/Wardrell特效脚本.h"

ENGINE_REGISTER_COMPONENT(Yalveth特效脚本);
