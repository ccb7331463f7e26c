// The key listener: its agent's enabled state follows handlers and keys, every handler hears
// every listed key, nothing is raised while a scene loads.
#include "core/ui/KeyListener.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/scenes/TransitionHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::KeyCode;
using QEV::KeyListener;

// Checks the key listener, which keeps a list of keys and a set of handlers and has an agent in
// the scene that polls the keys frame by frame. The tests subscribe small recorder components,
// queue keys, tick once and compare what was heard. The agent is enabled only while there are both
// keys and handlers, and it raises nothing during a scene load. The list starts with Escape in it,
// which several tests rely on without adding it.
class KeyRecorder : public Engine::Component {
public:
    void OnKey(KeyCode key) { heard.push_back(key); }
    std::vector<KeyCode> heard;
};

class KeyListenerTest : public EngineTest {
protected:
    static KeyRecorder* MakeRecorder(const char* name)
    {
        return Engine::SceneObject::Create(name)->AddComponent<KeyRecorder>();
    }
    // The handler is the recorder plus a member function, so two handlers made from the same
    // recorder count as equal and can be found again to be removed.
    static KeyListener::KeyHandler HandlerOf(KeyRecorder* recorder) { return { recorder, &KeyRecorder::OnKey }; }

    void Press(KeyCode key)
    {
        // A queued key is seen by the listener in the next frame, so the tick belongs to the
        // press.
        Engine::Input::QueueKey(key);
        Tick();
    }
};

TEST_F(KeyListenerTest, AddKeyTwiceListsTheKeyAndTheHandlerOnce)
{
    KeyRecorder* recorder = MakeRecorder("Quit");
    KeyListener::AddKey(KeyCode::Escape, HandlerOf(recorder));
    KeyListener::AddKey(KeyCode::Escape, HandlerOf(recorder));
    // Escape is in the list from the start, so even the first AddKey must not add a second entry.
    // A double entry would raise the key twice per press.
    EXPECT_EQ(KeyListener::keys_to_check, std::vector<KeyCode> { KeyCode::Escape });
    EXPECT_EQ(KeyListener::on_key_pressed.Count(), 1);
    ASSERT_NE(KeyListener::Instance(), nullptr);
    EXPECT_TRUE(KeyListener::Instance()->Enabled());

    Press(KeyCode::Escape);
    EXPECT_EQ(recorder->heard, std::vector<KeyCode> { KeyCode::Escape });
    // The device's back button is Escape too.
    Press(KeyCode::Back);
    EXPECT_EQ(recorder->heard.size(), 2u);
}

TEST_F(KeyListenerTest, EveryHandlerHearsEveryListedKeyInListOrder)
{
    KeyRecorder* pause = MakeRecorder("Pause");
    KeyRecorder* quit = MakeRecorder("Quit");
    KeyListener::AddKey(KeyCode::Escape, HandlerOf(pause));
    KeyListener::AddKey(KeyCode::Space, HandlerOf(quit));
    // The keys are queued in the reverse of the list order; the handlers still hear Escape first
    // because the listener walks its own list.
    Engine::Input::QueueKey(KeyCode::Space);
    Engine::Input::QueueKey(KeyCode::Escape);
    Engine::Input::QueueKey(KeyCode::Return); // not listed
    Tick();
    const std::vector<KeyCode> both { KeyCode::Escape, KeyCode::Space };
    // Each handler was added along with one key but hears both, since handlers are not tied to the
    // key they came with.
    EXPECT_EQ(pause->heard, both);
    EXPECT_EQ(quit->heard, both);
}

TEST_F(KeyListenerTest, NothingIsRaisedWhileASceneLoads)
{
    KeyRecorder* recorder = MakeRecorder("Back");
    // No key is added because Escape is already listed.
    KeyListener::SubscribeOnKeyPressed(HandlerOf(recorder));
    ASSERT_NE(QEV::SceneManagement::SceneLoaderBase::SwitchToScene("Elsewhere", 0.1f), nullptr);
    Press(KeyCode::Escape);
    EXPECT_TRUE(recorder->heard.empty());
    // Stopping the transition ends the loading state, which lets the listener raise keys again.
    QEV::SceneManagement::TransitionHandler::Stop();
    ASSERT_FALSE(QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel());
    Press(KeyCode::Escape);
    // The count is 1, not 2: the press made during the load is dropped and not kept for later.
    EXPECT_EQ(recorder->heard.size(), 1u);
}

