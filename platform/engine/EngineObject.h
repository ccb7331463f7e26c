#pragma once
// Base of everything the engine owns and can destroy: scene objects and components.
// Each object takes a slot in the ObjectRegistry when it is made; destruction frees the slot and
// bumps its generation, so every Handle to the object reads as null from then on.
#include "platform/engine/ObjectId.h"

#include <cstdint>
#include <string>

namespace Engine {

class EngineObject {
public:
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    ObjectId GetObjectId() const { return _id; }
    // True from the moment destruction was requested (the object still exists until the end of
    // the frame, but is treated as gone by lookups that skip dying objects).
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    EngineObject();

private:
    friend class ObjectRegistry;
    friend class Lifecycle; // marks destruction requests
    ObjectId _id {};
    bool _destroyRequested { false };
};

// The table of live objects. Main thread only (IsAlive too): the table is not guarded, and a slot
// may be reused as soon as its object is gone.
class ObjectRegistry {
public:
    // The live object of the id, or null once it is destroyed (or never was). Inline: event
    // dispatch checks every handler's target with it.
    static EngineObject* Resolve(ObjectId id)
    {
        // A null id has generation 0, which no slot ever has.
        if (id.index >= _slotCount)
            return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static size_t LiveCount();
    // Slots ever used (live and free); tests of slot reuse read it.
    static size_t SlotCount();

    // One slot per object ever made at a time; a freed slot is reused by the next object with its
    // generation bumped (never 0), so ids of the old occupant never resolve again.
    struct Slot {
        EngineObject* object { nullptr };
        uint32_t generation { 1 };
    };

private:
    friend class EngineObject;
    static ObjectId Register(EngineObject* object);
    static void Unregister(ObjectId id);

    // The registry's slot array as Resolve reads it (kept by Register).
    static inline const Slot* _slots { nullptr };
    static inline size_t _slotCount { 0 };
};

} // namespace Engine
