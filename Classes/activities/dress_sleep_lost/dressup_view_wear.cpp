// Putting items on and taking them off, what the baby does about it, and
// the completion.
#include <string>

#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/dressup_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"
#include "toolkit/particle_setup.h"

namespace {

constexpr const char* PlainDiaper = "diaper";  // worn while no diaper item is

using dressup_layout::Categories;

}  // namespace

// --- clothes ---------------------------------------------------------------------------

// Item k of each category in turn; the first thumbnail under the finger
// takes the touch. (Only the shown page has thumbnails of any size.) A worn
// item comes off, any other goes on in its place.
void Dressup_View::tapThumbnail() {
  for (int k = 1; k <= ItemCount; ++k) {
    for (int category : {DiaperCategory, DressCategory, SocksCategory, ShoesCategory}) {
      if (!thumbsOf(category)[k]->boundingBox().containsPoint(touch_point)) continue;
      if (wornOf(category) == k) {
        takeOff(category, k);
      } else {
        putOn(category, k);
      }
      return;
    }
  }
}

void Dressup_View::takeOff(int category, int k) {
  TapButtonSound();
  if (category == DiaperCategory && worn_dress == 0) ShowSlot(baby_skeleton, PlainDiaper);
  straighten(thumbsOf(category)[k]);
  showItem(category, k, false);
  if (category == DressCategory) showDiaper();
  wornOf(category) = 0;
}

// Off comes the dress, and the diaper under it shows again.
void Dressup_View::showDiaper() {
  if (worn_diaper != 0) {
    showItem(DiaperCategory, worn_diaper, true);
  } else {
    ShowSlot(baby_skeleton, PlainDiaper);
  }
}

void Dressup_View::putOn(int category, int k) {
  switch (category) {
    case DiaperCategory:
      putOnDiaper(k);
      break;
    case DressCategory:
      putOnDress(k);
      break;
    default:
      putOnFootwear(category, k);
      break;
  }
}

// Under a dress the diaper is not seen, whichever is worn.
void Dressup_View::putOnDiaper(int k) {
  HideSlot(baby_skeleton, PlainDiaper);
  takeTheOthersOff(DiaperCategory);
  worn_diaper = k;
  RotateEffect(diaper_thumbs[k]);
  sparkle(DiaperCategory);
  wearReaction(DiaperCategory);
  showItem(DiaperCategory, k, worn_dress == 0);
}

void Dressup_View::putOnDress(int k) {
  takeTheOthersOff(DressCategory);
  hideAllItems(DiaperCategory);
  wearReaction(DressCategory);
  HideSlot(baby_skeleton, PlainDiaper);
  worn_dress = k;
  RotateEffect(dress_thumbs[k]);
  showItem(DressCategory, k, true);
  sparkle(DressCategory);
}

// Socks and shoes: one pair of each at a time.
void Dressup_View::putOnFootwear(int category, int k) {
  takeTheOthersOff(category);
  wornOf(category) = k;
  RotateEffect(thumbsOf(category)[k]);
  showItem(category, k, true);
  sparkle(category);
  wearReaction(category);
}

// --- the pacifier ------------------------------------------------------------------------

// Any tap on a pacifier calms the baby for the rest of the visit: sad mode
// is not armed again.
void Dressup_View::tapPacifier() {
  for (int k = 1; k <= PacifierCount; ++k) {
    if (!pacifier_thumbs[k]->boundingBox().containsPoint(touch_point)) continue;
    cancelSadMode();
    cancelCry();
    if (worn_pacifier == k) {
      takePacifierOut(k);
    } else {
      putPacifierIn(k);
    }
    return;
  }
}

void Dressup_View::takePacifierOut(int k) {
  TapButtonSound();
  straighten(pacifier_thumbs[k]);
  showItem(PacifierCategory, k, false);
  worn_pacifier = 0;
  pacifier_state = 0;
}

