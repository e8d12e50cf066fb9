#pragma once
// An activity with a baby in it: the baby skeleton (and, where a scene has
// one, its copy behind it, which takes every body animation right after the
// baby), the reaction cycle, sad mode, crying and the eyes that follow the
// finger.
//
// The cycles are the same in every scene but for small differences in how a
// reaction is drawn, what follows it and how sad mode goes; a scene states
// those as a BabyBehaviour, giving only the fields in which it differs from
// the baseline below:
//
//   constexpr BabyBehaviour BathBaby{.reaction_cancels = SadModeTimer | CryTimer, ...};
//   Bath_View::Bath_View() : BabyActivityView(BathBaby) {}
//
// What is left is a small override. A reaction that is silent while the
// pacifier is in overrides reactionIsSilent(); a scene with a timer of its
// own that a reaction must cancel wraps the step:
//
//   void Care_View::Random_Json_Animation(float dt) {
//     unschedule(&Care_View::Sad_Play);
//     BabyActivityView::Random_Json_Animation(dt);
//   }
//
// Scenes arm and cancel the cycles through reactEvery(), sadAfter() and the
// cancel calls, so that every timer keeps one name whoever arms it.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "activities/activity_view.h"
#include "toolkit/skeleton_animation.h"
#include "toolkit/skeleton_sprite.h"

// One draw from a 32-bit random value: r % count + first. A count of 2, 4
// or 8 takes the low bits, which is the same.
struct Pick {
  uint32_t count;
  int first;
  constexpr int of(uint32_t r) const { return int(r % count) + first; }
};

// How a reaction step draws its index. A step whose counter is above
// `wide_after` takes `wide` (and the counter starts again), any other
// `ordinary`; the counter then grows by one. A second, fresh draw gives the
// index: `low` when the first came to 7 or less, else `high` (an 8 stays 8
// where `eight_stays`).
struct ReactionDraw {
  int wide_after = 4;
  Pick wide{10, 1};
  Pick ordinary{7, 1};
  Pick low{7, 1};
  Pick high{3, 8};
  bool eight_stays = false;
};

// A reaction that may be followed by another animation: on a step of this
// index, a fresh draw r with r % one_in == 0 queues the animation (no loop)
// and plays the sound ("" for none).
struct ReactionExtra {
  int index;
  uint32_t one_in;
  const char* animation;
  const char* sound;
};

// One entry of a scene's reaction table.
struct Reaction {
  const char* animation;
  const char* sound;  // "" plays nothing
};

// Timers of the cycles, for the steps that cancel them.
enum BabyTimer : unsigned { ReactionTimer = 1, SadModeTimer = 2, CryTimer = 4 };

inline constexpr ReactionExtra BaselineExtras[] = {
    {1, 2, "Lookarround", ""}, {2, 2, "Laugh", ""}, {4, 2, "Idle_2", ""}};
inline constexpr const char* BaselineIdle[] = {"Idle", "Idle",    "Idle_EB", "Idle",
                                               "Idle", "Idle_EB", "Idle"};
inline constexpr const char* BaselineSadRound[] = {"Sad", "Sad", "Sad_EB", "Sad", "Sad", "Sad_EB"};

struct BabyBehaviour {
  // Reaction step: cancel these timers, stop the cry sound (or not), draw,
  // play the sound, set the animation, maybe an extra, then the idle queue.
  ReactionDraw draw;
  unsigned reaction_cancels = 0;
  bool reaction_stops_cry = true;
  std::span<const ReactionExtra> extras = BaselineExtras;
  // Idle_After_Play: (stop the cry sound,) queue these, none looping.
  bool idle_stops_cry = false;
  std::span<const char* const> idle_queue = BaselineIdle;
  // Sad_Json_Animation: "Sad" looping is set (or queued behind what plays),
  // "Sad_EB" queued, then ten rounds; reactions every `sad_reactions_every`
  // seconds (0: none); the cry after `cry_after` s (0: (r & 7) + 15 s).
  bool sad_sets_first = true;
  std::span<const char* const> sad_round = BaselineSadRound;
  float sad_reactions_every = 0;
  float cry_after = 0;
};

inline constexpr BabyBehaviour BaselineBaby{};

