// The fruit meal and its cutting board, played by touches: the panel's
// pages, the board that a fruit opens, the strokes along the guide, the
// pieces on the plate and the bites; and the board's faults that are mended
// (touches after the third cut, touches before it has grown in, the back key
// heard by both layers).
#include <string>

#include "activities/feeding_fixture.h"
#include "shell/globals.h"

namespace {

using testing_support::FeedingTest;
namespace L = eating_layout;

class FruitTest : public FeedingTest {
 protected:
  void SetUp() override {
    FeedingTest::SetUp();
    openFeeding(Fruit);
    f = &view->fruit;
    seconds(1.0);
  }

  // The fruit from the scene's panel; the board is open and grown in after.
  Fruite_View* choose(int fruit) {
    if (fruit > L::FirstPageLast) {
      tap(on(f->next_page_button));
      seconds(0.5);
    }
    tap(on(f->fruit_thumbs[fruit]));
    seconds(0.55);
    return board();
  }

  // A stroke along the guide, from its top to its bottom or the other way.
  void stroke(Fruite_View* b, bool downward) {
    pf::Rect guide = b->cut_line->boundingBox();
    pf::Vec2 top{guide.midX(), guide.maxY() - 0.03f * guide.size.height};
    pf::Vec2 bottom{guide.midX(), guide.minY() + 0.03f * guide.size.height};
    pf::Vec2 from = downward ? top : bottom, to = downward ? bottom : top;
    down(from);
    walk(from, to);
    up(to);
  }
  void cutThrough(Fruite_View* b, bool downward) {
    for (int k = 0; k < 3; ++k) {
      stroke(b, downward);
      seconds(0.1);
    }
  }

  // A piece rides 80 above the finger; this finger puts it on the mouth.
  void feed(int piece) {
    down(on(f->plate_pieces[piece]));
    move(at({377, 308}));
    up(at({377, 308}));
  }

  int piecesOnThePlate() const {
    int n = 0;
    for (int i = 1; i <= Eating_Milk_Fruite_View::FruitCount; ++i)
      n += f->plate_pieces[i]->isVisible() && f->plate_pieces[i]->position() != ParkedPosition;
    return n;
  }

  Eating_Milk_Fruite_View::FruitMeal* f = nullptr;
};

TEST_F(FruitTest, ThePanelTurnsItsPagesWithACoolDown) {
  EXPECT_EQ(f->previous_page_button->opacity(), 160);
  for (int i = 1; i <= 4; ++i)
    EXPECT_FLOAT_EQ(f->fruit_thumbs[i]->scaleY(), fitScale().y) << "one size from the start";
  tap(on(f->previous_page_button));
  EXPECT_FALSE(heard("sound Other button.mp3"));
  tap(on(f->next_page_button));
  EXPECT_EQ(f->next_page_button->opacity(), 160);
  EXPECT_EQ(f->previous_page_button->opacity(), 255);
  tap(on(f->previous_page_button));
  EXPECT_EQ(f->previous_page_button->opacity(), 255) << "within the 1.0 s cool-down";
  seconds(0.45);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f->fruit_thumbs[i]->scaleX(), 0);
  for (int i = 5; i <= 7; ++i) EXPECT_FLOAT_EQ(f->fruit_thumbs[i]->scaleY(), fitScale().y);
  seconds(0.6);
  tap(on(f->previous_page_button));
  EXPECT_EQ(f->previous_page_button->opacity(), 160);
  seconds(0.45);
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(f->fruit_thumbs[i]->scaleY(), fitScale().y);
}

