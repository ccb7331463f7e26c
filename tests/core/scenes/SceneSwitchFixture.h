/*
 * Sets up a small game in which a scene switch can be watched from outside. Offers, loadables, the
 * fade receiver and scene callbacks append strings to one shared event list, and tests judge a
 * switch by which strings are there and in what order. The set-up registers scenes and templates
 * before the first scene is loaded and attaches its recorders after that, so the list starts empty
 * for the test body. Tests then advance frames and compare positions in the list.
 */
#pragma once
// A fixture for scene switches: scenes "InitScene", "A", "B", "MainMenu" and "Offer" in the
// build, the fade and message templates, the next-frame agent, the game started in "A", the
// SceneLoader channel on, and recorders for what a switch does.
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "core/scenes/LoadableObject.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/scenes/SceneOfferBase.h"
#include "core/scenes/TransitionHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/services/ServiceFade.h"
#include "core/services/ServiceMessage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace SceneTest {

using namespace QEV;
using namespace QEV::SceneManagement;

// What happened, in order.
inline std::vector<std::string>& Events()
{
    // A local static of an inline function is one object for the whole program, so the recorders
    // and the tests see the same list. It also outlives a test, which is why the fixture clears
    // it.
    static std::vector<std::string> events;
    return events;
}

class RecordingReceiver final : public IFadeCallbackReceiver {
public:
    void OnScreenBeganToGetDark() override { Events().push_back("dark"); }
    void OnScreenBecameFullyVisible() override { Events().push_back("visible"); }
};

// An offer of a given priority that records being asked and answers a given reply (running an
// optional action first).
class RecordingOffer final : public ISceneOffer {
public:
    RecordingOffer(std::string name, int priority, OfferReply reply = OfferReply::Skipped)
        : _name(std::move(name))
        , _priority(priority)
        , _reply(reply)
    {
    }
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() override { return _priority; }
    OfferReply TryShow(std::string_view, std::string_view) override
    {
        // Recorded before the action runs, so an offer whose action throws still shows that it was
        // asked.
        Events().push_back("offer " + _name);
        if (onAsk)
            onAsk();
        return _reply;
    }
    const SceneNames* ScenesList() override { return nullptr; }
    std::optional<std::string> OfferScene() override { return std::nullopt; }

    // Runs inside TryShow, in the middle of the asking; it may redirect the switch, put up an ad
    // or throw.
    std::function<void()> onAsk;

private:
    std::string _name;
    int _priority;
    OfferReply _reply;
};

// A loadable whose own routine runs the given number of frames, raising its progress.
class FrameLoadable final : public LoadableObject {
public:
    FrameLoadable(std::string id, int frames, bool finishes = true)
        : LoadableObject(std::move(id))
        , _frames(frames)
        , _finishes(finishes)
    {
    }
    float progress() const override { return _progress; }
    int runs { 0 };

protected:
    Engine::Routine GetInstruction() override
    {
        // Counts starts of the routine and not completions, which lets a test tell a retry or a
        // double load from a single run.
        ++runs;
        Events().push_back("load " + identifier());
        for (int i = 1; i <= _frames; ++i) {
            // With 4 frames the progress reads 0.25, 0.5, 0.75 and 1, one step before each yield.
            _progress = float(i) / float(_frames);
            co_yield nullptr;
        }
        if (!_finishes) {
            // A failed load: the loadable says it did not finish.
            loadPrepared = false;
            SetDone(false);
        }
        // Also recorded after a failed load: the event marks the end of the routine, and
        // IsLoaded() tells success.
        Events().push_back("loaded " + identifier());
    }

private:
    int _frames;
    bool _finishes;
    float _progress { 0.0f };
};

inline void BuildEmpty(Engine::Scene&) { }

inline void RegisterTestTemplates()
{
    Engine::Resources::RegisterTemplate("FadeScreen", { "FadeScreen", [](Engine::SceneObject& root) {
        root.EnsureRectTransform();
        root.AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
        root.AddComponent<UI::Image>()->SetColor(UI::Color::Black());
        Engine::SceneObject::CreateChild("Loading", root.GetTransform(), Engine::TransformKind::Rect)->SetActive(false);
        // Attached last, when the canvas group, the image and the "Loading" child are already
        // there for it to find.
        root.AddComponent<Linker::ServiceFade>();
    } });
    Engine::Resources::RegisterTemplate("ServiceMessage", { "ServiceMessage", [](Engine::SceneObject& root) {
        root.EnsureRectTransform();
        Engine::SceneObject* line = Engine::SceneObject::CreateChild("Message", root.GetTransform(), Engine::TransformKind::Rect);
        line->AddComponent<UI::Text>();
        // Hidden from the start, so a visible line means that a switch showed it.
        line->SetActive(false);
        root.AddComponent<Linker::ServiceMessage>();
    } });
}

class SceneSwitchTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Utility::QEVDebugExtensions::SetEnabled(Utility::QEVDebug::SceneLoader, true);
        // Leftovers of an earlier test would shift the positions that tests compare.
        Events().clear();
        for (const char* name : { "InitScene", "A", "B", "MainMenu", "Offer" })
            Engine::SceneManager::RegisterScene(name, &BuildEmpty);
        RegisterTestTemplates();
        NextFrameCall::EnsureAgent();
        // Loaded before the scene handler is added, so entering "A" leaves no "active A" event.
        ASSERT_TRUE(Engine::LoadFirstScene("A"));
        Engine::SceneManager::ActiveSceneChanged().Add([](Engine::Scene*, Engine::Scene* next) {
            Events().push_back("active " + (next ? next->name() : std::string("null")));
        });
        SceneLoaderBase::OnScreenObscured() += [] { Events().push_back("obscured"); };
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override
    {
        // The receiver was registered by address and is a member of the fixture, so it has to
        // leave the list before the fixture is destroyed.
        ServiceFade::RemoveReceiver(&receiver);
        EngineTest::TearDown();
        // Cleared after the base tear-down, so events recorded while the engine shuts down are
        // dropped as well.
        Events().clear();
    }

    static std::string ActiveScene() { return SceneLoaderBase::GetCurrentSceneName(); }
    static float FadeAlpha()
    {
        ServiceFade* fade = ServiceFade::Instance();
        // -1 lies outside the range of an alpha, so a missing fade cannot pass for a clear or a
        // dark screen.
        return fade ? fade->CurrentAlpha() : -1.0f;
    }
    // Frames until no switch runs (at most the limit).
    bool RunUntilIdle(float limit = 10.0f)
    {
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, limit);
    }
    // Finds the first occurrence. A missing event gives the size of the list, so "less than size"
    // means it happened and "equal to size" means it did not.
    static size_t IndexOf(const std::string& event)
    {
        auto& events = Events();
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i] == event)
                return i;
        }
        return events.size();
    }

    RecordingReceiver receiver;
};

} // namespace SceneTest
