// Lost and found, played by taps: the draw of the targets and the layout,
// right and wrong taps, the praise, bursts and flight of a find, the hint,
// the completion, and a tap on each thing's own patch in every layout.
#include "activities/dress_sleep_lost/lost_found_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/activity_scenes.h"
#include "activities/dress_sleep_lost/lost_found_view_layout.h"
#include "menus/choose_the_character.h"
#include "platform/scene/particles.h"
#include "platform/system/random.h"
#include "toolkit/effects.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace {

using testing_support::ActivityTest;
constexpr int Objects = Lost_Found_View::ObjectCount;

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// The targets a build draws from this state of the game's random source: the
// layout takes the first number, the targets the next ones, repeats redrawn.
struct Draw {
  int layout;
  int targets[3];
  bool redrawn;
};
Draw drawFrom(pf::Random r) {
  Draw d{int(r.next() % 4) + 1, {}, false};
  for (int k = 0; k < 3;) {
    int v = int(r.next() % Objects) + 1;
    bool repeat = (k > 0 && v == d.targets[0]) || (k > 1 && v == d.targets[1]);
    d.redrawn |= repeat;
    if (!repeat) d.targets[k++] = v;
  }
  return d;
}

class LostFoundTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    saved_var1 = var1;
    saved_effects = effects;
    // The pictures at their drawn sizes, so that boxes meet as in play.
    std::vector<std::string> pictures = {
        "LF_Background.png", "LF_Penal.png", "LF_Hint_Button.png", "LF_BabyButton.png",
        "Common_back.png",   "LF_Box1.png",  "LF_Box2.png",        "LF_Right_Tick.png"};
    for (int n = 1; n <= Objects; ++n) {
      pictures.push_back(numbered("Lost_Found_Use_%d.png", n));
      pictures.push_back(numbered("Lost_Found_Penal_Thumb_%d.png", n));
    }
    for (const std::string& name : pictures) ASSERT_TRUE(sizeAsDrawn(name)) << name;
  }
  void TearDown() override {
    var1 = saved_var1;
    effects = saved_effects;
    ActivityTest::TearDown();
  }

  // The scene as the choice scene starts it, with input on.
  Lost_Found_View* openLost() {
    Which_Level = 6;
    enter(createActivityScene(6));
    seconds(1.0);
    lost = runningLayer<Lost_Found_View>();
    return lost;
  }

  pf::Sprite* object(int n) const { return lost->lost_objects[n]; }
  // Stands the given things on one point, clear of everything else.
  void stack(std::initializer_list<int> things, pf::Vec2 at = {384, 620}) {
    for (int n = 1; n <= Objects; ++n)
      if (object(n)->boundingBox().containsPoint(at)) object(n)->setPosition(ParkedPosition);
    for (int n : things) object(n)->setPosition(at);
  }
  void setTargets(int t1, int t2, int t3) {
    a1 = t1;
    a2 = t2;
    a3 = t3;
  }
  void findAt(int n) {
    tap(on(object(n)));
    seconds(0.3);
  }
  int praises() const {
    int n = 0;
    for (const char* phrase : {"Brilliant", "Good Job", "Great", "That's clever", "Well done",
                               "Wonderful Job", "Wow", "You found it"})
      n += countOf("sound " + std::string(phrase) + ".mp3");
    return n;
  }
  int stepBursts() const {
    int n = 0;
    for (const pf::Handle<pf::Node>& child : LF_Particle->children())
      n += dynamic_cast<pf::ParticleSystem*>(child.get()) != nullptr;
    return n;
  }

  Lost_Found_View* lost = nullptr;
  int saved_var1 = 1, saved_effects = 1;
};

