#pragma once
// ProgressMovement: the ride's progress bar (scene component). The bar runs from 0 to the ride's
// distance past the bus's start and shows the bus's x; markers on it show this ride's stops
// (1 to 4, placed at the position set for that count). At each ordinary stop the bus icon snaps to
// the stop's marker, the marker stops pulsing (its animator is switched off) and the next marker
// appears. The snap is bound to the icon and dies with it.
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <vector>

namespace DorloBus::Runner {

class BusController;

class ProgressMovement : public Engine::Component {
public:
    // Seconds of the icon's snap to a marker.
    static constexpr float handleMoveDuration = 0.2f;
    // The ride's distance by the number of its stops (index 1 to 4).
    static constexpr float distances[] { 1900.0f, 760.0f, 1140.0f, 1520.0f, 1900.0f };

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::Transform> _player;
    Engine::Handle<UI::Image> _flagImage; // the finish flag on the bar; the code leaves it alone
    float _distance { 1900.0f };
    Engine::Handle<UI::Slider> _progressSlider;
    Engine::Handle<Engine::Transform> _handle;
    // The stop markers on the bar, each with an animator that makes it pulse.
    std::vector<Engine::Handle<Engine::SceneObject>> _busStops;
    Engine::Handle<BusController> _busController;
    Engine::Handle<Engine::Transform> _oneBusStopPosition;
    std::vector<Engine::Handle<Engine::Transform>> _twoBusStopsPositions;
    std::vector<Engine::Handle<Engine::Transform>> _threeBusStopsPositions;
    std::vector<Engine::Handle<Engine::Transform>> _fourBusStopsPositions;
    int _maxBusStops { 4 };

    // ---- Progress ---------------------------------------------------------------------------
    // The bar's range: from 0 to the distance plus the bus's start x.
    void Init();
    // BusController::OnBusStop: the icon snaps to this stop's marker and the next one shows.
    void MoveToBusStop();
    // Shows the marker of the next stop.
    void AddBusStop();

    // ---- State ------------------------------------------------------------------------------
    int CurrentRunBusStopsCount() const { return _currentRunBusStopsCount; }
    int CurrentBusStop() const { return _currentBusStop; }
    const std::vector<Engine::Handle<Engine::SceneObject>>& CurrentRunBusStops() const { return _currentRunBusStops; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // The positions of the markers for that count of stops (empty for another count).
    std::vector<Engine::Handle<Engine::Transform>> MarkerPositions(int count) const;

    std::vector<Engine::Handle<Engine::SceneObject>> _currentRunBusStops;
    int _currentRunBusStopsCount { 0 };
    int _currentBusStop { 0 };
    Tween::TweenHandle _handleMove;
    QEV::ScopedConnection _busStopConnection;
};

} // namespace DorloBus::Runner