TEST_F(FruitTest, AFruitOpensTheBoardOverTheSceneAndThePanelLeaves) {
  tap(on(f->fruit_thumbs[3]));
  Fruite_View* b = board();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(which_fruite, 3);
  EXPECT_EQ(back_touch_manage, 1);
  EXPECT_EQ(is_fruitpopup, 1);
  EXPECT_EQ(b->localZOrder(), 100);
  EXPECT_EQ(Fruite_Cutting, b);
  EXPECT_TRUE(heard("sound Baby_Happy_2.mp3"));
  seconds(0.45);
  EXPECT_EQ(b->scaleX(), 0);
  seconds(0.1);
  EXPECT_EQ(b->scaleX(), 1);
  seconds(1.0);
  EXPECT_EQ(f->fruit_panel->position(), ParkedPosition);
  // The baby reacts while the board is open, without a sound.
  sounds.clear();
  view->Random_Json_Animation();
  for (const std::string& s : sounds) EXPECT_EQ(s.rfind("sound Baby_", 0), std::string::npos) << s;
}

// Each fruit cut in either direction lies on the plate in its number of
// pieces: at once after a downward last cut (under the board), a second
// later after an upward one.
TEST_F(FruitTest, EveryFruitCutEitherWayLiesOnThePlateInItsPieces) {
  for (int fruit = 1; fruit <= 7; ++fruit) {
    for (bool downward : {true, false}) {
      SCOPED_TRACE(std::to_string(fruit) + (downward ? " down" : " up"));
      openFeeding(Fruit);
      f = &view->fruit;
      seconds(1.0);
      Fruite_View* b = choose(fruit);
      sounds.clear();
      cutThrough(b, downward);
      EXPECT_EQ(countOf("sound cutting.mp3"), 3);
      if (!downward) {
        EXPECT_EQ(piecesOnThePlate(), 0);
        seconds(1.0);
      }
      EXPECT_EQ(piecesOnThePlate(), L::Fruits[fruit].pieces);
      EXPECT_EQ(is_fruitpopup, 0);
      seconds(0.5);
      EXPECT_EQ(board(), nullptr);
      EXPECT_EQ(back_touch_manage, 0);
      pf::sceneManager().end();
    }
  }
}

// The banana is cut across, one part off its right end each time: the part
// that is then the end shows its cut face, and no other part does, until a
// banana chosen again on the board lies whole (its first part showing the
// whole banana, as a chosen fruit does).
TEST_F(FruitTest, EachBananaCutLeavesACutFaceOnTheEndItMadeOnly) {
  Fruite_View* b = choose(7);
  ASSERT_EQ(which_fruite, 7);
  auto shown = [b] {
    std::string parts;
    for (int i = 1; i <= 4; ++i)
      if (b->fruit_parts[i]->isVisible()) parts += b->fruit_parts[i]->fileName() + " ";
    return parts;
  };
  const std::string whole = "fruite7_part_1.png fruite7_part_2.png fruite7_part_3.png ";
  EXPECT_EQ(shown(), whole + "fruite7_part_4.png ");
  stroke(b, true);
  seconds(0.1);
  EXPECT_EQ(shown(), "fruite7_part_2_cut.png fruite7_part_3.png fruite7_part_4.png ");
  stroke(b, false);
  seconds(0.1);
  EXPECT_EQ(shown(), "fruite7_part_3_cut.png fruite7_part_4.png ");
  seconds(2.2);  // the cut's voice holds the pages
  tap(on(b->next_page_button));
  seconds(0.5);
  down(on(b->fruit_thumbs[7]));
  move({300, 500});
  up({300, 500});
  seconds(1.0);
  EXPECT_EQ(shown(),
            "fruite7_part_0.png fruite7_part_2.png fruite7_part_3.png fruite7_part_4.png ");
}

TEST_F(FruitTest, AStrokeMustBeginInAZoneAndStayOnTheGuide) {
  Fruite_View* b = choose(1);
  pf::Rect guide = b->cut_line->boundingBox();
  // Begun beside every zone: nothing, however it moves.
  down({700, 800});
  walk({700, 800}, {guide.midX(), guide.minY() + 10});
  up({guide.midX(), guide.minY() + 10});
  // Off the guide and back on: the stroke is lost.
  pf::Vec2 top{guide.midX(), guide.maxY() - 10}, bottom{guide.midX(), guide.minY() + 10};
  pf::Vec2 mid{guide.midX(), guide.midY()};
  down(top);
  walk(top, mid);
  walk(mid, mid + pf::Vec2{250, 0});
  walk(mid + pf::Vec2{250, 0}, bottom);
  up(bottom);
  EXPECT_EQ(countOf("sound cutting.mp3"), 0);
  stroke(b, true);
  EXPECT_EQ(countOf("sound cutting.mp3"), 1);
  EXPECT_TRUE(b->fruit_parts[2]->isVisible());
  seconds(1.3);
  EXPECT_TRUE(heard("sound Cut it properly.mp3"));
}

