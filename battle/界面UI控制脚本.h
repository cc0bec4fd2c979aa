#pragma once
#include "engine/Component.h"

// A marker on the battle's interface objects: no fields and no behaviour.
class 界面UI控制脚本 : public engine::Component {
    ENGINE_COMPONENT(界面UI控制脚本)
};
