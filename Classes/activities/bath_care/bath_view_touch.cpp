// What a touch does in the bath, and the toys.
#include <cstdio>

#include "activities/bath_care/bath_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/timed_actions.h"

namespace {}  // namespace

// The tests run in this order; a pick that takes the touch ends them.
bool Bath_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_Begin();
  cheerUpWhenDone();
  tapToyPanel();
  if (!pickSoap()) tapFloatingToy();
  if (touchSpareSoap() || pickShampoo() || tapHair() || tapShower()) return true;
  if (!drainTub()) pickTowel();
  return true;
}

void Bath_View::onTouchesMoved(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_Move();
  switch (tool_in_hand) {
    case SoapTool:
      moveSoap();
      break;
    case ShampooBottle:
      moveBottle();
      break;
    case HairRub:
      rubHair();
      break;
    case TowelTool:
      moveTowel();
      break;
    default:
      break;
  }
  checkDrainReady();
  pf::log("done_shampoo => %d", shampoo_count);
  pf::log("Soap_done => %d", lathered_count);
}

void Bath_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
  eye_Rotation_End();
  switch (tool_in_hand) {
    case SoapTool:
      releaseSoap();
      break;
    case ShampooBottle:
      releaseBottle();
      break;
    case HairRub:
      releaseHair();
      break;
    case TowelTool:
      releaseTowel();
      break;
    default:
      break;
  }
  tapHomeOrNext();
}

// Before the bath is done a touch does not end sad mode.
void Bath_View::cheerUpWhenDone() {
  if (is_sad && bath_complete) cheerUp(3.5f, 100);
}

void Bath_View::tapToyPanel() {
  for (int i = 1; i <= ToyCount; ++i) {
    if (!toy_icons[i]->boundingBox().containsPoint(touch_point)) continue;
    if (toy_icons[i]->numberOfRunningActions() != 0) continue;
    putToyInTub(i);
    return;
  }
}

// Slots fill in turn, so the fourth toy takes the first slot again.
void Bath_View::putToyInTub(int toy) {
  TapButtonSound();
  if (tub_water_top->opacity() == ReadyOpacity && !drained) {
    pf::sound().playEffect("Toy put in Water.mp3");
  } else {
    pf::log("Pomrik_____ Not In");
  }
  if (!toy_voice_done) speakLater(1.0f, "Give the baby some toys to play.mp3", 3.0f);
  toy_voice_done = true;
  ScaleInOutEffectOnce(toy_icons[toy]);
  int slot = ++toy_slot_turn;
  char picture[32];
  std::snprintf(picture, sizeof picture, "BathViewToy_Use%d.png", toy);
  floating_toys[slot]->setPicture(picture);
  floating_toys[slot]->setVisible(true);
  floating_toy_numbers[slot] = toy;
  if (slot == FloatingSlots) toy_slot_turn = 0;
}

// A toy in the water squeaks (once every 3 s) and pops; now and then the
// baby's love of toys is told. An empty slot has no toy to squeak.
bool Bath_View::tapFloatingToy() {
  if (!toy_voice_done) {
    pf::log("Pomrik_____Toys");
    return false;
  }
  for (int j = 1; j <= FloatingSlots; ++j) {
    if (!floating_toys[j]->boundingBox().containsPoint(touch_point)) continue;
    if (toy_icons[j]->numberOfRunningActions() != 0) continue;
    if (!drained) {
      if (backgroundIsIdle() && floating_toy_numbers[j] != 0) {
        background->run(pf::delay(3.0f));
        char sound[40];
        std::snprintf(sound, sizeof sound, "Bathview_Toy_SFX%d.mp3", floating_toy_numbers[j]);
        pf::sound().playEffect(sound);
      }
      uint32_t r = pf::gameRandom().next();
      const char* line = r % 60 == 0    ? "That's babys favorite toy.mp3"
                         : r % 60 == 19 ? "Baby loves toys.mp3"
                                        : nullptr;
      if (line) {
        pf::sound().stopEffect(toy_voice_id);
        toy_voice_id = pf::sound().playEffect(line);
      }
    }
    ScaleInOutEffectOnce(floating_toys[j]);
    return true;
  }
  return false;
}

// The hidden spare soap still holds its place: a touch on it goes no further.
bool Bath_View::touchSpareSoap() {
  return spare_soap->opacity() == ReadyOpacity &&
         spare_soap->boundingBox().containsPoint(touch_point) && layerIsIdle();
}

bool Bath_View::layerIsIdle() const { return numberOfRunningActions() == 0; }

bool Bath_View::backgroundIsIdle() const { return background->numberOfRunningActions() == 0; }

// The drain gets ready once the soap has lathered while the bottle has been
// dragged and its shampoo not yet rubbed in to the full.
void Bath_View::checkDrainReady() {
  if (bubble_lathered && bottle_dragged && drain_tap->opacity() == NotReadyOpacity)
    drain_tap->setOpacity(ReadyOpacity);
}

void Bath_View::speakOnce(bool& done, const char* voice) {
  if (done) return;
  pf::sound().playEffect(voice);
  done = true;
}

// A line after a pause, on the background (which is busy meanwhile).
void Bath_View::speakLater(float delay, const char* voice, float seconds) {
  background->run(pf::sequence(pf::delay(delay), SoundAction::create(voice, seconds, 0)));
}

void Bath_View::Water_Drops_Hide() {
  for (int k = 1; k <= DropCount; ++k) water_drops[k]->setVisible(false);
}

void Bath_View::Water_Drops_Show() {
  for (int k = 1; k <= DropCount; ++k) water_drops[k]->setVisible(true);
}
