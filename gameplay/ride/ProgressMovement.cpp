/*
 * Fits the bar to this ride's stops, then follows the bus along it. OnCreate settles the stop
 * count, places the markers and picks the distance; OnStart turns that distance into the slider's
 * range, so it has to come after OnCreate. From then on OnFrame feeds the slider the player's x,
 * while each bus stop event advances `_currentBusStop` until no marker is left.
 */
#include "gameplay/ride/ProgressMovement.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/Delegate.h"
#include "gameplay/ride/BusController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Preferences.h"
#include "platform/tween/Library.h"

#include <algorithm>
#include <string>

namespace DorloBus::Runner {

namespace {

float PositionX(const Engine::Transform& transform) { return transform.position().x; }
void SetPositionX(Engine::Transform& transform, float x)
{
    // Starts from the current position so that y and z survive and the tween moves the icon along
    // x only.
    Engine::Vector3 position = transform.position();
    position.x = x;
    transform.SetPosition(position);
}

} // namespace

void ProgressMovement::OnCreate()
{
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs low <=
    // high. With the limit 4, a stored 7 becomes 4.
    const int wanted = std::clamp(Engine::Preferences::GetInt("number_game", 0), 0, std::max(_maxBusStops, 0));
    const std::vector<Engine::Handle<Engine::Transform>> positions = MarkerPositions(wanted);
    const int available = static_cast<int>(std::min(_busStops.size(), positions.size()));
    // The shorter list caps the count, which keeps the indexing below in range: 3 wanted with 2
    // positions gives 2.
    _currentRunBusStopsCount = std::min(wanted, available);
    if (_currentRunBusStopsCount < wanted)
        QEV::Utility::QEVDebugExtensions::Warning(QEV::Utility::QEVDebug::Game,
            "ProgressMovement: " + std::to_string(wanted) + " stops but " + std::to_string(available)
                + " markers with positions; the bar shows " + std::to_string(_currentRunBusStopsCount));

    for (const auto& handle : _busStops) {
        if (Engine::SceneObject* marker = handle.Get())
            marker->SetActive(false);
    }
    _currentRunBusStops.assign(_busStops.begin(), _busStops.begin() + _currentRunBusStopsCount);
    for (int i = 0; i < _currentRunBusStopsCount; ++i) {
        Engine::SceneObject* marker = _currentRunBusStops[static_cast<size_t>(i)].Get();
        const Engine::Transform* position = positions[static_cast<size_t>(i)].Get();
        if (marker != nullptr && position != nullptr)
            marker->GetTransform()->SetPosition(position->position());
    }
    if (_currentRunBusStopsCount > 0) {
        if (Engine::SceneObject* first = _currentRunBusStops.front().Get())
            first->SetActive(true);
        // The index is 1 to 4 because MarkerPositions returns nothing for other counts; 2 stops
        // give 1140. With 0 stops `_distance` keeps its scene value.
        _distance = distances[_currentRunBusStopsCount];
    }
}

std::vector<Engine::Handle<Engine::Transform>> ProgressMovement::MarkerPositions(int count) const
{
    switch (count) {
    case 1: return { _oneBusStopPosition };
    case 2: return _twoBusStopsPositions;
    case 3: return _threeBusStopsPositions;
    case 4: return _fourBusStopsPositions;
    default: return {};
    }
}

void ProgressMovement::OnStart()
{
    if (_player)
        Init();
}

void ProgressMovement::Init()
{
    // Adds in place, so Init must run only once: 1140 with a start at x -10 gives 1130, and a
    // second call would give 1120.
    if (const Engine::Transform* player = _player.Get())
        _distance += player->position().x;
    if (UI::Slider* slider = _progressSlider.Get()) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(_distance);
    }
}

void ProgressMovement::OnEnable()
{
    if (BusController* bus = _busController.Get())
        _busStopConnection = bus->OnBusStop.Connect(QEV::Bind(this, &ProgressMovement::MoveToBusStop));
}

void ProgressMovement::OnDisable() { _busStopConnection.Disconnect(); }

void ProgressMovement::OnFrame()
{
    UI::Slider* slider = _progressSlider.Get();
    const Engine::Transform* player = _player.Get();
    if (slider != nullptr && player != nullptr)
        slider->SetValue(player->position().x);
}

void ProgressMovement::MoveToBusStop()
{
    if (_currentBusStop >= static_cast<int>(_currentRunBusStops.size()))
        return; // the final stop: no marker is left
    if (Engine::SceneObject* marker = _currentRunBusStops[static_cast<size_t>(_currentBusStop)].Get()) {
        if (Engine::Transform* handle = _handle.Get()) {
            // Ends the previous snap first, or two tweens could drive the icon's x at once.
            _handleMove.Kill();
            _handleMove = Tween::Library::To<Engine::Transform>(
                *handle, &PositionX, &SetPositionX, marker->GetTransform()->position().x, handleMoveDuration);
        }
        if (Engine::Animator* pulse = marker->GetComponent<Engine::Animator>())
            pulse->SetEnabled(false);
    }
    // Advances even when the marker is gone, so later stops still match their own markers.
    ++_currentBusStop;
    if (_currentBusStop < static_cast<int>(_currentRunBusStops.size()))
        AddBusStop();
}

void ProgressMovement::AddBusStop()
{
    if (_currentBusStop < 0 || _currentBusStop >= static_cast<int>(_busStops.size()))
        return;
    // `_currentRunBusStops` is the front part of `_busStops`, so one index means the same marker
    // in both.
    if (Engine::SceneObject* marker = _busStops[static_cast<size_t>(_currentBusStop)].Get())
        marker->SetActive(true);
}

} // namespace DorloBus::Runner
