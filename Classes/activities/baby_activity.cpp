/*
 * Drives the baby's moods with three timers: a repeating reaction, a one-shot sad mode and the
 * one-shot cry that sad mode arms. A reaction draws an index into the scene's tables, sets that
 * animation and queues idle ones behind it; sad mode and then crying take over the body until
 * cheerUp() returns to reactions. Body changes go to the baby and then to the copy, while the eyes
 * move on the baby alone. The baby must be loaded before ride() attaches pictures to it.
 */
#include "activities/baby_activity.h"

#include <cstdio>

#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "shell/globals.h"

namespace {

constexpr int SadRounds = 10;
constexpr float EyeFollowing = 0.02f;  // of the finger's distance from the eye

uint32_t fresh() { return pf::gameRandom().next(); }

void play(const std::string& sound) {
  if (!sound.empty()) pf::sound().playEffect(sound);
}

// Written into the caller's room: the eyes follow a finger every frame.
const char* eyePicture(const char* format, char (&name)[64]) {
  std::snprintf(name, sizeof name, format, WhichBaby);
  return name;
}

}  // namespace

// The behaviour is kept by reference, so it must outlive the view; a constexpr object at namespace
// scope does.
BabyActivityView::BabyActivityView(const BabyBehaviour& behaviour) : behaviour(behaviour) {
  const char* names[] = {"Baby", "Baby_2", "Baby_3", "Baby_4"};
  for (int i = 1; i <= 4; ++i) baby_names[i] = names[i - 1];
}

// --- the cycles -------------------------------------------------------------------

void BabyActivityView::Random_Json_Animation(float) {
  cancel(behaviour.reaction_cancels);
  pf::log("seq_animation_play => %d", seq_animation_play);
  pf::log("left_right_animation => %d", left_right_animation);
  if (behaviour.reaction_stops_cry) stopCrySound();
  seq_animation_play = drawReaction();
  if (!reactionIsSilent()) play(reaction_sounds[seq_animation_play]);
  // Setting replaces what plays and what is queued, so it must come before playExtra() and
  // Idle_After_Play(), which queue behind it.
  setBody(reaction_animations[seq_animation_play], false);
  playExtra(seq_animation_play);
  Idle_After_Play();
}

void BabyActivityView::Idle_After_Play(float) {
  if (behaviour.idle_stops_cry) stopCrySound();
  queueBody(behaviour.idle_queue);
}

void BabyActivityView::Sad_Json_Animation(float) {
  stopCrySound();
  is_sad = true;
  cancel(ReactionTimer | CryTimer);
  if (behaviour.sad_reactions_every > 0) reactEvery(behaviour.sad_reactions_every);
  play("Baby_Sad.mp3");
  if (behaviour.sad_sets_first) {
    setBody("Sad", true);
  } else {
    queueBody({"Sad"}, true);
  }
  queueBody({"Sad_EB"});
  // The baseline round has 6 entries, so 10 rounds queue 60 animations on each body.
  for (int round = 0; round < SadRounds; ++round) queueBody(behaviour.sad_round);
  // A random value of 13 gives 13 & 7 = 5 and so 20 s; the range is 15 to 22 s.
  float cryAfter = behaviour.cry_after > 0 ? behaviour.cry_after : float((fresh() & 7) + 15);
  scheduleOnce(&BabyActivityView::Cry_Animation_Play, cryAfter);
}

void BabyActivityView::Cry_Animation_Play(float) {
  stopCrySound();
  stopReacting();
  setBody("Cry", true);
  // Looping, so it sounds until stopCrySound() passes on this id; the call above ends the previous
  // cry before its id is overwritten.
  cry_sound_id = pf::sound().playEffect("Baby_Cry 2 time reapet.mp3", true);
}

