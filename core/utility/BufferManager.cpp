/*
 * Keeps the table behind one accessor, through which storing, finding and removing all go. The
 * first call of that accessor makes the table, so the pointer is null only after RemoveVar has
 * dropped it.
 */
#include "core/utility/BufferManager.h"

#include "core/CoreReset.h"

namespace QEV {

std::unique_ptr<BufferManager::Table>& BufferManager::buffer()
{
    static std::unique_ptr<Table> table = std::make_unique<Table>();
    return table;
}

void BufferManager::Store(const std::string& key, std::any value)
{
    RegisterCoreResetHandler();
    if (!buffer())
        buffer() = std::make_unique<Table>();
    (*buffer())[key] = std::move(value);
}

const std::any* BufferManager::Find(const std::string& key)
{
    if (!buffer())
        return nullptr;
    // The answer points into the table, so it must be read before the entry is removed or the
    // table replaced.
    auto found = buffer()->find(key);
    return found == buffer()->end() ? nullptr : &found->second;
}

void BufferManager::RemoveVar(const std::string& key)
{
    if (!buffer())
        return;
    buffer()->erase(key);
    if (buffer()->empty())
        buffer().reset();
}

bool BufferManager::HasBuffer() { return buffer() != nullptr; }

// Leaves an empty table in place, so HasBuffer answers true afterwards, unlike after removing the
// last entry.
void BufferManager::Clear() { buffer() = std::make_unique<Table>(); }

} // namespace QEV
