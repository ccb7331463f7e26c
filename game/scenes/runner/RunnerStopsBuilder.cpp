/*
 * Builds what the ride needs for its bus stops: the stop and crossing on one road segment, the
 * passengers, the progress bar and the cut scene. BuildStops creates the controllers and fills
 * their references, using helpers that make the objects and return them or add them to a
 * controller's lists. Things that must move with the road hang on the segment, seats and door on
 * the bus, and the cut scene on the camera. Figures, markers and dirt spots are made in advance
 * and start hidden, so the ride just has to show them.
 */
#include "game/scenes/runner/RunnerStopsBuilder.h"

#include "game/scenes/runner/RunnerSceneValues.h"
#include "game/scenes/runner/SceneParts.h"
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/ride/Passenger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <string>
#include <vector>

namespace Game::RunnerScene {

namespace {

using DorloBus::Runner::BusStopController;
using DorloBus::Runner::CutSceneController;
using DorloBus::Runner::Passenger;
using DorloBus::Runner::PassengerController;
using DorloBus::Runner::ProgressMovement;
using TransformHandle = Engine::Handle<Engine::Transform>;

// An empty child that serves as a place; its position is local to the parent, so it travels with
// the segment or the bus it hangs on.
TransformHandle Point(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position)
{
    return TransformHandle(Child(name, parent, position)->GetTransform());
}

// Passengers and cut-scene figures load their skeleton data by the same path, so a change of that
// path changes both.
Skeleton::SkeletonAnimation* AddFigure(Engine::SceneObject& object)
{
    auto* skeleton = object.AddComponent<Skeleton::SkeletonAnimation>();
    skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load(PassengerSkeletonPath));
    return skeleton;
}

// ---- The stop on its segment -------------------------------------------------------------------

struct StopObjects {
    Engine::SceneObject* busStop { nullptr };
    Engine::SceneObject* crossWay { nullptr };
    // The point the braking is measured from, not where the bus ends up: it stands 12.5 units
    // before it.
    TransformHandle halt;
    TransformHandle passengerSpawn;
    // The three lists run in parallel, one entry per figure, so they must be filled in the same
    // loop.
    std::vector<TransformHandle> leftBus;
    std::vector<TransformHandle> crossWayPositions;
    std::vector<TransformHandle> finish;
};

// The stop, its crossing and the passengers' places ride on the segment, so they jump with it.
StopObjects BuildStopOnSegment(Engine::SceneObject& segment)
{
    StopObjects stop;
    stop.busStop = Child("BusStop", segment, { BusStopStandX, BusStopY });
    AddPicture(*stop.busStop, "BusStop", BusStopSize, 20);
    // The stop's picture and the crossing stay hidden at first; BuildStops hands both to the
    // BusStopController.
    stop.busStop->SetActive(false);
    stop.crossWay = Child("CrossWay", segment, CrossWayPos);
    // Order 1 puts the crossing just above the asphalt's 0 and below the road objects, which start
    // at 35.
    AddPicture(*stop.crossWay, "CrossWay", CrossWaySize, 1);
    stop.crossWay->SetActive(false);
    stop.halt = Point("BusStopHalt", segment, { BusStopHaltX, StripDownY });
    stop.passengerSpawn = Point("PassengerSpawn", segment, PassengerWaitPos);
    Engine::SceneObject* places = Child("PassengerPlaces", segment, {});
    for (int i = 0; i < PassengerFigureCount; ++i) {
        // Steps of 0, 0.4, 0.8 and 1.2 keep the figures apart. They line up to the left beside the
        // bus, from x 12.7 to 11.5, and to the right at the crossing, from 17.4 to 18.6, which
        // stays within its span of 17 to 19.
        const float step = PassengerSpacing * static_cast<float>(i);
        stop.leftBus.push_back(Point("LeftBus", *places, { PassengerLeftBusPos.x - step, PassengerLeftBusPos.y }));
        stop.crossWayPositions.push_back(Point("CrossWay", *places, { PassengerCrossWayPos.x + step, PassengerCrossWayPos.y }));
        stop.finish.push_back(Point("Finish", *places, { PassengerFinishPos.x + step, PassengerFinishPos.y }));
    }
    return stop;
}

// ---- The passengers ----------------------------------------------------------------------------

// The figures wait hidden until a stop gives them out; the seats and waypoints are children of the
// bus, so a seated passenger rides along.
void BuildPassengers(Engine::Scene& scene, Engine::SceneObject& bus, PassengerController& controller)
{
    // The holder is at the bus's origin, so the seats, the door and the inner point are given in
    // bus-local units.
    Engine::SceneObject* inside = Child("Inside", bus, {});
    for (Engine::Vector2 seat : SeatPos)
        controller._seats.emplace_back(Point("Seat", *inside, seat));
    // The door and the point behind it are shared by all figures, whereas the seats are kept in
    // the controller's list.
    const TransformHandle door = Point("BusDoor", *inside, BusDoorPos);
    const TransformHandle inBus = Point("InBus", *inside, InBusPos);
    for (int i = 0; i < PassengerFigureCount; ++i) {
        Engine::SceneObject* figure
            = Engine::SceneObject::Create("Passenger" + std::to_string(i + 1), Engine::TransformKind::Plain, &scene);
        // The group sorts the figure's parts as one, so the bus cannot slip in between them.
        auto* sorting = figure->AddComponent<Engine::SortingGroup>();
        sorting->SetSortingOrder(WaitingPassengerSortingOrder);
        auto* passenger = figure->AddComponent<Passenger>();
        passenger->_anim = AddFigure(*figure);
        passenger->_passenger = figure;
        passenger->_busDoor = door;
        passenger->_inBus = inBus;
        passenger->_sortingGroup = sorting;
        figure->SetActive(false);
        controller._passengers.emplace_back(passenger);
        // The same figures, in the same order, are the ones that may leave at the end.
        controller._passengersInBus.emplace_back(passenger);
    }
}

// ---- The progress bar --------------------------------------------------------------------------

Engine::SceneObject* UiChild(const std::string& name, Engine::SceneObject& parent)
{
    return Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
}

// A point of the bar at `fraction` of its length, centred on its height: markers and their
// positions share these anchors, so copying a position's place onto a marker keeps it on the bar.
Engine::SceneObject* BarPoint(const std::string& name, Engine::SceneObject& bar, float fraction, Engine::Vector2 size)
{
    Engine::SceneObject* point = UiChild(name, bar);
    Engine::RectTransform* rect = point->GetRectTransform();
    // Anchored to the middle of the bar's left edge, so the offset is a plain distance from the
    // start: a fraction of 0.5 gives 0.5 * 1200 = 600 pixels.
    rect->SetAnchorMin({ 0.0f, 0.5f });
    rect->SetAnchorMax({ 0.0f, 0.5f });
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({ fraction * ProgressBarSize.x, 0.0f });
    return point;
}

// The markers' places for a ride of `stops` stops: where the bus stands at each of them.
std::vector<TransformHandle> MarkerPositions(Engine::SceneObject& bar, int stops)
{
    std::vector<TransformHandle> positions;
    // The distance table is indexed by the number of stops, so `stops` must be a valid index.
    // Rides of different length need their own places, because the same stop falls at another
    // fraction of the bar.
    const float distance = ProgressMovement::distances[stops];
    // BusStandX gives 335.5 for stop 0 and 320 more for each further one. The loop ends before k =
    // stops, the final stop, which the flag stands for.
    for (int k = 0; k < stops; ++k) {
        // The point has no size and no image; it is there just for its position.
        Engine::SceneObject* point = BarPoint("Stops" + std::to_string(stops) + "Position", bar, BusStandX(k) / distance, {});
        positions.emplace_back(point->GetTransform());
    }
    return positions;
}

// Needs the controls that BuildHud made and the finished bus. The children are created in drawing
// order: fill, flag, markers, places and finally the bus icon.
ProgressMovement* BuildProgressBar(Engine::Scene& scene, const HudParts& hud, const BusParts& bus)
{
    // A child of the controls, so the bar hides together with the buttons.
    Engine::SceneObject* bar = UiChild("ProgressBar", *hud.canvas->_runnerCanvas.Get());
    Engine::RectTransform* rect = bar->GetRectTransform();
    rect->SetAnchorMin({ 0.5f, 1.0f });
    rect->SetAnchorMax({ 0.5f, 1.0f });
    rect->SetSizeDelta(ProgressBarSize);
    // The anchor is the middle of the top edge, so a negative y moves the bar's centre down from
    // there.
    rect->SetAnchoredPosition({ 0.0f, -ProgressBarTop });
    auto* background = bar->AddComponent<UI::Image>();
    background->SetColor({ 1.0f, 1.0f, 1.0f, 0.6f });
    background->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<UI::Slider>();

    Engine::SceneObject* fill = UiChild("Fill", *bar);
    auto* fillImage = fill->AddComponent<UI::Image>();
    fillImage->SetColor({ 0.35f, 0.8f, 0.35f, 1.0f });
    fillImage->SetRaycastTarget(false);
    // With a size delta of zero the fill covers exactly the span between its anchors, which the
    // slider moves with its value; any extra size would stick out past it.
    fill->GetRectTransform()->SetSizeDelta({ 0.0f, 0.0f });
    slider->fillRect = fill->GetRectTransform();

    // The finish flag, about where the bus stands at the final stop (85 % of every ride's bar).
    Engine::SceneObject* flag = BarPoint("Flag", *bar, BusStandX(4) / ProgressMovement::distances[4], ProgressMarkerSize);
    auto* flagImage = flag->AddComponent<UI::Image>();
    flagImage->SetRaycastTarget(false);

    // On a root object of its own, so it stays active while the controls hide. It is made before
    // the markers because the loop takes their number from it.
    auto* progress = Engine::SceneObject::Create("ProgressMovement", Engine::TransformKind::Plain, &scene)
                         ->AddComponent<ProgressMovement>();
    for (int i = 0; i < progress->_maxBusStops; ++i) {
        // Markers begin at the bar's left end and hidden; their real place comes from one of the
        // position lists below, as it depends on the ride's number of stops.
        Engine::SceneObject* marker = BarPoint("BusStopMarker", *bar, 0.0f, ProgressMarkerSize);
        marker->AddComponent<UI::Image>()->SetRaycastTarget(false);
        // The pulse: the marker's animator plays it until the bus has reached the stop.
        marker->AddComponent<Engine::Animator>()->SetClips({ { "Pulse", ProgressPulseSeconds } });
        marker->SetActive(false);
        progress->_busStops.emplace_back(marker);
    }
    // A one-stop ride has a single place and not a list. front() is valid here because
    // MarkerPositions returns as many entries as it is given stops, in this case one.
    progress->_oneBusStopPosition = MarkerPositions(*bar, 1).front();
    progress->_twoBusStopsPositions = MarkerPositions(*bar, 2);
    progress->_threeBusStopsPositions = MarkerPositions(*bar, 3);
    progress->_fourBusStopsPositions = MarkerPositions(*bar, 4);

    // The bus icon, last, above the markers.
    Engine::SceneObject* handle = UiChild("Handle", *bar);
    // The slider stretches the handle over the bar's height, so y holds just the difference: 60 -
    // 36 = 24 on top of the bar's 36 gives the icon its 60 pixels.
    handle->GetRectTransform()->SetSizeDelta({ ProgressHandleSize.x, ProgressHandleSize.y - ProgressBarSize.y });
    handle->AddComponent<UI::Image>()->SetRaycastTarget(false);
    slider->handleRect = handle->GetRectTransform();

    // The bus's transform supplies the position, and the controller further down belongs to the
    // same bus; the two must not come from different objects.
    progress->_player = bus.bus->GetTransform();
    progress->_flagImage = flagImage;
    progress->_progressSlider = slider;
    progress->_handle = handle->GetTransform();
    progress->_busController = bus.bus;
    return progress;
}

// ---- The cut scene -----------------------------------------------------------------------------

// Spots spread evenly along a line of the bus's inside, hidden until the layout shows them.
void AddDirtSpots(Engine::SceneObject& root, const char* name, int count, float y, std::vector<Engine::Handle<Dirt>>& spots)
{
    for (int i = 0; i < count; ++i) {
        // Splits the line into `count` equal cells and takes the middle of each. Three spots would
        // stand at -5, 0 and 5 on the line from -7.5 to 7.5. With a count of 0 the loop does not
        // run, so nothing is divided by zero.
        const float x = DirtSpotsLeft + DirtSpotsWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Engine::SceneObject* spot = Child(name, root, { x, y });
        // At 305 the dirt lies over the cut scene's picture (300) and behind the figures (310).
        AddPicture(*spot, name, DirtSpotSize, CutSceneSortingOrder + 5);
        spots.emplace_back(spot->AddComponent<Dirt>());
        spot->SetActive(false);
    }
}

// The cut scene stands before the camera, so it fills the view wherever the bus halted.
CutSceneController* BuildCutScene(Engine::Scene& scene, Engine::Camera& camera, const HudParts& hud)
{
    // The controller is on its own root object and not under the cut scene, so it stays active
    // while that is hidden.
    auto* controller = Engine::SceneObject::Create("CutSceneController", Engine::TransformKind::Plain, &scene)
                           ->AddComponent<CutSceneController>();
    Engine::SceneObject* root = Engine::SceneObject::CreateChild("CutScene", camera.GetTransform());
    // Ten units along the camera's view; at local z 0 the picture would lie in the camera's own
    // plane and not be seen.
    root->GetTransform()->SetLocalPosition({ 0.0f, 0.0f, 10.0f });
    AddPicture(*root, "CutScene", CutSceneSize, CutSceneSortingOrder);
    // The number of figures comes from the controller, so its limit and this list stay equal. They
    // stand in a row from x -8 in steps of 1.3.
    for (int i = 0; i < controller->_maxPassengersInBus; ++i) {
        Engine::SceneObject* figure = Child("Figure", *root,
            { CutSceneFirstFigurePos.x + CutSceneFigureSpacing * static_cast<float>(i), CutSceneFirstFigurePos.y });
        figure->AddComponent<Engine::SortingGroup>()->SetSortingOrder(CutSceneSortingOrder + 10);
        controller->_passengers.emplace_back(AddFigure(*figure));
        // Each figure is hidden by itself as well as through the root, so showing the cut scene
        // does not bring up figures for seats that are empty.
        figure->SetActive(false);
    }
    AddDirtSpots(*root, "Litter", LitterSpotCount, LitterY, controller->_earth);
    AddDirtSpots(*root, "WindowDirt", WindowSpotCount, WindowY, controller->_window);
    root->SetActive(false);
    controller->_cutScene = root;

    // Its own fade, above the game flow's, on the ride's canvas.
    Engine::SceneObject* fade = Engine::SceneObject::CreateChild("CutSceneFade", hud.canvas->GetTransform(), Engine::TransformKind::Rect);
    fade->GetRectTransform()->StretchToParent();
    auto* fadeImage = fade->AddComponent<UI::Image>();
    fadeImage->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
    fadeImage->SetRaycastTarget(false);
    controller->_fade = fadeImage;
    return controller;
}

} // namespace

