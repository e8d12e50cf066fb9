// The two home babies on their own: the first plays a random reaction with
// its voice, then two idles, and starts the next; the second sucks its
// pacifier every 7.2 s. Each copy repeats its baby's reactions.
#include "menus/main_screen.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr int SecondBabyReactions = 10;
// Every draw of the second baby from 1 to 10 ends in 1 to 7 unless the wide
// draw came out at 8 or more; the wide draw comes once in five steps.
constexpr int NarrowDraws = 5;
constexpr int LaughingReaction = 2;
constexpr float LateLaughSeconds = 2.0f;

struct Reaction {
  const char* animation;
  const char* sound;
};
constexpr Reaction FirstBabyReactions[] = {{"Lookarround", "Baby_Lookarround.mp3"},
                                           {"Laugh", "Baby_Laugh.mp3"},
                                           {"Laugh_2", "Baby_Laugh_2.mp3"},
                                           {"Happy_2", "Baby_Happy_2.mp3"}};

uint32_t freshRandom() { return pf::gameRandom().next(); }

}  // namespace

// Whatever the draw, the second baby sucks its pacifier; the index decides
// the log lines and the late laugh of one reaction.
void MainScreen::fillReactionTables() {
  for (int i = 1; i <= SecondBabyReactions; ++i) {
    reaction_animations[i] = "pacifiera";
    reaction_sounds[i] = "soother suck.mp3";
  }
}

void MainScreen::Random_Json_Animation(float) {
  pf::log("seq_animation_play => %d", seq_animation_play);
  pf::log("left_right_animation => %d", left_right_animation);
  int index = drawSecondBabyReaction();
  for (SkeletonAnimation* baby : {baby2_skeleton, baby2_copy})
    baby->setAnimation(BodyAnimationTrack, reaction_animations[index], false);
  pf::sound().playEffect(reaction_sounds[index]);
  maybeLaughLater(index);
  Idle_After_Play();
}

// 1 to 7, but 8, 9 or 10 (10 % each) on the 6th step and every 5th after it.
int MainScreen::drawSecondBabyReaction() {
  int index;
  if (left_right_animation < NarrowDraws) {
    index = int(freshRandom() % 7) + 1;
  } else {
    index = int(freshRandom() % 10) + 1;
    left_right_animation = 0;
  }
  ++left_right_animation;
  index = index < 8 ? int(freshRandom() % 7) + 1 : int(freshRandom() % 3) + 8;
  seq_animation_play = index;
  return index;
}

// Half the time the second reaction brings the first baby's laugh, once the
// first baby's own laugh would have played.
void MainScreen::maybeLaughLater(int index) {
  if (index != LaughingReaction || (freshRandom() & 1) != 0) return;
  float wait = GetAnimationDuration(baby3_skeleton, "Laugh");
  run(pf::sequence(pf::delay(wait), SoundAction::create("Baby_Laugh.mp3", LateLaughSeconds, 0)));
}

void MainScreen::Idle_After_Play() {
  for (SkeletonAnimation* baby : {baby2_skeleton, baby2_copy})
    for (const char* idle : {"Idle", "Idle", "Idle_EB", "Idle"})
      baby->addAnimation(BodyAnimationTrack, idle, false);
}

// Each reaction arms the next on the baby's own actions; a tap's laugh is
// cut off by the next step's clear. The copy is not cleared.
void MainScreen::baby_animation(float) {
  const Reaction& reaction = FirstBabyReactions[freshRandom() & 3];
  baby3_skeleton->clearTracks();
  pf::sound().playEffect(reaction.sound);
  for (SkeletonAnimation* baby : {baby3_skeleton, baby3_copy}) {
    baby->setAnimation(BodyAnimationTrack, reaction.animation, false);
    baby->addAnimation(BodyAnimationTrack, "Idle", false);
  }
  baby3_reaction_time = GetAnimationDuration(baby3_skeleton, reaction.animation) +
                        2 * GetAnimationDuration(baby3_skeleton, "Idle");
  baby3_skeleton->addAnimation(BodyAnimationTrack, "Idle", false);
  baby3_skeleton->run(
      pf::sequence(pf::delay(baby3_reaction_time), pf::call([this] { baby_animation(); })));
}
