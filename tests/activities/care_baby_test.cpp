// The care baby: what it asks of each skeleton, sad and crying from the
// start, and the cry that must not follow the child out of the scene.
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

}  // namespace
