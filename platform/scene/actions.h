#pragma once
// The action catalogue: small builders that return a fresh action to hand to
// Node::run, a sequence or a spawn.
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/scene/action.h"
#include "platform/system/geometry.h"

namespace pf {

using ActionRef = Handle<Action>;
using IntervalRef = Handle<IntervalAction>;

// Composition. A sequence starts each part when the one before it ends and
// stops it when it ends; a spawn runs its parts together, stops each as it
// ends, and lasts as long as the longest. Both take their parts as a braced
// list or as plain arguments.
ActionRef sequence(std::initializer_list<ActionRef> parts);
ActionRef spawn(std::initializer_list<ActionRef> parts);
template <class T>
concept ActionPart = std::is_convertible_v<T, ActionRef>;
template <ActionPart... Parts>
ActionRef sequence(Parts&&... parts) {
  return sequence({ActionRef(std::forward<Parts>(parts))...});
}
template <ActionPart... Parts>
ActionRef spawn(Parts&&... parts) {
  return spawn({ActionRef(std::forward<Parts>(parts))...});
}
// A repeat of an inner action of no length runs one round per frame.
ActionRef repeat(ActionRef inner, unsigned times);
ActionRef repeatForever(ActionRef inner);

// Time and calls.
IntervalRef delay(float seconds);
IntervalRef call(std::function<void()> fn);

// Instant changes: each takes effect when reached, in the same frame as the
// end of the part before it.
IntervalRef show();
IntervalRef hide();
IntervalRef place(Vec2 position);
// Removes the target from its parent (with cleanup) when reached.
IntervalRef removeSelf();

// Motion. "To" forms go straight from the value at their start to the target
// and end on it exactly. "By" forms add to what other actions (and the scene)
// do to the same node meanwhile. Degrees are clockwise; rotateTo does not wrap
// to the shorter way round: from 268 to 0 it turns back 268 degrees. A jump
// makes `jumps` hops of `height` above the straight path and lands at its end.
// scaleBy multiplies the scale the node has at its start.
IntervalRef moveTo(float seconds, Vec2 to);
IntervalRef moveBy(float seconds, Vec2 offset);
IntervalRef jumpBy(float seconds, Vec2 offset, float height, int jumps);
IntervalRef jumpTo(float seconds, Vec2 to, float height, int jumps);
IntervalRef scaleTo(float seconds, float scale);
IntervalRef scaleTo(float seconds, float sx, float sy);
IntervalRef scaleBy(float seconds, float scale);
IntervalRef scaleBy(float seconds, float sx, float sy);
IntervalRef rotateTo(float seconds, float degrees);
IntervalRef rotateBy(float seconds, float degrees);
// Node::setDrawnTurn over time, about the node's drawn-turn pivot: drawing only.
IntervalRef drawnTurnTo(float seconds, float degrees, float scale);

// Looks. Opacity and colour land on their end values exactly; blink gives
// back the visibility the node had.
IntervalRef fadeIn(float seconds);
IntervalRef fadeOut(float seconds);
IntervalRef fadeTo(float seconds, uint8_t opacity);
IntervalRef tintTo(float seconds, Color3B color);
IntervalRef blink(float seconds, int times);
// Progress bars (ProgressBar targets; other nodes are left alone): percentage
// 0..100. progressTo starts from the bar's percentage at its start and sets
// the bar every frame until it ends.
IntervalRef progressTo(float seconds, float percent);
IntervalRef progressFromTo(float seconds, float fromPercent, float toPercent);

// Eases: each wraps an interval action and ends it on t = 1 exactly. Back
// eases overshoot by the usual 1.70158 (back-out passes its end and settles on
// it); rates are powers of t.
IntervalRef easeIn(IntervalRef inner, float rate);
IntervalRef easeOut(IntervalRef inner, float rate);
IntervalRef easeInOut(IntervalRef inner, float rate);
IntervalRef easeSineIn(IntervalRef inner);
IntervalRef easeSineOut(IntervalRef inner);
IntervalRef easeSineInOut(IntervalRef inner);
IntervalRef easeBackIn(IntervalRef inner);
IntervalRef easeBackOut(IntervalRef inner);
IntervalRef easeBackInOut(IntervalRef inner);
IntervalRef easeElasticOut(IntervalRef inner, float period = 0.3f);
IntervalRef easeBounceOut(IntervalRef inner);
IntervalRef easeExponentialOut(IntervalRef inner);

// The curves themselves, for tests and custom actions.
namespace curve {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float sineInOut(float t);
float elasticOut(float t, float period);
float bounceOut(float t);
}  // namespace curve

}  // namespace pf
