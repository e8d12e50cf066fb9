// What a touch does in the bedroom: the panel's pages, the pull cord, the
// toy in the cradle, the cradle itself, the blanket and the thumbnails; the
// way out by the home and next buttons and the back key.
#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/dress_sleep_lost/sleep_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"

namespace {

using namespace sleep_layout;

bool tappable(pf::Sprite* button, pf::Vec2 touch) {
  return button->numberOfRunningActions() == 0 && button->opacity() == ReadyOpacity &&
         button->boundingBox().containsPoint(touch);
}

}  // namespace

// A page turn ends the handler, and so does a tap on the toy in the cradle;
// the cord, the cradle and the blanket are tried in turn and then the panel.
bool Sleep_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  touch_start = touch_point;
  eye_Rotation_Begin();
  if (turnPageForward() || turnPageBack()) return true;
  if (!pullLightSwitch()) {
    if (tapToyInBed()) return true;
    if (!grabBed()) touchBlanket();
  }
  tapThumbs();
  bed_at_limit = false;
  return true;
}

void Sleep_View::onTouchesMoved(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_Move();
  pf::log("Bed->getPositionX()=>%0.2f", Bed->positionX());
  if (rocking) rockBed();
  if (!bed_at_limit) dragBlanket();
}

void Sleep_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  eye_Rotation_End();
  releaseBed();
  tapHomeOrNext();
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

void Sleep_View::onKeyReleased(int keyCode) {
  if (keyCode != pf::KeyBack) return;
  BabyActivityView::onKeyReleased(keyCode);
  pf::log("General keyback");
}

// --- the panel's pages ------------------------------------------------------------------

// Each turn rests the other button for a moment; an end page's button is
// dimmed and does nothing.
bool Sleep_View::turnPageForward() {
  if (!tappable(page_forward, touch_point)) return false;
  page_back->run(pf::delay(PageRestSeconds));
  TapSound();
  ScaleInOutEffectOnce(page_forward);
  page += 1;
  page_back->setOpacity(ReadyOpacity);
  page_forward->setOpacity(page == LastPage ? InactiveButtonOpacity : ReadyOpacity);
  showPage(page);
  return true;
}

bool Sleep_View::turnPageBack() {
  if (!tappable(page_back, touch_point)) return false;
  TapSound();
  page_forward->run(pf::delay(PageRestSeconds));
  ScaleInOutEffectOnce(page_back);
  page -= 1;
  page_back->setOpacity(page == 0 ? InactiveButtonOpacity : ReadyOpacity);
  page_forward->setOpacity(ReadyOpacity);
  showPage(page);
  return true;
}

void Sleep_View::showPage(int shown) {
  for (int i = 1; i <= ThumbCount; ++i) thumbs[i]->setScale(0);
  for (int i = shown * ThumbsOnAPage + 1; i <= (shown + 1) * ThumbsOnAPage; ++i)
    ScaleInOutEffectOnce(thumbs[i]);
}

// --- what lies under the finger ---------------------------------------------------------

pf::Vec2 Sleep_View::touchOnBed() const {
  return Bed->convertToNodeSpace(convertToWorldSpace(touch_point));
}

bool Sleep_View::backgroundIsIdle() const { return background->numberOfRunningActions() == 0; }

// Only the knob at the cord's lower end pulls.
bool Sleep_View::pullLightSwitch() {
  if (!light_switch->boundingBox().containsPoint(touch_point)) return false;
  if (touch_point.y >= SwitchPullBelowY) return false;
  putSwitchBack();
  if (!backgroundIsIdle()) return true;  // the last pull is still settling
  background->run(pf::delay(LightRestSeconds));
  hideHint();
  pf::sound().stopEffect(opening_voice_id);
  light_switch->run(pf::sequence(pf::moveBy(0.35f, {0, -atY(SwitchPull)}),
                                 pf::moveBy(0.25f, {0, atY(SwitchPull)}), pf::delay(0.2f)));
  if (light_switch->opacity() == LightOn) {
    switchLightOff();
  } else {
    switchLightOn();
  }
  return true;
}

bool Sleep_View::tapToyInBed() {
  if (!toy_in_bed->isVisible() || toy_in_bed->numberOfRunningActions() != 0) return false;
  if (!toy_in_bed->boundingBox().containsPoint(touchOnBed())) return false;
  toy_in_bed->run(pf::delay(ToyRestSeconds));
  if (toy_index > 0 && toy_index <= ThumbCount && ToySounds[toy_index])
    pf::sound().playEffect(ToySounds[toy_index]);
  return true;
}

// The cradle is taken anywhere above the panel, once it has come to rest.
bool Sleep_View::grabBed() {
  if (!Bed->boundingBox().containsPoint(touch_point)) return false;
  if (Bed->numberOfRunningActions() != 0 || touch_point.y <= BedGrabAboveY) return false;
  pf::sound().stopEffect(opening_voice_id);
  bed_grab_offset = Bed->position() - touch_point;
  rocking = true;
  return true;
}

bool Sleep_View::touchBlanket() {
  if (!blanket->boundingBox().containsPoint(touchOnBed())) return false;
  pf::sound().stopEffect(opening_voice_id);
  if (blanket_open) {
    Blenket_MovePoint = touch_point;
  } else if (touch_point.y > atY(BlanketTouchAboveY)) {
    putSwitchBack();
    Blenket_MovePoint = touch_point;
    pf::log("Blenket_MovePoint.x => %0.2f, Blenket_MovePoint.y => %0.2f", Blenket_MovePoint.x,
            Blenket_MovePoint.y);
  }
  return true;
}

// The first thumbnail under the finger, unless the last tap or pull is
// still settling.
void Sleep_View::tapThumbs() {
  for (int i = 1; i <= ThumbCount; ++i) {
    if (!thumbs[i]->boundingBox().containsPoint(touch_point) || !backgroundIsIdle()) continue;
    tapThumb(i);
    return;
  }
}

void Sleep_View::releaseBed() {
  if (!rocking) return;
  Bed->stopAllActions();
  Bed->run(pf::moveTo(BedBackSeconds, at(BedAt)));
  rocking = false;
}
