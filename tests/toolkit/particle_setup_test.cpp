/*
 * Checks the layer that supplies praise, bursts, the level tune and the names of the wear slots.
 * The praise list depends on the globals which_view and eating_select and is already filled when
 * addLayer returns, so the tests set them first. Where the outcome of a random pick matters, the
 * game's source gets a seed found by search, after the layer exists and before the call. Sound
 * events are read from the fixture's record, which is cleared after addLayer where the request for
 * the tune would get in the way.
 */
#include "toolkit/particle_setup.h"

#include "platform/scene/particles.h"
#include "platform/system/random.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::ToolkitTest;

class ParticleSetupTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    scene = runningScene();
  }

  // Adds one more layer to the same scene and leaves earlier ones in place. The scene keeps it
  // alive, so the returned pointer is good only while the layer stays there.
  ParticleSetup* addLayer() {
    pf::Handle<ParticleSetup> layer = ParticleSetup::create();
    scene->addChild(layer.get(), 100);
    return layer.get();
  }

  std::vector<pf::ParticleSystem*> bursts(ParticleSetup* layer) {
    std::vector<pf::ParticleSystem*> found;
    for (auto& child : layer->children())
      if (auto* p = dynamic_cast<pf::ParticleSystem*>(child.get())) found.push_back(p);
    return found;
  }

  pf::Handle<pf::Scene> scene;
};

// count is also the index of the last phrase, since the list is numbered from 1 and has a blank
// entry at 0 and another after its end.
struct PraiseCase {
  int view, eating;
  const char* first;  // entry 1, "" for none
  int count;
};

// which_view 1, 5 and 6 win over the meal; the meal counts only for fruit
// and cereal.
const PraiseCase PraiseCases[] = {
    {1, 0, "Brilliant", 8},
    {5, 0, "Haaah", 8},
    {5, 1, "Haaah", 8},
    {6, 3, "Lovely color", 13},
    {0, 1, "Thats so yummy", 8},
    {7, 3, "Thats so yummy", 8},
    {0, 2, "", 0},
    {0, 0, "", 0},
    {7, 0, "", 0},
};

TEST_F(ParticleSetupTest, ThePraiseListFollowsTheSceneThenTheMeal) {
  for (const PraiseCase& c : PraiseCases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " meal " << c.eating);
    which_view = c.view;
    eating_select = c.eating;
    ParticleSetup* layer = addLayer();
    EXPECT_EQ(layer->praise_phrases[0], "");
    EXPECT_EQ(layer->praise_phrases[1], c.first);
    if (c.count > 0) {
      EXPECT_NE(layer->praise_phrases[c.count], "");
    }
    EXPECT_EQ(layer->praise_phrases[c.count + 1], "");
  }
}

TEST_F(ParticleSetupTest, ThePraiseListsKeepTheirOrderAndRepeats) {
  which_view = 5;
  ParticleSetup* care = addLayer();
  EXPECT_EQ(care->praise_phrases[2], "Good Choice");
  EXPECT_EQ(care->praise_phrases[5], "Baby loves it");
  EXPECT_EQ(care->praise_phrases[8], "Baby loves it");
  which_view = 6;
  ParticleSetup* dressup = addLayer();
  EXPECT_EQ(dressup->praise_phrases[4], "Good choice");
  EXPECT_EQ(dressup->praise_phrases[13], "Wonderful");
}

// The draw's remainder plus one is the entry: 0x0C & 7 = 4 gives entry 5 of the eight, and 25 % 13
// = 12 gives entry 13 of dress-up.
struct DrawCase {
  int view, eating;
  uint32_t draw;
  const char* phrase;
};

// Eight phrases take the low three bits, dress-up's thirteen the remainder.
const DrawCase DrawCases[] = {
    {1, 0, 0x10u, "Brilliant"}, {1, 0, 0xFFu, "You found it"}, {5, 0, 0x0Cu, "Baby loves it"},
    {6, 0, 25u, "Wonderful"},   {6, 0, 0x0Du, "Lovely color"}, {0, 3, 0x0Au, "I love it"},
};

// The value the next draw of the game's source will give, for a seed.
uint32_t firstDrawOf(uint64_t seed) {
  // Holds only as long as a fresh Random and seed_with on the game's source give the same sequence
  // for the same seed.
  pf::Random r(seed);
  return r.next();
}

// Tries seeds from 1 upwards until the first draw fits. A modulus other than 0 is used instead of
// the mask. The search has no upper end, so wanted must be reachable: below the modulus, or made
// only of bits in the mask.
uint64_t seedGiving(uint32_t mask, uint32_t wanted, uint32_t modulus) {
  for (uint64_t seed = 1;; ++seed) {
    uint32_t v = firstDrawOf(seed);
    if ((modulus ? v % modulus : v & mask) == wanted) return seed;
  }
}

