#pragma once
// Bus: dresses the bus's skeleton with the wheels and the sticker chosen in the garage (scene
// component, global namespace). The stored text "wheels" names the attachment of the slots
// "WheelsFront" and "WheelsBack" ("1" is stored when it is empty at the start hook); "stickers"
// names the attachment of the slot "Stickers" (empty: none). A stored name that the skeleton
// does not know for a slot is logged with the name and the slot, and that slot keeps what it
// shows.
//
// instance is the first bus made while none lives: a later one takes over (at its creation or
// enable hook) once that one is gone, and instance reads null while none lives.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>
#include <string_view>

class Bus : public Engine::Component {
public:
    static constexpr const char* wheelsKey = "wheels";
    static constexpr const char* stickersKey = "stickers";
    static constexpr const char* defaultWheels = "1";
    static constexpr const char* stickersSlot = "Stickers";
    static constexpr const char* frontWheelsSlot = "WheelsFront";
    static constexpr const char* backWheelsSlot = "WheelsBack";

    // The ride's or the garage's bus, or null while none lives.
    static Bus* instance() { return _instance.Get(); }
    // Forgets the instance (Engine::Reset).
    static void ResetStatics() { _instance = nullptr; }

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Skeleton::SkeletonAnimation> _anim;

    // ---- Look -------------------------------------------------------------------------------
    // Shows the stored wheels and sticker.
    void UpdateAttachment();
    // Stores the sticker's or the wheels' name and shows it.
    void SetStickers(const std::string& stickers);
    void SetWheels(const std::string& wheels);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ClaimInstance();
    // Shows the stored name of `key` in the slot, unless the skeleton lacks either.
    void ShowStored(const char* key, const std::string& stored, const char* slot);

    static inline Engine::Handle<Bus> _instance;
};
