#pragma once
// Spawner: places a random choice of a road segment's objects on its spawn points (scene
// component, one per segment).
//
// A roll shuffles the spawn points and the objects, hides every object and places the first
// `_countSpawnItem` objects on the first as many points: never two objects on one point, never
// one object twice. The creation hook clamps `_countSpawnItem` to the number of spawn points and
// of objects (with a warning), so a roll never reads past either list. The start hook rolls
// once when the stored preference "tutorial" is not 0: on the first ride the segments start
// empty and fill only as they jump.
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

    // Rolls the segment's objects.
    void Spawn();
    // Deactivates every object of the segment.
    void HideAllObjects();

    void OnCreate() override;
    void OnStart() override;
};

} // namespace DorloBus::Runner
