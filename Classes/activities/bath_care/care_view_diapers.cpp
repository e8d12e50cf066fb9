// The diaper bar: two pages of five cards, and the diaper the child picks.
#include <cstdio>

#include "activities/bath_care/care_view.h"
#include "activities/bath_care/care_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/random.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"

namespace {

constexpr float DiaperShare = 25;  // percent, once, over 0.4 s
constexpr float PagePause = 1.0f;
constexpr float DiaperPause = 1.5f;

bool tapped(pf::Sprite* button, pf::Vec2 touch) {
  return button->boundingBox().containsPoint(touch) && button->opacity() == ReadyOpacity;
}

}  // namespace

// No wrap-around: the button of the page on show is ignored.
void Care_View::turnDiaperPage() {
  pf::Sprite* pressed = tapped(diaper_page_next, touch_point)       ? diaper_page_next
                        : tapped(diaper_page_previous, touch_point) ? diaper_page_previous
                                                                    : nullptr;
  if (!pressed) return;
  pauseInput(PagePause);
  pf::sound().playEffect("Tool Entry & Exit.mp3");
  TapSound();
  ScaleInOutEffectOnce(pressed);
  bool toSecond = pressed == diaper_page_next;
  using care_layout::InactiveButtonOpacity;
  diaper_page_previous->setOpacity(toSecond ? ReadyOpacity : InactiveButtonOpacity);
  diaper_page_next->setOpacity(toSecond ? InactiveButtonOpacity : ReadyOpacity);
  showDiaperPage(toSecond ? 2 : 1);
}

// The other page's cards shrink to nothing, so their boxes hold no touch.
void Care_View::showDiaperPage(int page) {
  for (int i = 1; i <= DiaperCount; ++i) diaper_thumbs[i]->setScale(0);
  int first = (page - 1) * DiapersOnAPage + 1;
  for (int i = first; i < first + DiapersOnAPage; ++i) {
    ScaleInOutEffecOnce(diaper_thumbs[i]);
    diaper_thumbs[i]->setScale(care_layout::DiaperScale);
  }
}

int Care_View::diaperUnderFinger() const {
  for (int i = 1; i <= DiaperCount; ++i)
    if (diaper_thumbs[i]->boundingBox().containsPoint(touch_point)) return i;
  return 0;
}

// Every tap puts the diaper on, also after the completion; the first one
// counts and ends the smell. Once the teeth are clean a tap only changes
// the diaper and brings a reaction: the baby's reactions go on.
void Care_View::chooseDiaper() {
  int chosen = diaperUnderFinger();
  if (chosen == 0) return;
  pauseInput(DiaperPause);
  endCry();
  swingDiaper(chosen);
  for (pf::ParticleSystem* smell : smell_particles) smell->stopSystem();
  speakOnce(diaper_voice_done, "Select a Diaper.mp3");
  if (!diaper_done) addProgress(DiaperShare, 0.4f);
  diaper_done = true;
  if (openMouthWhenReady()) startBrushingAnimation();
  cancelSadMode();
  if (teeth_done && backgroundIsIdle()) {
    background->run(pf::delay(2.5f));  // one reaction in 2.5 s at most
    Random_Json_Animation();
  }
  if (background->opacity() == ReadyOpacity && tasksBeforeTeethDone()) ScaleInOutEffect(brush_tool);
  putDiaperOn(chosen);
}

void Care_View::swingDiaper(int chosen) {
  for (int i = 1; i <= DiaperCount; ++i) {
    diaper_thumbs[i]->stopAllActions();
    diaper_thumbs[i]->setRotation(0);
  }
  diaper_thumbs[chosen]->run(
      pf::repeatForever(pf::sequence(pf::rotateTo(0.3f, -2), pf::rotateTo(0.3f, 2))));
}

// Only the baby changes: the copy keeps what it wore.
void Care_View::putDiaperOn(int chosen) {
  HideSlot(baby_skeleton, "diaper");
  char slot[16];
  for (int i = 1; i <= DiaperCount; ++i) {
    std::snprintf(slot, sizeof slot, "%d_diaper", i);
    HideSlot(baby_skeleton, slot);
  }
  Care_Particle->ResetParticle(false, at({391, 252}), 0.1f);
  if (pf::gameRandom().next() % 50 % 2 == 1) Care_Particle->Appreciation_Sound();
  std::snprintf(slot, sizeof slot, "%d_diaper", chosen);
  ShowSlot(baby_skeleton, slot);
}
