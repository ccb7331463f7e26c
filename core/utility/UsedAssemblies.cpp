/*
 * Keeps type records in one process-wide vector that registration, both lookups and clearing all
 * reach through the same accessor. Lookups scan it from the front, so their cost grows with the
 * number of records.
 */
#include "core/utility/UsedAssemblies.h"

#include <algorithm>

namespace QEV::Utility {

namespace {

std::vector<UsedAssemblies::UsedType>& Registry()
{
    // Built on the first call, so a registration made during another file's static initialisation
    // still finds a constructed vector.
    static std::vector<UsedAssemblies::UsedType> types;
    return types;
}

} // namespace

void UsedAssemblies::Register(std::string module, std::string fullName, std::type_index type)
{
    auto& types = Registry();
    auto same = std::find_if(types.begin(), types.end(),
        [&](const UsedType& entry) { return entry.module == module && entry.fullName == fullName; });
    if (same != types.end()) {
        // Only the type changes; the entry keeps its place in the registration order.
        same->type = type;
        return;
    }
    types.push_back(UsedType { std::move(module), std::move(fullName), type });
}

std::vector<UsedAssemblies::UsedType> UsedAssemblies::TryGetTypes(std::string_view module)
{
    std::vector<UsedType> found;
    for (const auto& entry : Registry()) {
        if (entry.module == module)
            found.push_back(entry);
    }
    return found;
}

std::optional<UsedAssemblies::UsedType> UsedAssemblies::TryGetType(std::string_view module, std::string_view fullName)
{
    for (const auto& entry : Registry()) {
        if (entry.module == module && entry.fullName == fullName)
            return entry;
    }
    return std::nullopt;
}

void UsedAssemblies::Clear() { Registry().clear(); }

} // namespace QEV::Utility
