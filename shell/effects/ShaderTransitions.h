#pragma once
// ShaderTransitions: starts one of the screen-transition kit's scene-to-scene effects, leading to
// the scene with the given build index. Default, and any value outside Fade to WindCurved,
// starts nothing. Static; main thread only.
namespace Transitions {
struct TransitionEffect;
}

class ShaderTransitions {
public:
    ShaderTransitions() = delete;

    enum class SceneToSceneEffects {
        Default = 0,
        Fade = 1,
        VerticalSlices = 2,
        TriangleSlices = 3,
        Blur = 4,
        BigSquares = 5,
        LittleSquares = 6,
        Ripples = 7,
        FishEye = 8,
        FishEyeAlt = 9,
        Dooraway = 10,
        DoorwayReversed = 11,
        Wind = 12,
        WindCurved = 13,
    };

    static void StartTransition(int target, float transition_duration, SceneToSceneEffects effect);

    // The kit's effect for `effect`, or false for Default and unknown values (no effect).
    static bool MakeEffect(int target, float transition_duration, SceneToSceneEffects effect,
        Transitions::TransitionEffect& out);
};
