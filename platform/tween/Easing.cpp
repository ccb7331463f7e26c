/*
 * Computes easing curves in double precision, mostly from a few "in" formulas that Out and InOut
 * mirror and scale into the other two forms. Evaluate settles the ends itself and hands only
 * values strictly between 0 and 1 to Curve, which picks the formula. Several formulas rely on
 * that: they are not exact at the ends, or not defined outside them. Nothing is kept between
 * calls.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace Tween {

namespace {

constexpr double Pi = std::numbers::pi;
// With this value BackIn dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr double BackOvershoot = 1.70158;
// InOut halves the curve it is given, so InOutBack needs a stronger one: BackInStrong dips to
// about -0.2, which becomes about -0.1 after halving.
constexpr double BackOvershootInOut = BackOvershoot * 1.525;

double Power(double t, int exponent)
{
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
        result *= t;
    return result;
}

// In, out and in-out forms of a curve given by its "in" form.
template <class In>
double Out(In in, double t) { return 1.0 - in(1.0 - t); }
// Plays the curve at double speed and half height, then its point mirror. For quad, t = 0.25 gives
// 0.5 squared / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875; both halves meet at 0.5.
template <class In>
double InOut(In in, double t) { return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0; }

double SineIn(double t) { return 1.0 - std::cos(t * Pi / 2.0); }
// At t = 0 this is 2 to the power -10, about 0.001 and not 0; Evaluate answers the exact end
// before coming here.
double ExpoIn(double t) { return std::pow(2.0, 10.0 * t - 10.0); }
// Needs t no larger than 1, or the root is taken of a negative number. Out and InOut keep their
// arguments in that range.
double CircIn(double t) { return 1.0 - std::sqrt(1.0 - t * t); }
double BackIn(double t) { return t * t * ((BackOvershoot + 1.0) * t - BackOvershoot); }
double BackInStrong(double t) { return t * t * ((BackOvershootInOut + 1.0) * t - BackOvershootInOut); }
// The phase is chosen so that the curve ends on a peak: at t = 1 the sine's argument is -0.75 * 2
// Pi / 3 = -Pi / 2, which gives 1.
double ElasticIn(double t) { return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * Pi / 3.0)); }
// The same swing with a longer period (4.5 for 3) for InOutElastic. The phase shift changes with
// it: -1.125 * 2 Pi / 4.5 is again -Pi / 2 at t = 1.
double ElasticInWide(double t)
{
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 11.125) * (2.0 * Pi / 4.5));
}

// Four parabolas joined where they touch 1. As 2.75 squared is 7.5625, the first reaches 1 at t =
// 1 / 2.75. The later ones are centred on their own low points (0.75, 0.9375, 0.984375); at t = 1
// the last gives 0.125 squared + 0.984375 = 1. Changing one constant alone breaks the joins.
double BounceOut(double t)
{
    constexpr double strength = 7.5625;
    constexpr double width = 2.75;
    if (t < 1.0 / width)
        return strength * t * t;
    if (t < 2.0 / width) {
        t -= 1.5 / width;
        return strength * t * t + 0.75;
    }
    if (t < 2.5 / width) {
        t -= 2.25 / width;
        return strength * t * t + 0.9375;
    }
    t -= 2.625 / width;
    return strength * t * t + 0.984375;
}
double BounceIn(double t) { return 1.0 - BounceOut(1.0 - t); }

double Curve(Ease ease, double t)
{
    auto quad = [](double x) { return Power(x, 2); };
    auto cubic = [](double x) { return Power(x, 3); };
    auto quart = [](double x) { return Power(x, 4); };
    auto quint = [](double x) { return Power(x, 5); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return SineIn(t);
    case Ease::OutSine: return std::sin(t * Pi / 2.0);
    // The closed form of InOut(SineIn, t); one cosine serves both halves.
    case Ease::InOutSine: return (1.0 - std::cos(Pi * t)) / 2.0;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return Out(quad, t);
    case Ease::InOutQuad: return InOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(cubic, t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(quart, t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InQuint: return quint(t);
    case Ease::OutQuint: return Out(quint, t);
    case Ease::InOutQuint: return InOut(quint, t);
    case Ease::InExpo: return ExpoIn(t);
    case Ease::OutExpo: return Out(ExpoIn, t);
    case Ease::InOutExpo: return InOut(ExpoIn, t);
    case Ease::InCirc: return CircIn(t);
    case Ease::OutCirc: return Out(CircIn, t);
    case Ease::InOutCirc: return InOut(CircIn, t);
    case Ease::InBack: return BackIn(t);
    case Ease::OutBack: return Out(BackIn, t);
    case Ease::InOutBack: return InOut(BackInStrong, t);
    case Ease::InElastic: return ElasticIn(t);
    case Ease::OutElastic: return Out(ElasticIn, t);
    case Ease::InOutElastic: return InOut(ElasticInWide, t);
    case Ease::InBounce: return BounceIn(t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return InOut(BounceIn, t);
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    // The ends are exact by definition: a finished tween shows its end value, not a rounding of it.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return static_cast<float>(Curve(ease, t));
}

const char* Easing::Name(Ease ease)
{
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    }
    return "Unknown";
}

} // namespace Tween
