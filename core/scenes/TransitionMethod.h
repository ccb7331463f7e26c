#pragma once
// How a scene switch hides the change: the handler the scene loader picks for it.
#include <cstdint>

#include "core/utility/EnumNames.h"

namespace QEV::SceneManagement {

enum class TransitionMethod : int32_t { Default = 0, Tween = 1, None = 2 };

} // namespace QEV::SceneManagement

template <>
struct QEV::EnumValues<QEV::SceneManagement::TransitionMethod> {
    static constexpr EnumEntry<SceneManagement::TransitionMethod> values[] {
        { SceneManagement::TransitionMethod::Default, "Default" },
        { SceneManagement::TransitionMethod::Tween, "Tween" },
        { SceneManagement::TransitionMethod::None, "None" },
    };
};
