// The care baby: what it asks of each skeleton, sad and crying from the
// start, and the cry that must not follow the child out of the scene.
#include <set>
#include <string>

#include "activities/care_test_fixture.h"
#include "menus/choose_the_character.h"
#include "toolkit/builders.h"

namespace {

using testing_support::CareTest;

constexpr const char* CrySound = "Baby_Cry 2 time reapet.mp3";

const char* const CareBones[] = {"bone7",    "R_Hand_1",   "bone10",    "bone9",  "L_Hand_2",
                                 "L_Hand_1", "R_Hand_2",   "bone2",     "bone17", "bone18",
                                 "bone23",   "L_Eye_Ball", "R_Eye_ball"};
const char* const CareSlots[] = {"diaper",    "1_diaper",    "2_diaper",   "3_diaper",  "4_diaper",
                                 "5_diaper",  "6_diaper",    "7_diaper",   "8_diaper",  "9_diaper",
                                 "10_diaper", "Nose_Bubble", "L_Eye_Ball", "R_Eye_ball"};
const char* const CareAnimations[] = {"Sad",
                                      "Sad_EB",
                                      "Cry",
                                      "Nose_Cleaing_Step_1",
                                      "Nose_Cleaing_Step_2",
                                      "Nose_Cleaing_Step_3",
                                      "Brush_Cleaing_Step_1",
                                      "Brush_Cleaing_Step_2",
                                      "Clap",
                                      "Clap_EB",
                                      "Idle",
                                      "Idle_EB",
                                      "Lookarround",
                                      "Laugh",
                                      "Laugh_2",
                                      "Idle_2",
                                      "Happy_2",
                                      "Idle_Happy",
                                      "Left",
                                      "Right",
                                      "Down"};

std::string playing(SkeletonAnimation* body) {
  pf::TrackEntry* entry = body->getState().current(BodyAnimationTrack);
  return entry && entry->animation ? entry->animation->name : "";
}

TEST_F(CareTest, EveryBabyCarriesWhatTheCareSceneAsksOf) {
  for (int baby = 1; baby <= 4; ++baby) {
    SCOPED_TRACE(baby);
    openCare(baby);
    for (const char* bone : CareBones)
      EXPECT_NE(care->baby_skeleton->findBone(bone), nullptr) << bone;
    for (const char* slot : CareSlots)
      EXPECT_NE(care->baby_skeleton->findSlot(slot), nullptr) << slot;
    for (const char* animation : CareAnimations)
      EXPECT_GT(GetAnimationDuration(care->baby_skeleton, animation), 0) << animation;
    EXPECT_TRUE(missing.empty()) << *missing.begin();
    pf::sceneManager().end();
  }
}

// No touch: the sad queue from the first frame, a cry 8 s in and a new one
// every 8 s, one cry heard at a time; the baby never reacts by itself.
TEST_F(CareTest, TheBabyIsSadFromTheStartAndCriesEveryEightSeconds) {
  WhichBaby = 2;
  Which_Level = 2;
  enter(Care_View::createScene());
  care = runningLayer<Care_View>();
  frames(1);
  for (SkeletonAnimation* body : {care->baby_skeleton, care->copy_skeleton}) {
    EXPECT_EQ(playing(body), "Sad");
    ASSERT_NE(body->getState().current(BodyAnimationTrack)->next, nullptr) << "the sad queue";
  }
  EXPECT_FLOAT_EQ(care->copy_skeleton->scaleX(), 1.01f * care->baby_skeleton->scaleX());
  EXPECT_EQ(care->copy_skeleton->color(), (pf::Color3B{130, 130, 130}));
  seconds(7.9);
  EXPECT_FALSE(heard("loop " + std::string(CrySound)));
  seconds(0.2);
  EXPECT_EQ(countOf("loop " + std::string(CrySound)), 1);
  EXPECT_EQ(playing(care->baby_skeleton), "Cry");
  EXPECT_EQ(playing(care->copy_skeleton), "Cry");
  seconds(8.0);
  EXPECT_EQ(countOf("loop " + std::string(CrySound)), 2);
  EXPECT_EQ(countOf("stop " + std::string(CrySound)), 1) << "the first cry stopped first";
  EXPECT_EQ(logsOf("seq_animation_play => 0"), 0) << "no reaction by itself";
}

struct Leaving {
  const char* how;
  bool by_back_key;
};
const Leaving Ways[] = {{"home button", false}, {"back key", true}};

// Left half a second before the 8 s cry and before the build's input switch
// at 3 s: neither comes while the scene goes (the choice scene's babies may
// cry of their own, so the cry is looked for on the care baby).
TEST_F(CareTest, TheCryDoesNotFollowThePlayerOut) {
  for (const Leaving& way : Ways) {
    SCOPED_TRACE(way.how);
    WhichBaby = 1;
    Which_Level = 2;
    enter(Care_View::createScene());
    pf::Handle<Care_View> left = runningLayer<Care_View>();
    seconds(2.5);
    if (way.by_back_key) {
      pf::events().keyReleased(pf::KeyBack);
    } else {
      tap(left->home_button->position());
    }
    frames(1);
    seconds(0.6);
    EXPECT_FALSE(pf::events().isEnabled()) << "the build's switch at 3 s stays off";

    pf::sceneManager().end();
    sounds.clear();
    enter(Care_View::createScene());
    left = runningLayer<Care_View>();
    seconds(7.5);
    size_t mark = sounds.size();
    if (way.by_back_key) {
      pf::events().keyReleased(pf::KeyBack);
    } else {
      tap(left->home_button->position());
    }
    seconds(0.9);
    EXPECT_NE(playing(left->baby_skeleton), "Cry");
    EXPECT_FALSE(left->isScheduled(&BabyActivityView::Cry_Animation_Play));
    if (!way.by_back_key) {
      for (size_t i = mark; i < sounds.size(); ++i)
        EXPECT_NE(sounds[i], "loop " + std::string(CrySound));
    }
    seconds(1.5);
    EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
    EXPECT_TRUE(pf::events().isEnabled());
    pf::sceneManager().end();
    sounds.clear();
  }
}

// The care baby's own draw: the sixth reaction and every fifth after it come
// from the wide table (1 to 11), the others from 1 to 7.
TEST_F(CareTest, EveryFifthReactionAfterTheSixthDrawsWide) {
  openCare();
  std::set<int> ordinary, wide;
  for (int step = 1; step <= 600; ++step) {
    care->Random_Json_Animation();
    bool isWide = step >= 6 && (step - 6) % 5 == 0;
    (isWide ? wide : ordinary).insert(care->seq_animation_play);
  }
  EXPECT_EQ(ordinary, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(wide, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The step that a child finishes while the baby cries, with what came
// before it. A finished step ends the cry, heard and seen, and from then
// to the completion the cry is never heard over another animation.
struct CryingStep {
  const char* name;
  bool nose_first, spots_first;  // done before the cry that the step ends
  int spots_before;              // of ten
  bool by_diaper;                // the step: a diaper, else the next spot
};
const CryingStep CryingSteps[] = {
    {"a diaper while the first cry loops", false, false, 0, true},
    {"the diaper last, in sad mode's cry", true, true, 10, true},
    {"the tenth spot, in sad mode's cry", true, true, 9, false},
};

TEST_F(CareTest, AFinishedStepEndsTheCryAndNothingHappyPlaysOverOne) {
  for (const CryingStep& c : CryingSteps) {
    SCOPED_TRACE(c.name);
    openCare();
    if (c.nose_first) wipeNose();
    tapTube();
    if (c.spots_first) {
      down(care->spot_positions[1]);
      for (int i = 1; i <= c.spots_before; ++i)
        for (int k = 0; k < 10 && care->spot_creams[i]->opacity() != 0; ++k)
          move(care->spot_positions[i]);
      up(care->spot_positions[1]);
    }
    ASSERT_TRUE(waitForCry(40)) << "the baby cries when left alone";
    ASSERT_EQ(face(), "Cry");
    if (c.by_diaper) {
      tap(on(care->diaper_thumbs[3]));
    } else {
      int next = c.spots_before + 1;
      down(care->spot_positions[next]);
      for (int k = 0; k < 10 && care->spot_creams[next]->opacity() != 0; ++k)
        move(care->spot_positions[next]);
      up(care->spot_positions[next]);
    }
    EXPECT_FALSE(cryHeard());
    EXPECT_NE(face(), "Cry");

    // The rest of the tasks and the teeth, watched frame by frame.
    int overACry = 0;
    auto watch = [&](int n) {
      for (int k = 0; k < n; ++k) {
        frames(1);
        if (cryHeard() != (face() == "Cry")) ++overACry;
      }
    };
    watch(framesIn(1.6));
    if (!care->nose_done) wipeNose();
    if (care->spots_rubbed < Care_View::SpotCount) rubAllSpots();
    if (!care->diaper_done) chooseDiaper(4);
    watch(framesIn(1.0));
    down(on(care->brush_tool));
    for (int k = 0; k < 130 && !care->teeth_done; ++k) {
      move(BrushingFinger + pf::Vec2{float(k % 2), 0});
      watch(1);
    }
    up(BrushingFinger);
    EXPECT_TRUE(care->teeth_done);
    watch(framesIn(1.0));
    EXPECT_EQ(overACry, 0) << "frames in which the cry and the face disagree";
    pf::sceneManager().end();
    sounds.clear();
  }
}

// A diaper tap rests input for 1.5 s; a finger lifted in that time is not
// heard, and the eyes come back to rest when input does.
TEST_F(CareTest, TheEyesRestWhenInputComesBackAfterALostLift) {
  openCare();
  pf::Vec2 card = on(care->diaper_thumbs[1]);
  down(card);
  EXPECT_EQ(care->eye_active, 1);
  EXPECT_FALSE(pf::events().isEnabled());
  up(card);  // lost
  seconds(1.6);
  EXPECT_TRUE(pf::events().isEnabled());
  EXPECT_EQ(care->eye_active, 0);
  for (const char* eye : {"L_Eye_Ball", "R_Eye_ball"}) {
    const pf::AtlasRegion* region = care->baby_skeleton->findSlot(eye)->attachment->region;
    EXPECT_EQ(region->offsetX, 0) << eye;
    EXPECT_EQ(region->offsetY, 0) << eye;
  }
}

}  // namespace
