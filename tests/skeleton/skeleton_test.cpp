// The skeleton runtime on a skeleton small enough to work out by hand, the
// track rules, the data cache and the eye pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/platform.h"
#include "support/platform_fixture.h"
#include "toolkit/skeleton_animation.h"
#include "toolkit/skeleton_data_cache.h"
#include "toolkit/skeleton_sprite.h"

namespace {

const char* AtlasText = R"(
toy.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
arm
  rotate: false
  xy: 0, 0
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
)";

// body stands at (0, 100) turned 90 degrees; the arm sits 50 along it, so
// it is at world (0, 150) pointing up. The hand picture (20 x 10) is centred
// 10 along the arm.
const char* SkeletonText = R"({
 "skeleton": {"spine": "3.8"},
 "bones": [
  {"name": "root"},
  {"name": "body", "parent": "root", "y": 100, "rotation": 90},
  {"name": "arm", "parent": "body", "x": 50}
 ],
 "slots": [
  {"name": "hand", "bone": "arm", "attachment": "arm"},
  {"name": "eye", "bone": "root", "attachment": "eye"}
 ],
 "skins": [{"name": "default", "attachments": {
  "hand": {"arm": {"x": 10, "width": 20, "height": 10}},
  "eye": {"eye": {"name": "arm", "x": 3, "y": 4, "rotation": 90, "scaleX": 2, "width": 20, "height": 10}}
 }}],
 "animations": {
  "Wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
  "Step": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "curve": "stepped"}, {"time": 1, "x": 10}]}}},
  "EaseIn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": 0.42, "c2": 0, "c3": 1, "c4": 1}, {"time": 1, "angle": 90}]}}},
  "Long": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 30}]}}},
  "Claps": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
   "events": [{"time": 0.5, "name": "clap", "float": 0.25, "string": "loud"},
              {"time": 0, "name": "step"}, {"time": 1, "name": "clap"}]}
 },
 "events": {"step": {"int": 3, "string": "left"}, "clap": {"float": 0.5}}
})";

// A node that writes down what its two hooks hear: "start Wave" and so on.
class ListeningToy final : public SkeletonAnimation {
 public:
  using SkeletonAnimation::SkeletonAnimation;
  void onTrackEntryEvent(int track, pf::TrackEntry& entry, pf::AnimationState::Event e,
                         const pf::EventKey* key) override {
    entryHeard.push_back(said(track, entry, e, key));
  }
  void onAnimationStateEvent(int track, pf::TrackEntry& entry, pf::AnimationState::Event e,
                             const pf::EventKey* key) override {
    EXPECT_EQ(entryHeard.size(), stateHeard.size() + 1) << "the entry's hook hears it first";
    stateHeard.push_back(said(track, entry, e, key));
  }
  // What the state reported since the last call.
  std::vector<std::string> heard() {
    EXPECT_EQ(entryHeard, stateHeard);
    std::vector<std::string> h;
    h.swap(stateHeard);
    entryHeard.clear();
    return h;
  }

 private:
  // A keyed event as "clap 0 0.25 loud at 0.50 of Claps".
  static std::string said(int track, pf::TrackEntry& entry, pf::AnimationState::Event e,
                          const pf::EventKey* key) {
    using E = pf::AnimationState::Event;
    EXPECT_EQ(track, BodyAnimationTrack);
    EXPECT_EQ(key != nullptr, e == E::Keyed);
    if (key) {
      char at[64];
      std::snprintf(at, sizeof at, " %d %g %s at %.2f of ", key->intValue, key->floatValue,
                    key->stringValue.c_str(), std::fmod(entry.time, 1.0));
      return key->name + at + entry.animation->name;
    }
    return std::string(e == E::Start      ? "start "
                       : e == E::Complete ? "complete "
                                          : "end ") +
           entry.animation->name;
  }
  std::vector<std::string> entryHeard, stateHeard;
};

class SkeletonTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    put("toy.png");
    put("pupil.png");
    put("Toy.atlas", AtlasText);
    put("Toy.json", SkeletonText);
    SkeletonDataCache::resetRecords();
  }

  pf::Handle<SkeletonAnimation> toy() {
    return SkeletonAnimation::createWithFile("Toy.json", "Toy.atlas", 1.0f);
  }

  // Advances and poses as a running node does each frame.
  static void advance(SkeletonAnimation& node, float seconds) {
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) node.update(1.0f / 60);
  }

  static std::string playing(SkeletonAnimation& node) {
    pf::TrackEntry* e = node.getState().current(BodyAnimationTrack);
    return e ? e->animation->name : "";
  }
};

TEST_F(SkeletonTest, PosesAsWorkedOutByHand) {
  auto node = toy();
  ASSERT_FALSE(node->isInert());
  pf::Bone* arm = node->findBone("arm");
  EXPECT_NEAR(arm->worldX, 0, 1e-4);
  EXPECT_NEAR(arm->worldY, 150, 1e-4);
  // The hand's corners, turned up with the arm: x from -5 to 5, y 150 to 170.
  // The eye (40 x 10 after its scale, turned upright about (3, 4)) spans x
  // -2 to 8 and y -16 to 24.
  pf::Rect box = node->boundingBox();
  EXPECT_NEAR(box.minX(), -5, 1e-3);
  EXPECT_NEAR(box.maxX(), 8, 1e-3);
  EXPECT_NEAR(box.minY(), -16, 1e-3);
  EXPECT_NEAR(box.maxY(), 170, 1e-3);

  node->setAnimation(BodyAnimationTrack, "Wave", false);
  advance(*node, 0.5f);
  EXPECT_NEAR(arm->rotation, 45, 1e-3);
  // Turned a further 45 degrees, the arm's end (70 along it) lies up and left.
  float angle = (90 + 45) * float(M_PI) / 180;
  EXPECT_NEAR(arm->a * 20 + arm->worldX, 20 * std::cos(angle), 1e-3);
}

TEST_F(SkeletonTest, CurvesShapeTheMotion) {
  auto node = toy();
  pf::Bone* arm = node->findBone("arm");
  node->setAnimation(BodyAnimationTrack, "Step", false);
  advance(*node, 59.0f / 60);
  EXPECT_FLOAT_EQ(arm->x, 50);  // stepped: no change until the next key
  advance(*node, 1.0f / 60);
  EXPECT_FLOAT_EQ(arm->x, 60);
  node->setAnimation(BodyAnimationTrack, "EaseIn", false);
  advance(*node, 0.5f);
  EXPECT_LT(arm->rotation, 45);
  EXPECT_GT(arm->rotation, 10);
}

TEST_F(SkeletonTest, TrackRules) {
  auto node = pf::make<ListeningToy>("Toy.json", "Toy.atlas", 1.0f);
  using Heard = std::vector<std::string>;
  node->setAnimation(BodyAnimationTrack, "Wave", false);  // 1 s each
  node->addAnimation(BodyAnimationTrack, "Step", false);
  node->addAnimation(BodyAnimationTrack, "", false);  // logged, queue untouched
  node->addAnimation(BodyAnimationTrack, "Long", false);
  EXPECT_EQ(playing(*node), "Wave");
  advance(*node, 1.0f);
  EXPECT_EQ(playing(*node), "Step");
  advance(*node, 1.0f);
  EXPECT_EQ(playing(*node), "Long");
  advance(*node, 2.0f);
  EXPECT_EQ(playing(*node), "");  // the last entry ended; the pose stays
  EXPECT_NEAR(node->findBone("arm")->rotation, 30, 1e-3);
  EXPECT_EQ(node->heard(),
            (Heard{"start Wave", "complete Wave", "end Wave", "start Step", "complete Step",
                   "end Step", "start Long", "complete Long", "end Long"}));

  EXPECT_EQ(node->setAnimation(BodyAnimationTrack, "Nope", true), nullptr);
  auto texts = logTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Spine: Animation not found: Nope"), texts.end());

  node->setAnimation(BodyAnimationTrack, "Wave", true);  // a loop, then one more
  node->addAnimation(BodyAnimationTrack, "Long", false);
  advance(*node, 0.5f);
  node->setAnimation(BodyAnimationTrack, "Step", false);  // drops the queue
  advance(*node, 1.5f);
  EXPECT_EQ(playing(*node), "");
  // The dropped "Long" never started, so it reports nothing.
  EXPECT_EQ(node->heard(),
            (Heard{"start Wave", "end Wave", "start Step", "complete Step", "end Step"}));

  node->setAnimation(BodyAnimationTrack, "Wave", true);
  node->addAnimation(BodyAnimationTrack, "Long", false);
  advance(*node, 1.0f);
  EXPECT_EQ(playing(*node), "Long");  // after one pass of the loop
  node->clearTracks();
  EXPECT_EQ(playing(*node), "");
  EXPECT_EQ(node->heard(),
            (Heard{"start Wave", "complete Wave", "end Wave", "start Long", "end Long"}));
  node->setAnimation(BodyAnimationTrack, "Wave", true);
  advance(*node, 2.5f);  // a loop completes each pass
  EXPECT_EQ(node->heard(), (Heard{"start Wave", "complete Wave", "complete Wave"}));
  node->setAnimation(BodyAnimationTrack, "Wave", false);
  node->update(0);
  EXPECT_NEAR(node->findBone("arm")->rotation, 0, 1e-4);
}

