// The cutting board as it opens, its panel of fruits and the way out.
#include "activities/feeding/fruite_view.h"

#include <cstdio>

#include "activities/feeding/eating_view.h"
#include "activities/feeding/picture_frames.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"

namespace B = board_layout;

namespace {

// The longest name, with two 11-character numbers, takes 38 characters and the terminator, so 40
// is enough. partPicture(3, 1) gives "fruite3_part_1.png".
std::string partPicture(int fruit, int part) {
  char name[40];
  std::snprintf(name, sizeof name, "fruite%d_part_%d.png", fruit, part);
  return name;
}

// What is dragged from the panel: the banana whole, any other fruit uncut.
std::string wholePicture(int fruit) {
  return fruit == B::Banana ? "fruite7_part_0.png" : partPicture(fruit, 1);
}

}  // namespace

pf::Handle<Fruite_View> Fruite_View::create() { return createLayer<Fruite_View>(); }

Fruite_View::~Fruite_View() {
  // The global is cleared only while it still names this board, so a board stored there later
  // keeps it.
  if (Fruite_Cutting == this) Fruite_Cutting = nullptr;
}

Eating_Milk_Fruite_View* Fruite_View::feedingScene() const {
  // Null when the board has no parent or one of another type, so the result has to be tested
  // before use.
  return dynamic_cast<Eating_Milk_Fruite_View*>(parent());
}

bool Fruite_View::init() {
  if (!Layer::init()) return false;
  announce("Fruite_View");
  addBackground("Fruite_Background.png");
  // The panel comes before the board because addPanel also fills part_points, where addBoard
  // places the parts.
  addPanel();
  addBoard();
  addKeyListener();
  addTouchListener();
  pf::events().setEnabled(true);
  return true;
}

void Fruite_View::addPanel() {
  panel_backdrop = createSprite(this, "LF_Penal.png", at(B::PanelBackdrop), 0);
  panel_backdrop->setScaleX(designScale(2).x);
  panel_backdrop->setScaleY(designScale().y);
  char name[40];
  for (int i = 1; i <= FruitCount; ++i) {
    std::snprintf(name, sizeof name, "furite_penal_thumb_%d.png", i);
    fruit_thumbs[i] = createSprite(this, name, ParkedPosition, 0);
    fruit_thumbs[i]->setPosition(at(B::Thumbs[i]));
    // Both pages share one row, with thumb 5 at x 180 almost on thumb 1 at 170. Thumbs 5 to 7
    // therefore start at scale 0, which leaves chooseFruit nothing of them to hit.
    if (i > B::FirstPageLast) fruit_thumbs[i]->setScale(0);
  }
  for (int i = 1; i <= 4; ++i) part_points[i] = at(B::PartPoints[i]);
  next_page_button = createSprite(this, "common_next.png", at(B::NextPage), B::PageButtonZ);
  previous_page_button =
      createSprite(this, "common_previouse.png", at(B::PreviousPage), B::PageButtonZ);
  // Dimming also disables the button, since tapPageButton accepts only one at ReadyOpacity.
  previous_page_button->setOpacity(B::InactiveButton);
}

