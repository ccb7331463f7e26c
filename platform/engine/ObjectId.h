#pragma once
// The identity of an engine object (scene object or component): a slot index and the slot's
// generation. A destroyed object's slot gets a new generation, so an old id never resolves again.
#include <cstdint>
#include <functional>

namespace Engine {

struct ObjectId {
    uint32_t index { 0 };
    uint32_t generation { 0 }; // 0 is never a live generation: a default id is null

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

} // namespace Engine

template <>
struct std::hash<Engine::ObjectId> {
    size_t operator()(const Engine::ObjectId& id) const noexcept
    {
        return std::hash<uint64_t> {}((uint64_t(id.index) << 32) | id.generation);
    }
};
