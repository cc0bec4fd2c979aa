#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Script classes by name, so that content can name the class of each component.
// Register with ENGINE_REGISTER_COMPONENT(ClassName) in the class's source file.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& name, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    // Function names that clip events may call (declared by the classes that handle them).
    static bool DeclareEventFunction(const std::string& function);
    static bool HasEventFunction(const std::string& function);
};

#define ENGINE_REGISTER_COMPONENT(ClassName)                                                   \
    static const bool ClassName##_registered_ = ::engine::ComponentRegistry::Register(       \
        #ClassName, [] { return std::unique_ptr<::engine::Component>(new ClassName()); })

#define ENGINE_DECLARE_EVENT_FUNCTION(tag, function) \
    static const bool tag##_event_declared_ = ::engine::ComponentRegistry::DeclareEventFunction(function)

}  // namespace engine