// Expects the road, the bus and the controls to be complete. The bus-stop controller is created
// first because the passengers' controller and the cut scene refer to it.
StopsParts BuildStops(Engine::Scene& scene, Engine::Camera& camera, const RoadParts& road, const BusParts& bus,
    const HudParts& hud)
{
    // BuildSegment puts the Spawner on the segment's root object, so the object of this Spawner is
    // the segment the stop has to hang on.
    DorloBus::Runner::Spawner* spawner = road.spawners[BusStopSegment].Get();
    StopObjects stop = BuildStopOnSegment(*spawner->GetSceneObject());

    StopsParts parts;
    parts.busStops = Engine::SceneObject::Create("BusStopController", Engine::TransformKind::Plain, &scene)
                         ->AddComponent<BusStopController>();
    parts.busStops->_player = bus.bus->GetTransform();
    parts.busStops->_busStopPosition = stop.halt;
    parts.busStops->_busController = bus.bus;
    parts.busStops->_busMovement = bus.movement;
    parts.busStops->_spawner = spawner;
    parts.busStops->_busStop = stop.busStop;
    parts.busStops->_crossWay = stop.crossWay;
    parts.busStops->_roads = road.roads;

    parts.passengers = Engine::SceneObject::Create("PassengerController", Engine::TransformKind::Plain, &scene)
                           ->AddComponent<PassengerController>();
    // The bus's own object becomes the parent of the seats and the door, while the figures are
    // created as roots of the scene.
    BuildPassengers(scene, *bus.bus->GetSceneObject(), *parts.passengers);
    parts.passengers->_passengerSpawnPosition = stop.passengerSpawn;
    parts.passengers->_passengersLeftBusPositions = stop.leftBus;
    parts.passengers->_passengersCrossWayPositions = stop.crossWayPositions;
    parts.passengers->_passengersFinishPositions = stop.finish;
    parts.passengers->_busController = bus.bus;
    parts.passengers->_busStopController = parts.busStops;

    parts.progress = BuildProgressBar(scene, hud, bus);

    parts.cutScene = BuildCutScene(scene, camera, hud);
    // Set here because BuildCutScene is not given the other two controllers; both already exist at
    // this point.
    parts.cutScene->_busStopController = parts.busStops;
    parts.cutScene->_passengerController = parts.passengers;
    return parts;
}

} // namespace Game::RunnerScene
