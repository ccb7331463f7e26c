// The golden run: a fixed seed and a fixed input script over a few hundred frames give the same
// engine state every time.
#include "game/GameApp.h"
#include "game/InputScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"
#include "tests/game/GameRunFixture.h"
#include "tests/support/StateHash.h"

#include <gtest/gtest.h>

namespace {

// Wanders by random steps every frame.
class Wanderer final : public Engine::Component {
public:
    void OnFrame() override
    {
        Engine::Transform* transform = GetTransform();
        Engine::Vector3 position = transform->localPosition();
        position.x += Engine::Random::Range(-1.0f, 1.0f);
        position.y += float(Engine::Random::Range(-2, 3));
        transform->SetLocalPosition(position);
    }
};

// Spawns a wanderer where the pointer goes down, and one every half second from a routine;
// each spawned wanderer slides on a tween and dies after a random time.
class Spawner final : public Engine::Component {
public:
    void OnStart() override { StartRoutine(SpawnEvery()); }
    void OnFrame() override
    {
        if (Engine::Input::GetPointerDown()) {
            Engine::PointerPosition at = Engine::Input::PointerPosition();
            Spawn(at.x, at.y);
        }
    }

private:
    Engine::Routine SpawnEvery()
    {
        while (true) {
            co_yield Engine::WaitForSeconds { 0.5f };
            Spawn(Engine::Random::Range(0.0f, 1920.0f), Engine::Random::Range(0.0f, 1080.0f));
        }
    }
    void Spawn(float x, float y)
    {
        Engine::SceneObject* object = Engine::SceneObject::CreateChild("Wanderer " + std::to_string(++_count), GetTransform());
        object->GetTransform()->SetLocalPosition({ x, y, 0.0f });
        object->AddComponent<Wanderer>();
        Engine::Handle<Engine::Transform> transform = object->GetTransform();
        Tween::Library::Value(1.0f, 2.0f, Engine::Random::Range(0.2f, 1.5f), [transform](float scale) {
            if (transform)
                transform->SetLocalScale({ scale, scale, 1.0f });
        }).SetLink(object->GetObjectId());
        Engine::Destroy(object, Engine::Random::Range(0.5f, 3.0f));
    }
    int _count { 0 };
};

// The state hash of the golden run. A change of the engine's behaviour (frame order, hooks,
// routines, tweens, random numbers) or of the golden scene below changes it: check that the
// change is meant, then take the new value from the failure message.
constexpr uint64_t kGoldenHash = 13567341890049385345ull;

uint64_t GoldenRun(const Game::Options& options)
{
    Engine::Reset();
    GameRunTest::ResetFramework();
    Engine::Application::SetPersistentDataPath(options.dataFolder);
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Engine::SceneManager::RegisterScene("Golden", [](Engine::Scene& scene) {
        Engine::SceneObject* spawner = Engine::SceneObject::Create("Spawner", Engine::TransformKind::Plain, &scene);
        spawner->AddComponent<Spawner>();
        // The game's first switch (InitScene to MainMenu) unloads every scene: the spawner lives on.
        Engine::DontDestroyOnLoad(spawner);
    });
    Engine::SceneManager::LoadScene("Golden", Engine::LoadSceneMode::Additive);

    Game::InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse("0.3 tap 100 100\n"
                             "1.0 down 500 400\n1.1 move 520 410\n1.2 up 530 420\n"
                             "2.0 pause\n2.5 resume\n"
                             "3.3 tap 1800 50\n"
                             "4.0 tap 960 540\n",
        error))
        << error;
    for (int frame = 0; frame < 300; ++frame) {
        script.Dispatch(Engine::Time::unscaledTime());
        if (frame == 150)
            Engine::Time::SetTimeScale(0.5f);
        Engine::Tick(Game::GameApp::FrameSeconds);
    }
    return TestSupport::StateHash();
}

TEST_F(GameRunTest, TheSameSeedAndScriptGiveTheSameStateEveryTime)
{
    Game::Options options = OptionsForTest();
    options.seed = 20261227;
    uint64_t first = GoldenRun(options);
    uint64_t second = GoldenRun(options);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, kGoldenHash);
    EXPECT_EQ(Engine::Time::frameCount(), 300u);

    options.seed = 5;
    EXPECT_NE(GoldenRun(options), first) << "the seed reaches the state";
}

} // namespace
