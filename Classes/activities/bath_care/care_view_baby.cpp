// How the care baby lives: sad from the start, crying every 8 s, cheered up
// only by the tasks. The cycles are the activities' own (baby_activity.h);
// the care scene states where its baby differs, and adds the short sad
// refill and the diaper cards' pop.
#include "activities/bath_care/care_view.h"
#include "platform/scene/actions.h"
#include "toolkit/effects.h"

namespace {

// Index 11 can be drawn and does nothing.
constexpr Reaction CareReactions[] = {
    {"Lookarround", "Baby_Lookarroundd.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Laugh_2", "Baby_Laugh.mp3"},
    {"Idle_2", "Baby_Idle_2.mp3"},
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_Happy", "Baby_Happy_2.mp3"},
    {"Left", "Baby_Left.mp3"},
    {"Right", "Baby_Right.mp3"},
    {"Down", "Baby_Down.mp3"},
};

constexpr ReactionExtra CareExtras[] = {
    {1, 3, "Lookarround", "Baby_Lookarroundd.mp3"},
    {2, 4, "Laugh", "Baby_Laugh.mp3"},
    {4, 2, "Idle_2", ""},
};

constexpr const char* CareIdle[] = {"Idle", "Idle",    "Idle_EB",     "Idle",
                                    "Idle", "Idle_EB", "Lookarround", "Idle"};
constexpr const char* CareSadRound[] = {"Sad", "Sad",         "Sad_EB", "Sad",
                                        "Sad", "Lookarround", "Sad_EB"};
constexpr const char* SadRefill[] = {"Sad", "Sad", "Sad", "Sad_EB"};

// The sixth step and every fifth after it draws wide: half of the time 1 to
// 7, else 8 to 11. Sad mode queues behind what plays and arms one cry.
constexpr BabyBehaviour CareBaby{
    .draw = {.wide_after = 4, .wide = {10, 3}, .high = {4, 8}},
    .reaction_cancels = SadModeTimer | CryTimer,
    .extras = CareExtras,
    .idle_stops_cry = true,
    .idle_queue = CareIdle,
    .sad_sets_first = false,
    .sad_round = CareSadRound,
};

}  // namespace

Care_View::Care_View() : BabyActivityView(CareBaby) {}

void Care_View::fillCareReactions() { fillReactions(CareReactions); }

void Care_View::Random_Json_Animation(float dt) {
  unschedule(&Care_View::Sad_Play);
  BabyActivityView::Random_Json_Animation(dt);
}

void Care_View::Cry_Animation_Play(float dt) {
  unschedule(&Care_View::Sad_Play);
  BabyActivityView::Cry_Animation_Play(dt);
}

// Only the baby's track is looked at; the copy follows it.
void Care_View::Sad_Play(float) {
  stopCrySound();
  pf::TrackEntry* playing = baby_skeleton->getState().current(BodyAnimationTrack);
  if (playing && playing->next) return;
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton}) {
    body->setAnimation(BodyAnimationTrack, "Sad", false);
    for (const char* sad : SadRefill) body->addAnimation(BodyAnimationTrack, sad, false);
  }
}

// Sad_Play would keep a cry that has something queued behind it; a cry
// loops alone, so the sad queue simply starts again.
void Care_View::endCry() {
  stopCrySound();
  if (!showsAnimation("Cry")) return;
  for (SkeletonAnimation* body : {baby_skeleton, copy_skeleton}) {
    body->setAnimation(BodyAnimationTrack, "Sad", false);
    for (const char* sad : SadRefill) body->addAnimation(BodyAnimationTrack, sad, false);
  }
}

bool Care_View::showsAnimation(const char* name) const {
  pf::TrackEntry* playing = baby_skeleton->getState().current(BodyAnimationTrack);
  return playing && playing->animation && playing->animation->name == name;
}

void Care_View::EnableTouch(float dt) {
  BabyActivityView::EnableTouch(dt);
  Eye_Rotation_End();
}

// --- eyes ---------------------------------------------------------------------------------

void Care_View::Eye_Rotation_Began() {
  if (eye_active != 0) return;
  eye_active = 1;
  eye_Rotation_Begin();  // takes the eye bones' places and follows at once
}

void Care_View::Eye_Rotation_Move() {
  if (eye_active == 0) {
    Eye_Rotation_Began();
    return;
  }
  eye_Rotation_Move();
}

void Care_View::Eye_Rotation_End() {
  if (eye_active != 1) return;
  eye_active = 0;
  eye_Rotation_End();
}

// --- the diaper cards' pop ------------------------------------------------------------------

void Care_View::ScaleInOutEffecOnce(pf::Node* node) {
  pf::Vec2 fit = fitScale();
  float x = fit.x, y = fit.y;
  pf::ActionRef pop =
      pf::sequence(pf::scaleTo(0.2f, 0.6f * x, 0.6f * y), pf::scaleTo(0.2f, 0.7f * x, 0.7f * y));
  pop->setTag(EffectActionTag);
  node->run(pop);
}
