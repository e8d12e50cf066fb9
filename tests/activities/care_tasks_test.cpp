// The care tasks, played by touches: the nose, the tube and the ten spots,
// the diaper pages and the diaper, the teeth that come last, and the end.
#include <string>

#include "activities/bath_care/care_view_layout.h"
#include "activities/care_test_fixture.h"
#include "platform/skeleton/skeleton.h"

namespace {

using testing_support::CareTest;

float slotAlpha(SkeletonAnimation* body, const std::string& slot) {
  return body->findSlot(slot)->colour.a;
}

struct SpotTableCase {
  float running_scale_y;  // of the scene that starts the activity
  pf::Vec2 spot1, spot9;
};
const SpotTableCase SpotTables[] = {
    {1.0f, {298, 398}, {279, 185}},
    {0.9f, {298, 376}, {279, 229}},
};

TEST_F(CareTest, TheSpotTableFollowsTheSquashOfTheSceneThatStartsTheCare) {
  for (const SpotTableCase& c : SpotTables) {
    SCOPED_TRACE(c.running_scale_y);
    pf::Handle<pf::Scene> choice = pf::Scene::create();
    choice->setScaleY(c.running_scale_y);
    enter(choice);
    pf::Handle<pf::Scene> scene = Care_View::createScene();
    enter(scene);
    care = runningLayer<Care_View>();
    scene->setScaleY(1.0f / c.running_scale_y);  // a later squash changes nothing
    EXPECT_EQ(care->spot_positions[1], c.spot1);
    EXPECT_EQ(care->spot_positions[9], c.spot9);
    EXPECT_EQ(care->spot_positions[10].y, c.spot9.y);
    pf::sceneManager().end();
  }
}

// The wipe: input rests 2 s, the tissue flies off and waits unseen at its
// box, the bar takes 25 % and the tube's demonstration follows.
TEST_F(CareTest, TheTissueOverTheNoseWipesItOnce) {
  openCare();
  down(on(care->tissue_thumb));
  EXPECT_TRUE(heard("sound Wipe the mucus.mp3"));
  move({395, 393});
  EXPECT_TRUE(care->nose_done);
  EXPECT_TRUE(heard("sound Mucus.mp3"));
  EXPECT_FALSE(care->nose_bubble->isVisible());
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(1.5);
  EXPECT_LT(care->hint_hand->positionX(), 768) << "the hand shows the tube's way";
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(0.55);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_TRUE(started("Nose_Cleaing_Step_1"));
  EXPECT_FLOAT_EQ(bar(), 25);
  seconds(0.5);  // the tissue rubs for 1.9 s, then flies off
  EXPECT_EQ(care->tissue_in_hand->opacity(), 0);
  EXPECT_EQ(care->tissue_in_hand->scaleX(), 0);
  EXPECT_EQ(care->tissue_in_hand->position(), care->tissue_thumb->position());

  down(on(care->tissue_thumb));
  move({395, 393});
  up({395, 393});
  seconds(1.1);
  EXPECT_EQ(countOf("sound Mucus.mp3"), 1);
  EXPECT_FLOAT_EQ(bar(), 25);
}

// Rubbing does nothing until the tube is tapped, and the tube acts once; a
// spot goes after its fifth rub.
TEST_F(CareTest, TheTubeMustComeFirstAndFiveRubsTakeASpotAway) {
  openCare();
  down(care->spot_positions[9]);
  for (int k = 0; k < 6; ++k) move(care->spot_positions[9]);
  up(care->spot_positions[9]);
  EXPECT_EQ(care->spot_sprites[9]->opacity(), 255);
  EXPECT_EQ(care->spots_rubbed, 0);

  tapTube();
  EXPECT_EQ(care->ointment_tube->opacity(), 254);
  EXPECT_EQ(care->ointment_tube->fileName(), "CareView_Tube_Open.png");
  tap(on(care->ointment_tube));
  EXPECT_EQ(countOf("sound cream put.mp3"), 1);
  EXPECT_EQ(care->spot_creams[9]->opacity(), 255);

  down(care->spot_positions[9]);
  for (int k = 0; k < 4; ++k) move(care->spot_positions[9]);
  EXPECT_EQ(care->spot_sprites[9]->opacity(), 55);
  EXPECT_EQ(care->spots_rubbed, 0);
  move(care->spot_positions[9]);
  EXPECT_EQ(care->spot_sprites[9]->opacity(), 0);
  EXPECT_EQ(care->spot_creams[9]->opacity(), 0);
  EXPECT_EQ(care->spots_rubbed, 1);
  seconds(0.2);
  EXPECT_FLOAT_EQ(bar(), 2.5f);
}

// The two shares of one move both count: the bar aims at the total earned.
TEST_F(CareTest, TwoSpotsRubbedInOneMoveBothCountAndTheTenthEndsTheSpots) {
  openCare();
  tapTube();
  pf::Vec2 onSpots5And6{320, 300};
  down(onSpots5And6);
  for (int k = 0; k < 5; ++k) move(onSpots5And6);
  EXPECT_EQ(care->spots_rubbed, 2);
  seconds(0.2);
  EXPECT_FLOAT_EQ(bar(), 5);
  up(onSpots5And6);

  rubAllSpots();
  EXPECT_TRUE(care->spots_done);
  EXPECT_TRUE(heard("sound Wow they are Gone.mp3"));
  seconds(0.2);
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_FALSE(heard("sound Feeling good.mp3"));
  seconds(2.4);
  EXPECT_TRUE(heard("sound Feeling good.mp3"));
}

// Two pages, no wrap-around; the hidden page's cards hold no touch.
TEST_F(CareTest, TheDiaperBarTurnsBetweenItsTwoPages) {
  openCare();
  EXPECT_EQ(care->diaper_thumbs[1]->scaleX(), 0.7f);
  EXPECT_EQ(care->diaper_thumbs[6]->scaleX(), 0);
  tap(on(care->diaper_page_previous));
  EXPECT_TRUE(pf::events().isEnabled()) << "the page on show: its button is ignored";

  tap(on(care->diaper_page_next));
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_EQ(care->diaper_page_next->opacity(), 160);
  EXPECT_EQ(care->diaper_page_previous->opacity(), 255);
  EXPECT_EQ(care->diaper_thumbs[1]->scaleX(), 0);
  seconds(1.0);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FLOAT_EQ(care->diaper_thumbs[6]->scaleX(), 0.7f);
  EXPECT_FLOAT_EQ(care->diaper_thumbs[6]->scaleY(), 0.7f * 0.8f);
  tap(on(care->diaper_page_next));
  EXPECT_TRUE(pf::events().isEnabled());

  chooseDiaper(7);
  EXPECT_EQ(slotAlpha(care->baby_skeleton, "7_diaper"), 1);
  tap(on(care->diaper_page_previous));
  seconds(1.0);
  EXPECT_EQ(care->diaper_thumbs[7]->scaleX(), 0);
  EXPECT_FLOAT_EQ(care->diaper_thumbs[2]->scaleX(), 0.7f);
}

// Every tap changes the baby's diaper; only the first counts, speaks and
// ends the smell. The copy keeps what it wore.
TEST_F(CareTest, EachDiaperTapPutsItOnAndTheFirstCounts) {
  openCare();
  float copyDiaper = slotAlpha(care->copy_skeleton, "diaper");
  tap(on(care->diaper_thumbs[3]));
  EXPECT_FALSE(pf::events().isEnabled());
  EXPECT_FALSE(care->smell_particles[0]->isActive());
  EXPECT_FALSE(care->smell_particles[1]->isActive());
  seconds(1.6);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_EQ(slotAlpha(care->baby_skeleton, "diaper"), 0);
  EXPECT_EQ(slotAlpha(care->baby_skeleton, "3_diaper"), 1);

  chooseDiaper(5);
  EXPECT_EQ(slotAlpha(care->baby_skeleton, "3_diaper"), 0);
  EXPECT_EQ(slotAlpha(care->baby_skeleton, "5_diaper"), 1);
  EXPECT_FLOAT_EQ(bar(), 25);
  EXPECT_EQ(countOf("sound Select a Diaper.mp3"), 1);
  EXPECT_EQ(slotAlpha(care->copy_skeleton, "diaper"), copyDiaper);
  EXPECT_EQ(slotAlpha(care->copy_skeleton, "5_diaper"), 0);
}

// Taken from its mug, the brush in the hand is drawn at first where the
// mug's brush stood, its head where that head was (the tips of the two
// pictures' heads, from their middles), and lies in the hand once the
// finger has travelled; put back, it is drawn back into the mug. Drawing
// only: the brush's place and box are the scene's.
TEST_F(CareTest, TheBrushTakenFromItsMugGrowsIntoTheHandWithoutAJump) {
  openCare();
  auto head = [](pf::Sprite* s, pf::Vec2 tip) {
    pf::Size size = s->contentSize();
    return s->drawToParentTransform().apply({size.width / 2 + tip.x, size.height / 2 + tip.y});
  };
  const pf::Vec2 MugTip{-26.8f, 55.2f}, HandTip{-114.0f, -0.9f};
  ASSERT_EQ(care->brush_in_hand->parent(), care->brush_tool->parent());
  pf::Vec2 inMug = head(care->brush_tool, MugTip);
  pf::Vec2 pick = care->brush_tool->position();
  down(pick);
  ASSERT_EQ(care->tool_in_hand, Care_View::BrushTool);
  EXPECT_LT(head(care->brush_in_hand, HandTip).distance(inMug), 10);
  pf::Rect box = care->brush_in_hand->boundingBox();
  pf::Size size = care->brush_in_hand->contentSize();
  EXPECT_EQ(
      box, care->brush_in_hand->nodeToParentTransform().applyRect({0, 0, size.width, size.height}));
  pf::Vec2 last = head(care->brush_in_hand, HandTip);
  for (int step = 1; step <= 10; ++step) {
    move(pick + pf::Vec2{-8.0f * float(step), 0});
    pf::Vec2 now = head(care->brush_in_hand, HandTip);
    EXPECT_LT(now.distance(last), 35) << step;
    last = now;
  }
  EXPECT_EQ(care->brush_in_hand->drawnTurn(), 0) << "lying in the hand";
  EXPECT_EQ(care->brush_in_hand->drawnTurnScale(), 1);
  up(pick + pf::Vec2{-80, 0});
  seconds(0.28);  // of the 0.3 s back to the mug
  EXPECT_GT(care->brush_in_hand->drawnTurn(), 0.85f * care_layout::BrushLeanInMug);
  EXPECT_LT(care->brush_in_hand->drawnTurnScale(), 0.36f);
}

// The brush counts only once the nose, the spots and the diaper are done;
// then 6.25 % at counts 1, 40, 80 and 120, and the 117th counted move
// completes the scene.
TEST_F(CareTest, TheTeethComeLastAndTheirLastMoveCompletesTheScene) {
  openCare();
  down(on(care->brush_tool));
  EXPECT_TRUE(heard("sound Brushing Time.mp3"));
  brushMoves(5);
  EXPECT_EQ(care->clean_teeth, 0);
  EXPECT_FALSE(care->brush_bubbles->isActive());
  EXPECT_EQ(care->brush_tool->fileName(), "CareView_Brush_Mug.png") << "the mug stays";
  EXPECT_EQ(care->brush_tool->opacity(), 255);
  up(BrushingFinger);
  seconds(0.4);
  EXPECT_EQ(care->brush_tool->fileName(), "CareView_Brush.png") << "the brush is back in it";

  doEverythingButTheTeeth();
  EXPECT_TRUE(started("Brush_Cleaing_Step_1")) << "the diaper tap opens the mouth";
  seconds(6.0);  // the spots' lines keep the background busy
  size_t mark = sounds.size();
  down(on(care->brush_tool));
  brushMoves(1);
  EXPECT_EQ(care->clean_teeth, 2);
  EXPECT_TRUE(care->brush_bubbles->isActive());
  brushMoves(115);
  EXPECT_EQ(care->clean_teeth, 119);
  seconds(0.2);
  EXPECT_FLOAT_EQ(bar(), 93.75f);
  EXPECT_FALSE(care->teeth_done);

  brushMoves(1);
  EXPECT_TRUE(care->teeth_done);
  EXPECT_EQ(care->clean_teeth, 121);
  EXPECT_TRUE(care->next_button->isVisible());
  EXPECT_TRUE(isViewComplete[2]);
  EXPECT_TRUE(heard("sound Baby_Clap & Clap_EB.mp3"));
  EXPECT_TRUE(started("Clap_EB"));
  EXPECT_EQ(care->background->opacity(), 254);
  int teethSounds = 0;
  for (size_t i = mark; i < sounds.size(); ++i) teethSounds += sounds[i] == "sound Teeth brush.mp3";
  EXPECT_EQ(teethSounds, 2) << "once in 1.07 s over 117 moves";
  brushMoves(3);
  EXPECT_EQ(care->clean_teeth, 121);
  up(BrushingFinger);
  seconds(0.2);
  EXPECT_FLOAT_EQ(bar(), 100);
  EXPECT_FALSE(heard("sound Thank you for helping the baby.mp3"));
  seconds(2.9);
  EXPECT_TRUE(heard("sound Thank you for helping the baby.mp3"));
  EXPECT_TRUE(heard("sound phase_particle.mp3"));
  EXPECT_TRUE(pf::events().isEnabled());
}

// The burst comes 3 s after the last stroke; the arrow works at once.
TEST_F(CareTest, AQuickTapOnTheArrowStillShowsTheEarnedBurst) {
  ASSERT_NO_FATAL_FAILURE(finishCareByTheTeeth());
  seconds(0.5);
  leaveBeforeTheBurst(Care_Particle, on(care->next_button));
}

// A diaper changed while the completion's burst waits asks for its own
// sparkle: both are seen, the burst still at its time.
TEST_F(CareTest, ADiaperAfterTheTeethKeepsTheCompletionBurst) {
  ASSERT_NO_FATAL_FAILURE(finishCareByTheTeeth());
  seconds(1.0);
  size_t bursts = Care_Particle->children().size();
  chooseDiaper(1);
  EXPECT_EQ(Care_Particle->children().size(), bursts + 1) << "the diaper's sparkle";
  EXPECT_FALSE(heard("sound phase_particle.mp3"));
  seconds(0.5);
  EXPECT_EQ(countOf("sound phase_particle.mp3"), 1);
  EXPECT_EQ(Care_Particle->children().size(), bursts + 2);
}

// The nose, the spots and the diaper in every order, the teeth brushed as
// soon as input is back after the last of them, and the brush put down and
// taken up again half-way: every counted stroke shows the brushing pose
// and the foam, and the brushing sound is never more than its own length
// away, whatever voice the last task left running.
TEST_F(CareTest, EveryCountedBrushStrokeIsSeenAndHeardInAnyOrder) {
  enum Task { Nose, Spots, Diaper };
  const Task Orders[][3] = {{Nose, Spots, Diaper}, {Nose, Diaper, Spots}, {Spots, Nose, Diaper},
                            {Spots, Diaper, Nose}, {Diaper, Nose, Spots}, {Diaper, Spots, Nose}};
  const char* Names[] = {"nose", "spots", "diaper"};
  for (const auto& order : Orders) {
    SCOPED_TRACE(std::string(Names[order[0]]) + ", " + Names[order[1]] + ", " + Names[order[2]]);
    openCare();
    for (Task task : order) {
      if (task == Nose) wipeNose();
      if (task == Spots) {
        tapTube();
        rubAllSpots();
      }
      if (task == Diaper) chooseDiaper(2);
    }
    int unseen = 0, unheard = 0, lastSound = -1000, counted = 0;
    auto brush = [&](int n) {
      for (int k = 0; k < n && !care->teeth_done; ++k) {
        int before = care->clean_teeth;
        size_t mark = sounds.size();
        move(BrushingFinger + pf::Vec2{float(k % 2), 0});
        for (size_t i = mark; i < sounds.size(); ++i)
          if (sounds[i] == "sound Teeth brush.mp3") lastSound = frameNumber;
        if (care->clean_teeth != before && !care->teeth_done) {  // the last one claps
          ++counted;
          std::string pose = face();
          if ((pose != "Brush_Cleaing_Step_1" && pose != "Brush_Cleaing_Step_2") ||
              !care->brush_bubbles->isActive())
            ++unseen;
          if (frameNumber - lastSound > framesIn(1.1)) ++unheard;
        }
        frames(1);
      }
    };
    down(on(care->brush_tool));
    brush(60);
    up(BrushingFinger);
    seconds(0.5);
    down(on(care->brush_tool));
    brush(80);
    up(BrushingFinger);
    EXPECT_TRUE(care->teeth_done);
    EXPECT_EQ(counted, 116);
    EXPECT_EQ(unseen, 0) << "strokes without the pose or the foam";
    EXPECT_EQ(unheard, 0) << "strokes more than 1.1 s after the last brushing sound";
    pf::sceneManager().end();
    sounds.clear();
  }
}

// Once the teeth are clean a diaper tap changes the diaper and no more: the
// reactions go on and the mouth does not open again. Spots rubbed before the
// nose leave nothing for the tube's demonstration to show.
TEST_F(CareTest, AfterTheirTasksTheDiaperAndTheHandLeaveTheBabyBe) {
  openCare();
  seconds(1.0);  // the opening demonstration has ended
  tapTube();
  rubAllSpots();
  down(on(care->tissue_thumb));
  move({395, 380});
  move({395, 393});
  ASSERT_TRUE(care->nose_done);
  int handShown = 0;
  for (int k = 0; k < framesIn(4.0); ++k) {
    frames(1);
    handShown += care->hint_hand->positionX() < 768;
  }
  EXPECT_EQ(handShown, 0) << "frames of a demonstration of the tube";

  chooseDiaper(3);
  down(on(care->brush_tool));
  brushMoves(117);
  up(BrushingFinger);
  ASSERT_TRUE(care->teeth_done);
  seconds(3.0);
  animations.clear();
  chooseDiaper(5);
  EXPECT_FALSE(started("Brush_Cleaing_Step_1"));
  EXPECT_TRUE(care->isScheduled(&BabyActivityView::Random_Json_Animation));
  logs.clear();
  seconds(7.1);
  int reactions = 0;
  for (const auto& line : logs) reactions += line.text.rfind("seq_animation_play", 0) == 0;
  EXPECT_GE(reactions, 1) << "the reaction cycle runs on";
}

}  // namespace
