// The fruit meal: the panel of seven fruits in two pages, the cutting board
// that a choice opens, the pieces on the plate and the bites.
#include <cstdio>

#include "activities/feeding/eating_view.h"
#include "activities/feeding/fruite_view.h"
#include "activities/feeding/picture_frames.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"
#include "toolkit/timed_actions.h"

namespace L = eating_layout;

namespace {

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

int pieceZ(int i) { return L::HeldPieceZ - i; }

}  // namespace

// --- the build --------------------------------------------------------------------------------

void Eating_Milk_Fruite_View::setUpFruit() {
  pf::Handle<pf::Layer> panel = pf::Layer::create();
  panel->setPosition(0, 0);
  addChild(panel.get(), L::FruitPanelZ);
  fruit.fruit_panel = panel.get();
  addDecorations();
  addFruitPanel();
  addPlate();
  FruitMeal& f = fruit;
  f.next_page_button = place(f.fruit_panel, "common_next.png", L::NextPage, L::PanelButtonZ);
  f.previous_page_button =
      place(f.fruit_panel, "common_previouse.png", L::PreviousPage, L::PanelButtonZ);
  f.previous_page_button->setOpacity(L::InactiveButton);
  f.fruit_preview = place(f.fruit_panel, "furite_penal_thumb_1.png", L::Preview, L::PreviewZ);
  f.fruit_preview->setScale(0);
}

// The thumbs of each page stand in a row from its first place; the first
// page has the fit scale that every page turn gives, the second waits at
// scale 0.
void Eating_Milk_Fruite_View::addFruitPanel() {
  FruitMeal& f = fruit;
  f.panel_backdrop = createSprite(f.fruit_panel, "LF_Penal.png", at(L::PanelBackdrop), 0);
  f.panel_backdrop->setScaleX(designScale(2).x);
  f.panel_backdrop->setScaleY(designScale().y);
  for (int i = 1; i <= FruitCount; ++i) {
    f.fruit_thumbs[i] =
        createSprite(f.fruit_panel, numbered("furite_penal_thumb_%d.png", i), ParkedPosition);
    bool first = i == 1 || i == L::FirstPageLast + 1;
    DesignPoint start = i == 1 ? L::FirstPageStart : L::SecondPageStart;
    float step = atX(i <= L::FirstPageLast ? L::FirstPageStep : L::SecondPageStep);
    f.fruit_thumbs[i]->setPosition(first ? at(start)
                                         : f.fruit_thumbs[i - 1]->position() + pf::Vec2{step, 0});
    if (i > L::FirstPageLast) {
      f.fruit_thumbs[i]->setScale(0);
    } else {
      f.fruit_thumbs[i]->setScale(fitScale().x, fitScale().y);
    }
  }
}

// The pieces wait unseen until a fruit is cut.
void Eating_Milk_Fruite_View::addPlate() {
  FruitMeal& f = fruit;
  f.fruit_plate = place(this, "Eating_darkBluePlate.png", L::Plate, 0);
  for (int i = 1; i <= FruitCount; ++i) {
    f.plate_pieces[i] = createSprite(this, "furite_inside_plate_1.png", ParkedPosition, pieceZ(i));
    f.plate_pieces[i]->setVisible(false);
  }
}

// --- touch began ------------------------------------------------------------------------------

// The page buttons, the fruit choice and the piece pick, all in one touch.
bool Eating_Milk_Fruite_View::pickFruitThing() {
  turnPage();
  chooseFruit();
  return pickPiece();
}

// The panel's boxes are in its own space, which is the scene's only while
// the panel is at home.
bool Eating_Milk_Fruite_View::panelIsHome() const { return fruit.fruit_panel->positionY() == 0; }

void Eating_Milk_Fruite_View::turnPage() {
  FruitMeal& f = fruit;
  if (tapPageButton(f.next_page_button, f.previous_page_button, L::FirstPageLast + 1, FruitCount))
    return;
  tapPageButton(f.previous_page_button, f.next_page_button, 1, L::FirstPageLast);
}

