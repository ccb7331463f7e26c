/*
 * Three components turn one load progress value, 0 to 1, into a fill amount, a text and an anchor.
 * Each looks up its element once on creation, and on enabling first resets it and then subscribes,
 * so a reused screen does not open with the last load's value. Disabling unsubscribes, so a
 * disabled widget gets no updates.
 */
#include "core/scenes/LoadingProgressWidgets.h"

#include "core/scenes/SceneLoaderBase.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace QEV::SceneManagement {

void LoadingIndicator::OnCreate() { indicator = GetComponent<UI::Image>(); }

void LoadingIndicator::OnEnable()
{
    if (indicator)
        indicator->SetFillAmount(0.0f);
    SceneLoaderBase::AddLoadProgressHandler(Bind(this, &LoadingIndicator::UpdateIndicator));
}

// The binding is built anew here, so it has to name the same object and method as in OnEnable for
// the handler to be found.
void LoadingIndicator::OnDisable() { SceneLoaderBase::RemoveLoadProgressHandler(Bind(this, &LoadingIndicator::UpdateIndicator)); }

void LoadingIndicator::UpdateIndicator(float progress)
{
    if (indicator)
        indicator->SetFillAmount(progress);
}

void LoadingPercent::OnCreate() { percent_field = GetComponent<UI::Text>(); }

void LoadingPercent::OnEnable()
{
    if (percent_field)
        percent_field->SetText({});
    SceneLoaderBase::AddLoadProgressHandler(Bind(this, &LoadingPercent::UpdatePercent));
}

void LoadingPercent::OnDisable() { SceneLoaderBase::RemoveLoadProgressHandler(Bind(this, &LoadingPercent::UpdatePercent)); }

void LoadingPercent::UpdatePercent(float progress)
{
    if (!percent_field)
        return;
    char buffer[32];
    // 0.1234 is shown as "12.3%"; the doubled percent sign prints a single one.
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(progress) * 100.0);
    percent_field->SetText(buffer);
}

void LoadingProgressRect::OnCreate() { transform = GetSceneObject()->GetRectTransform(); }

void LoadingProgressRect::OnEnable()
{
    // A right anchor of 0 makes the bar start empty, while 1 keeps its top at the parent's upper
    // edge.
    if (transform)
        transform->SetAnchorMax({ 0.0f, 1.0f });
    SceneLoaderBase::AddLoadProgressHandler(Bind(this, &LoadingProgressRect::OnLoadProgressChange));
}

void LoadingProgressRect::OnDisable()
{
    SceneLoaderBase::RemoveLoadProgressHandler(Bind(this, &LoadingProgressRect::OnLoadProgressChange));
}

void LoadingProgressRect::OnLoadProgressChange(float progress)
{
    // Only the right anchor follows progress: at 0.25 it sits a quarter of the way across the
    // parent.
    if (transform)
        transform->SetAnchorMax({ progress, 1.0f });
}

} // namespace QEV::SceneManagement