// Scenes keep the numbers their own tables give; the drawn index always has
// an entry (an empty one does nothing).
int BabyActivityView::drawReaction() {
  // With the baseline, counters 0 to 4 draw from 1 to 7, and the sixth step, at counter 5, draws
  // from 1 to 10. The counter then goes to 0 and up to 1, so the next wide step is the eleventh.
  // In a wide step 17 gives 17 % 10 + 1 = 8, which is above 7, and a fresh 5 then gives 5 % 3 + 8
  // = 10.
  const ReactionDraw& d = behaviour.draw;
  bool wide = left_right_animation > d.wide_after;
  int first = (wide ? d.wide : d.ordinary).of(fresh());
  if (wide) left_right_animation = 0;
  left_right_animation += 1;
  if (first <= 7) return d.low.of(fresh());
  if (first == 8 && d.eight_stays) return 8;
  return d.high.of(fresh());
}

void BabyActivityView::playExtra(int index) {
  for (const ReactionExtra& extra : behaviour.extras) {
    // The first entry with this index decides alone: a failed draw returns without trying later
    // ones. one_in must not be 0, as it is the divisor.
    if (extra.index != index) continue;
    if (fresh() % extra.one_in != 0) return;
    queueBody({extra.animation});
    play(extra.sound);
    return;
  }
}

// --- eyes ----------------------------------------------------------------------------

void BabyActivityView::eye_Rotation_Begin() {
  left_eye_origin = boneAt("L_Eye_Ball");
  right_eye_origin = boneAt("R_Eye_ball");
  eye_Rotation_Move();
}

void BabyActivityView::eye_Rotation_Move() {
  if (!baby_skeleton) return;
  // The touch is in layer coordinates and the eye origins in the skeleton's, hence the trip
  // through world space. A finger at (100, -50) from an eye shifts it by (2, -1).
  pf::Vec2 p = baby_skeleton->convertToNodeSpace(convertToWorldSpace(touch_point));
  setEyes((p - left_eye_origin) * EyeFollowing, (p - right_eye_origin) * EyeFollowing);
}

void BabyActivityView::eye_Rotation_End() { setEyes({0, 0}, {0, 0}); }

pf::Vec2 BabyActivityView::boneAt(const char* bone) {
  pf::Bone* b = baby_skeleton ? baby_skeleton->findBone(bone) : nullptr;
  // A missing bone or baby gives (0, 0), so that eye is measured from the skeleton's own origin.
  return b ? pf::Vec2{b->worldX, b->worldY} : pf::Vec2{};
}

void BabyActivityView::setEyes(pf::Vec2 left, pf::Vec2 right) {
  if (!baby_skeleton || baby_skeleton->isInert()) return;
  // One buffer serves both eyes and the second name overwrites the first, so the left picture must
  // be dealt with before the right name is written.
  char name[64];
  baby_skeleton->EyeRotation_setTexture(eyePicture("Chara_%d_L_Eye_Ball.png", name), "L_Eye_Ball",
                                        left.x, left.y);
  baby_skeleton->EyeRotation_setTexture(eyePicture("Chara_%d_R_Eye_Ball.png", name), "R_Eye_ball",
                                        right.x, right.y);
}

// --- build steps ---------------------------------------------------------------------

SkeletonAnimation* BabyActivityView::addBaby(pf::Node* parent, const char* pose, DesignPoint place,
                                             pf::Vec2 scale, int z) {
  baby_skeleton = loadBaby(parent, pose, place, scale, z);
  return baby_skeleton;
}

SkeletonAnimation* BabyActivityView::addCopy(pf::Node* parent, const char* pose, DesignPoint place,
                                             pf::Vec2 scale, pf::Color3B tint, int z) {
  copy_skeleton = loadBaby(parent, pose, place, scale, z);
  copy_skeleton->run(pf::tintTo(0, tint));
  return copy_skeleton;
}

