#include <algorithm>

#include "platform/scene/actions.h"
#include "platform/scene/events.h"
#include "shell/banner.h"
#include "toolkit/timed_actions.h"
#include "toolkit/transition_round_fade.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class TransitionTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    mask_texture = sprite("BRTransitionRoundFade.png")->picture()->id();
    outgoing = runningScene();
    old_picture = addSprite(outgoing.get(), "old.png");
    incoming = pf::Scene::create();
    new_picture = addSprite(incoming.get(), "new.png");
    // Set in the incoming scene's build step, before the transition exists.
    incoming->scheduleOnce(
        "late", [this](float) { late_frame = frameNumber; }, 1.0f);
  }

  pf::Sprite* addSprite(pf::Scene* scene, const std::string& name) {
    pf::Handle<pf::Sprite> s = sprite(name);
    s->setPosition(384, 2);
    scene->addChild(s.get());
    return s.get();
  }

  // Replaces the running scene through the iris and runs the frame in which
  // it enters.
  void start() {
    transition = TransitionRoundFade::create(1.0f, incoming.get());
    pf::sceneManager().replaceScene(transition.get());
    frames(1);
    entered_frame = frameNumber;
  }

  pf::Sprite* mask() const {
    return static_cast<pf::Sprite*>(transition->childByTag(RoundFadeMaskTag));
  }

  // Seconds of the mask's sequence: its first frame shows its start.
  void runToMaskTime(double seconds) {
    frames(entered_frame + 1 + framesIn(seconds) - frameNumber);
  }

  std::vector<pf::TextureId> drawnTextures() {
    pf::sceneManager().draw();
    std::vector<pf::TextureId> textures;
    for (auto& call : draws) textures.push_back(call.texture);
    return textures;
  }

  pf::TextureId mask_texture = 0;
  pf::Handle<pf::Scene> outgoing, incoming;
  pf::Handle<TransitionRoundFade> transition;
  pf::Sprite* old_picture = nullptr;
  pf::Sprite* new_picture = nullptr;
  int entered_frame = 0;
  int late_frame = 0;
};

TEST_F(TransitionTest, TheMaskClosesSwapsAndOpensOnItsTimeline) {
  start();
  ASSERT_NE(mask(), nullptr);
  EXPECT_EQ(mask()->localZOrder(), 2);
  EXPECT_EQ(mask()->position(), (pf::Vec2{384, 512}));
  EXPECT_EQ(mask()->scale(), 17.0f);
  EXPECT_TRUE(incoming->isRunning());
  EXPECT_FALSE(incoming->isVisible());
  runToMaskTime(0.25);
  EXPECT_NEAR(mask()->scale(), 9.0f, 1e-3);
  runToMaskTime(0.5 - 1.0 / 60);
  EXPECT_FALSE(incoming->isVisible());
  EXPECT_TRUE(outgoing->isVisible());
  runToMaskTime(0.5);
  EXPECT_NEAR(mask()->scale(), 1.0f, 1e-3);
  EXPECT_TRUE(incoming->isVisible());
  EXPECT_FALSE(outgoing->isVisible());
  runToMaskTime(0.75);
  EXPECT_NEAR(mask()->scale(), 9.0f, 1e-3);
}

