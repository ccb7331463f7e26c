#include "platform/engine/EngineObject.h"

#include <cassert>
#include <vector>

namespace Engine {

namespace {

struct RegistryState {
    std::vector<ObjectRegistry::Slot> slots;
    std::vector<uint32_t> freeList; // indices of free slots, reused last freed first
    size_t liveCount { 0 };
};

RegistryState& State()
{
    // Never destroyed: objects that die during static destruction still find it.
    static RegistryState* state = new RegistryState;
    return *state;
}

} // namespace

EngineObject::EngineObject()
    : _id(ObjectRegistry::Register(this))
{
}

EngineObject::~EngineObject()
{
    ObjectRegistry::Unregister(_id);
}

size_t ObjectRegistry::LiveCount()
{
    return State().liveCount;
}

size_t ObjectRegistry::SlotCount()
{
    return State().slots.size();
}

ObjectId ObjectRegistry::Register(EngineObject* object)
{
    RegistryState& state = State();
    uint32_t index;
    if (!state.freeList.empty()) {
        index = state.freeList.back();
        state.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(state.slots.size());
        state.slots.push_back({});
        _slots = state.slots.data();
        _slotCount = state.slots.size();
    }
    Slot& slot = state.slots[index];
    assert(slot.object == nullptr);
    slot.object = object;
    ++state.liveCount;
    return { index, slot.generation };
}

void ObjectRegistry::Unregister(ObjectId id)
{
    RegistryState& state = State();
    assert(id.index < state.slots.size());
    Slot& slot = state.slots[id.index];
    assert(slot.generation == id.generation && slot.object != nullptr);
    slot.object = nullptr;
    // 0 is the null generation: skip it when the counter wraps.
    if (++slot.generation == 0)
        slot.generation = 1;
    state.freeList.push_back(id.index);
    --state.liveCount;
}

} // namespace Engine
