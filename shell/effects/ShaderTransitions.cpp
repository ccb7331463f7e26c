/*
 * Turns an effect value into a filled transition description and hands it to the transition kit.
 * StartTransition builds the description through MakeEffect, which picks the kind and its
 * parameters in one switch, and calls the kit only when that succeeds. Nothing is kept between
 * calls, but the slice counts are drawn at random, so two calls with the same arguments can look
 * different.
 */
#include "shell/effects/ShaderTransitions.h"

#include "platform/engine/Random.h"
#include "platform/transitions/TransitionKit.h"

using Transitions::EffectKind;
using Transitions::TransitionEffect;

bool ShaderTransitions::MakeEffect(int target, float transition_duration, SceneToSceneEffects effect,
    TransitionEffect& out)
{
    // Built in a local so that out stays untouched when the value has no effect. Fields that a
    // case does not set keep TransitionEffect's own defaults.
    TransitionEffect made;
    made.nextScene = target;
    // Every effect but the first three runs over the caller's duration.
    made.duration = transition_duration;
    switch (effect) {
    case SceneToSceneEffects::Fade:
        made.kind = EffectKind::Fade;
        made.duration = TransitionEffect::DefaultDuration;
        made.color = Engine::Color { 0.0f, 0.0f, 0.0f, 1.0f };
        made.fadedDelay = 0.2f;
        break;
    case SceneToSceneEffects::VerticalSlices:
        made.kind = EffectKind::VerticalSlices;
        made.duration = TransitionEffect::DefaultDuration;
        // The integer range leaves out its upper bound, as the index pick in TouchEffects relies
        // on, so this gives 3 to 19 slices.
        made.sliceCount = Engine::Random::Range(3, 20);
        break;
    case SceneToSceneEffects::TriangleSlices:
        made.kind = EffectKind::TriangleSlices;
        made.duration = TransitionEffect::DefaultDuration;
        // By the same rule, 2 to 9 slices.
        made.sliceCount = Engine::Random::Range(2, 10);
        break;
    case SceneToSceneEffects::Blur:
        made.kind = EffectKind::Blur;
        made.blurMax = 0.01f;
        break;
    // Both square effects share one kind and differ in grid and look: 5 by 4 makes 20 large cells
    // with no smoothing, 64 by 45 makes 2880 small ones. Only the small grid sets its own colour.
    case SceneToSceneEffects::BigSquares:
        made.kind = EffectKind::Squares;
        made.squaresX = 5;
        made.squaresY = 4;
        made.smoothness = 0.0f;
        break;
    case SceneToSceneEffects::LittleSquares:
        made.kind = EffectKind::Squares;
        made.squareColor = Engine::Color { 1.0f, 0.92f, 0.016f, 1.0f };
        made.squaresX = 64;
        made.squaresY = 45;
        made.smoothness = 0.1f;
        break;
    case SceneToSceneEffects::Ripples:
        made.kind = EffectKind::Ripples;
        made.speed = 20.0f;
        made.amplitude = 1500.0f;
        break;
    case SceneToSceneEffects::FishEye:
        made.kind = EffectKind::FishEye;
        made.size = 0.08f;
        made.zoom = 10.0f;
        made.colorSeparation = 3.0f;
        break;
    case SceneToSceneEffects::FishEyeAlt:
        made.kind = EffectKind::FishEye;
        made.size = 0.2f;
        made.zoom = 100.0f;
        made.colorSeparation = 0.1f;
        break;
    case SceneToSceneEffects::Dooraway:
        made.kind = EffectKind::Doorway;
        made.perspective = 1.5f;
        made.depth = 3.0f;
        made.reversed = false;
        break;
    case SceneToSceneEffects::DoorwayReversed:
        made.kind = EffectKind::Doorway;
        // depth is not set here, so the reversed form takes the default depth and not the 3.0 of
        // the case above.
        made.perspective = 1.1f;
        made.reversed = true;
        break;
    case SceneToSceneEffects::Wind:
        made.kind = EffectKind::Wind;
        made.size = 0.3f;
        break;
    case SceneToSceneEffects::WindCurved:
        made.kind = EffectKind::CurvedWind;
        made.size = 0.3f;
        made.verticalSegments = 300;
        break;
    // Default and values outside the list, such as 14, leave here before out is written.
    default:
        return false;
    }
    out = made;
    return true;
}

void ShaderTransitions::StartTransition(int target, float transition_duration, SceneToSceneEffects effect)
{
    // When MakeEffect answers false the kit is not called at all, so this call does not lead to
    // the target scene either.
    TransitionEffect made;
    if (MakeEffect(target, transition_duration, effect, made))
        Transitions::TransitionKit::StartTransition(made);
}
