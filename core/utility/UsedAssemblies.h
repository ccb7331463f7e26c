#pragma once
// A registry of the program's types by module and full name. Types are registered explicitly
// (at start-up, by the module that owns them); lookups answer copies, so results stay valid when
// more types are registered later. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace QEV::Utility {

class UsedAssemblies {
public:
    struct UsedType {
        std::string module;
        std::string fullName;
        std::type_index type;
    };

    // Registers a type; registering a full name again in the same module replaces the entry.
    static void Register(std::string module, std::string fullName, std::type_index type);
    template <class T>
    static void Register(std::string module, std::string fullName)
    {
        Register(std::move(module), std::move(fullName), std::type_index(typeid(T)));
    }

    // Every type of the module in registration order; empty when no such module exists.
    static std::vector<UsedType> TryGetTypes(std::string_view module);
    // The type of that full name in the module, or nullopt.
    static std::optional<UsedType> TryGetType(std::string_view module, std::string_view fullName);

    // Forgets every registration (tests).
    static void Clear();
};

} // namespace QEV::Utility
