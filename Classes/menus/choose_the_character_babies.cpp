// The choice scene's babies are never still: each runs its idle variety on a
// timer of its own, and the two without a cloud react with a voice every
// 7.0 s. A crying baby does neither.
#include "menus/choose_the_character.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"

namespace {

using C = ChooseTheCharacter;
using Timer = void (C::*)(float);

struct BabyTimers {
  Timer idle;
  float idle_interval;  // seconds
  Timer reaction;
};
constexpr BabyTimers Timers[] = {
    {},
    {&C::playAnimation1, 1.0f, &C::Baby1_Animation},
    {&C::playAnimation2, 1.5f, &C::Baby2_Animation},
    {&C::playAnimation3, 1.3f, &C::Baby3_Animation},
    {&C::playAnimation4, 1.7f, &C::Baby4_Animation},
};

constexpr float ReactionInterval = 7.0f;  // seconds
constexpr int HappyTurn = 7;              // every 7th idle turn played is happy
constexpr const char* IdleTail[] = {"Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle_EB", "Idle"};

}  // namespace

void ChooseTheCharacter::startIdleVariety(int baby) {
  schedule(Timers[baby].idle, Timers[baby].idle_interval);
}

void ChooseTheCharacter::stopIdleVariety(int baby) { unschedule(Timers[baby].idle); }

void ChooseTheCharacter::scheduleReaction(int baby) {
  schedule(Timers[baby].reaction, ReactionInterval);
}

void ChooseTheCharacter::playAnimation1(float) { playIdleVariety(1); }
void ChooseTheCharacter::playAnimation2(float) { playIdleVariety(2); }
void ChooseTheCharacter::playAnimation3(float) { playIdleVariety(3); }
void ChooseTheCharacter::playAnimation4(float) { playIdleVariety(4); }

// The delay run on the baby covers the chosen animation and two plays of
// "Idle"; turns that come while it runs are skipped, so the next variety
// replaces the looping "Idle" at the first turn after it.
void ChooseTheCharacter::playIdleVariety(int k) {
  SkeletonAnimation* baby = babies[k];
  if (baby->numberOfRunningActions() > 0) return;
  idle_counts[k] += 1;
  const char* chosen = idle_counts[k] % HappyTurn == 0 ? "Idle_Happy"
                       : drawAmong(2) == 1             ? "Idle"
                                                       : "Idle_EB";
  baby->setAnimation(BodyAnimationTrack, chosen, false);
  baby->addAnimation(BodyAnimationTrack, "Idle", false, 0);
  baby->addAnimation(BodyAnimationTrack, "Idle", true, 0);
  float idle = animationDuration(k, "Idle");
  baby->run(pf::delay(animationDuration(k, chosen) + idle + idle));
}

float ChooseTheCharacter::animationDuration(int baby, const std::string& name) {
  return GetAnimationDuration(babies[baby], name);
}

float ChooseTheCharacter::getAnimationDuration1(const std::string& n) {
  return animationDuration(1, n);
}
float ChooseTheCharacter::getAnimationDuration2(const std::string& n) {
  return animationDuration(2, n);
}
float ChooseTheCharacter::getAnimationDuration3(const std::string& n) {
  return animationDuration(3, n);
}
float ChooseTheCharacter::getAnimationDuration4(const std::string& n) {
  return animationDuration(4, n);
}

void ChooseTheCharacter::Baby1_Animation(float) { react(1); }
void ChooseTheCharacter::Baby2_Animation(float) { react(2); }
void ChooseTheCharacter::Baby3_Animation(float) { react(3); }
void ChooseTheCharacter::Baby4_Animation(float) { react(4); }

// Replaces whatever plays, without looking at the idle variety's delay.
void ChooseTheCharacter::react(int baby) {
  int i = drawAmong(reaction_animations.size()) + 1;
  pf::sound().playEffect(reaction_sounds[i]);
  babies[baby]->setAnimation(BodyAnimationTrack, reaction_animations[i], false);
  Idle_After_Play(babies[baby]);
}

void ChooseTheCharacter::Idle_After_Play(SkeletonAnimation* skeleton) {
  for (const char* name : IdleTail) skeleton->addAnimation(BodyAnimationTrack, name, false, 0);
}
