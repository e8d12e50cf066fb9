// The three cuts: a stroke from one zone of a cut to the other along the
// guide. Each cut changes the board and moves the guide on to the next; the
// third hands the fruit to the feeding scene.
#include <cstdio>

#include "activities/feeding/eating_view.h"
#include "activities/feeding/fruite_view.h"
#include "activities/feeding/picture_frames.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/timed_actions.h"

namespace B = board_layout;

namespace {

std::string partPicture(int fruit, int part) {
  char name[40];
  std::snprintf(name, sizeof name, "fruite%d_part_%d.png", fruit, part);
  return name;
}

}  // namespace

void Fruite_View::setZones(const B::Zones& zones) {
  for (int k = 1; k <= Cuts; ++k) {
    cut_begin_zones[k] = at(zones[k].begin);
    cut_end_zones[k] = at(zones[k].end);
  }
}

pf::Vec2 Fruite_View::belowBeginZone(int k, float drop) const {
  return {cut_begin_zones[k].midX(), cut_begin_zones[k].midY() - drop};
}

// Only a touch's start can start a stroke: the first zone the finger is in.
void Fruite_View::startStroke() {
  cut_marker->setPosition(touch_point);
  pf::Rect finger = cut_marker->boundingBox();
  for (int k = 1; k <= Cuts; ++k) {
    if (finger.intersectsRect(cut_begin_zones[k])) {
      cut_start_zone = FromBegin;
      pf::log("Intersect : %d", k);
      return;
    }
    if (finger.intersectsRect(cut_end_zones[k])) {
      cut_start_zone = FromEnd;
      pf::log("Intersect: %d", k);
      return;
    }
  }
}

// Off the guide the stroke is lost; on it, reaching the other zone of a cut
// makes that cut.
void Fruite_View::strokeStep() {
  if (cut_start_zone != NoStroke) cut_marker->setPosition(touch_point);
  pf::Rect finger = cut_marker->boundingBox();
  if (!finger.intersectsRect(cut_line->boundingBox())) {
    cut_start_zone = NoStroke;
    return;
  }
  for (int k = 1; k <= Cuts; ++k) {
    bool downward = cut_start_zone == FromBegin && finger.intersectsRect(cut_end_zones[k]);
    bool upward = cut_start_zone == FromEnd && finger.intersectsRect(cut_begin_zones[k]);
    if (downward || upward) {
      cut(k, cut_start_zone);
      return;
    }
  }
}

void Fruite_View::cut(int k, int from) {
  pf::sound().playEffect("cutting.mp3");
  cut_start_zone = NoStroke;
  pf::log("Done Done");
  if (which_fruite == B::Banana) {
    cutBanana(k);
  } else {
    cutFruit(k, from);
  }
  sayAfterCut(k, from);
  if (k == Cuts) handOver(from);
}

// Each cut takes a part off the stack and shows the slice it leaves; the
// part that the cut leaves at the end shows its cut face there.
void Fruite_View::cutBanana(int k) {
  if (k == 1 || k == 2) {
    fruit_parts[k]->setVisible(false);
    fruit_parts[k + 1]->setPicture(k == 1 ? "fruite7_part_2_cut.png" : "fruite7_part_3_cut.png");
    fruit_slices[k]->setVisible(true);
    cut_line->setPosition(belowBeginZone(k + 1, atY(B::BananaCutDrops[k])));
    return;
  }
  fruit_parts[4]->setVisible(false);
  fruit_parts[3]->setVisible(false);
  fruit_slices[4]->setVisible(true);
  fruit_slices[3]->setVisible(true);
  cut_line->setVisible(false);
}

// The first cut halves the fruit; the second and third slice each half.
void Fruite_View::cutFruit(int k, int from) {
  int fruit = which_fruite;
  pf::Vec2 shift = at(B::HalfShifts[fruit]);
  if (k == 1) {
    fruit_parts[1]->setVisible(false);
    fruit_parts[2]->setVisible(true);
    fruit_parts[3]->setVisible(true);
    if (fruit == 4 && from == FromBegin) cut_line->setScaleY(designScale(1, B::Fruit4HalfGuide).y);
    cut_line->setPosition(fruit_parts[2]->position() + shift);
  } else if (k == 2) {
    fruit_parts[2]->setPicture(partPicture(fruit, 22));
    fruit_parts[3]->setVisible(true);
    if (fruit == 1) fruit_parts[2]->setScaleX(fruit_parts[3]->scaleX() + B::Fruit1Widening);
    cut_line->setPosition(fruit_parts[3]->position() + shift);
  } else {
    fruit_parts[3]->setPicture(partPicture(fruit, 22));
    if (fruit == 1) {
      fruit_parts[3]->setScaleX(fruit_parts[3]->scaleX() + B::Fruit1Widening);
      fruit_parts[3]->setPositionX(fruit_parts[3]->positionX() + B::Fruit1Shift);
    }
    cut_line->setVisible(false);
  }
}

void Fruite_View::sayAfterCut(int k, int from) {
  if (k == 1 && from == FromBegin) {
    background->run(SoundAction::create("Cut it properly.mp3", 1.26f, 0));
  } else if (k == 1) {
    background->run(
        pf::sequence(pf::delay(0.5f), SoundAction::create("Be Carefull.mp3", 1.62f, 0)));
  } else if (k == 2) {
    background->run(
        pf::sequence(pf::delay(0.2f), SoundAction::create("Make another cut.mp3", 1.87f, 0)));
  }
}

// A downward last cut fills the plate at once, under the board; an upward
// one a second on, after the board has gone.
void Fruite_View::handOver(int from) {
  cut_done = true;
  if (Eating_Milk_Fruite_View* scene = feedingScene()) {
    if (from == FromBegin) {
      scene->Fruite_TextureChange();
    } else {
      scene->scheduleOnce(&Eating_Milk_Fruite_View::Fruite_TextureChange, 1.0f);
    }
  }
  scheduleOnce(&Fruite_View::Remove_Class, 0.5f);
}

// The board of the fruit now in which_fruite, uncut, hidden until the fruit
// dropped from the panel lands.
void Fruite_View::Reset() {
  bool banana = which_fruite == B::Banana;
  cut_line->setOpacity(0);
  for (int i = 1; i <= 3; ++i) {
    fruit_parts[i]->setVisible(false);
    if (banana || i == 1) fruit_parts[i]->setOpacity(0);
    fruit_parts[i]->run(pictureFrames(fruit_parts[i], {partPicture(which_fruite, i)}, 0.01f));
    fruit_parts[i]->setPosition(part_points[i]);
    // A half widened by the cuts of fruit 1 is drawn as any other again.
    fruit_parts[i]->setScaleX(designScale().x);
  }
  fruit_parts[4]->run(pictureFrames(fruit_parts[4], {"fruite7_part_4.png"}, 0.01f));
  fruit_parts[4]->setVisible(false);
  fruit_parts[4]->setOpacity(0);
  for (int i = 1; i <= 4; ++i)
    fruit_parts[i]->setPosition(banana ? at(B::BananaStack) : part_points[i]);
  for (int i = 1; i <= 4; ++i) fruit_slices[i]->setVisible(false);
  setZones(banana ? B::BananaChosenZones : B::ChosenZones);
  pf::Vec2 part1 = fruit_parts[1]->position();
  cut_line->setPosition(banana ? belowBeginZone(1, atY(B::BananaChosenDrop))
                               : pf::Vec2{part1.x, part1.y - atY(B::GuideBelowPart)});
}