TEST_F(ParticleSetupTest, APhraseIsChosenFromOneDraw) {
  for (const DrawCase& c : DrawCases) {
    SCOPED_TRACE(c.phrase);
    which_view = c.view;
    eating_select = c.eating;
    ParticleSetup* layer = addLayer();
    put(std::string(c.phrase) + ".mp3");
    bool thirteen = c.view == 6;
    // Seeded after the layer is built, so that the phrase's draw is the first one from the source.
    // The mask 7 is ignored when 13 is passed as the modulus.
    pf::gameRandom().seed_with(
        seedGiving(7, thirteen ? c.draw % 13 : c.draw & 7, thirteen ? 13 : 0));
    sounds.clear();
    layer->Appreciation_Sound();
    EXPECT_EQ(sounds, (std::vector<std::string>{std::string("sound ") + c.phrase + ".mp3"}));
  }
}

TEST_F(ParticleSetupTest, ANewPhraseCutsOffTheLastOne) {
  which_view = 1;
  ParticleSetup* layer = addLayer();
  // The draw is not seeded here, so any of the eight phrases may come and all their files must be
  // present.
  for (int i = 1; i <= 8; ++i) put(layer->praise_phrases[i] + ".mp3");
  sounds.clear();
  layer->Appreciation_Sound();
  pf::SoundId first = layer->praise_sound_id;
  ASSERT_GE(first, 0);
  layer->Appreciation_Sound();
  EXPECT_NE(layer->praise_sound_id, first);
  EXPECT_EQ(sounds.size(), 3u);
  // The record reads sound, stop, sound; cutting the six characters of "sound " leaves the file
  // name of the first phrase.
  EXPECT_EQ(sounds[1], "stop " + sounds[0].substr(6));
}

TEST_F(ParticleSetupTest, WithoutPhrasesOnlyTheStopHappens) {
  eating_select = 2;
  ParticleSetup* layer = addLayer();
  sounds.clear();
  layer->Appreciation_Sound();
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(layer->praise_sound_id, -1);
}

TEST_F(ParticleSetupTest, MusicIsAskedForOnlyWhileItIsOn) {
  addLayer();
  music = 0;
  addLayer();
  EXPECT_EQ(sounds, (std::vector<std::string>{"music level screen.mp3"}));
}

// Every scene's praise layer asks for the level tune: the next scene leaves
// it playing where it is, and only a stop or another tune starts it anew.
TEST_F(ParticleSetupTest, TheLevelTunePlaysOnFromSceneToScene) {
  addLayer();
  addLayer();
  EXPECT_EQ(sounds, (std::vector<std::string>{"music level screen.mp3"}));
  put("main screen.mp3", "mp3");
  pf::sound().playMusic("main screen.mp3");
  addLayer();
  // The stop adds no entry of its own to the record; the fourth entry is what shows that the tune
  // was started anew.
  pf::sound().stopMusic();
  addLayer();
  EXPECT_EQ(sounds, (std::vector<std::string>{"music level screen.mp3", "music main screen.mp3",
                                              "music level screen.mp3", "music level screen.mp3"}));
}

TEST_F(ParticleSetupTest, WearSlotTablesNumberFromOne) {
  ParticleSetup* layer = addLayer();
  // The dress table keeps a 0 before the number even at 10, giving 010, while the diaper table has
  // plain 10. Pacifiers carry the bare number at the end and stop at 7.
  EXPECT_EQ(layer->DressSlotNames[1], "01_Dress");
  EXPECT_EQ(layer->DressSlotNames[10], "010_Dress");
  EXPECT_EQ(layer->DiaperSlotNames[10], "10_diaper");
  EXPECT_EQ(layer->LeftSleeveSlotNames[3], "03_L_sliv");
  EXPECT_EQ(layer->RightSleeveSlotNames[10], "010_R_sliv");
  EXPECT_EQ(layer->ShoeSlotNames[2], "02_Shues");
  EXPECT_EQ(layer->SockSlotNames[10], "010_socks");
  EXPECT_EQ(layer->PacifierSlotNames[7], "pacifiera_7");
  EXPECT_EQ(layer->PacifierSlotNames[8], "");
  EXPECT_EQ(layer->DressSlotNames[0], "");
  EXPECT_EQ(layer->DressSlotNames[11], "");
}