// Told that its exit has begun, the outgoing scene keeps moving under the
// closing mask, but nothing it had set going is heard or acts: a due timer,
// a call or a sound in its actions. It ends when the transition does.
TEST_F(TransitionTest, TheOutgoingSceneMovesOnUnheardUntilTheChangeEnds) {
  int timer_fired = 0, called = 0;
  outgoing->scheduleOnce(
      "voice", [&](float) { ++timer_fired; }, 0.3f);
  old_picture->run(pf::repeatForever(pf::moveBy(1.0f, {60, 0})));
  old_picture->run(pf::sequence(pf::delay(0.2f), pf::call([&] { ++called; }),
                                SoundAction::create("loop.mp3", 1.0f, 1)));
  start();
  EXPECT_TRUE(outgoing->isRunning());
  runToMaskTime(0.1);
  float early = old_picture->positionX();
  runToMaskTime(0.45);
  EXPECT_NEAR(old_picture->positionX() - early, 60 * 0.35f, 0.5f) << "moving under the mask";
  EXPECT_EQ(timer_fired + called, 0);
  EXPECT_TRUE(sounds.empty());
  // A timer the leaving scene sets now still fires: it is the scene's own way out.
  int late = 0;
  outgoing->scheduleOnce(
      "later", [&](float) { ++late; }, 0.1f);
  runToMaskTime(0.6);
  EXPECT_EQ(late, 1);
  EXPECT_TRUE(outgoing->isRunning());
  runToMaskTime(1.1);
  ASSERT_EQ(pf::sceneManager().runningScene(), incoming.get());
  EXPECT_FALSE(outgoing->isRunning());
  EXPECT_EQ(old_picture->numberOfRunningActions(), 0);
  EXPECT_TRUE(sounds.empty());
}

// At its smallest the mask leaves no hole: the cap under it closes its round
// window (96 x 77 points across at scale 1), opaque, while the scenes swap.
TEST_F(TransitionTest, AtTheSwapNothingOfEitherSceneShowsThroughTheMask) {
  start();
  runToMaskTime(0.5);
  std::vector<pf::TextureId> drawn = drawnTextures();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], new_picture->picture()->id());
  EXPECT_EQ(drawn[2], mask_texture);
  const testing_support::DrawCall& cap = draws[1];
  EXPECT_EQ(cap.alpha, 255);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const pf::Vertex& v : cap.vertices) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  EXPECT_LT(x0, 384 - 50);
  EXPECT_GT(x1, 384 + 50);
  EXPECT_LT(y0, 512 - 40);
  EXPECT_GT(y1, 512 + 40);
  runToMaskTime(0.6);
  EXPECT_EQ(drawnTextures(),
            (std::vector<pf::TextureId>{new_picture->picture()->id(), mask_texture}));
}

TEST_F(TransitionTest, InputIsOffFromTheFirstFrameUntilTheIncomingSceneTakesOver) {
  start();
  int replaced_frame = 0;
  while (!replaced_frame && frameNumber < entered_frame + 200) {
    EXPECT_FALSE(pf::events().isEnabled()) << "frame " << frameNumber;
    frames(1);
    if (pf::sceneManager().runningScene() == incoming.get()) replaced_frame = frameNumber;
  }
  EXPECT_TRUE(pf::events().isEnabled());
  // The incoming scene's 1.0 s counts from the transition's first frame; the
  // mask, whose first frame shows its start, ends one frame later.
  EXPECT_EQ(late_frame, entered_frame + 60);
  EXPECT_EQ(replaced_frame, late_frame + 1);
  EXPECT_EQ(transition->childByTag(RoundFadeMaskTag), nullptr);
  EXPECT_FALSE(outgoing->isRunning());
  EXPECT_TRUE(incoming->isRunning());
  EXPECT_TRUE(incoming->isVisible());
}

TEST_F(TransitionTest, ATapDuringTheChangeReachesNeitherScene) {
  int old_taps = 0, new_taps = 0;
  pf::Handle<pf::TouchListener> old_listener = pf::make<pf::TouchListener>();
  old_listener->began = [&](const pf::Touch&) { return ++old_taps > 0; };
  pf::events().add(old_listener.get(), old_picture);
  pf::Handle<pf::TouchListener> new_listener = pf::make<pf::TouchListener>();
  new_listener->began = [&](const pf::Touch&) { return ++new_taps > 0; };
  pf::events().add(new_listener.get(), new_picture);
  start();
  runToMaskTime(0.7);
  pf::events().touchBegan({300, 300});
  pf::events().touchEnded({300, 300});
  EXPECT_EQ(old_taps + new_taps, 0);
  runToMaskTime(1.1);
  pf::events().touchBegan({300, 300});
  EXPECT_EQ(old_taps, 0);
  EXPECT_EQ(new_taps, 1);
}

