#pragma once
// Easing curves: each maps a tween's linear progress t in [0, 1] to the progress it shows.
// Every curve maps 0 to 0 and 1 to 1 exactly; the Back and Elastic curves leave [0, 1] in
// between. Stateless; safe to call from anywhere.

namespace Tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // The eased progress at t. A t outside [0, 1] (or not a number) is taken as the nearer end.
    static float Evaluate(Ease ease, float t);
    // The enumerator's name, "Linear", "OutBack" and so on.
    static const char* Name(Ease ease);
    // Every enumerator, in declaration order (for tables in tests and tools).
    static constexpr Ease All[] = {
        Ease::Linear,
        Ease::InSine, Ease::OutSine, Ease::InOutSine,
        Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
        Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
        Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
        Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
        Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
        Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
        Ease::InBack, Ease::OutBack, Ease::InOutBack,
        Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
        Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
    };
};

} // namespace Tween