// Changing the fruit on the board starts it over: the new fruit lands 0.7 s
// after the finger lifts, with the wider zones, and input rests a second.
TEST_F(FruitTest, AFruitChosenOnTheBoardStartsTheCuttingOver) {
  Fruite_View* b = choose(1);
  stroke(b, true);
  seconds(2.2);  // the cut's voice holds the pages
  tap(on(b->next_page_button));
  seconds(0.5);
  down(on(b->fruit_thumbs[7]));
  EXPECT_EQ(which_fruite, 7);
  EXPECT_EQ(b->picked_fruit, 7);
  EXPECT_FALSE(b->fruit_parts[1]->isVisible());
  EXPECT_EQ(b->cut_begin_zones[1], pf::Rect(at({550, 580}), {50, 150}));
  move({300, 500});
  up({300, 500});
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(0.75);
  EXPECT_TRUE(b->fruit_parts[4]->isVisible());
  EXPECT_EQ(b->fruit_parts[1]->opacity(), 255);
  EXPECT_EQ(b->cut_line->position(), at({575, 605}));
  seconds(0.3);
  ASSERT_TRUE(pf::events().isEnabled());
  cutThrough(b, true);
  EXPECT_TRUE(b->fruit_slices[4]->isVisible());
  EXPECT_EQ(piecesOnThePlate(), 7);
}

// From the third cut on the board takes no touch: a thumb tapped in its last
// half second neither changes the fruit nor leaves input off for good.
TEST_F(FruitTest, TheBoardIgnoresTouchesFromTheThirdCutOn) {
  Fruite_View* b = choose(2);
  cutThrough(b, false);
  tap(on(b->fruit_thumbs[1]));
  EXPECT_EQ(which_fruite, 2);
  EXPECT_TRUE(pf::events().isEnabled());
  seconds(1.5);
  EXPECT_EQ(board(), nullptr);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_EQ(piecesOnThePlate(), 6);
}

// Three quick strokes, all within half a second of the board showing: it
// is gone before the panel leaves, and a thumb tapped in that moment opens
// no second board; the fruit is laid out once.
TEST_F(FruitTest, AQuickCutLeavesOneBoardAndOnePlate) {
  tap(on(f->fruit_thumbs[2]));
  seconds(0.55);
  Fruite_View* b = board();
  ASSERT_EQ(b->scaleX(), 1);
  pf::Rect guide = b->cut_line->boundingBox();
  for (int k = 0; k < 3; ++k) {
    pf::Vec2 top{guide.midX(), guide.maxY() - 0.03f * guide.size.height};
    pf::Vec2 bottom{guide.midX(), guide.minY() + 0.03f * guide.size.height};
    down(top);
    walk(top, bottom, 80);  // a flick
    up(bottom);
    guide = b->cut_line->boundingBox();
  }
  ASSERT_EQ(countOf("sound cutting.mp3"), 3);
  seconds(0.55);
  ASSERT_EQ(board(), nullptr);
  ASSERT_EQ(f->fruit_panel->positionY(), 0) << "the panel is still there";
  tap(on(f->fruit_thumbs[3]));
  EXPECT_EQ(board(), nullptr);
  EXPECT_EQ(which_fruite, 2);
  EXPECT_EQ(back_touch_manage, 0);
  seconds(2.0);
  EXPECT_EQ(countOf("sound Let's feed the  baby.mp3"), 1);
  EXPECT_EQ(piecesOnThePlate(), L::Fruits[2].pieces);
}