TEST_F(ParticleSetupTest, HideCommonSlotsClearsEveryWearSlotAndNoOther) {
  ParticleSetup* layer = addLayer();
  std::vector<std::string> wear = {"Food_Drt", "Appron"};
  for (int i = 1; i <= 10; ++i) {
    for (auto* table : {layer->DressSlotNames, layer->DiaperSlotNames, layer->LeftSleeveSlotNames,
                        layer->RightSleeveSlotNames, layer->ShoeSlotNames, layer->SockSlotNames})
      wear.push_back(table[i]);
    if (i <= 7) wear.push_back(layer->PacifierSlotNames[i]);
  }
  std::vector<std::string> all = wear;
  // Two near misses: one number past the last pacifier, and a name that only resembles the diaper
  // slots. Both must keep alpha 1.
  all.push_back("pacifiera_8");
  all.push_back("diaper");
  pf::Handle<pf::SkeletonNode> baby = skeletonWith(all);
  // A colour of its own, so that a hide which reset the whole colour instead of the alpha would be
  // noticed.
  baby->findSlot("Appron")->colour = {0.5f, 0.6f, 0.7f, 1.0f};
  layer->Hide_Common_Slots(baby.get());
  for (const std::string& name : wear) EXPECT_EQ(alphaOf(baby.get(), name), 0.0f) << name;
  EXPECT_EQ(alphaOf(baby.get(), "pacifiera_8"), 1.0f);
  EXPECT_EQ(alphaOf(baby.get(), "diaper"), 1.0f);
  EXPECT_EQ(baby->findSlot("Appron")->colour.g, 0.6f);
}

TEST_F(ParticleSetupTest, ACompletionBurstComesAtTheTopCentreAfterItsDelay) {
  ParticleSetup* layer = addLayer();
  sounds.clear();
  layer->ResetParticle(true, {100, 100}, 1.0f);
  int asked = frameNumber;
  // There is no extra start frame here, unlike with actions: 59 frames show nothing and the 60th
  // brings the burst. The point {100, 100} passed in has no effect on where it appears.
  frames(framesIn(1.0) - 1);
  EXPECT_TRUE(bursts(layer).empty());
  frames(1);
  ASSERT_EQ(bursts(layer).size(), 1u);
  pf::ParticleSystem* burst = bursts(layer)[0];
  EXPECT_EQ(frameNumber - asked, 60);
  EXPECT_EQ(burst->position(), (pf::Vec2{384, 1024}));
  EXPECT_EQ(burst->localZOrder(), 9990);
  EXPECT_EQ(burst->scaleX(), 1.0f);
  EXPECT_EQ(burst->scaleY(), 1.0f);  // no tall-screen factor
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound phase_particle.mp3"}));
}

TEST_F(ParticleSetupTest, AStepBurstSparklesWhereTheStepWasDone) {
  which_view = 0;
  ParticleSetup* layer = addLayer();
  // The draw's low two bits plus one are the sparkle's number, so 2 gives Sparkle 3.
  pf::gameRandom().seed_with(seedGiving(3, 2, 0));
  sounds.clear();
  layer->ResetParticle(false, {200, 300}, 0.1f);
  frames(framesIn(0.1));
  ASSERT_EQ(bursts(layer).size(), 1u);
  EXPECT_EQ(bursts(layer)[0]->position(), (pf::Vec2{200, 300}));
  EXPECT_EQ(bursts(layer)[0]->localZOrder(), 10000);
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound Sparkle 3.mp3"}));
}

TEST_F(ParticleSetupTest, SleepStepsBurstInSilence) {
  which_view = 7;
  ParticleSetup* layer = addLayer();
  sounds.clear();
  layer->ResetParticle(false, {200, 300}, 0);
  frames(1);
  EXPECT_EQ(bursts(layer).size(), 1u);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ParticleSetupTest, ARequestWhileOneIsPendingKeepsTheFirstTimeAndTheLastKind) {
  ParticleSetup* layer = addLayer();
  sounds.clear();
  layer->ResetParticle(false, {10, 10}, 0.1f);
  int asked = frameNumber;
  frames(3);
  layer->ResetParticle(true, {20, 20}, 0.1f);
  // 3 + 3 = 6 frames make 0.1 s from the first request; timed from the second, the burst would
  // come at frame 9.
  frames(framesIn(0.1) - 3);
  ASSERT_EQ(bursts(layer).size(), 1u);
  EXPECT_EQ(frameNumber - asked, framesIn(0.1));
  EXPECT_EQ(bursts(layer)[0]->localZOrder(), 9990);
  frames(framesIn(0.5));
  EXPECT_EQ(bursts(layer).size(), 1u);
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound phase_particle.mp3"}));
}

TEST_F(ParticleSetupTest, APendingBurstDiesWithItsScene) {
  ParticleSetup* layer = addLayer();
  // Holds the layer past the change of scene so that its children can still be counted.
  pf::Handle<ParticleSetup> keep(layer);
  layer->ResetParticle(true, {0, 0}, 0.5f);
  pf::sceneManager().replaceScene(pf::Scene::create());
  frames(framesIn(1.0));
  EXPECT_TRUE(bursts(layer).empty());
}

}  // namespace
