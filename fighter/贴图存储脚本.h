#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// A passive holder of sprites (by name) and texts that other scripts pick from by index.
class 贴图存储脚本 : public engine::Component {
    ENGINE_COMPONENT(贴图存储脚本)
public:
    std::vector<std::string> 贴图;
    std::vector<std::string> 文本;

    void VisitFields(engine::FieldVisitor& v) override;
};
