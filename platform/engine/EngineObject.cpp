/*
 * Hands out and takes back the slots behind object ids. The base constructor registers each object
 * and the base destructor unregisters it, so an id resolves for as long as the EngineObject part
 * exists. Both paths work on one shared RegistryState, and freed indices are used up before the
 * array grows.
 */
#include "platform/engine/EngineObject.h"

#include "platform/engine/Check.h"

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
        // Growing the array may move it, so the pointer and count that the inline Resolve reads
        // are renewed here; reusing a free slot moves nothing.
        _slots = state.slots.data();
        _slotCount = state.slots.size();
    }
    Slot& slot = state.slots[index];
    ENGINE_CHECK(slot.object == nullptr, "a free registry slot is still taken");
    slot.object = object;
    ++state.liveCount;
    return { index, slot.generation };
}

void ObjectRegistry::Unregister(ObjectId id)
{
    RegistryState& state = State();
    ENGINE_CHECK(id.index < state.slots.size(), "an object leaves a registry slot that never existed");
    Slot& slot = state.slots[id.index];
    ENGINE_CHECK(slot.generation == id.generation && slot.object != nullptr, "an object leaves a registry slot it does not hold");
    // Example: the object with id {5, 1} leaves, slot 5 goes to generation 2, and the next
    // occupant gets {5, 2}, so {5, 1} stays null.
    slot.object = nullptr;
    // 0 is the null generation: skip it when the counter wraps.
    if (++slot.generation == 0)
        slot.generation = 1;
    state.freeList.push_back(id.index);
    --state.liveCount;
}

} // namespace Engine
