#pragma once
// The iris scene change: a mask centred on the window closes from 17 times
// its size to its own size over the first half of the duration, hiding the
// outgoing scene; the scenes swap; the mask opens back to 17 times over the
// second half, uncovering the incoming scene. Then the incoming scene
// replaces the transition. The mask's round window is capped around the
// swap, so that at its smallest the mask covers the whole window.
//
// The transition is a scene of its own that holds both scenes (not as
// children) and draws the outgoing one, the incoming one and then its mask
// over them, all inside its own transform, so a banner squash holds during
// the change. While it runs, input is off for every scene.
#include "platform/scene/sprite.h"

// The tag of the mask sprite, a child of the transition at z-order 2.
constexpr int RoundFadeMaskTag = static_cast<int>(0xFADEFADEu);

class TransitionRoundFade final : public pf::Scene {
 public:
  // The outgoing scene is the one running now (an empty scene when none
  // runs). The incoming scene must not be null or the running scene: either
  // is logged and an empty scene comes in instead.
  static pf::Handle<TransitionRoundFade> create(float duration, pf::Scene* scene);
  bool initWithDuration(float duration, pf::Scene* scene);
  ~TransitionRoundFade() override;

  // Its first frame: input off, the outgoing scene is told that its exit has
  // begun (it goes on drawing and moving, unheard, until this transition
  // exits), the incoming scene enters (its timers count from here) hidden,
  // and the mask starts closing.
  void onEnter() override;
  // When the incoming scene takes over: input on, the outgoing scene ends.
  void onExit() override;
  // Replaced in its turn: both scenes it holds are leaving too.
  void beginExit() override;
  void visit(pf::DrawList& list, const pf::Affine& parentWorld) override;

  pf::Scene* incomingScene() const { return in_scene.get(); }
  pf::Scene* outgoingScene() const override { return out_scene.get(); }

 private:
  void startMask();
  void swapScenes();
  void finish();

  float duration = 0;
  pf::Handle<pf::Scene> in_scene;
  pf::Handle<pf::Scene> out_scene;
};