// A 1.0 s cool-down on the background; the button of the page shown is dim.
bool Eating_Milk_Fruite_View::tapPageButton(pf::Sprite* tapped, pf::Sprite* other, int first,
                                            int last) {
  if (!tapped->boundingBox().containsPoint(touch_point) || tapped->opacity() != ReadyOpacity ||
      !panelIsHome() || background->numberOfRunningActions() != 0)
    return false;
  TapSound();
  background->run(pf::delay(1.0f));
  ScaleInOutEffectOnce(tapped);
  other->setOpacity(ReadyOpacity);
  tapped->setOpacity(L::InactiveButton);
  background->run(
      pf::sequence(pf::delay(0.1f), SoundAction::create("Tool Entry & Exit.mp3", 0.3f, 0)));
  for (int i = 1; i <= FruitCount; ++i) fruit.fruit_thumbs[i]->setScale(0);
  for (int i = first; i <= last; ++i) ScaleInOutEffectOnce(fruit.fruit_thumbs[i]);
  return true;
}

// A thumb at scale 0 has a box of no size, so only the page shown counts.
// A visit has one fruit: a board cut through quickly can be gone before the
// panel leaves, and a thumb tapped then opens nothing.
void Eating_Milk_Fruite_View::chooseFruit() {
  FruitMeal& f = fruit;
  if (f.board_opened) return;
  for (int i = 1; i <= FruitCount; ++i) {
    if (!panelIsHome() || !f.fruit_thumbs[i]->boundingBox().containsPoint(touch_point)) continue;
    TapButtonSound();
    which_fruite = i;
    back_touch_manage = 1;
    f.fruit_preview->run(
        pictureFrames(f.fruit_preview, {numbered("furite_penal_thumb_%d.png", i)}, 0.01f));
    ScaleInOutEffectOnce(f.fruit_preview);
    pf::sound().playEffect("Baby_Happy_2.mp3");
    bodyCopyFirst("Idle_Happy", {"Idle_Happy_EB", "Idle"}, true);
    cancelSadMode();
    stopCrySound();
    stopReacting();
    cancelCry();
    reactEvery(7.2f);
    openCuttingBoard();
    return;
  }
}

// The board shows at full size half a second after the tap; the panel
// leaves for good a second after that.
void Eating_Milk_Fruite_View::openCuttingBoard() {
  pf::Handle<Fruite_View> board = Fruite_View::create();
  if (!board) {
    pf::log("the cutting board could not be made");
    back_touch_manage = 0;
    return;
  }
  Fruite_Cutting = board.get();
  fruit.board_opened = true;
  addChild(board.get(), L::PopupZ, L::FruitPopupTag);
  is_fruitpopup = 1;
  board->setScale(0);
  board->run(pf::sequence(pf::delay(0.5f), pf::easeBackInOut(pf::scaleTo(0, 1, 1))));
  fruit.fruit_panel->run(pf::sequence(pf::delay(1.5f), pf::place(ParkedPosition)));
}

// A piece that is flying back (or waiting for its sound) cannot be taken.
bool Eating_Milk_Fruite_View::pickPiece() {
  for (int i = 1; i <= FruitCount; ++i) {
    pf::Sprite* piece = fruit.plate_pieces[i];
    if (!piece->isVisible() || !piece->boundingBox().containsPoint(touch_point) ||
        piece->numberOfRunningActions() != 0)
      continue;
    TapButtonSound();
    fruit.pick_origin = piece->position();
    piece->setLocalZOrder(L::HeldPieceZ);
    which_tool = i;
    cancelSadMode();
    stopCrySound();
    stopReacting();
    cancelCry();
    for (SkeletonAnimation* body : {copy_skeleton, baby_skeleton}) {
      body->stopAllActions();
      body->clearTracks();
      body->setAnimation(BodyAnimationTrack, "Eat_Idle", true);
    }
    return true;
  }
  return false;
}