// Keyed events reach both hooks with their values (the event's own where the
// key gives none) as the entry's time reaches them, a loop's on each pass,
// between the completions; an entry replaced before a key reports no more.
TEST_F(SkeletonTest, KeyedEventsAreReportedAsTheirTimeComes) {
  auto node = pf::make<ListeningToy>("Toy.json", "Toy.atlas", 1.0f);
  using Heard = std::vector<std::string>;
  node->setAnimation(BodyAnimationTrack, "Claps", true);
  advance(*node, 0.25f);
  EXPECT_EQ(node->heard(), (Heard{"start Claps", "step 3 0 left at 0.02 of Claps"}));
  advance(*node, 1.5f);
  EXPECT_EQ(
      node->heard(),
      (Heard{"clap 0 0.25 loud at 0.50 of Claps", "clap 0 0.5  at 0.00 of Claps", "complete Claps",
             "step 3 0 left at 0.00 of Claps", "clap 0 0.25 loud at 0.50 of Claps"}));
  node->setAnimation(BodyAnimationTrack, "Claps", false);
  node->addAnimation(BodyAnimationTrack, "Wave", false);
  advance(*node, 0.25f);
  node->setAnimation(BodyAnimationTrack, "Long", false);
  advance(*node, 1.0f);
  EXPECT_EQ(node->heard(), (Heard{"end Claps", "start Claps", "step 3 0 left at 0.02 of Claps",
                                  "end Claps", "start Long"}));
}

TEST_F(SkeletonTest, EachAtlasIsParsedOncePerRun) {
  auto first = toy();
  auto second = SkeletonAnimation::createWithFile("Other.json", "Toy.atlas", 2.0f);
  EXPECT_EQ(first->skeleton()->data(), second->skeleton()->data());
  EXPECT_EQ(logTexts().back(), "Toy.atlas Created From Cache Animations ");
  pf::Settings& s = pf::settings();
  EXPECT_TRUE(s.getBool("SpineDataFlag_Toy.atlas"));
  EXPECT_EQ(s.getInt("SpineDataIndexNumber_Toy.atlas"), 1);
  EXPECT_EQ(s.getInt("SpineIndex"), 2);
  EXPECT_EQ(s.getString("1000"), "Toy.atlas");
  EXPECT_EQ(s.getInt("SpineResetData"), 1001);
}