TEST_F(LostFoundTest, EachBuildDrawsThreeDifferentTargetsAndShowsTheirThumbnails) {
  bool sawRedraw = false;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    pf::gameRandom().seed_with(seed);
    Draw expected = drawFrom(pf::gameRandom());
    sawRedraw |= expected.redrawn;
    openLost();
    ASSERT_EQ(a1, expected.targets[0]) << "seed " << seed;
    ASSERT_EQ(a2, expected.targets[1]) << "seed " << seed;
    ASSERT_EQ(a3, expected.targets[2]) << "seed " << seed;
    int shown = 0;
    for (int n = 1; n <= Objects; ++n) shown += lost->panel_thumbs[n]->position() != ParkedPosition;
    EXPECT_EQ(shown, 3);
    const int targets[] = {0, a1, a2, a3};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(lost->panel_thumbs[targets[k]]->position(), at(lost_layout::TargetPlaces[k]));
      EXPECT_EQ(lost->found_ticks[k]->position(), at(lost_layout::TargetPlaces[k]));
      EXPECT_EQ(lost->found_ticks[k]->scaleX(), 0);
    }
  }
  EXPECT_TRUE(sawRedraw) << "no seed drew a repeat";
}

TEST_F(LostFoundTest, TheLayoutIsDrawnAndEveryThingStandsApartInTheRoom) {
  pf::gameRandom().seed_with(7);
  int drawn = drawFrom(pf::gameRandom()).layout;
  openLost();
  std::vector<pf::Vec2> asBuilt;
  for (int n = 1; n <= Objects; ++n) asBuilt.push_back(object(n)->position());
  lost->standOnSpots(drawn);
  for (int n = 1; n <= Objects; ++n) EXPECT_EQ(object(n)->position(), asBuilt[n - 1]) << n;
  for (int layout = 1; layout <= 4; ++layout) {
    lost->standOnSpots(layout);
    std::set<std::pair<float, float>> points;
    for (int n = 1; n <= Objects; ++n) {
      EXPECT_NE(object(n)->position(), ParkedPosition) << n;
      points.insert({object(n)->position().x, object(n)->position().y});
    }
    EXPECT_EQ(int(points.size()), Objects) << "layout " << layout;
    EXPECT_EQ(object(39)->localZOrder(), 5);
  }
}

// The pass goes in number order: the wrong things numbered below the target
// count, the pass stops at the target.
TEST_F(LostFoundTest, WrongThingsBeforeTheTargetBuzzAndThoseAfterItAreNotTried) {
  openLost();
  setTargets(20, 1, 2);
  stack({5, 20, 40});
  var1 = 10;
  findAt(20);
  EXPECT_EQ(countOf("sound wrong touch.mp3"), 1);
  EXPECT_EQ(countOf("sound Object tap button.mp3"), 1);
  EXPECT_EQ(var1, 11);

  sounds.clear();
  stack({7, 8});
  tap(on(object(7)));
  EXPECT_EQ(countOf("sound wrong touch.mp3"), 2);
  EXPECT_EQ(countOf("sound Object tap button.mp3"), 0);
  EXPECT_EQ(var1, 13);
}

// Counted since the start: the second wrong tap, then every third.
TEST_F(LostFoundTest, EveryThirdWrongTapBringsASpokenCorrection) {
  openLost();
  setTargets(1, 2, 3);
  stack({30});
  var1 = 1;
  for (int tapNumber = 1; tapNumber <= 8; ++tapNumber) {
    sounds.clear();
    pf::Random copy = pf::gameRandom();
    tap(on(object(30)));
    bool corrected = tapNumber % 3 == 2;
    std::vector<std::string> expected = {"sound wrong touch.mp3"};
    if (corrected)
      expected.push_back("sound " + std::string(lost_layout::Corrections[copy.next() % 3 + 1]));
    EXPECT_EQ(sounds, expected) << "wrong tap " << tapNumber;
  }
}

