/*
 * Sets up a scene's feedback layer and plays its sounds and bursts. init must run first: it builds
 * the slot-name tables that Hide_Common_Slots walks and copies the scene's phrases, from which
 * Appreciation_Sound draws. A burst takes two steps: ResetParticle stores kind and place in
 * fields, and ResetTimer reads them when the delay is over. The phrase tables, the counts in
 * praiseForScene and the ranges in praiseEntry describe the same lists and must change together.
 */
#include "toolkit/particle_setup.h"

#include <cstdio>

#include "platform/scene/particles.h"
#include "platform/scene/platform.h"
#include "platform/system/random.h"
#include "shell/create.h"
#include "shell/globals.h"
#include "toolkit/design_frame.h"

namespace {

constexpr int WearEntries = 10;
constexpr int PacifierEntries = 7;
constexpr int StepBurstZ = 10000;
constexpr int CompletionBurstZ = 9990;
constexpr const char* StepBurstFile = "ToolCompleteParticle.plist";
constexpr const char* CompletionBurstFile = "PhaseCompleteParticle.plist";

constexpr const char* LostFoundPraise[] = {"Brilliant", "Good Job",      "Great", "That's clever",
                                           "Well done", "Wonderful Job", "Wow",   "You found it"};
// "Baby loves it" stands here twice, so a draw in the care scene picks it two times in eight.
constexpr const char* CarePraise[] = {
    "Haaah",         "Good Choice",       "Feeling good",      "Awww Clean",
    "Baby loves it", "Wow they are Gone", "You are brilliant", "Baby loves it"};
constexpr const char* DressupPraise[] = {
    "Lovely color",     "Cool",        "Beautiful", "Good choice",   "Great",
    "Fantastic Choice", "Nice Choice", "Perfect",   "That's Unique", "Thats so pretty",
    "Too Good",         "Very pretty", "Wonderful"};
constexpr const char* EatingPraise[] = {"Thats so yummy", "Wow",          "I love it",
                                        "Tasty",          "Yummy",        "Baby really likes that",
                                        "Delicious",      "Baby loves it"};

// A null list goes with count 0, so the copy loop in choosePraise never touches the pointer.
struct PraiseList {
  const char* const* phrases;
  int count;
};

// Shared by praiseForScene and praiseEntry, so that the list copied and the range drawn follow the
// same meal rule.
bool eatingPhrases() { return eating_select == 1 || eating_select == 3; }

// The first rule that holds: lost-and-found, care, dress-up, a fruit or
// cereal meal; else none.
PraiseList praiseForScene() {
  // Each count is the length of its array, written by hand; a larger one would make choosePraise
  // read past the end.
  if (which_view == ViewCode::LostFound) return {LostFoundPraise, 8};
  if (which_view == ViewCode::Care) return {CarePraise, 8};
  if (which_view == ViewCode::Dressup) return {DressupPraise, 13};
  if (eatingPhrases()) return {EatingPraise, 8};
  return {nullptr, 0};
}

// The entry for one draw: the low three bits among 8, the remainder by 13
// for dress-up; 0 when the scene has no phrases.
int praiseEntry(uint32_t r) {
  // Entries count from 1, since 0 means no phrase. A draw of 13 gives 13 & 7 = 5, so entry 6.
  if (which_view == ViewCode::LostFound || which_view == ViewCode::Care) return 1 + int(r & 7);
  // A draw of 27 leaves remainder 1, so entry 2, "Cool".
  if (which_view == ViewCode::Dressup) return 1 + int(r % 13);
  if (eatingPhrases()) return 1 + int(r & 7);
  return 0;
}

// The format must take exactly one int. Text beyond 31 characters would be cut off; the names made
// here are far shorter.
std::string numbered(const char* format, int i) {
  char text[32];
  std::snprintf(text, sizeof text, format, i);
  return text;
}

// Only the alpha changes: the slot keeps its attachment, so raising the alpha shows it again. A
// name the skeleton lacks is skipped.
void hideSlot(pf::SkeletonNode* skeleton, const std::string& name) {
  if (pf::Slot* slot = skeleton->findSlot(name)) slot->colour.a = 0;
}

}  // namespace

pf::Handle<ParticleSetup> ParticleSetup::create() { return createLayer<ParticleSetup>(); }

ParticleSetup::~ParticleSetup() = default;