// --- touch moved: a piece over the mouth is eaten at once -------------------------------------

void Eating_Milk_Fruite_View::dragPiece() {
  if (which_tool < 1 || which_tool > FruitCount) return;
  pf::Sprite* piece = fruit.plate_pieces[which_tool];
  piece->setPosition(touch_point.x, touch_point.y + atY(L::PieceLift));
  pf::Rect mouth(lowered(at(L::FruitMouth), tall::Half), {L::FruitMouthSide, L::FruitMouthSide});
  if (piece->boundingBox().intersectsRect(mouth)) biteFruit(piece);
}

void Eating_Milk_Fruite_View::biteFruit(pf::Sprite* piece) {
  cancelSadMode();
  stopCrySound();
  sadAfter(120);
  stopCrySound();
  reactEvery(7.2f);
  pf::log("Intersect.....");
  bodyCopyFirst("Eating", {"Idle_Happy"});
  Idle_After_Play();
  pf::sound().stopEffect(eating_sound_id);
  eating_sound_id = pf::sound().playEffect("Baby_Eating.mp3");
  pf::Vec2 swallowed = at(L::Swallowed) - pf::Vec2{0, 40};
  piece->run(pf::spawn(pf::moveTo(0.2f, swallowed), pf::scaleTo(0.2f, 0)));
  which_tool = NoTool;
  const L::Fruit& eaten = L::Fruits[which_fruite];
  puffCrumbs(eaten.crumbs);
  fruit.eaten_pieces += 1;
  drt_opacity = float(double(drt_opacity) + L::SmearPerPiece);
  setSmearAlpha(drt_opacity);
  if (fruit.eaten_pieces == eaten.pieces) finishFruit();
}

// No touch is taken until the tissue comes.
void Eating_Milk_Fruite_View::finishFruit() {
  setSmearAlpha(1.0f);
  ShowSlot(baby_skeleton, "Food_Drt");
  drt_opacity = 1.0f;
  pf::log("done....");
  DisableTouch();
  scheduleOnce(&Eating_Milk_Fruite_View::Tissue_Come, 1.1f);
}

// --- touch ended: a piece not eaten flies back ------------------------------------------------

void Eating_Milk_Fruite_View::releasePiece() {
  if (which_tool < 1 || which_tool > FruitCount) return;
  stopReacting();
  Random_Json_Animation();
  reactEvery(6.0f);
  fruit.plate_pieces[which_tool]->run(pf::sequence(pf::moveTo(0.3f, fruit.pick_origin),
                                                   SoundAction::create("Put Sound.mp3", 1.0f, 0)));
  for (int i = 1; i <= FruitCount; ++i) fruit.plate_pieces[i]->setLocalZOrder(pieceZ(i));
  which_tool = NoTool;
}

// --- from the cutting board ---------------------------------------------------------------------

void Eating_Milk_Fruite_View::Fruite_TextureChange(float) {
  if (fruit.plate_laid) return;
  fruit.plate_laid = true;
  is_fruitpopup = 0;
  Random_Json_Animation();
  reactEvery(7.2f);
  sadAfter(120);
  int n = which_fruite >= 1 && which_fruite <= FruitCount ? which_fruite : 1;
  const L::Fruit& cut = L::Fruits[n];
  tintSmear(cut.smear[0] / 255.0f, cut.smear[1] / 255.0f, cut.smear[2] / 255.0f);
  pf::sound().playEffect("Let's feed the  baby.mp3");
  const L::PlateRow& row = *L::PlateLayout[n];
  for (int i = 1; i <= FruitCount; ++i) {
    pf::Sprite* piece = fruit.plate_pieces[i];
    piece->setVisible(true);
    piece->run(pictureFrames(piece, {numbered("furite_inside_plate_%d.png", n)}, 0.01f));
    if (i > cut.pieces) continue;
    piece->setPosition(at(row[i].at));
    piece->setRotation(row[i].rotation);
    piece->setFlippedX(row[i].mirrored);
  }
}