SkeletonAnimation* BabyActivityView::loadBaby(pf::Node* parent, const char* pose, DesignPoint place,
                                              pf::Vec2 scale, int z) {
  // Numbers outside 1 to 4 fall back to the first baby, so 7 loads Baby.json; the empty entries of
  // baby_names are not reached.
  const std::string& name = baby_names[WhichBaby >= 1 && WhichBaby <= 4 ? WhichBaby : 1];
  pf::Handle<SkeletonAnimation> baby =
      SkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
  baby->setAnimation(BodyAnimationTrack, pose, true);
  baby->setPosition(at(place));
  baby->setScale(scale.x, scale.y);
  parent->addChild(baby.get(), z);
  return baby.get();
}

void BabyActivityView::fillReactions(std::span<const Reaction> table) {
  // The first row goes to slot 1, leaving slot 0 empty. With 30 slots at most 29 rows fit, and
  // further rows are ignored.
  for (size_t i = 0; i < table.size() && i + 1 < std::size(reaction_animations); ++i) {
    reaction_animations[i + 1] = table[i].animation;
    reaction_sounds[i + 1] = table[i].sound;
  }
}

SkeletonSprite* BabyActivityView::ride(const char* picture, const char* bone, pf::Vec2 offset) {
  pf::Handle<SkeletonSprite> sprite = SkeletonSprite::create(picture, baby_skeleton);
  if (sprite) {
    sprite->AttachBone(bone, offset.x, offset.y);
    return sprite.get();
  }
  // Callers get a sprite even on failure and need no null test; adding it to the baby keeps it
  // alive once the local handle is gone.
  sprite = pf::make<SkeletonSprite>();  // empty and still: its picture has been reported
  baby_skeleton->addChild(sprite.get());
  return sprite.get();
}

// --- the body --------------------------------------------------------------------------

void BabyActivityView::setBody(const std::string& animation, bool loop) {
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton})
    if (body) body->setAnimation(BodyAnimationTrack, animation, loop);
}

void BabyActivityView::queueBody(std::initializer_list<const char*> animations, bool loop) {
  queueBody(std::span<const char* const>(animations.begin(), animations.size()), loop);
}

void BabyActivityView::queueBody(std::span<const char* const> animations, bool loop) {
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton}) {
    if (!body) continue;
    for (const char* animation : animations)
      body->addAnimation(BodyAnimationTrack, animation, loop);
  }
}

void BabyActivityView::clearBody() {
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton})
    if (body) body->clearTracks();
}

// --- the timers --------------------------------------------------------------------------

void BabyActivityView::reactEvery(float seconds) {
  schedule(&BabyActivityView::Random_Json_Animation, seconds);
}

void BabyActivityView::stopReacting() { unschedule(&BabyActivityView::Random_Json_Animation); }

void BabyActivityView::sadAfter(float seconds) {
  scheduleOnce(&BabyActivityView::Sad_Json_Animation, seconds);
}

void BabyActivityView::cancelSadMode() { unschedule(&BabyActivityView::Sad_Json_Animation); }

void BabyActivityView::cancelCry() { unschedule(&BabyActivityView::Cry_Animation_Play); }

void BabyActivityView::stopCrySound() {
  pf::sound().stopEffect(cry_sound_id);
  cry_sound_id = -1;
}

// The reaction runs first because its reaction_cancels may drop timers that the later lines arm.
// Sad mode is cancelled before sadAfter(), so its countdown starts anew, and the cry is cancelled
// so that one armed by sad mode cannot break in.
void BabyActivityView::cheerUp(float reactSeconds, float sadAgainAfter) {
  Random_Json_Animation();
  reactEvery(reactSeconds);
  cancelSadMode();
  cancelCry();
  sadAfter(sadAgainAfter);
  is_sad = false;
}

// Each bit is tested alone, so a mask can name several timers: ReactionTimer | CryTimer is 5,
// which stops reactions and the cry but leaves a pending sad mode armed.
void BabyActivityView::cancel(unsigned timers) {
  if (timers & ReactionTimer) stopReacting();
  if (timers & SadModeTimer) cancelSadMode();
  if (timers & CryTimer) cancelCry();
}
