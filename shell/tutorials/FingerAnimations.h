/*
 * Ties each finger clip's enum value to the text by which the skeleton knows it.
 * Finger::SetAnimation takes a value, and EnumNames turns it into the name that is passed on to
 * the skeleton. The enum and the table are separate lists, so a new clip has to be added to both.
 */
#pragma once
// FingerAnimations: the clips of the hint finger's skeleton. A value's name is the clip's name in
// the finger's skeleton data; None stands for "no clip".
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace QEV_Tutorials {

enum class FingerAnimations : int32_t {
    Tap_Down = 0,
    Tap = 1,
    Tap_Up = 2,
    Tap_Down_Idle = 3,
    Idle = 4,
    Zoom_In = 5,
    Zoom_Out = 6,
    Double_Tap = 7,
    Tap_Scaling = 8,
    Point_Up = 9,
    Point_Down = 10,
    Point_Left = 11,
    Point_Right = 12,
    Swipe_Up = 13,
    Swipe_Down = 14,
    Swipe_Left = 15,
    Swipe_Right = 16,
    // Each stationary swipe is its moving counterpart plus 4: Swipe_Up is 13 and this one 17,
    // Swipe_Right is 16 and its partner 20.
    Swipe_Up_Stationary = 17,
    Swipe_Down_Stationary = 18,
    Swipe_Left_Stationary = 19,
    Swipe_Right_Stationary = 20,
    Twist_ClockWise = 21,
    // Spelled differently from Circle_CounterClockWise; since the names must match the skeleton
    // data, the two cannot be made alike here alone.
    Twist_AntiClockWise = 22,
    Shake = 23,
    Clean = 24,
    Wipe = 25,
    Circle_ClockWise = 26,
    Circle_CounterClockWise = 27,
    None = 28,
};

} // namespace QEV_Tutorials

// Stands at global scope because a specialization must be declared in a namespace that encloses
// the template's own, which QEV_Tutorials does not do for QEV.
template <>
struct QEV::EnumValues<QEV_Tutorials::FingerAnimations> {
    using A = QEV_Tutorials::FingerAnimations;
    // The compiler does not compare these texts with the enum: a misspelt one still builds but
    // asks the skeleton for a different clip.
    static constexpr EnumEntry<A> values[] {
        { A::Tap_Down, "Tap_Down" },
        { A::Tap, "Tap" },
        { A::Tap_Up, "Tap_Up" },
        { A::Tap_Down_Idle, "Tap_Down_Idle" },
        { A::Idle, "Idle" },
        { A::Zoom_In, "Zoom_In" },
        { A::Zoom_Out, "Zoom_Out" },
        { A::Double_Tap, "Double_Tap" },
        { A::Tap_Scaling, "Tap_Scaling" },
        { A::Point_Up, "Point_Up" },
        { A::Point_Down, "Point_Down" },
        { A::Point_Left, "Point_Left" },
        { A::Point_Right, "Point_Right" },
        { A::Swipe_Up, "Swipe_Up" },
        { A::Swipe_Down, "Swipe_Down" },
        { A::Swipe_Left, "Swipe_Left" },
        { A::Swipe_Right, "Swipe_Right" },
        { A::Swipe_Up_Stationary, "Swipe_Up_Stationary" },
        { A::Swipe_Down_Stationary, "Swipe_Down_Stationary" },
        { A::Swipe_Left_Stationary, "Swipe_Left_Stationary" },
        { A::Swipe_Right_Stationary, "Swipe_Right_Stationary" },
        { A::Twist_ClockWise, "Twist_ClockWise" },
        { A::Twist_AntiClockWise, "Twist_AntiClockWise" },
        { A::Shake, "Shake" },
        { A::Clean, "Clean" },
        { A::Wipe, "Wipe" },
        { A::Circle_ClockWise, "Circle_ClockWise" },
        { A::Circle_CounterClockWise, "Circle_CounterClockWise" },
        { A::None, "None" },
    };
};
