#pragma once
// A ride scene for the game flow's tests: the real scene loader (scenes "InitScene", "Runner" and
// "CleanBus", the fade templates, the game started in "Runner", the game's offers), the ads
// manager over the ads stand-in in a chosen behaviour, audio with the built-in sounds, and the
// ride's objects: the tank, the bus, the crash controller, the canvas, the gas-station button,
// the bus stops, the cut scene, the fade image, four roads with a spawner each (two objects per
// spawner, active) and the warning panel with a picture per state. The game controller is wired
// to all of them and made active by Start(), which also runs the frame of its start hook.
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationResources.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CrashController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "gameplay/ride/Spawner.h"
#include "media/MediaRegistration.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "shell/ShellRegistration.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/ui/WarningButtonConfirm.h"
#include "shell/ui/WarningPanel.h"
#include "shell/ui/WarningStateGraphic.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RideFlowTest {

using namespace SceneTest;
using GameStates = GameController::GameStates;
using DorloBus::Runner::HitType;
using DorloBus::Runner::RoadType;

class RideFlowFixture : public EngineTest {
protected:
    static constexpr int kSegments = 4;
    static constexpr Engine::TransformKind kRect = Engine::TransformKind::Rect;

    void SetUp() override
    {
        EngineTest::SetUp();
        Ads::AdsSettings::SetInterstitialInterval(0.0f); // every interstitial request may show
        for (const char* name : { "InitScene", "Runner", "CleanBus" })
            Engine::SceneManager::RegisterScene(name, &BuildEmpty);
        RegisterTestTemplates();
        NextFrameCall::EnsureAgent();
        ASSERT_TRUE(Engine::LoadFirstScene("Runner"));
        RegisterShell();
        RegisterMedia();
        Utility::QEVDebugExtensions::SetEnabled(Utility::QEVDebug::Game, true);
        sounds = std::make_shared<Localization::LocalizationResources>();
        LocalizationManager::Initialize(sounds, Languages::English);
        BuildRide();
    }

    // The ads manager over the stand-in in the given behaviour, with its first loads done.
    void StartAds(Ads::AdsBehaviour behaviour)
    {
        Ads::AdsSdk::SetBehaviour(behaviour);
        AdsManager::CreateManager();
        RunFor(0.1f);
    }

    // Activates the game controller and runs the frame of its start hook.
    void Start()
    {
        controller->GetSceneObject()->SetActive(true);
        Tick();
    }

    void BuildRide()
    {
        states.clear();
        pictures.clear();
        tank = Engine::SceneObject::Create("Tank")->AddComponent<FuelTankController>();
        bus = Engine::SceneObject::Create("Bus")->AddComponent<DorloBus::Runner::BusController>();
        bus->_fuelTankController = tank;
        crash = Engine::SceneObject::Create("Crash")->AddComponent<DorloBus::Runner::CrashController>();
        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("RunnerCanvas", Engine::TransformKind::Rect);
        canvas = canvasObject->AddComponent<DorloBus::Runner::RunnerCanvas>();
        controls = Engine::SceneObject::CreateChild("Controls", canvasObject->GetTransform(), Engine::TransformKind::Rect);
        canvas->_runnerCanvas = controls;
        Engine::SceneObject* buttonObject = Engine::SceneObject::Create("GasStationButton", Engine::TransformKind::Rect);
        buttonObject->SetActive(false);
        gasButton = buttonObject->AddComponent<UI::Button>();
        gasStationButton = buttonObject->AddComponent<DorloBus::Runner::GasStationButton>();
        gasStationButton->_gasStationButton = gasButton;
        buttonObject->SetActive(true);
        busStops = Engine::SceneObject::Create("BusStops")->AddComponent<DorloBus::Runner::BusStopController>();
        cutScene = Engine::SceneObject::Create("CutScene")->AddComponent<DorloBus::Runner::CutSceneController>();
        fade = Engine::SceneObject::Create("Fade", Engine::TransformKind::Rect)->AddComponent<UI::Image>();
        fade->SetColor(UI::Color::Clear());
        for (int i = 0; i < kSegments; ++i) {
            const RoadType type = static_cast<RoadType>(i);
            Engine::SceneObject* segment = Engine::SceneObject::Create("Road" + std::to_string(i + 1));
            auto* spawner = segment->AddComponent<DorloBus::Runner::Spawner>();
            spawner->_roadType = type;
            for (int k = 0; k < 2; ++k) {
                spawner->_gameObjects.push_back(Engine::SceneObject::CreateChild("Item", segment->GetTransform()));
                Engine::SceneObject* point = Engine::SceneObject::CreateChild("Point", segment->GetTransform());
                spawner->_spawnPoints.push_back(point->GetTransform());
            }
            auto* road = segment->AddComponent<DorloBus::Runner::Road>();
            road->_roadType = type;
            road->_spawner = spawner;
            spawners[static_cast<size_t>(i)] = spawner;
            roads[static_cast<size_t>(i)] = road;
        }
        BuildWarningPanel();

        Engine::SceneObject* holder = Engine::SceneObject::Create("GameController");
        holder->SetActive(false);
        controller = holder->AddComponent<GameController>();
        for (auto* spawner : spawners)
            controller->_spawners.push_back(spawner);
        for (auto* road : roads)
            controller->_roads.push_back(road);
        controller->_crashController = crash;
        controller->_busController = bus;
        controller->_busStopController = busStops;
        controller->_fuelTankController = tank;
        controller->_runnerCanvas = canvas;
        controller->_gasStationButton = gasStationButton;
        controller->_cutSceneController = cutScene;
        controller->_fade = fade;

        GameController::OnGameStateChange += [this](GameStates state) { states.push_back(state); };
    }

