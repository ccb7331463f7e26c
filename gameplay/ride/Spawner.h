#pragma once
// Spawner: places a random choice of a road segment's objects on its spawn points (scene
// component, one per segment).
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace DorloBus::Runner {

class Spawner : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Transform>> _spawnPoints;
    std::vector<Engine::Handle<Engine::SceneObject>> _gameObjects;
    int _countSpawnItem { 0 };
    RoadType _roadType { RoadType::Road1 };

    // Deactivates every object of the segment.
    void HideAllObjects();
};

} // namespace DorloBus::Runner