// The baby sucks quietly: no reaction and no praise, but a cool-down.
void Dressup_View::putPacifierIn(int k) {
  takeTheOthersOff(PacifierCategory);
  worn_pacifier = k;
  pacifier_state = PacifierIn;
  if (backgroundIsIdle()) background->run(pf::delay(Categories[PacifierCategory].wear.cool_down));
  RotateEffect(pacifier_thumbs[k]);
  showItem(PacifierCategory, k, true);
  sparkle(PacifierCategory);
  pf::log("Pomrik");
}

// --- thumbnails and slots ------------------------------------------------------------------

// Its swing ends and it stands upright.
void Dressup_View::straighten(pf::Sprite* thumb) {
  thumb->stopAllActions();
  thumb->setRotation(0);
}

// Every thumbnail of the category straightens and every item's slots hide.
void Dressup_View::takeTheOthersOff(int category) {
  for (int k = 1; k <= itemsOf(category); ++k) straighten(thumbsOf(category)[k]);
  hideAllItems(category);
}

// A burst where the new item sits, with its own sparkle sound.
void Dressup_View::sparkle(int category) {
  Dressup_Particle->ResetParticle(false, at(Categories[category].wear.burst),
                                  dressup_layout::WearBurstDelay);
}

// The slots of item k: a dress has its two sleeves besides.
void Dressup_View::showItem(int category, int k, bool shown) {
  const ParticleSetup& names = *Dressup_Particle;
  auto set = [this, shown](const std::string& slot) {
    if (shown) {
      ShowSlot(baby_skeleton, slot);
    } else {
      HideSlot(baby_skeleton, slot);
    }
  };
  switch (category) {
    case DiaperCategory:
      set(names.DiaperSlotNames[k]);
      break;
    case DressCategory:
      set(names.DressSlotNames[k]);
      set(names.LeftSleeveSlotNames[k]);
      set(names.RightSleeveSlotNames[k]);
      break;
    case SocksCategory:
      set(names.SockSlotNames[k]);
      break;
    case ShoesCategory:
      set(names.ShoeSlotNames[k]);
      break;
    default:
      set(names.PacifierSlotNames[k]);
      break;
  }
}

void Dressup_View::hideAllItems(int category) {
  for (int k = 1; k <= itemsOf(category); ++k) showItem(category, k, false);
}

// --- what the baby does --------------------------------------------------------------------

// With a pacifier in, or while the last reaction's cool-down runs, a new
// item brings its slots and its burst only.
void Dressup_View::wearReaction(int category) {
  if (pacifier_state == PacifierIn) {
    pf::log("Pomrik");
    return;
  }
  if (!backgroundIsIdle()) return;
  const dressup_layout::WearReaction& wear = Categories[category].wear;
  if (pf::gameRandom().next() % 11 % 2 == 0) Dressup_Particle->Appreciation_Sound();
  background->run(pf::delay(wear.cool_down));
  if (wear.reaction_entry != 0) pf::sound().playEffect(reaction_sounds[wear.reaction_entry]);
  setBody(wear.animation ? wear.animation : reaction_animations[wear.reaction_entry], false);
  queueBody({"Idle", "Idle_EB"});
}

bool Dressup_View::backgroundIsIdle() const { return background->numberOfRunningActions() == 0; }

// --- the completion ------------------------------------------------------------------------

// A touch that dresses the baby and ends on the home button still counts,
// but the child is leaving: no arrow, voice or burst follows into the iris.
// The background's opacity marks the scene complete.
void Dressup_View::View_Done() {
  if (background->opacity() != ReadyOpacity) return;
  if (!worn_diaper || !worn_dress || !worn_socks || !worn_shoes || !worn_pacifier) return;
  markDone();
  background->setOpacity(NotReadyOpacity);
  if (isScheduled(&ActivityView::redirect)) return;
  showNextArrow();
  earnBurst(Dressup_Particle, dressup_layout::CompletionBurstDelay);
  pf::sound().playEffect("You dress the baby perfectly,Thank you for your help.mp3");
}