    void BuildWarningPanel()
    {
        Engine::SceneObject* holder = Engine::SceneObject::Create("WarningPanel", Engine::TransformKind::Rect);
        holder->SetActive(false);
        Engine::SceneObject* moving = Engine::SceneObject::CreateChild("Moving", holder->GetTransform(), kRect);
        panel = holder->AddComponent<WarningPanel>();
        panel->_panelObj = moving->GetRectTransform();
        for (GameStates state : { GameStates::FrontWheelChange, GameStates::RareWheelChange, GameStates::PetrolStation,
                 GameStates::HoodRepare }) {
            Engine::SceneObject* picture = Engine::SceneObject::CreateChild("State", moving->GetTransform(), kRect);
            auto* graphic = picture->AddComponent<WarningStateGraphic>();
            graphic->_gameState = state;
            panel->_stateParams.push_back(graphic);
            pictures[state] = picture;
        }
        Engine::SceneObject* confirm = Engine::SceneObject::CreateChild("Confirm", moving->GetTransform(), kRect);
        confirm->AddComponent<UI::Button>();
        panel->_buttonConfirm = confirm->AddComponent<WarningButtonConfirm>();
        holder->SetActive(true);
    }

    // The state whose picture the warning panel shows; Runner when it shows none or is hidden.
    GameStates Warning() const
    {
        if (!panel->IsShown())
            return GameStates::Runner;
        for (const auto& [state, picture] : pictures) {
            if (picture->ActiveSelf())
                return state;
        }
        return GameStates::Runner;
    }
    void Confirm() { panel->_buttonConfirm->Button->onClick.Invoke(); }

    // Runs frames until the game flow has announced the state (at most 10 s).
    bool RunUntilState(GameStates state)
    {
        return RunUntil([&] { return !states.empty() && states.back() == state; }, 10.0f);
    }
    bool RunUntilIdle(float limit = 10.0f)
    {
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, limit);
    }
    // Positions of the spawners whose objects are all hidden.
    std::vector<int> Cleared() const
    {
        std::vector<int> cleared;
        for (int i = 0; i < kSegments; ++i) {
            bool hidden = true;
            for (const auto& object : spawners[static_cast<size_t>(i)]->_gameObjects)
                hidden = hidden && !object->ActiveSelf();
            if (hidden)
                cleared.push_back(i);
        }
        return cleared;
    }
    static float FadeAlpha()
    {
        ServiceFade* screen = ServiceFade::Instance();
        return screen ? screen->CurrentAlpha() : -1.0f;
    }

public: // read by the cases of table tests
    std::shared_ptr<Localization::LocalizationResources> sounds;
    FuelTankController* tank { nullptr };
    DorloBus::Runner::BusController* bus { nullptr };
    DorloBus::Runner::CrashController* crash { nullptr };
    DorloBus::Runner::RunnerCanvas* canvas { nullptr };
    Engine::SceneObject* controls { nullptr };
    UI::Button* gasButton { nullptr };
    DorloBus::Runner::GasStationButton* gasStationButton { nullptr };
    DorloBus::Runner::BusStopController* busStops { nullptr };
    DorloBus::Runner::CutSceneController* cutScene { nullptr };
    UI::Image* fade { nullptr };
    std::array<DorloBus::Runner::Spawner*, kSegments> spawners {};
    std::array<DorloBus::Runner::Road*, kSegments> roads {};
    WarningPanel* panel { nullptr };
    std::map<GameStates, Engine::SceneObject*> pictures;
    GameController* controller { nullptr };
    std::vector<GameStates> states;
};

} // namespace RideFlowTest
