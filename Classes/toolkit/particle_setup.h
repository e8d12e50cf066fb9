#pragma once
// The praise and particle layer that a scene makes once in its build step:
// it starts the level music, names the baby's wear slots, speaks a random
// praise phrase on request and shows the bursts of particles (a small one
// with a sparkle where a step was done, a large one at the top centre when
// the activity is complete).
//
// It reads music, which_view and eating_select when it is made, and
// which_view and eating_select again at each phrase and burst, so a scene sets
// which_view first and leaves it alone while it runs.
#include <string>
#include <vector>

#include "platform/scene/picture.h"
#include "platform/scene/sound.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

class ParticleSetup : public pf::Layer {
 public:
  // nullptr when the layer cannot be set up.
  static pf::Handle<ParticleSetup> create();
  ~ParticleSetup() override;
  bool init() override;

  // Stops the phrase played last, then plays one of the scene's phrases at
  // random ("%s.mp3"); plays nothing when the scene has none.
  void Appreciation_Sound();
  // Asks for a burst after `delay` seconds: a completion burst (phaseDone,
  // at the top centre) or a step burst at `position` of this layer. A request
  // while one is pending keeps the first one's time and takes the last one's
  // kind and place.
  void ResetParticle(bool phaseDone, pf::Vec2 position, float delay);
  void ResetTimer(float dt);
  // Alpha 0 on every slot of the wear tables, "Food_Drt" and "Appron".
  void Hide_Common_Slots(pf::SkeletonNode* skeleton);

  // Wear slots by entry number, 1 to 10 (pacifiers 1 to 7); the rest are "".
  std::string DressSlotNames[600];
  std::string DiaperSlotNames[600];
  std::string LeftSleeveSlotNames[600];
  std::string RightSleeveSlotNames[600];
  std::string ShoeSlotNames[600];
  std::string SockSlotNames[600];
  std::string PacifierSlotNames[600];

  pf::SoundId praise_sound_id = -1;  // -1: no phrase played yet
  // The scene's praise phrases from entry 1 on (sound files without ".mp3").
  std::string praise_phrases[100];
  bool phase_done = false;  // the pending burst: completion, or a step
  pf::Vec2 burst_position;

 private:
  void fillSlotNames();
  void choosePraise();
  void showStepBurst();
  void showCompletionBurst();

  // The bursts' pictures, read with the layer so that no burst decodes one.
  std::vector<pf::Handle<pf::Picture>> burst_pictures;
};
