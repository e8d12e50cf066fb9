/*
 * Wraps sounds, picture changes, slot fades and z-order changes as interval actions. The create
 * functions hand back a null handle when memory runs out. Sound, picture and z-order actions do
 * their work in start and leave update empty, while the fades work in update from the progress
 * they are given. ImageChange hands its work to a second sequence on the target, which ends in a
 * PictureFrame.
 */
#include "toolkit/timed_actions.h"

#include <new>

#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/system/log.h"

namespace {

// A picture change that holds its frame for 0.1 s; the picture is set when
// the frame begins and stays.
class PictureFrame final : public pf::IntervalAction {
 public:
  explicit PictureFrame(pf::Picture* picture) : IntervalAction(0.1), picture_(picture) {}
  void start(pf::Node* target) override {
    IntervalAction::start(target);
    // Cleared at each start, so an action that is run again sets its picture again.
    shown_ = false;
  }
  void update(float) override {
    // Only the first update sets the picture; one that other code sets during the rest of the
    // frame is not overwritten.
    if (shown_) return;
    shown_ = true;
    if (auto* sprite = dynamic_cast<pf::Sprite*>(target())) sprite->setPicture(picture_.get());
  }

 private:
  // Holds the picture through the delay that comes before the frame.
  pf::Handle<pf::Picture> picture_;
  bool shown_ = false;
};

// The named slot of a skeleton node, or nullptr (without a report: the
// fades act only where the slot exists).
pf::Slot* slotOf(pf::Node* target, const std::string& name) {
  // The cast gives null for a null target as well as for a node of another kind, so both end as no
  // slot.
  auto* node = dynamic_cast<pf::SkeletonNode*>(target);
  return node && node->skeleton() ? node->skeleton()->findSlot(name) : nullptr;
}

// Allocates without throwing; nullptr when there is no memory or the
// initialiser refuses.
template <class T, class... Args>
pf::Handle<T> created(Args&&... args) {
  return pf::Handle<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

}  // namespace

// --- SoundAction ---------------------------------------------------------------

pf::Handle<SoundAction> SoundAction::create(const std::string& file, float duration, int loop) {
  pf::Handle<SoundAction> action = created<SoundAction>(duration);
  if (action && !action->initWithFile(file, loop)) return nullptr;
  return action;
}

bool SoundAction::initWithFile(const std::string& file, int loopFlag) {
  file_name = file;
  loop = loopFlag;
  return true;
}

// A leaving scene is not heard.
void SoundAction::start(pf::Node* target) {
  IntervalAction::start(target);
  // When the sound is skipped, sound_id keeps its -1 and stop has nothing to silence.
  if (!pf::inLeavingScene(target)) sound_id = pf::sound().playEffect(getFileName(), loop != 0);
}

void SoundAction::stop() {
  // The target is checked before the base class's stop runs.
  if (target() && sound_id >= 0) pf::sound().stopEffect(sound_id);
  // Forgetting the id keeps a second stop from reaching a sound that is no longer ours.
  sound_id = -1;
  IntervalAction::stop();
}

// --- ImageChange ---------------------------------------------------------------

pf::Handle<ImageChange> ImageChange::create(const std::string& file, float delay) {
  pf::Handle<ImageChange> action = created<ImageChange>(delay);
  if (action && !action->initWithFile(file)) return nullptr;
  return action;
}

bool ImageChange::initWithFile(const std::string& file) {
  file_name = file;
  return true;
}

void ImageChange::start(pf::Node* target) {
  IntervalAction::start(target);
  // Fetched at the start, not when the delay ends; if it is missing, no sequence is run at all.
  pf::Handle<pf::Picture> picture = pf::pictures().get(getFileName());
  if (!target || !picture) return;
  // With a delay of 0.5 s the picture changes at 0.5 s and the target's sequence ends at 0.6 s.
  target->run(pf::sequence(pf::delay(float(duration())), pf::make<PictureFrame>(picture.get())));
}

// --- slot fades ----------------------------------------------------------------

pf::Handle<FadeInSlot> FadeInSlot::create(float duration, const std::string& slotName) {
  return created<FadeInSlot>(duration, slotName);
}

FadeInSlot::FadeInSlot(float duration, const std::string& slotName)
    : IntervalAction(duration), slot_name(slotName) {}

void FadeInSlot::update(float t) {
  // The alpha is set, not added to, so a slot that was visible drops to the current progress at
  // the first update.
  if (pf::Slot* slot = slotOf(target(), slot_name)) slot->colour.a = t;
}

pf::Handle<FadeOutSlot> FadeOutSlot::create(float duration, const std::string& slotName) {
  return created<FadeOutSlot>(duration, slotName);
}

FadeOutSlot::FadeOutSlot(float duration, const std::string& slotName)
    : IntervalAction(duration), slot_name(slotName) {}

void FadeOutSlot::update(float t) {
  pf::Slot* slot = slotOf(target(), slot_name);
  if (!slot) return;
  pf::log("OPAC : %f", double(slot->colour.a));
  // From alpha 1, updates at progress 0.1, 0.2, 0.3 and 0.4 leave 0.9, 0.7, 0.4 and 0. The result
  // depends on the number of frames as well as on the time.
  slot->colour.a -= t;
  // A step can overshoot: 0.2 less 0.5 would leave -0.3.
  if (slot->colour.a < 0) slot->colour.a = 0;
}

// --- ZorderLocal ---------------------------------------------------------------

pf::Handle<ZorderLocal> ZorderLocal::create(unsigned int z) { return created<ZorderLocal>(z); }

ZorderLocal::ZorderLocal(unsigned int z) : IntervalAction(0), z_order(z) {}

void ZorderLocal::start(pf::Node* target) {
  IntervalAction::start(target);
  // The cast back to int restores a negative order that was passed in as unsigned: -5 arrives as
  // 4294967291 with 32-bit ints and becomes -5 again.
  if (target) target->setLocalZOrder(int(z_order));
}