TEST_F(LostFoundTest, AFindPraisesBurstsFliesAwayAndTicksItsThumbnail) {
  openLost();
  setTargets(7, 1, 2);
  stack({7});
  pf::Vec2 start = object(7)->position();
  tap(on(object(7)));
  EXPECT_EQ(sounds.back(), "sound Object tap button.mp3");
  EXPECT_EQ(object(7)->localZOrder(), 5);
  frames(1);
  EXPECT_EQ(stepBursts(), 1);
  EXPECT_EQ(countOf("sound Sparkle 1.mp3") + countOf("sound Sparkle 2.mp3") +
                countOf("sound Sparkle 3.mp3") + countOf("sound Sparkle 4.mp3"),
            1);
  frames(1);
  EXPECT_GT(lost->found_ticks[1]->scaleX(), 0);
  EXPECT_EQ(praises(), 0);
  seconds(0.5);
  EXPECT_EQ(praises(), 1);
  seconds(0.1);
  EXPECT_TRUE(heard("sound Tool Entry & Exit.mp3"));
  seconds(1.7);
  EXPECT_EQ(object(7)->position(), (start + pf::Vec2{1000, 30}));
  EXPECT_EQ(object(7)->scaleX(), 0);
  EXPECT_EQ(object(7)->rotation(), 420);
  EXPECT_EQ(lost->found_ticks[1]->scaleX(), 1);
  EXPECT_FLOAT_EQ(lost->found_ticks[1]->scaleY(), 0.8f);
  EXPECT_FALSE(isViewComplete[6]);
}

TEST_F(LostFoundTest, TheHintPopsTheFirstThingNotYetFound) {
  for (int effectsOn : {1, 0}) {
    effects = effectsOn;
    openLost();
    setTargets(7, 8, 10);
    stack({7});
    findAt(7);
    seconds(0.5);
    sounds.clear();
    tap(on(lost->hint_button));
    EXPECT_EQ(heard("sound Hint Button tap.mp3"), effectsOn == 1);
    EXPECT_FALSE(pf::events().isEnabled());
    EXPECT_NE(object(8)->actionByTag(EffectActionTag), nullptr);
    EXPECT_EQ(object(10)->actionByTag(EffectActionTag), nullptr);
    EXPECT_EQ(lost->hint_layer->tap_hand->numberOfRunningActions(), 0);
    seconds(0.8);
    EXPECT_TRUE(pf::events().isEnabled());
  }
}

// -1: nothing stored (the first case, in a fresh store).
struct CompletlevelCase {
  int stored, after;
};

TEST_F(LostFoundTest, TheThirdFindCompletesOnceAndTheArrowLeads) {
  const CompletlevelCase cases[] = {{-1, -1}, {0, 0}, {1, 2}, {2, 2}, {5, 5}};
  for (const CompletlevelCase& c : cases) {
    if (c.stored >= 0) pf::settings().setInt("Completlevel", c.stored);
    isViewComplete[6] = false;
    openLost();
    setTargets(7, 8, 26);
    for (int n : {7, 8, 26}) stack({n}, {float(150 * (n % 5) + 100), 620});
    findAt(7);
    findAt(8);
    sounds.clear();
    findAt(26);
    findAt(26);  // once more, in flight: the completion still comes once
    EXPECT_EQ(lost->hint_layer->tap_hand->numberOfRunningActions(), 0);
    seconds(1.5);
    EXPECT_EQ(countOf("sound We found all the toys and items,you did a wonderful job,Thank you so "
                      "much.mp3"),
              1);
    EXPECT_TRUE(isViewComplete[6]);
    EXPECT_EQ(pf::settings().getInt("Completlevel", -1), c.after);
    EXPECT_FALSE(lost->hint_button->isVisible());
    EXPECT_EQ(lost->hint_button->scaleX(), 0);
    EXPECT_TRUE(lost->next_button->isVisible());
    seconds(1.0);
    EXPECT_TRUE(heard("sound phase_particle.mp3"));
    EXPECT_GT(lost->next_button->scaleX(), 1.0f);  // its pulse has started
    seconds(3.0);
    EXPECT_EQ(countOf("sound We found all the toys and items,you did a wonderful job,Thank you so "
                      "much.mp3"),
              1);
  }
  tap(on(lost->next_button));
  EXPECT_TRUE(heard("sound Other button.mp3"));
  EXPECT_FALSE(pf::events().isEnabled());
  seconds(2.5);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
}

