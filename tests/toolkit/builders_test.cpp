/*
 * Checks the free helpers that build sprites, play button sounds, and hide, time or list parts of
 * a skeleton. One table drives the four createSprite overloads through the same placement checks,
 * on a layer and then on a sprite parent. The other tests call a helper on a small skeleton or
 * layer made on the spot and compare the node, slot, sound list or log it leaves behind.
 */
#include "toolkit/builders.h"

#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class BuildersTest : public ToolkitTest {};

struct SpriteForm {
  const char* name;
  pf::Sprite* (*build)(pf::Node* parent);
  float layerScaleY;  // with I5_scale_y 0.8 and the frame's factors 1
  int z;
};

// The argument types pick the overload: two floats or a Vec2, with or without a z. Without one, z
// is expected to be 0. The last form expects 0.64 because it applies the 0.8 factor twice (0.8 x
// 0.8), so the rows can't share one expected scale.
const SpriteForm Forms[] = {
    {"x y z", [](pf::Node* p) { return createSprite(p, "a.png", 10.0f, 20.0f, 3); }, 0.8f, 3},
    {"point z",
     [](pf::Node* p) {
       return createSprite(p, "a.png", pf::Vec2{10, 20}, 3);
     },
     0.8f, 3},
    {"x y", [](pf::Node* p) { return createSprite(p, "a.png", 10.0f, 20.0f); }, 0.8f, 0},
    {"point",
     [](pf::Node* p) {
       return createSprite(p, "a.png", pf::Vec2{10, 20});
     },
     0.64f, 0},
};

TEST_F(BuildersTest, EveryFormPlacesAddsAndFitScalesOnLayersOnly) {
  put("a.png");
  pf::Handle<pf::Layer> layer = pf::Layer::create();
  pf::Handle<pf::Sprite> parentSprite = sprite("parent.png");
  for (const SpriteForm& form : Forms) {
    SCOPED_TRACE(form.name);
    pf::Sprite* onLayer = form.build(layer.get());
    EXPECT_EQ(onLayer->parent(), layer.get());
    EXPECT_EQ(onLayer->position(), (pf::Vec2{10, 20}));
    EXPECT_EQ(onLayer->localZOrder(), form.z);
    EXPECT_FLOAT_EQ(onLayer->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(onLayer->scaleY(), form.layerScaleY);
    EXPECT_EQ(onLayer->fileName(), "a.png");

    // The same call under a sprite must leave both scales at 1, even for the 0.64 form: the fit
    // depends on the parent being a layer.
    pf::Sprite* onSprite = form.build(parentSprite.get());
    EXPECT_EQ(onSprite->parent(), parentSprite.get());
    EXPECT_FLOAT_EQ(onSprite->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(onSprite->scaleY(), 1.0f);
  }
}

TEST_F(BuildersTest, SpritesWithoutZOrderDrawInTheOrderOfAdding) {
  put("a.png");
  put("b.png");
  pf::Handle<pf::Layer> layer = pf::Layer::create();
  pf::Sprite* first = createSprite(layer.get(), "a.png", 0.0f, 0.0f);
  pf::Sprite* second = createSprite(layer.get(), "b.png", pf::Vec2{0, 0});
  // With equal z orders, only the order of arrival decides which is drawn on top.
  EXPECT_EQ(first->localZOrder(), second->localZOrder());
  EXPECT_LT(first->orderOfArrival(), second->orderOfArrival());
}

TEST_F(BuildersTest, TheScaleFollowsTheWindowAtTheCall) {
  put("a.png");
  // Must come before createSprite, which reads the window when called. Twice 768 x 1024 gives 2
  // across and 2 x 0.8 = 1.6 up.
  pf::sceneManager().setDesignResolution({1536, 2048});
  pf::Handle<pf::Layer> layer = pf::Layer::create();
  pf::Sprite* s = createSprite(layer.get(), "a.png", 0.0f, 0.0f, 0);
  EXPECT_FLOAT_EQ(s->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(s->scaleY(), 1.6f);
}

// Comparing the whole list also catches a sound played twice or in the wrong order.
TEST_F(BuildersTest, TheTwoButtonSoundsPlayTheirFilesOnce) {
  TapSound();
  TapButtonSound();
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound Other button.mp3", "sound tap button.mp3"}));
}

TEST_F(BuildersTest, HideAndShowWriteOnlyTheAlpha) {
  pf::Handle<pf::SkeletonNode> baby = skeletonWith({"diaper"});
  pf::Slot* slot = baby->findSlot("diaper");
  // Four different values, so a write to the wrong channel shows. ShowSlot sets alpha to 1 and
  // does not bring back the 0.5.
  slot->colour = {0.2f, 0.3f, 0.4f, 0.5f};
  HideSlot(baby.get(), "diaper");
  EXPECT_EQ(slot->colour.a, 0.0f);
  ShowSlot(baby.get(), "diaper");
  EXPECT_EQ(slot->colour.a, 1.0f);
  EXPECT_EQ(slot->colour.r, 0.2f);
  EXPECT_EQ(slot->colour.g, 0.3f);
  EXPECT_EQ(slot->colour.b, 0.4f);
}

TEST_F(BuildersTest, AnimationDurationMatchesTheExactName) {
  pf::Handle<pf::SkeletonNode> baby =
      skeletonWith({}, {{"idle", 2.5f}, {"Clap", 1.25f}, {"Clap", 9.0f}});
  EXPECT_EQ(GetAnimationDuration(baby.get(), "Clap"), 1.25f);  // the first of that name
  EXPECT_EQ(GetAnimationDuration(baby.get(), "idle"), 2.5f);
  EXPECT_EQ(GetAnimationDuration(baby.get(), "Idle"), 0.0f);
  // A node without skeleton data must yield 0, the same answer as for an unknown name.
  pf::SkeletonNode inert(nullptr);
  EXPECT_EQ(GetAnimationDuration(&inert, "idle"), 0.0f);
}

TEST_F(BuildersTest, PrintingListsNamesInSetupOrder) {
  // Hair before Face is not alphabetical, so a sorted listing would fail.
  pf::Handle<pf::SkeletonNode> baby = skeletonWith({"Hair", "Face"});
  PrintAllSlots(baby.get());
  PrintAllBones(baby.get());
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Hair", "Face", "root"}));
}

}  // namespace