// The fruit whole on the board (the banana in its four stacked parts).
void Fruite_View::addBoard() {
  // The picture is a placeholder while the sprite is parked; chooseFruit sets the real one before
  // each drag.
  drag_fruit = createSprite(this, "fruite7_part_0.png", ParkedPosition, B::DraggedFruitZ);
  bool banana = which_fruite == B::Banana;
  for (int i = 1; i <= 3; ++i) {
    fruit_parts[i] = createSprite(this, partPicture(which_fruite, i), part_points[i], 0);
    if (banana) fruit_parts[i]->setPosition(at(B::BananaStack));
    // The halves of an ordinary fruit wait hidden at x 200 and 550 until the first cut shows them.
    if (!banana && i > 1) fruit_parts[i]->setVisible(false);
  }
  // Part 4 is built for every fruit, because the banana can still be chosen from the panel later.
  fruit_parts[4] = createSprite(this, "fruite7_part_4.png", part_points[4], 0);
  fruit_parts[4]->setVisible(banana);
  for (int i = 1; i <= 4; ++i) {
    fruit_slices[i] = createSprite(this, "fruite7_part_22.png", at(B::Slices[i]), 0);
    fruit_slices[i]->setVisible(false);
  }
  pf::Vec2 part1 = fruit_parts[1]->position();
  cut_line = createSprite(this, "Fruite_CutLine.png", {part1.x, part1.y - atY(B::GuideBelowPart)},
                          B::GuideZ);
  // Needs the cut line and part 1 in place: it scales the one and measures from the other. It also
  // replaces the position the line was just given.
  openingGuide();
  cut_marker = createSprite(this, "common_next.png", ParkedPosition, B::MarkerZ);
  cut_marker->setScale(designScaleAverage() * B::MarkerScale);
}

void Fruite_View::openingGuide() {
  bool banana = which_fruite == B::Banana;
  // The zones are set first, as belowBeginZone reads cut_begin_zones[1] to place the banana's
  // guide.
  setZones(banana ? B::BananaOpeningZones : B::OpeningZones);
  // A fruit outside 1 to 7 uses row 1; the empty row 0 has scale 0 and would flatten the guide.
  int fruit = which_fruite >= 1 && which_fruite <= FruitCount ? which_fruite : 1;
  const B::Guide& guide = B::OpeningGuides[fruit];
  cut_line->setScaleY(designScale(1, guide.scale).y);
  pf::Vec2 part1 = fruit_parts[1]->position();
  cut_line->setPosition(banana ? belowBeginZone(1, B::BananaOpeningDrop) : part1 + at(guide.shift));
}

// --- touches -------------------------------------------------------------------------------

// Until the board has grown in, a touch cannot reach it; from the third cut
// on the board is done with touches.
bool Fruite_View::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  if (cut_done || touch_point == pf::Node::Nowhere) return true;
  turnPage();
  chooseFruit();
  // Comes last because chooseFruit may call Reset, which replaces the zones tested here.
  startStroke();
  return true;
}

void Fruite_View::onTouchesMoved(const pf::Touch& touch) {
  storeTouch(touch);
  if (cut_done || touch_point == pf::Node::Nowhere) return;
  if (picked_fruit != 0) drag_fruit->setPosition(touch_point.x, touch_point.y + atY(B::FruitLift));
  strokeStep();
}

void Fruite_View::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  if (cut_done) return;
  // Lifting the finger loses an unfinished stroke, so a cut has to be made within one touch.
  cut_start_zone = NoStroke;
  if (picked_fruit != 0) dropFruit();
  pf::log("Vec2(POSX*%.0f,POSY*%.0f)", touch_point.x, touch_point.y);
}

bool Fruite_View::turnPage() {
  // Next shows thumbs 5 to 7, previous 1 to 4. Once the first call has turned the page, the second
  // is skipped, though its button has just become ready.
  return tapPageButton(next_page_button, previous_page_button, B::FirstPageLast + 1, FruitCount) ||
         tapPageButton(previous_page_button, next_page_button, 1, B::FirstPageLast);
}

// The page shown has its button dim; a cut's voice also holds the pages.
bool Fruite_View::tapPageButton(pf::Sprite* tapped, pf::Sprite* other, int first, int last) {
  if (!tapped->boundingBox().containsPoint(touch_point) || tapped->opacity() != ReadyOpacity ||
      background->numberOfRunningActions() != 0)
    return false;
  TapSound();
  // The delay shows nothing; it keeps an action running on the background for 0.7 s, which the
  // test above takes as busy.
  background->run(pf::delay(B::PageCoolDown));
  ScaleInOutEffectOnce(tapped);
  other->setOpacity(ReadyOpacity);
  tapped->setOpacity(B::InactiveButton);
  for (int i = 1; i <= FruitCount; ++i) fruit_thumbs[i]->setScale(0);
  for (int i = first; i <= last; ++i) ScaleInOutEffectOnce(fruit_thumbs[i]);
  return true;
}