// The cached skeleton outlives its nodes; its atlas's pictures do not: the
// last node of an atlas to go lets them go, and the next one, made from the
// cache, shows them again.
TEST_F(SkeletonTest, ACachedAtlasHoldsItsPicturesWhileANodeShowsIt) {
  auto shown = [](SkeletonAnimation& node) {
    return node.skeleton()->findSlot("hand")->attachment->picture();
  };
  auto first = toy(), second = toy();
  const pf::Atlas& atlas = *first->skeleton()->data()->atlas;
  ASSERT_NE(shown(*second), nullptr);
  size_t loaded = pf::pictures().count();
  first = nullptr;
  pf::pictures().removeUnused();
  EXPECT_EQ(shown(*second)->name(), "toy.png");
  EXPECT_EQ(pf::pictures().count(), loaded);
  second = nullptr;
  EXPECT_EQ(atlas.pages()[0].picture, nullptr);
  pf::pictures().removeUnused();
  EXPECT_EQ(pf::pictures().count(), loaded - 1);
  auto third = toy();
  EXPECT_EQ(logTexts().back(), "Toy.atlas Created From Cache Animations ");
  ASSERT_NE(shown(*third), nullptr);
  EXPECT_EQ(shown(*third)->name(), "toy.png");
  EXPECT_EQ(pf::pictures().count(), loaded);
}

TEST_F(SkeletonTest, ADamagedFileGivesAnInertNodeAndIsNotCached) {
  put("Bad.atlas", AtlasText);
  put("Bad.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                      "skins": {"default": {"s": {"m": {"type": "mesh"}}}}})");
  auto bad = SkeletonAnimation::createWithFile("Bad.json", "Bad.atlas", 1.0f);
  EXPECT_TRUE(bad->isInert());
  EXPECT_EQ(bad->setAnimation(BodyAnimationTrack, "Wave", true), nullptr);
  EXPECT_TRUE(bad->boundingBox().empty());
  bool named = false;
  for (auto& text : logTexts())
    named |= text.find("Bad.json") != std::string::npos && text.find("mesh") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_FALSE(pf::settings().getBool("SpineDataFlag_Bad.atlas"));
  put("Bad.json", SkeletonText);
  EXPECT_FALSE(SkeletonAnimation::createWithFile("Bad.json", "Bad.atlas", 1.0f)->isInert());
}

TEST_F(SkeletonTest, EyePicturesShiftByWholePixelsAndReplaceEachOther) {
  auto node = toy();
  pf::Slot* eye = node->findSlot("eye");
  ASSERT_TRUE(node->EyeRotation_setTexture("pupil.png", "eye", 2.5f, -3.7f));
  pf::Handle<pf::RegionAttachment> first = eye->own;
  // pupil.png is 4 x 4, drawn at its own size centred on (3, 4), turned 90
  // degrees, shifted (2, -3) along its own axes: corner (0, -5) -> (8, 4).
  EXPECT_NEAR(first->corners[0], 3 + 5, 1e-4);
  EXPECT_NEAR(first->corners[1], 4 + 0, 1e-4);
  ASSERT_TRUE(node->EyeRotation_setTexture("pupil.png", "eye", 0.9f, -0.9f));
  EXPECT_EQ(first->referenceCount(), 1);  // only this test still holds the old one
  EXPECT_NEAR(eye->attachment->corners[0], 3 + 2, 1e-4);
  EXPECT_FALSE(node->EyeRotation_setTexture("pupil.png", "nose", 0, 0));
  EXPECT_FALSE(node->EyeRotation_setTexture("gone.png", "eye", 0, 0));
}

