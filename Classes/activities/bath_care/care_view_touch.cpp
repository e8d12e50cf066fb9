// What a touch does in the care scene, the toys and the way out.
#include "activities/bath_care/care_view.h"
#include "activities/bath_care/care_view_layout.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "toolkit/effects.h"

// The tests run in this order; of the tools only the first hit acts.
bool Care_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  Eye_Rotation_Move();
  turnDiaperPage();
  tapToys();
  pickTool();
  chooseDiaper();
  return true;
}

void Care_View::onTouchesMoved(const pf::Touch& touch) {
  storeTouch(touch);
  Eye_Rotation_Move();
  switch (tool_in_hand) {
    case TissueTool:
      moveTissue();
      break;
    case BrushTool:
      moveBrush();
      break;
    default:
      rubSpots();
      break;
  }
}

void Care_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  Eye_Rotation_End();
  if (tasksBeforeTeethDone() && !teeth_done) ScaleInOutEffect(brush_tool);
  switch (tool_in_hand) {
    case TissueTool:
      releaseTissue();
      break;
    case BrushTool:
      releaseBrush();
      break;
    default:
      break;
  }
  tapHomeOrNext();
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

void Care_View::pickTool() {
  if (!tapTube() && !pickTissue()) pickBrush();
}

// --- toys ---------------------------------------------------------------------------------

void Care_View::tapToys() {
  for (int i = 1; i <= ToyCount; ++i)
    if (touchedAndIdle(toy_sprites[i])) tapToy(i);
}

// Now and then the baby's love of the toy is told, one line at a time.
void Care_View::tapToy(int toy) {
  pf::Sprite* sprite = toy_sprites[toy];
  pf::sound().playEffect(care_layout::ToySounds[toy]);
  uint32_t r = pf::gameRandom().next();
  const char* line = r % 20 == 0    ? "Baby loves this toy.mp3"
                     : r % 20 == 11 ? "That's the babys favorite.mp3"
                                    : nullptr;
  if (line) {
    pf::sound().stopEffect(toy_voice_id);
    toy_voice_id = pf::sound().playEffect(line);
  }
  switch (pf::gameRandom().next() % 3) {
    case 0:
      MyEffect::BouncingJelly(sprite, 0.12f, 0);
      break;
    case 1:
      MyEffect::ShakingJelly(sprite, 0.12f, 0);
      break;
    default:
      MyEffect::SmartJelly(sprite, 0.18f, 0);
      break;
  }
}

// --- shared tests ---------------------------------------------------------------------------

bool Care_View::touchedAndIdle(pf::Sprite* sprite) const {
  return sprite->boundingBox().containsPoint(touch_point) && sprite->numberOfRunningActions() == 0;
}

bool Care_View::backgroundIsIdle() const { return background->numberOfRunningActions() == 0; }

// The teeth come last: the spots, the diaper and the nose first, in any order.
bool Care_View::tasksBeforeTeethDone() const {
  return spots_rubbed == SpotCount && diaper_done && nose_done;
}

void Care_View::speakOnce(bool& done, const char* voice) {
  if (done) return;
  pf::sound().playEffect(voice);
  done = true;
}
