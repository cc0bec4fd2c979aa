#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "state/角色信息SO.h"

// Holds the three roster tables, through which every scene turns a lineup index into the object
// to spawn, its icon and its display name. It survives every scene load: the first one created
// becomes Instance; a later one destroys its scene object and does nothing else.
class 预制体池 : public engine::Component {
    ENGINE_COMPONENT(预制体池)
public:
    static engine::Ref<预制体池> Instance;

    角色信息SO 忍者池;  // fighters
    角色信息SO 秘卷池;  // scrolls
    角色信息SO 通灵池;  // summons

    // The content tables the three are read from (fields 忍者池, 秘卷池, 通灵池 in content);
    // an empty name leaves that table as it is.
    std::string 忍者池表名 = "忍者池";
    std::string 秘卷池表名 = "秘卷池";
    std::string 通灵池表名 = "通灵池";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Reads the named tables from the content folder.
    void 读取表();
};
