/*
 * Runs the toolkit's timed actions on sprites and skeleton nodes and checks the frame at which a
 * sound, picture, slot alpha or z order changes. An action's first frame only shows its start, so
 * one of t seconds is over after t * 60 + 1 frames, and several checks stand on both sides of that
 * frame. Sound events and their frames come from the fixture's two parallel records.
 */
#include "toolkit/timed_actions.h"

#include "platform/scene/actions.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class TimedActionsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    scene = runningScene();
    tool = sprite("tool.png");
    scene->addChild(tool.get());
  }

  pf::Handle<pf::Scene> scene;
  pf::Handle<pf::Sprite> tool;
};

TEST_F(TimedActionsTest, LoopingSoundLastsItsSpanAndStopsWhenTheNextPartBegins) {
  int reached = 0;
  tool->run(pf::sequence(SoundAction::create("loop.mp3", 2.0f, 1),
                         pf::call([&] { reached = frameNumber; })));
  int start = frameNumber;
  frames(framesIn(2.0) + 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"loop loop.mp3", "stop loop.mp3"}));
  // 2 s are 120 frames plus the start frame, so the stop falls on frame 121, the same one in which
  // the sequence makes its call.
  EXPECT_EQ(soundFrames[1] - start, framesIn(2.0) + 1);
  EXPECT_EQ(soundFrames[1], reached);
}