// A finger point that is NaN or far beyond the screen: the shift is clamped,
// never an int conversion out of range.
TEST_F(SkeletonTest, EyeShiftsOfNoNumberOrFarAwayAreClamped) {
  auto node = toy();
  struct Case {
    float x, y;
    int shiftX, shiftY;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(),
              inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{nan, nan, 0, 0},
                        {1e30f, -1e30f, 4096, -4096},
                        {inf, -inf, 4096, -4096},
                        {-3e9f, 2.5e9f, -4096, 4096},
                        {100.9f, -7.2f, 100, -7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    ASSERT_TRUE(node->EyeRotation_setTexture("pupil.png", "eye", c.x, c.y));
    const pf::AtlasRegion* region = node->findSlot("eye")->attachment->region;
    EXPECT_EQ(region->offsetX, c.shiftX);
    EXPECT_EQ(region->offsetY, c.shiftY);
  }
}

TEST_F(SkeletonTest, ASpriteRidesOnItsBone) {
  auto node = toy();
  auto sprite = SkeletonSprite::create("pupil.png", node.get());
  ASSERT_TRUE(sprite);
  sprite->AttachBone("arm", 13, -5);
  node->setAnimation(BodyAnimationTrack, "Wave", false);
  advance(*node, 1.0f / 3);
  sprite->update(0);
  EXPECT_NEAR(sprite->rotation(), -30, 1e-3);
  pf::Bone* arm = node->findBone("arm");
  EXPECT_NEAR(sprite->positionX(), arm->worldX + 13, 1e-4);
  EXPECT_NEAR(sprite->positionY(), arm->worldY - 5, 1e-4);
  sprite->AttachBone("tail", 0, 0);  // logged; it stays where it is
  pf::Vec2 before = sprite->position();
  advance(*node, 0.3f);
  sprite->update(0);
  EXPECT_EQ(sprite->position(), before);
}

// Changes of animation that the scenes make where the two poses differ: a
// follower queued behind a loop that has already played through takes over
// at once, and a set cuts a running loop. The tracks and the posed bones
// change at once, as always; the drawn pose eases over PoseFade::Seconds, so
// no bone is drawn jumping in one frame.
TEST_F(SkeletonTest, AChangeOfAnimationGlidesInTheDrawingOnly) {
  pf::files().addSearchPath(std::string(QUENDREL_SOURCE_DIR) + "/Resources/");
  struct Change {
    const char* loop;
    float played;  // seconds of the loop before the change
    const char* next;
    bool set;  // set over the loop, or queued behind it
  };
  const Change changes[] = {{"Shampoo", 2.4f, "Idle", false},
                            {"Soap_Step_2", 1.8f, "Soap_Step_3", true},
                            {"Soap_Step_2", 1.9f, "Sad", false},
                            {"Brush_Cleaing_Step_2", 3.4f, "Sad", false},
                            {"Idle", 2.3f, "Sad", false}};
  for (const char* baby : {"Baby", "Baby_4"}) {
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(baby) + " " + c.loop + " -> " + c.next);
      auto node = SkeletonAnimation::createWithFile((std::string(baby) + ".json").c_str(),
                                                    (std::string(baby) + ".atlas").c_str(), 1.0f);
      ASSERT_FALSE(node->isInert());
      size_t bones = node->skeleton()->bones().size();
      auto drawn = [&] {
        std::vector<pf::Vec2> at;
        for (size_t i = 0; i < bones; ++i)
          at.push_back({node->drawnBone(i).worldX, node->drawnBone(i).worldY});
        return at;
      };
      auto posed = [&] {
        std::vector<pf::Vec2> at;
        for (const pf::Bone& b : node->skeleton()->bones()) at.push_back({b.worldX, b.worldY});
        return at;
      };
      auto largestJump = [](const std::vector<pf::Vec2>& a, const std::vector<pf::Vec2>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, a[i].distance(b[i]));
        return most;
      };
      node->setAnimation(BodyAnimationTrack, c.loop, true);
      advance(*node, c.played);
      std::vector<pf::Vec2> drawnBefore = drawn(), posedBefore = posed();
      if (c.set) {
        node->setAnimation(BodyAnimationTrack, c.next, true);
      } else {
        node->addAnimation(BodyAnimationTrack, c.next, true);
      }
      node->update(1.0f / 60);
      EXPECT_EQ(playing(*node), c.next) << "the change comes at once";
      float posedJump = largestJump(posedBefore, posed());
      ASSERT_GT(posedJump, 12) << "the two poses differ";
      float drawnJump = largestJump(drawnBefore, drawn());
      for (int frame = 1; frame < 30; ++frame) {
        std::vector<pf::Vec2> last = drawn();
        node->update(1.0f / 60);
        drawnJump = std::max(drawnJump, largestJump(last, drawn()));
      }
      EXPECT_LT(drawnJump, posedJump / 3) << "posed jump " << posedJump;
      EXPECT_EQ(largestJump(drawn(), posed()), 0) << "the drawing has caught up";
    }
  }
}

}  // namespace
