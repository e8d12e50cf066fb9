// What a touch does in the dress-up scene, the toys, the input switches and
// how the baby lives here.
#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/dressup_view_layout.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/globals.h"
#include "toolkit/effects.h"

namespace {

// Entries 5 and 6 are also what the baby does for new socks, shoes and
// diapers.
constexpr Reaction DressupReactions[] = {
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_2", "Baby_Idle_2.mp3"},
    {"Socks_Wear", "Baby_Socks_Wear.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_Happy", "Baby_Happy_2.mp3"},
    {"Left", "Baby_Left.mp3"},
    {"Right", "Baby_Right.mp3"},
    {"Up", "Baby_Up.mp3"},
};

constexpr float ReactionEvery = 7.2f;
constexpr float SadAgainAfter = 105;
constexpr float SmartJellyRise = 0.3f;
constexpr float ShakingJellyStep = 0.1f;

}  // namespace

// The baby's cycles are the activities' own, unchanged.
Dressup_View::Dressup_View() : BabyActivityView(BaselineBaby) {}

void Dressup_View::fillTables() {
  fillReactions(DressupReactions);
  for (int i = 1; i <= CategoryCount; ++i)
    category_voices[i] = dressup_layout::Categories[i].first_voice;
}

// Every step runs for every touch.
bool Dressup_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  if (touch_point.y >= atY(dressup_layout::EyeLine)) eye_Rotation_Begin();
  cheerUpWhenSad();
  tapPageButton();
  tapCategoryButton();
  tapThumbnail();
  tapPacifier();
  tapToys();
  return true;
}

// The eyes stay where the touch began; nothing is dragged.
void Dressup_View::onTouchesMoved(const pf::Touch& touch) { storeTouch(touch); }

// The completion is tested at every touch end, also once an exit has begun.
void Dressup_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  if (touch_point.y >= atY(dressup_layout::EyeLine)) eye_Rotation_End();
  tapHomeOrNext();
  View_Done();
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

void Dressup_View::EnableTouch(float) {
  if (touch_listener) touch_listener->setEnabled(true);
  pf::events().setEnabled(true);
}

void Dressup_View::DisableTouch(float) {
  if (touch_listener) touch_listener->setEnabled(false);
  pf::events().setEnabled(false);
}

// Any touch ends sad mode: the reactions start again at once.
void Dressup_View::cheerUpWhenSad() {
  if (is_sad) cheerUp(ReactionEvery, SadAgainAfter);
}

// The music box jumps and the turtle wobbles, each only when still; the
// other toys are only to look at.
void Dressup_View::tapToys() {
  pf::Sprite* musicBox = toys[4];
  pf::Sprite* turtle = toys[5];
  if (musicBox->boundingBox().containsPoint(touch_point) &&
      musicBox->numberOfRunningActions() == 0) {
    pf::sound().playEffect("girl toy tap.mp3");
    MyEffect::SmartJelly(musicBox, SmartJellyRise, 0);
  } else if (turtle->boundingBox().containsPoint(touch_point) &&
             turtle->numberOfRunningActions() == 0) {
    pf::sound().playEffect("green toy.mp3");
    MyEffect::ShakingJelly(turtle, ShakingJellyStep, 0);
  }
}

bool Dressup_View::reactionIsSilent() {
  if (pacifier_state != PacifierIn) return false;
  pf::log("NO Sound , U Use pacifier right now");
  return true;
}