TEST_F(TimedActionsTest, StoppingTheNodesActionsStopsTheSoundAtOnce) {
  tool->run(pf::sequence(pf::delay(0.1f), SoundAction::create("loop.mp3", 3.0f, 1)));
  frames(framesIn(1.0));
  ASSERT_EQ(sounds, (std::vector<std::string>{"loop loop.mp3"}));
  tool->stopAllActions();
  // Checked before another frame runs, so the stop must come from stopAllActions itself. The 3 s
  // that follow show that it is not sent a second time.
  EXPECT_EQ(sounds.back(), "stop loop.mp3");
  frames(framesIn(3.0));
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(TimedActionsTest, ImageChangeSwapsThePictureAfterItsDelayAndCountsOneMoreAction) {
  pf::Handle<pf::Sprite> in_use = sprite("tool_in_use.png", 8, 6);
  tool->setPosition(40, 50);
  tool->setScale(0.5f);
  tool->run(ImageChange::create("tool_in_use.png", 0.5f));
  EXPECT_EQ(tool->numberOfRunningActions(), 2);
  frames(framesIn(0.5));
  EXPECT_EQ(tool->fileName(), "tool.png");
  frames(1);
  EXPECT_EQ(tool->fileName(), "tool_in_use.png");
  EXPECT_EQ(tool->contentSize(), (pf::Size{8, 6}));
  EXPECT_EQ(tool->numberOfRunningActions(), 1);  // the change itself holds 0.1 s more
  frames(framesIn(0.1) + 1);
  EXPECT_EQ(tool->numberOfRunningActions(), 0);
  EXPECT_EQ(tool->position(), (pf::Vec2{40, 50}));
  EXPECT_EQ(tool->scale(), 0.5f);
}

TEST_F(TimedActionsTest, ImageChangeOfNoDelayActsWithinAFrame) {
  sprite("tool_in_use.png");
  tool->run(ImageChange::create("tool_in_use.png", 0));
  frames(1);
  EXPECT_EQ(tool->fileName(), "tool_in_use.png");
}

TEST_F(TimedActionsTest, ImageChangeSurvivesItsSequenceButNotTheTargetsStop) {
  sprite("tool_in_use.png");
  pf::Action* holder = tool->run(pf::sequence(ImageChange::create("tool_in_use.png", 0.3f)));
  frames(2);
  // The change goes on as an action of its own on the target, so stopping the sequence that began
  // it does not cancel it; stopAllActions below does.
  tool->stopAction(holder);
  frames(framesIn(0.4));
  EXPECT_EQ(tool->fileName(), "tool_in_use.png");

  pf::Handle<pf::Sprite> other = sprite("other.png");
  scene->addChild(other.get());
  other->run(ImageChange::create("tool_in_use.png", 0.3f));
  frames(2);
  other->stopAllActions();
  frames(framesIn(0.4));
  EXPECT_EQ(other->fileName(), "other.png");
}

// Run while the next scene is built, a sound and a picture change first in
// their sequences wait for that scene to enter, and then act on its time.
TEST_F(TimedActionsTest, SoundsAndPictureChangesWaitForTheirSceneToEnter) {
  sprite("tool_in_use.png");
  pf::Handle<pf::Scene> next = pf::Scene::create();
  pf::Handle<pf::Sprite> waiting = sprite("waiting.png");
  next->addChild(waiting.get());
  waiting->run(pf::sequence(SoundAction::create("loop.mp3", 0.5f, 0), pf::delay(1.0f)));
  waiting->run(ImageChange::create("tool_in_use.png", 0));
  EXPECT_EQ(waiting->numberOfRunningActions(), 2);  // they count, unstarted
  frames(30);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(waiting->fileName(), "waiting.png");
  pf::sceneManager().replaceScene(next.get());
  frames(1);  // the new scene enters at the end of this frame
  int entered = frameNumber;
  ASSERT_EQ(sounds, (std::vector<std::string>{"sound loop.mp3"}));
  EXPECT_EQ(soundFrames[0], entered);
  // The picture follows one frame after the sound: even with no delay, the change needs a frame of
  // the entered scene.
  EXPECT_EQ(waiting->fileName(), "waiting.png");
  frames(1);
  EXPECT_EQ(waiting->fileName(), "tool_in_use.png");
  frames(framesIn(0.5));
  EXPECT_EQ(sounds.back(), "stop loop.mp3");
  // 30 + 1 frames counted from the entry; the 30 frames spent waiting take nothing off the sound's
  // 0.5 s.
  EXPECT_EQ(soundFrames.back(), entered + framesIn(0.5) + 1);
}

TEST_F(TimedActionsTest, FadeInSlotFollowsTheProgress) {
  pf::Handle<pf::SkeletonNode> baby = skeletonWith({"Nose_Bubble"});
  scene->addChild(baby.get());
  baby->run(FadeInSlot::create(1.0f, "Nose_Bubble"));
  frames(1);
  // The slot is made with alpha 1, so the fade has to bring it to 0 in its first frame; 30 of its
  // 60 steps later it is at half.
  EXPECT_EQ(alphaOf(baby.get(), "Nose_Bubble"), 0.0f);
  frames(30);
  EXPECT_NEAR(alphaOf(baby.get(), "Nose_Bubble"), 0.5f, 1e-4);
  frames(30);
  EXPECT_EQ(alphaOf(baby.get(), "Nose_Bubble"), 1.0f);
}

// The progress is taken off again every frame, so a 1 s fade is done early.
TEST_F(TimedActionsTest, FadeOutSlotSubtractsTheProgressEveryFrame) {
  pf::Handle<pf::SkeletonNode> baby = skeletonWith({"Nose_Bubble"});
  scene->addChild(baby.get());
  baby->run(FadeOutSlot::create(1.0f, "Nose_Bubble"));
  frames(1);  // its first frame, at progress 0
  EXPECT_EQ(alphaOf(baby.get(), "Nose_Bubble"), 1.0f);
  // Step n takes off n/60. After ten steps 55/60 are gone and about 0.08 is left; the eleventh
  // brings the sum to 66/60, more than the whole alpha, which stops at 0.
  frames(10);
  EXPECT_GT(alphaOf(baby.get(), "Nose_Bubble"), 0.0f);
  frames(1);
  EXPECT_EQ(alphaOf(baby.get(), "Nose_Bubble"), 0.0f);
  logs.clear();
  frames(framesIn(1.0));
  std::vector<std::string> zeros(logs.size(), "OPAC : 0.000000");
  EXPECT_EQ(logTexts(), zeros);
  // The fade has 60 steps and 11 are done, so 49 more lines follow although 60 frames are run.
  EXPECT_EQ(logs.size(), size_t(framesIn(1.0) - 11));  // one line a frame until the end
}

TEST_F(TimedActionsTest, SlotFadesLeaveOtherTargetsAndMissingSlotsAlone) {
  pf::Handle<pf::SkeletonNode> baby = skeletonWith({"Nose_Bubble"});
  scene->addChild(baby.get());
  baby->run(FadeOutSlot::create(0.2f, "Missing"));
  baby->run(FadeInSlot::create(0.2f, "Missing"));
  // tool is a plain sprite with no slots, so both fades must pass over it without a log line.
  tool->run(FadeOutSlot::create(0.2f, "Nose_Bubble"));
  tool->run(FadeInSlot::create(0.2f, "Nose_Bubble"));
  frames(framesIn(0.5));
  EXPECT_EQ(alphaOf(baby.get(), "Nose_Bubble"), 1.0f);
  EXPECT_TRUE(logs.empty());
}

// The change of z comes when the sequence reaches it, and takes no time: the
// move after it starts in the same frame and ends on time.
TEST_F(TimedActionsTest, ZorderLocalActsWhenItsSequenceReachesIt) {
  tool->setLocalZOrder(1);
  tool->run(
      pf::sequence(pf::moveTo(0.5f, {100, 0}), ZorderLocal::create(7), pf::moveTo(0.5f, {200, 0})));
  frames(framesIn(0.5));
  EXPECT_EQ(tool->localZOrder(), 1);
  frames(1);
  EXPECT_EQ(tool->localZOrder(), 7);
  EXPECT_NEAR(tool->position().x, 100, 0.01);
  // 30 + 1 + 30 = 61 frames cover two moves of 0.5 s, as if nothing stood between them; a z change
  // that took a frame would leave the second move short of its end.
  frames(framesIn(0.5));
  EXPECT_EQ(tool->position(), (pf::Vec2{200, 0}));
  EXPECT_EQ(tool->numberOfRunningActions(), 0);
}

}  // namespace
