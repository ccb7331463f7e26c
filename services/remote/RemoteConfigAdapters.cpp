/*
 * Keeps adapter factories in a small list searched from front to back by exact type name. Register
 * replaces a factory in place, so a name has at most one entry.
 */
#include "services/remote/RemoteConfigAdapters.h"

#include "services/ServicesReset.h"

#include <utility>
#include <vector>

namespace QEV::Services {

namespace {

struct Entry {
    std::string typeName;
    RemoteConfigAdapters::Factory factory;
};

std::vector<Entry>& Table()
{
    static std::vector<Entry> table;
    return table;
}

} // namespace

void RemoteConfigAdapters::Register(std::string typeName, Factory factory)
{
    RegisterServicesResetHandler();
    for (Entry& entry : Table()) {
        if (entry.typeName == typeName) {
            entry.factory = std::move(factory);
            return;
        }
    }
    Table().push_back({ std::move(typeName), std::move(factory) });
}

const RemoteConfigAdapters::Factory* RemoteConfigAdapters::Find(std::string_view typeName)
{
    for (const Entry& entry : Table()) {
        // An entry with an empty factory counts as not registered, so callers never get a function
        // they cannot call. The returned pointer refers into the table: use it at once, since a
        // later Register may move the entries and Clear destroys them.
        if (entry.typeName == typeName && entry.factory)
            return &entry.factory;
    }
    return nullptr;
}

void RemoteConfigAdapters::Clear() { Table().clear(); }

} // namespace QEV::Services