bool ParticleSetup::init() {
  if (!Layer::init()) return false;
  if (music != 0) pf::sound().playMusic("level screen.mp3", true);
  fillSlotNames();
  choosePraise();
  for (const char* file : {StepBurstFile, CompletionBurstFile})
    burst_pictures.push_back(pf::particleFiles().prepare(file));
  return true;
}

// Entry i sits at index i and index 0 stays empty. For i = 3 the names are "3_diaper",
// "pacifiera_3" and "03_Dress".
void ParticleSetup::fillSlotNames() {
  for (int i = 1; i <= WearEntries; ++i) {
    DiaperSlotNames[i] = numbered("%d_diaper", i);
    if (i <= PacifierEntries) PacifierSlotNames[i] = numbered("pacifiera_%d", i);
    // The 0 is a fixed prefix, not padding: entry 10 becomes "010_Dress".
    DressSlotNames[i] = numbered("0%d_Dress", i);
    LeftSleeveSlotNames[i] = numbered("0%d_L_sliv", i);
    RightSleeveSlotNames[i] = numbered("0%d_R_sliv", i);
    ShoeSlotNames[i] = numbered("0%d_Shues", i);
    SockSlotNames[i] = numbered("0%d_socks", i);
  }
}

void ParticleSetup::choosePraise() {
  PraiseList list = praiseForScene();
  // Shifted by one to match praiseEntry: the first phrase lands in entry 1, and entry 0 stays
  // empty.
  for (int i = 0; i < list.count; ++i) praise_phrases[i + 1] = list.phrases[i];
}

void ParticleSetup::Appreciation_Sound() {
  // Comes before the draw, so the old phrase is cut off even when no new one follows.
  pf::sound().stopEffect(praise_sound_id);
  int entry = praiseEntry(pf::gameRandom().next());
  // The entry is drawn for the current scene, but the phrases were copied in init. If a care layer
  // meets the dress-up view, entry 11 is empty and nothing plays.
  if (entry == 0 || praise_phrases[entry].empty()) return;
  praise_sound_id = pf::sound().playEffect(praise_phrases[entry] + ".mp3");
}

void ParticleSetup::ResetParticle(bool phaseDone, pf::Vec2 position, float delay) {
  phase_done = phaseDone;
  burst_position = position;
  scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer(float) {
  if (phase_done) {
    showCompletionBurst();
  } else {
    showStepBurst();
  }
}

// The sleep scene's steps are silent. Bursts stay in the layer when spent.
void ParticleSetup::showStepBurst() {
  if (which_view != ViewCode::Sleep) {
    // The low two bits pick one of four files: a draw of 6 gives 6 & 3 = 2, so "Sparkle 3.mp3".
    uint32_t r = pf::gameRandom().next();
    pf::sound().playEffect(numbered("Sparkle %d.mp3", int(r & 3) + 1));
  }
  pf::Handle<pf::ParticleSystem> burst = pf::ParticleSystem::create(StepBurstFile);
  burst->setScale(designScale().x, designScale().y);
  burst->setPosition(burst_position);
  addChild(burst.get(), StepBurstZ);
}

void ParticleSetup::showCompletionBurst() {
  pf::sound().playEffect("phase_particle.mp3");
  pf::Handle<pf::ParticleSystem> burst = pf::ParticleSystem::create(CompletionBurstFile);
  burst->setScale(designScale().x, designScale().y);
  pf::Size window = pf::sceneManager().windowSize();
  // The stored burst_position plays no part here. In an 800 by 600 window the burst sits at (400,
  // 600).
  burst->setPosition(window.width / 2, window.height);
  addChild(burst.get(), CompletionBurstZ);
}

void ParticleSetup::Hide_Common_Slots(pf::SkeletonNode* skeleton) {
  if (skeleton->isInert()) return;  // its missing file has been reported
  for (int i = 1; i <= WearEntries; ++i) {
    hideSlot(skeleton, DressSlotNames[i]);
    hideSlot(skeleton, DiaperSlotNames[i]);
    hideSlot(skeleton, LeftSleeveSlotNames[i]);
    hideSlot(skeleton, RightSleeveSlotNames[i]);
    hideSlot(skeleton, ShoeSlotNames[i]);
    hideSlot(skeleton, SockSlotNames[i]);
    if (i <= PacifierEntries) hideSlot(skeleton, PacifierSlotNames[i]);
  }
  // These two slots belong to no numbered table, so they are hidden by name.
  hideSlot(skeleton, "Food_Drt");
  hideSlot(skeleton, "Appron");
}
