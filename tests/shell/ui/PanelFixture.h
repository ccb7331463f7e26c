#pragma once
// Shared by the panel tests: a panel that records its slots, a moving part under a canvas, and
// frames of 1/16 s (the checked times fall exactly on frame ends).
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "shell/ui/UIPanelBase.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ShellUiTests {

class RecordingPanel final : public Game::Base::UI::UIPanelBase {
public:
    std::vector<std::string>* calls { nullptr };

    void Record(const std::string& what)
    {
        if (calls)
            calls->push_back(what + (IsShown() ? " (shown)" : " (not shown)"));
    }

protected:
    void PanelStartShowing() override { Record("PanelStartShowing"); }
    void PanelShown() override { Record("PanelShown"); }
    void PanelHidden() override { Record("PanelHidden"); }
};

class PanelTest : public EngineTest {
protected:
    static constexpr float kStep = 0.0625f;
    static constexpr Engine::Vector2 kHidden { 0.0f, -800.0f };
    static constexpr Engine::Vector2 kShown { 0.0f, 100.0f };

    // An inactive holder with the panel component and its moving part; the caller sets the scene
    // data and activates it (which runs the creation hook).
    template <class Panel>
    Panel* MakePanel(const std::string& name = "Panel")
    {
        Engine::SceneObject* holder = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
        holder->SetActive(false);
        Engine::SceneObject* moving = Engine::SceneObject::CreateChild("Moving", holder->GetTransform(), Engine::TransformKind::Rect);
        auto* panel = holder->AddComponent<Panel>();
        panel->_panelObj = moving->GetRectTransform();
        panel->_hiddenPos = kHidden;
        panel->_shownPos = kShown;
        return panel;
    }
    static Engine::Vector2 Position(const Game::Base::UI::UIPanelBase& panel) { return panel.PanelObj()->anchoredPosition(); }
};

} // namespace ShellUiTests
