#pragma once
// Lost and found (activity 6). Forty-three things lie about a playroom; three
// of them, drawn anew in every build, are asked for by their thumbnails in
// the panel. A tap on one of them finds it: it hops, flies off to the right
// spinning and shrinks away, and a tick pops over its thumbnail. A tap on
// any other thing is a wrong tap (a buzz, and every third one a spoken
// correction, counted over all visits). The hint button makes the first
// thing not yet found pop. Two seconds after the third find the activity is
// complete: the burst, the thank-you and the next arrow where the hint
// button was. There is no baby and no bar.
//
// Fourteen of the things stand on fourteen spots in one of four layouts,
// drawn in every build, so a target is not always in the same place
// (lost_found_view_layout.h).
//
// One class over two files: lost_found_view_build.cpp (the room, the layout
// and the targets) and lost_found_view_touch.cpp (the taps, the hint and the
// completion).
#include "activities/activity_view.h"

class HintAnimation;
class ParticleSetup;

// The targets' object numbers (1 to 43, pairwise different), drawn by every
// build and kept until the next one.
extern int a1, a2, a3;
// The wrong-tap counter: starts at 1 and is never reset, so a new visit goes
// on counting where the last one stopped.
extern int var1;
// The scene's praise layer while a lost-and-found scene lives (the scene owns
// it), else nullptr.
extern ParticleSetup* LF_Particle;

class Lost_Found_View : public ActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Lost_Found_View> create();
  ~Lost_Found_View() override;
  bool init() override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;

  // Draws one of the four layouts and stands the fourteen layout objects on
  // their spots.
  void Set_pos();
  // Stands them on the spots of the given layout (1 to 4).
  void standOnSpots(int layout);
  // The completion, 2.0 s after the third find.
  void full_particale(float = 0);

  static constexpr int ObjectCount = 43;
  static constexpr int TargetCount = 3;
  static constexpr int TableSize = 100;  // entries 1 to 43 are used

  // --- the scene (tables are numbered from 1) ---------------------------------------
  HintAnimation* hint_layer = nullptr;  // only its tap hand is used
  pf::Sprite* lost_objects[TableSize] = {};
  pf::Sprite* thumb_panel = nullptr;
  pf::Sprite* panel_thumbs[TableSize] = {};  // by object number; the three targets' are shown
  // Entries 1 to 3, one for each target. A target counts as found exactly
  // when its tick's horizontal scale is not 0: ticks start at scale 0 and
  // get one only from the pop of a find.
  pf::Sprite* found_ticks[TableSize] = {};
  pf::Sprite* hint_button = nullptr;
  pf::Sprite* box_1 = nullptr;
  pf::Sprite* box_2 = nullptr;

 private:
  // Build (lost_found_view_build.cpp).
  void addHintLayer();
  void pointAtHintButton();
  void addPanelAndButtons();
  void addObjects();
  void addThumbnailsAndTicks();
  void standObjectsInPlace();
  void drawTargets();
  void showTargets();
  void addPraiseLayer();
  void startListeners();

  // Touch began (lost_found_view_touch.cpp).
  bool tapHintButton();
  void tapObjects();
  int targetOf(int object) const;  // 1 to 3, or 0 when the object is no target
  bool isFound(int target) const;
  void findTarget(int target, int object);
  void praiseSoon();
  void flyAway(pf::Sprite* object);
  void tapWrongObject();
  void useHint();
  void popFirstLostTarget();
  void raiseCompletlevel();
  void showNextInHintsPlace();
};
