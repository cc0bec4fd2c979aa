/*
 * Registers the marker component under its class name.
 */
#include "battle/界面UI控制脚本.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(界面UI控制脚本);
