/*
 * Declares wrappers that take over an action and return it with its timing reshaped, along with
 * the plain curve functions behind them.
 */
#pragma once
// Eases reshape an action's time fraction; each maps 0 to 0 and 1 to 1.
#include "engine/core/Action.h"

namespace engine {

// The rate is an exponent: 1 leaves the timing linear and larger values bend it more. easeOut
// divides by it, so it must not be 0.
FiniteActionPtr easeIn(FiniteActionPtr inner, float rate);
FiniteActionPtr easeOut(FiniteActionPtr inner, float rate);
FiniteActionPtr easeInOut(FiniteActionPtr inner, float rate);
FiniteActionPtr easeSineIn(FiniteActionPtr inner);
FiniteActionPtr easeSineOut(FiniteActionPtr inner);
FiniteActionPtr easeSineInOut(FiniteActionPtr inner);
FiniteActionPtr easeBackIn(FiniteActionPtr inner);
FiniteActionPtr easeBackOut(FiniteActionPtr inner);
FiniteActionPtr easeBackInOut(FiniteActionPtr inner);
FiniteActionPtr easeBounceOut(FiniteActionPtr inner);
FiniteActionPtr easeCircleIn(FiniteActionPtr inner);
FiniteActionPtr easeCircleOut(FiniteActionPtr inner);
// The period is the length of one swing as a share of the duration; a smaller one gives more
// swings.
FiniteActionPtr easeElasticOut(FiniteActionPtr inner, float period = 0.3f);

// The curves themselves, for tests and custom use.
namespace ease {
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// The back and elastic curves leave the range 0 to 1 between their ends.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float circleIn(float t);
float circleOut(float t);
float elasticOut(float t, float period);
}  // namespace ease

}  // namespace engine
