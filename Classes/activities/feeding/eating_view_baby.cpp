// How the feeding baby lives: its reactions (the activities' own cycles, in
// their baseline) and eyes that follow the finger every frame while it is
// down.
#include "activities/feeding/eating_view.h"

namespace {

constexpr Reaction FeedingReactions[] = {
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Laugh_2", "Baby_Laugh_2.mp3"},
    {"Idle_2", "Baby_Idle_2.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_2", "Baby_Happy_2.mp3"},
    {"Left", "Baby_Left.mp3"},
    {"Right", "Baby_Right.mp3"},
    {"Down", "Baby_Down.mp3"},
};

}  // namespace

Eating_Milk_Fruite_View::Eating_Milk_Fruite_View() : BabyActivityView(BaselineBaby) {}

void Eating_Milk_Fruite_View::fillFeedingReactions() { fillReactions(FeedingReactions); }

// While a fruit is being chosen and cut the baby reacts in silence.
bool Eating_Milk_Fruite_View::reactionIsSilent() { return is_fruitpopup != 0; }

void Eating_Milk_Fruite_View::eye_Rotation_Begin() {
  if (eye_active != 0) return;
  eye_active = 1;
  BabyActivityView::eye_Rotation_Begin();
  unschedule(&Eating_Milk_Fruite_View::followEyes);
  schedule(&Eating_Milk_Fruite_View::followEyes, 0);
}

void Eating_Milk_Fruite_View::eye_Rotation_Move() {
  if (eye_active != 1) return;
  eye_tracking = true;
  BabyActivityView::eye_Rotation_Move();
}

void Eating_Milk_Fruite_View::eye_Rotation_End() {
  if (eye_active != 1) return;
  eye_active = 0;
  unschedule(&Eating_Milk_Fruite_View::followEyes);
  eye_tracking = false;
  BabyActivityView::eye_Rotation_End();
}

void Eating_Milk_Fruite_View::followEyes(float) { eye_Rotation_Move(); }

void Eating_Milk_Fruite_View::update(float) {
  if (eye_tracking) eye_Rotation_Move();
}