// A thumb starts the board over with its fruit, which rides on the finger.
void Fruite_View::chooseFruit() {
  for (int i = 1; i <= FruitCount; ++i) {
    pf::Sprite* thumb = fruit_thumbs[i];
    if (!thumb->boundingBox().containsPoint(touch_point)) continue;
    TapButtonSound();
    // Set before Reset, which picks its pictures, zones and guide by which_fruite. A nonzero
    // picked_fruit marks the drag for the move and end handlers.
    which_fruite = picked_fruit = i;
    Reset();
    std::string whole = wholePicture(i);
    drag_fruit->run(pictureFrames(drag_fruit, {whole}, 0.01f));
    // Only the banana differs here from what Reset asked for: fruite7_part_0 instead of
    // fruite7_part_1.
    fruit_parts[1]->run(pictureFrames(fruit_parts[1], {whole}, 0.01f));
    ScaleInOutEffectOnce(drag_fruit);
    drag_fruit->setPosition(thumb->positionX(), thumb->positionY() + atY(B::FruitLift));
    return;
  }
}

// Wherever the finger lifts, the fruit flies to the board, which shows it
// with its guide 0.7 s on; input rests for a second.
void Fruite_View::dropFruit() {
  // Reset left the guide and the parts to be shown at opacity 0. Each gets a sequence of its own,
  // which waits out the flight and then turns it opaque at once.
  auto arrive = [] { return pf::sequence(pf::delay(B::DropSeconds), pf::fadeIn(0)); };
  cut_line->run(arrive());
  drag_fruit->run(pf::sequence(pf::easeBackOut(pf::moveTo(B::DropSeconds, at(B::Dropped))),
                               pf::place(ParkedPosition)));
  pauseInput(1.0f);
  // Part 1 still stands where Reset put it. For an ordinary fruit that is {396, 572}, the same as
  // Dropped, so the guide already fits the landing place.
  placeGuideAfterDrop();
  // The banana lands as its stack of four; any other fruit shows part 1 alone and keeps its halves
  // hidden.
  int last = which_fruite == B::Banana ? 4 : 1;
  for (int i = 1; i <= last; ++i) {
    fruit_parts[i]->setVisible(true);
    fruit_parts[i]->run(arrive());
    fruit_parts[i]->setPosition(at(B::Dropped));
  }
  picked_fruit = 0;
}

// The banana's guide keeps the place Reset gave it.
void Fruite_View::placeGuideAfterDrop() {
  int fruit = which_fruite >= 1 && which_fruite <= FruitCount ? which_fruite : 1;
  const B::Guide& guide = B::DroppedGuides[fruit];
  // Set before the banana returns, so its guide takes the dropped scale, 0.38 instead of the
  // opening 0.32, though not a new place.
  cut_line->setScaleY(designScale(1, guide.scale).y);
  if (fruit == B::Banana) return;
  pf::Vec2 part1 = fruit_parts[1]->position();
  cut_line->setPosition(part1 + at(guide.shift));
}

// --- leaving -----------------------------------------------------------------------------------

// The feeding scene leaves, and the board with it.
void Fruite_View::onKeyReleased(int keyCode) {
  if (keyCode != pf::KeyBack) return;
  if (Eating_Milk_Fruite_View* scene = feedingScene()) {
    // The board's own key goes off first, so a second press cannot start the leaving again from
    // here.
    DisableKeyBack();
    scene->onKeyReleased(keyCode);
    return;
  }
  back_touch_manage = 0;
  is_fruitpopup = 0;
  ActivityView::onKeyReleased(keyCode);
}

void Fruite_View::Remove_Class(float) {
  back_touch_manage = 0;
  // The parent owns the board, so this call may destroy it; no member may be touched afterwards.
  removeFromParent(true);
}