// The arrow comes 2 s after the third find and the burst 1 s after it; the
// home button works all the while.
TEST_F(LostFoundTest, AQuickWayOutStillShowsTheEarnedBurst) {
  for (bool byArrow : {true, false}) {
    SCOPED_TRACE(byArrow ? "next arrow" : "home button, as the third thing flies");
    openLost();
    setTargets(7, 8, 26);
    for (int n : {7, 8, 26}) stack({n}, {float(150 * (n % 5) + 100), 620});
    findAt(7);
    findAt(8);
    findAt(26);
    if (byArrow) {
      seconds(1.9);
      ASSERT_TRUE(lost->next_button->isVisible());
    }
    leaveBeforeTheBurst(LF_Particle, on(byArrow ? lost->next_button : lost->home_button));
    pf::sceneManager().end();
    sounds.clear();
  }
}

// The home button leaves; a thing under it is not tapped by the same touch.
TEST_F(LostFoundTest, TheHomeButtonLeavesWithoutTappingWhatLiesUnderIt) {
  openLost();
  setTargets(1, 2, 3);
  stack({30}, on(lost->home_button));
  tap(on(lost->home_button));
  EXPECT_TRUE(heard("sound Other button.mp3"));
  EXPECT_FALSE(heard("sound wrong touch.mp3"));
  seconds(2.5);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_FALSE(heard("sound wrong touch.mp3"));
}

// --- each thing's own patch ------------------------------------------------------------------

// 24 x 24 on the screen, which shows the frame 1.25 times taller.
constexpr float PatchWidth = 24, PatchHeight = 24 / 1.25f;
constexpr pf::Rect Screen{0, 0, 768, 1024};

bool overlaps(const pf::Rect& a, const pf::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The middle of a patch of `own` on the screen that no box of `others`
// overlaps, if there is one. A free patch pushed left and down until it
// meets an edge starts at the box's own edge or at the far edge of another.
std::optional<pf::Vec2> ownPatch(const pf::Rect& own, const std::vector<pf::Rect>& others) {
  float x0 = std::max(own.minX(), Screen.minX()), x1 = std::min(own.maxX(), Screen.maxX());
  float y0 = std::max(own.minY(), Screen.minY()), y1 = std::min(own.maxY(), Screen.maxY());
  std::vector<float> xs = {x0}, ys = {y0};
  for (const pf::Rect& o : others) {
    xs.push_back(o.maxX());
    ys.push_back(o.maxY());
  }
  for (float x : xs) {
    for (float y : ys) {
      pf::Rect patch{x, y, PatchWidth, PatchHeight};
      if (x < x0 || y < y0 || patch.maxX() > x1 || patch.maxY() > y1) continue;
      bool free = true;
      for (const pf::Rect& o : others) free = free && !overlaps(patch, o);
      if (free) return pf::Vec2{patch.midX(), patch.midY()};
    }
  }
  return std::nullopt;
}

TEST_F(LostFoundTest, InEveryLayoutATapOnAThingsOwnPatchFindsItAndNothingElse) {
  openLost();
  for (int layout = 1; layout <= 4; ++layout) {
    lost->standOnSpots(layout);
    for (int n = 1; n <= Objects; ++n) {
      std::vector<pf::Rect> others = {
          lost->thumb_panel->boundingBox(), lost->home_button->boundingBox(),
          lost->hint_button->boundingBox(), lost->next_button->boundingBox()};
      for (int m = 1; m <= Objects; ++m)
        if (m != n) others.push_back(object(m)->boundingBox());
      std::optional<pf::Vec2> patch = ownPatch(object(n)->boundingBox(), others);
      ASSERT_TRUE(patch) << "object " << n << " has no patch of its own in layout " << layout;
      // Another pair of targets, so that the find does not complete.
      setTargets(n, n == 1 ? 2 : 1, n == 3 ? 4 : 3);
      sounds.clear();
      tap(*patch);
      EXPECT_EQ(sounds, std::vector<std::string>{"sound Object tap button.mp3"})
          << "object " << n << " in layout " << layout;
      pf::events().setEnabled(true);  // should a button have paused input
    }
  }
}

}  // namespace
