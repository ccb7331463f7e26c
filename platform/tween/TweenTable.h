#pragma once
// The library's table of live tweens: slots addressed by TweenHandle {index, generation}, plus
// the creation order of the tweens that advance on their own. Removing a tween hands its object
// back to the caller and bumps nothing else: generations come from one counter that never
// repeats, so a handle never resolves to a later tween, even after its slot is reused or the
// table is cleared. Owned by the Library; main thread only.
#include "platform/tween/TweenHandle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tween {

class TweenObject;

class TweenTable {
public:
    // Stores the tween and appends it to the creation order.
    TweenHandle Insert(std::unique_ptr<TweenObject> tween);
    // The live tween of the handle, or null.
    TweenObject* Find(TweenHandle handle) const
    {
        if (handle.index >= _slots.size())
            return nullptr;
        const Slot& slot = _slots[handle.index];
        return !handle.IsNull() && slot.generation == handle.generation ? slot.tween.get() : nullptr;
    }
    // Takes the tween out; the handle (and every copy) reads as dead from now on.
    std::unique_ptr<TweenObject> Remove(TweenHandle handle);

    // Handles in creation order. May still hold dead handles and handles of tweens that joined
    // a sequence until Compact; callers skip those. Safe to index while it grows.
    const std::vector<TweenHandle>& Order() const { return _order; }
    // Drops dead and nested handles from the order once a tween was removed (nested ones may
    // wait until then). Not during a walk over Order.
    void Compact();

    void Reserve(size_t count);
    size_t Capacity() const { return _slots.capacity(); }
    size_t LiveCount() const { return _live; }
    // Moves every tween out, in slot order (Reset).
    std::vector<std::unique_ptr<TweenObject>> TakeAll();

private:
    struct Slot {
        uint32_t generation { 0 };
        std::unique_ptr<TweenObject> tween;
    };

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    std::vector<TweenHandle> _order;
    size_t _live { 0 };
    bool _orderHasDead { false };
    uint32_t _lastGeneration { 0 };
};

} // namespace Tween
