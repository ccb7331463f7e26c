#pragma once
// SpawnPoint: a marker for a place on a road segment where the spawner may put an object (scene
// component with a trigger). It keeps whether any collider is inside its trigger; the spawner
// itself uses only the marker's transform.
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class SpawnPoint : public Engine::Component {
public:
    // True while no collider is inside the trigger.
    bool IsPointFree() const { return _isPointFree; }

    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

private:
    bool _isPointFree { true };
    // Colliders inside; an inactive marker hears no exits, so the count starts anew at enable.
    int _inside { 0 };
};

} // namespace DorloBus::Runner
