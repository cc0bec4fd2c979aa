/*
 * Holds two process-wide tables: component factories by class name, and the function names that
 * clip events may call. The registration macros fill them from static initialisers, and later
 * lookups by name read them.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {
// A function-local static is built on the first call, so a registration running during another
// source file's static initialisation finds the map ready, whatever the initialisation order.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
std::set<std::string>& EventFunctions() {
    static std::set<std::string> functions;
    return functions;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& name, Factory factory) {
    // A later registration under the same name replaces the earlier factory.
    Factories()[name] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        Log::Error("unknown script class " + name);
        return nullptr;
    }
    return it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Factories().count(name) != 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

bool ComponentRegistry::DeclareEventFunction(const std::string& function) {
    EventFunctions().insert(function);
    return true;
}

bool ComponentRegistry::HasEventFunction(const std::string& function) {
    return EventFunctions().count(function) != 0;
}

}  // namespace engine