TEST_F(KeyListenerTest, TheAgentRunsOnlyWithHandlersAndKeys)
{
    // A key without a handler makes no agent.
    KeyListener::AddKey(KeyCode::Space);
    EXPECT_EQ(KeyListener::Instance(), nullptr);

    KeyRecorder* recorder = MakeRecorder("Recorder");
    KeyListener::KeyHandler handler = HandlerOf(recorder);
    KeyListener::SubscribeOnKeyPressed(handler);
    KeyListener* agent = KeyListener::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->Enabled());

    // Both keys have to go before the list is empty, the default Escape as well as the added
    // Space.
    KeyListener::RemoveKey(KeyCode::Escape);
    KeyListener::RemoveKey(KeyCode::Space);
    EXPECT_FALSE(agent->Enabled()) << "an empty key list";
    KeyListener::AddKey(KeyCode::Escape);
    EXPECT_TRUE(agent->Enabled()) << "a key again, and a handler is subscribed";

    // The key list still holds Escape here, so it is the missing handler alone that disables the
    // agent.
    KeyListener::UnsubscribeOnKeyPressed(handler);
    EXPECT_FALSE(agent->Enabled()) << "no handler left";
    Press(KeyCode::Escape);
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(KeyListenerTest, AnAgentMadeWithoutHandlersDisablesItself)
{
    // CheckAgent creates the agent even with no handler, and the agent then finds nothing to do
    // and switches itself off.
    KeyListener::CheckAgent();
    ASSERT_NE(KeyListener::Instance(), nullptr);
    EXPECT_FALSE(KeyListener::Instance()->Enabled());
}

TEST_F(KeyListenerTest, AHandlerMayChangeTheKeyListWhileItIsWalked)
{
    KeyRecorder* recorder = MakeRecorder("Recorder");
    // On Escape it takes Escape out and adds keys, so the list moves in memory during the walk.
    QEV::KeyListener::KeyHandler changer([&](KeyCode key) {
        recorder->heard.push_back(key);
        // Only Escape changes the list; any other key is just recorded.
        if (key != KeyCode::Escape)
            return;
        KeyListener::RemoveKey(KeyCode::Escape);
        for (KeyCode added : { KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E })
            KeyListener::AddKey(added);
    });
    KeyListener::AddKey(KeyCode::Escape, changer);
    KeyListener::AddKey(KeyCode::Space);
    Engine::Input::QueueKey(KeyCode::Escape);
    // B is not listed yet when it is queued; the Escape handler adds it during the same frame.
    Engine::Input::QueueKey(KeyCode::B);
    // The walk starts on Escape, Space. At place 0 Escape is heard and the list becomes Space, A,
    // B, C, D, E. The walk goes on at place 1 with A, which is not pressed, and reaches B at place
    // 2. Space has moved to place 0 and is passed over in this frame.
    Tick();
    EXPECT_EQ(KeyListener::keys_to_check,
        (std::vector<KeyCode> { KeyCode::Space, KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E }));
    // The walk goes on by place in the changed list: B, now listed, is heard in the same frame.
    EXPECT_EQ(recorder->heard, (std::vector<KeyCode> { KeyCode::Escape, KeyCode::B }));
}

TEST_F(KeyListenerTest, ResetReturnsToEscapeAndNoHandler)
{
    KeyListener::AddKey(KeyCode::Space, HandlerOf(MakeRecorder("Recorder")));
    // The list and the handlers are static, so without this reset they would carry over into the
    // next test.
    Engine::Reset();
    EXPECT_EQ(KeyListener::keys_to_check, std::vector<KeyCode> { KeyCode::Escape });
    EXPECT_FALSE(KeyListener::on_key_pressed);
}

} // namespace