class BabyActivityView : public ActivityView {
 public:
  // --- the cycles (timer members; the float is unused) ------------------------
  // One reaction: cancels the behaviour's timers, logs the last index and the
  // counter ("seq_animation_play => %d", "left_right_animation => %d"), stops
  // the cry sound (unless the behaviour keeps it), draws the index, plays its
  // sound (unless silent) and sets its animation (no loop), maybe an extra,
  // then Idle_After_Play.
  virtual void Random_Json_Animation(float = 0);
  // Queues the behaviour's idle animations behind what plays.
  virtual void Idle_After_Play(float = 0);
  // Stops the cry sound, sets `is_sad`, cancels the reactions and a pending
  // cry, plays "Baby_Sad.mp3", sets or queues the sad animations, and arms
  // the cry.
  virtual void Sad_Json_Animation(float = 0);
  // Stops the cry heard (one at a time), cancels the reactions, "Cry" looping
  // and "Baby_Cry 2 time reapet.mp3" looping into `cry_sound_id`.
  virtual void Cry_Animation_Play(float = 0);

  // --- eyes: each eye picture shifts by 2 % of the finger's distance from
  // its eye, in the skeleton's units -------------------------------------------
  // Takes the eye bones' places, then follows the touch.
  void eye_Rotation_Begin();
  void eye_Rotation_Move();
  // Both eyes back at rest.
  void eye_Rotation_End();

  // --- the baby's fields -----------------------------------------------------------
  SkeletonAnimation* baby_skeleton = nullptr;
  SkeletonAnimation* copy_skeleton = nullptr;  // none in some scenes
  std::string baby_names[10];                  // entries 1 to 4
  std::string reaction_animations[30];         // entries from 1, "" none
  std::string reaction_sounds[30];
  int seq_animation_play = 0;    // index of the last reaction
  int left_right_animation = 0;  // the draw counter
  bool is_sad = false;
  pf::SoundId cry_sound_id = -1;  // -1: no cry heard
  pf::Vec2 left_eye_origin, right_eye_origin;

 protected:
  explicit BabyActivityView(const BabyBehaviour& behaviour);

  // --- build steps --------------------------------------------------------------
  // The chosen baby (WhichBaby) from "%s.json" / "%s.atlas", `pose` looping
  // on BodyAnimationTrack, at a design point with the given scale.
  SkeletonAnimation* addBaby(pf::Node* parent, const char* pose, DesignPoint place, pf::Vec2 scale,
                             int z = 0);
  // The same baby again, tinted by a tint action of 0 s. Made before the
  // baby, so that the baby is drawn over it.
  SkeletonAnimation* addCopy(pf::Node* parent, const char* pose, DesignPoint place, pf::Vec2 scale,
                             pf::Color3B tint, int z = 0);
  // Entries 1 to n of reaction_animations and reaction_sounds.
  void fillReactions(std::span<const Reaction> table);
  // A picture riding on a bone of the baby (an empty one when the picture or
  // the bone is missing, both reported).
  SkeletonSprite* ride(const char* picture, const char* bone, pf::Vec2 offset);

  // --- the body: on the baby, then on the copy ------------------------------------
  void setBody(const std::string& animation, bool loop);
  void queueBody(std::initializer_list<const char*> animations, bool loop = false);
  void queueBody(std::span<const char* const> animations, bool loop = false);
  void clearBody();

  // --- the timers, by one name each ------------------------------------------------
  void reactEvery(float seconds);  // an armed one keeps its countdown
  void stopReacting();
  void sadAfter(float seconds);
  void cancelSadMode();
  void cancelCry();
  void stopCrySound();
  // The sad-mode exit: a reaction now and every `reactSeconds`, sad mode
  // again after `sadAgainAfter`, `is_sad` cleared.
  void cheerUp(float reactSeconds, float sadAgainAfter);

  // A reaction plays its sound unless this says no (a pacifier is in).
  virtual bool reactionIsSilent() { return false; }

 private:
  int drawReaction();
  void playExtra(int index);
  void cancel(unsigned timers);
  pf::Vec2 boneAt(const char* bone);
  void setEyes(pf::Vec2 left, pf::Vec2 right);
  SkeletonAnimation* loadBaby(pf::Node* parent, const char* pose, DesignPoint place, pf::Vec2 scale,
                              int z);

  const BabyBehaviour& behaviour;
};