// The board grows in from nothing half a second after the tap; a touch
// before that cannot reach it.
TEST_F(FruitTest, ATouchBeforeTheBoardHasGrownInDoesNothing) {
  tap(on(f->fruit_thumbs[4]));
  Fruite_View* b = board();
  seconds(0.2);
  for (int i = 1; i <= 4; ++i) {
    down(on(b->fruit_thumbs[i]));
    move({200, 400});
    up({200, 400});
  }
  EXPECT_EQ(b->picked_fruit, 0);
  EXPECT_EQ(which_fruite, 4);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FALSE(heard("sound cutting.mp3"));
}

TEST_F(FruitTest, TheBackKeyWithTheBoardOpenLeavesOnceAndTheNextVisitWorks) {
  tap(on(f->fruit_thumbs[1]));
  seconds(1.1);  // the board's key listener is on
  logs.clear();
  pf::events().keyReleased(pf::KeyBack);
  EXPECT_EQ(back_touch_manage, 0);
  EXPECT_EQ(is_fruitpopup, 0);
  seconds(1.1);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_EQ(logsOf("Which_Level 4"), 1) << "one choice scene";

  openFeeding(Fruit);
  f = &view->fruit;
  seconds(1.0);
  sounds.clear();
  tap(on(f->fruit_thumbs[2]));
  EXPECT_NE(board(), nullptr) << "the scene takes touches again";
}

// Whatever ends the scene while its board is open (here the scene is
// simply replaced, as a host's or a tool's scene change does), the next
// feeding visit starts without a board and takes touches.
TEST_F(FruitTest, AVisitAfterOneLeftWithTheBoardOpenTakesTouches) {
  tap(on(f->fruit_thumbs[1]));
  seconds(1.1);
  ASSERT_NE(board(), nullptr);
  enter(ChooseTheCharacter::createScene());
  seconds(1.0);
  openFeeding(Cereal);
  seconds(3.0);
  sounds.clear();
  down(on(view->cereal.baby_food_pack));
  EXPECT_EQ(view->which_tool, Eating_Milk_Fruite_View::BabyFoodPack) << "the pack is taken";
  up(on(view->cereal.baby_food_pack));
}

TEST_F(FruitTest, PiecesCarriedToTheMouthAreEatenAndTheLastBringsTheTissue) {
  Fruite_View* b = choose(1);
  cutThrough(b, true);
  seconds(0.6);
  EXPECT_EQ(f->plate_pieces[6]->position(), ParkedPosition);
  EXPECT_TRUE(f->plate_pieces[6]->isVisible());
  // A piece let go elsewhere flies back and waits 1.3 s.
  down(on(f->plate_pieces[3]));
  int held = view->which_tool;
  ASSERT_GE(held, 1);
  pf::Vec2 home = f->pick_origin;
  EXPECT_TRUE(started("Eat_Idle"));
  move(at({600, 600}));
  up(at({600, 600}));
  seconds(0.25);
  EXPECT_FALSE(heard("sound Put Sound.mp3"));
  seconds(0.1);
  EXPECT_TRUE(heard("sound Put Sound.mp3"));
  EXPECT_EQ(f->plate_pieces[held]->position(), home);
  down(home);
  EXPECT_NE(view->which_tool, held);
  up(home);
  seconds(1.4);
  for (int piece = 1; piece <= 5; ++piece) {
    feed(piece);
    EXPECT_EQ(f->eaten_pieces, piece);
    if (piece < 5) {
      EXPECT_NEAR(view->drt_opacity, 0.15f * float(piece), 1e-6f);
    }
  }
  EXPECT_EQ(logsOf("done...."), 1);
  EXPECT_FLOAT_EQ(smear(), 1.0f);
  pf::Slot* slot = view->baby_skeleton->findSlot("Food_Drt");
  EXPECT_FLOAT_EQ(slot->colour.r, 210 / 255.0f);
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(1.15);
  EXPECT_TRUE(pf::events().isEnabled());
  seconds(0.6);
  EXPECT_TRUE(heard("sound Wipe the mouth.mp3"));
}

}  // namespace
