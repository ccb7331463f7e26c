/*
 * Keeps tweens in reusable slots stamped with a generation, so a handle resolves only while its
 * slot still carries the same stamp. Insertion appends the handle to the creation order. Removal
 * clears the stamp at once but leaves the order alone; Compact filters it later.
 */
#include "platform/tween/TweenTable.h"

#include "platform/tween/TweenObject.h"

#include <algorithm>

namespace Tween {

TweenHandle TweenTable::Insert(std::unique_ptr<TweenObject> tween)
{
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = uint32_t(_slots.size());
        _slots.emplace_back();
        // Removing must not allocate in the frame: keep room for every slot in the free list.
        _free.reserve(_slots.capacity());
    }
    // Generation 0 marks an empty slot, so the counter steps from 4294967295 to 1.
    if (++_lastGeneration == 0)
        _lastGeneration = 1;
    Slot& slot = _slots[index];
    slot.generation = _lastGeneration;
    slot.tween = std::move(tween);
    TweenHandle handle { index, slot.generation };
    slot.tween->SetHandle(handle);
    _order.push_back(handle);
    ++_live;
    return handle;
}

std::unique_ptr<TweenObject> TweenTable::Remove(TweenHandle handle)
{
    if (!Find(handle))
        return nullptr;
    Slot& slot = _slots[handle.index];
    // Clearing the stamp makes Find fail for every copy of the handle before the slot is reused.
    slot.generation = 0;
    _free.push_back(handle.index);
    --_live;
    _orderHasDead = true;
    return std::move(slot.tween);
}

void TweenTable::Compact()
{
    if (!_orderHasDead)
        return;
    _orderHasDead = false;
    // The remaining handles keep their relative order, so tweens still advance in creation order.
    std::erase_if(_order, [this](TweenHandle handle) {
        const TweenObject* tween = Find(handle);
        return !tween || tween->IsNested();
    });
}

void TweenTable::Reserve(size_t count)
{
    _slots.reserve(count);
    _free.reserve(count);
    _order.reserve(count);
}

std::vector<std::unique_ptr<TweenObject>> TweenTable::TakeAll()
{
    std::vector<std::unique_ptr<TweenObject>> all;
    for (Slot& slot : _slots) {
        if (slot.tween)
            all.push_back(std::move(slot.tween));
        slot.generation = 0;
    }
    // _lastGeneration survives the clearing, so old handles do not match tweens that refill the
    // same indices.
    _slots.clear();
    _free.clear();
    _order.clear();
    _live = 0;
    _orderHasDead = false;
    return all;
}

} // namespace Tween