// As an activity's back key does when pressed in the frame in which its 1.0 s
// switched input on, while the mask still runs.
TEST_F(TransitionTest, ASceneAskedForInItsLastFrameIsNotUndoneByTheHandOver) {
  start();
  while (!late_frame) frames(1);
  ASSERT_EQ(pf::sceneManager().runningScene(), transition.get());
  pf::Handle<pf::Scene> elsewhere = pf::Scene::create();
  pf::sceneManager().replaceScene(elsewhere.get());
  frames(2);
  EXPECT_EQ(pf::sceneManager().runningScene(), elsewhere.get());
  EXPECT_FALSE(incoming->isRunning());
}

// Every change shows the mask while both of its scenes stand: it is read from
// its file once, not again at each change.
TEST_F(TransitionTest, TheMaskStaysLoadedForTheNextChange) {
  pf::pictures().removeAll();  // the mask is read from its file, as in the game
  put("BRTransitionRoundFade.png");
  start();
  pf::TextureId read = mask()->picture()->id();
  while (pf::sceneManager().runningScene() != incoming.get()) frames(1);
  frames(1);
  EXPECT_EQ(pf::Sprite::create("BRTransitionRoundFade.png")->picture()->id(), read);
}

TEST_F(TransitionTest, DrawsTheVisibleSceneUnderTheMask) {
  pf::TextureId old_texture = old_picture->picture()->id();
  pf::TextureId new_texture = new_picture->picture()->id();
  start();
  runToMaskTime(0.2);
  EXPECT_EQ(drawnTextures(), (std::vector<pf::TextureId>{old_texture, mask_texture}));
  runToMaskTime(0.8);
  EXPECT_EQ(drawnTextures(), (std::vector<pf::TextureId>{new_texture, mask_texture}));
  runToMaskTime(1.1);
  EXPECT_EQ(drawnTextures(), (std::vector<pf::TextureId>{new_texture}));
}

float lowestDrawnY(const std::vector<testing_support::DrawCall>& calls) {
  float lowest = 1e9f;
  for (auto& v : calls.front().vertices) lowest = std::min(lowest, v.y);
  return lowest;
}

// The squash keeps the top edge: a picture at the bottom of the frame is
// drawn at 10 % of the height with a ratio of 0.9.
TEST_F(TransitionTest, ASquashedScreenStaysSquashedDuringAndAfterTheChange) {
  pf::settings().setFloat("Scale_Ratio", 0.9f);
  installSceneSquash();
  incoming = pf::Scene::create();
  new_picture = addSprite(incoming.get(), "new.png");
  start();
  EXPECT_EQ(transition->scaleY(), 0.9f);
  runToMaskTime(0.2);
  pf::sceneManager().draw();
  EXPECT_NEAR(lowestDrawnY(draws), 102.4f, 1e-3);
  runToMaskTime(1.1);
  ASSERT_EQ(pf::sceneManager().runningScene(), incoming.get());
  EXPECT_EQ(incoming->scaleY(), 0.9f);
  pf::sceneManager().draw();
  EXPECT_NEAR(lowestDrawnY(draws), 102.4f, 1e-3);
}

TEST_F(TransitionTest, AMissingOrRunningTargetIsLoggedAndAnEmptySceneComesIn) {
  for (pf::Scene* target : {static_cast<pf::Scene*>(nullptr), outgoing.get()}) {
    logs.clear();
    pf::Handle<TransitionRoundFade> t = TransitionRoundFade::create(1.0f, target);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->incomingScene(), nullptr);
    EXPECT_NE(t->incomingScene(), outgoing.get());
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.front().text.rfind("Assert failed: ", 0), 0u);
  }
}

}  // namespace
