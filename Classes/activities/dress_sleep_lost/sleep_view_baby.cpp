// How the tired baby lives: sad from the start and crying ten seconds
// later, cheered up for good by its first pacifier (reactions every 3 s,
// silent while it sucks), crying again without it. The spoken prompts name
// a step still to do; once the three steps are done a hand shows the rocking.
#include <iterator>

#include "activities/dress_sleep_lost/sleep_view.h"
#include "activities/dress_sleep_lost/sleep_view_layout.h"
#include "platform/scene/platform.h"
#include "platform/system/random.h"
#include "toolkit/hint_animation.h"

namespace {

using namespace sleep_layout;

constexpr Reaction SleepReactions[] = {
    {LookAround, "Baby_Lookarround.mp3"},
    {"Laugh", "Baby_Laugh.mp3"},
    {"Laugh_2", "Baby_Laugh_2.mp3"},
    {"Idle_2", ""},
    {"Socks_Wear", "Baby_Socks_Wear.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Idle_Happy", "Baby_Happy_2.mp3"},
    {"Left", ""},
    {"Right", ""},
    {"Down", ""},
};

constexpr const char* SleepIdle[] = {"Idle_EB", "Idle_EB"};
constexpr const char* SleepSadRound[] = {"Sad", "Sad", "Sad_Lookarround"};

// A reaction leaves the cry heard alone and is followed by two blinks; sad
// mode comes once, at the build, and the cry ten seconds after it.
constexpr BabyBehaviour SleepBaby{
    .reaction_stops_cry = false,
    .extras = {},
    .idle_queue = SleepIdle,
    .sad_round = SleepSadRound,
    .cry_after = CryAfter,
};

}  // namespace

Sleep_View::Sleep_View() : BabyActivityView(SleepBaby) {}

void Sleep_View::fillSleepReactions() { fillReactions(SleepReactions); }

void Sleep_View::Cry_Animation_Play(float dt) {
  BabyActivityView::Cry_Animation_Play(dt);
  is_crying = true;
}

void Sleep_View::IdleAnimation_After_Sad(float) {
  stopCrySound();
  is_crying = false;
  stopReacting();
  cancelSadMode();
  Random_Json_Animation();
  reactEvery(ReactEvery);
}

// --- the voice -----------------------------------------------------------------------------

void Sleep_View::Start_Vocal(float) {
  opening_voice_id = pf::sound().playEffect(OpeningVoice);
  schedule(&Sleep_View::Random_VoiceOver, PromptEvery);
}

void Sleep_View::Random_VoiceOver(float) {
  auto done = [this](PromptStep step) {
    switch (step) {
      case LightStep:
        return light_off;
      case BlanketStep:
        return covered;
      case ToyStep:
        return toy_index != 0;
      case PacifierStep:
        return which_PecifierApply != 0;
      case RockStep:
        return false;
    }
    return false;
  };
  const Prompt* prompt = nullptr;
  do {
    prompt = &Prompts[pf::gameRandom().next() % std::size(Prompts)];
  } while (done(prompt->step));
  prompt_sound_id = pf::sound().playEffect(prompt->voice);
}

// --- every frame ---------------------------------------------------------------------------

void Sleep_View::update(float) {
  if (light_off && pacifier_in && covered && hint_shown == 0) showRockingHint();
  reaction_animations[1] = pacifier_in ? LookAroundSucking : LookAround;
}

void Sleep_View::showRockingHint() {
  hint_shown = 1;
  hint_layer->TwoWayHintAnimation(RockHintDelay, RockHintFrom.x, RockHintFrom.y, RockHintTo.x,
                                  RockHintTo.y, -1, RockHintSeconds);
}
