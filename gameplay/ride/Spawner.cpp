/*
 * Fills a road segment by shuffling its points and objects and pairing them index by index.
 * OnCreate first lowers the count to what both lists can supply; OnStart may then make the first
 * roll, and later calls of Spawn roll again. The shuffles reorder the members themselves, so other
 * code can't rely on their order.
 */
#include "gameplay/ride/Spawner.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/EnumNames.h"
#include "core/utility/Utils.h"
#include "platform/engine/Preferences.h"

#include <algorithm>
#include <string>

namespace DorloBus::Runner {

void Spawner::OnCreate()
{
    // The shorter list sets the limit: 5 wanted with 4 points and 3 objects gives 3.
    const int limit = static_cast<int>(std::min(_spawnPoints.size(), _gameObjects.size()));
    if (_countSpawnItem <= limit)
        return;
    QEV::Utility::QEVDebugExtensions::Warning(QEV::Utility::QEVDebug::Game,
        "Spawner: " + QEV::EnumNames::ToString(_roadType) + " places " + std::to_string(_countSpawnItem)
            + " objects but has " + std::to_string(_spawnPoints.size()) + " spawn points and "
            + std::to_string(_gameObjects.size()) + " objects; it places " + std::to_string(limit));
    _countSpawnItem = limit;
}

void Spawner::OnStart()
{
    if (Engine::Preferences::GetInt("tutorial", 0) != 0)
        Spawn();
}

void Spawner::Spawn()
{
    // In place: the same draws as shuffling a copy and keeping it, without a copy per roll.
    QEV::Utils::ShuffleThis(_spawnPoints);
    QEV::Utils::ShuffleThis(_gameObjects);
    // Comes before the placing, or objects shown by the last roll but not chosen now would stay
    // visible.
    HideAllObjects();
    // The count was clamped when the scene loaded; the bound also holds for lists changed since.
    const int count
        = std::min({ _countSpawnItem, static_cast<int>(_spawnPoints.size()), static_cast<int>(_gameObjects.size()) });
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = _gameObjects[static_cast<size_t>(i)].Get();
        const Engine::Transform* point = _spawnPoints[static_cast<size_t>(i)].Get();
        // A missing object or point still uses up its turn, so fewer than `count` objects may
        // appear.
        if (object == nullptr || point == nullptr)
            continue;
        object->GetTransform()->SetPosition(point->position());
        object->SetActive(true);
    }
}

void Spawner::HideAllObjects()
{
    for (const auto& handle : _gameObjects) {
        if (Engine::SceneObject* object = handle.Get())
            object->SetActive(false);
    }
}

} // namespace DorloBus::Runner
