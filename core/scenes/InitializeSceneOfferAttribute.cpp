/*
 * Keeps a process-wide list of named factories in registration order.
 */
#include "core/scenes/InitializeSceneOfferAttribute.h"

namespace QEV::SceneManagement {

namespace {

std::vector<InitializeSceneOfferAttribute::Entry>& Table()
{
    // Built on first use, so registering during static initialisation works.
    static std::vector<InitializeSceneOfferAttribute::Entry> table;
    return table;
}

} // namespace

void InitializeSceneOfferAttribute::Register(std::string className, Factory create)
{
    // The first factory under a name stays; later ones are ignored.
    for (const Entry& entry : Table()) {
        if (entry.className == className)
            return;
    }
    Table().push_back({ std::move(className), std::move(create) });
}

// This is the live table: Register and Clear can invalidate its iterators.
const std::vector<InitializeSceneOfferAttribute::Entry>& InitializeSceneOfferAttribute::Entries() { return Table(); }

void InitializeSceneOfferAttribute::Clear() { Table().clear(); }

} // namespace QEV::SceneManagement
