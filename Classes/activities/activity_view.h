#pragma once
// The frame that every activity scene shares: creation, the two listeners,
// the input switches, the back key, the exit to the choice scene, the home
// and next buttons, the opening voice-over and the progress bar.
//
// A scene derives from ActivityView (or from BabyActivityView, baby_activity.h,
// when a baby lives in it) and states only where it differs:
//
//   class Lost_Found_View : public ActivityView {
//    public:
//     static pf::Handle<pf::Scene> createScene() { return createSceneOf<Lost_Found_View>(); }
//     static pf::Handle<Lost_Found_View> create() { return createLayer<Lost_Found_View>(); }
//     bool init() override;                            // its build step
//     bool onTouchesBegan(const pf::Touch&) override;  // its handlers
//   };
//
//   bool Lost_Found_View::init() {
//     if (!Layer::init()) return false;
//     announce("Lost_Found_View");
//     addBackground("LF_Background.png");
//     addHomeAndNext({65, 80}, {693, 80});
//     ...                                    // its own props
//     opening_voice = "Let's find some toys and missing items.mp3";
//     scheduleOnce(&ActivityView::Start_Vocal, 1.0f);
//     addKeyListener();                      // the back key from 1.0 s on
//     addTouchListener();
//     return true;
//   }
//
// The build calls the steps below in the scene's own order (the order is the
// drawing order among equal z) and schedules the timer members by name. Its
// handlers call storeTouch() first and tapHomeOrNext() where the scene tests
// its buttons; a completion calls showNextArrow() and markDone().
//
// What a scene gets:
//  - Every field starts at 0, false, null or -1 (no sound), so a counter or
//    a flag needs no set-up.
//  - Leaving is safe: once ExitSequence() or the back key has run, nothing
//    the scene set going (its timers, the calls and sounds in its nodes'
//    actions, a pending burst or hint) starts a sound or switches input
//    again, so no cry or voice follows the player into the choice scene.
//    The baby, the pictures on its bones, the toys, drops, particles and
//    pulses go on moving until the iris has closed over them.
//  - The completion's burst that the child earned (earnBurst) is seen and
//    heard before the scene leaves: a tap on the home or next button before
//    it is due brings it forward to the tap.
//  - A tool's opacity says whether it takes a touch (opacity_states.h).
//  - The bar shows the running total of the shares earned (addProgress), so
//    shares that overlap in time all count and the bar of a finished
//    activity is full.
#include <initializer_list>
#include <string>
#include <vector>

#include "activities/activity_frame_layout.h"
#include "platform/scene/events.h"
#include "platform/scene/particles.h"
#include "platform/scene/sound.h"
#include "platform/scene/sprite.h"
#include "shell/create.h"
#include "toolkit/design_frame.h"
#include "toolkit/opacity_states.h"

class HintAnimation;
class ParticleSetup;

// Where sprites out of sight wait (in hand, hidden) instead of being removed.
inline constexpr pf::Vec2 ParkedPosition{100000, 100000};
// A particle system from `file` at a point of the parent, added to it at z.
// One that is not `running` is stopped at once and waits for resetSystem.
pf::ParticleSystem* addParticles(pf::Node* parent, const char* file, pf::Vec2 at, int z,
                                 float scale = 1, bool running = true);

class ActivityView : public pf::Layer {
 public:
  ~ActivityView() override;

  // --- what the listeners call ---------------------------------------------
  // Always claims the touch. Scenes override the three they use.
  virtual bool onTouchesBegan(const pf::Touch& touch);
  virtual void onTouchesMoved(const pf::Touch& touch);
  virtual void onTouchesEnded(const pf::Touch& touch);
  // Only the back key (6) acts: input off, the key listener off, every effect
  // stopped, the scene leaving (Scene::beginExit), then at once to the choice scene through the
  // 1.0 s iris, and input on again (the iris switches it off for its run).
  virtual void onKeyReleased(int keyCode);

  // --- timer members (the float is the timer's elapsed time, unused) -------
  // The application-wide dispatcher: touches and keys together.
  virtual void EnableTouch(float = 0);
  virtual void DisableTouch(float = 0);
  void EnableKeyBack(float = 0);
  void DisableKeyBack(float = 0);
  // Plays `opening_voice` once.
  virtual void Start_Vocal(float = 0);
  // To the choice scene through the 1.0 s iris.
  void redirect(float = 0);
  // The earned completion burst (earnBurst) when it is due.
  void Earned_Burst(float = 0);

  // --- the pattern's fields ---------------------------------------------------
  LayerPoint touch_point;
  pf::KeyListener* key_listener = nullptr;  // held by the dispatcher
  pf::TouchListener* touch_listener = nullptr;
  pf::Sprite* background = nullptr;  // also runs the scene's cool-downs
  pf::Sprite* home_button = nullptr;
  pf::Sprite* next_button = nullptr;
  pf::Sprite* progress_back = nullptr;
  pf::ProgressBar* progress_bar = nullptr;
  const char* opening_voice = "";  // sound file of Start_Vocal

 protected:
  // --- build steps ------------------------------------------------------------
  // Reports the screen "vostrella : <className>" and hides the promotion
  // popup and the more-games button.
  void announce(const char* className);
  // `background`: a plain sprite at the window centre, the design scale, z 0.
  void addBackground(const char* picture);
  // `home_button` "LF_BabyButton.png" and `next_button` "Common_back.png"
  // (mirrored, hidden), both fit-scaled at z 10.
  void addHomeAndNext(DesignPoint home = frame_layout::HomeAt,
                      DesignPoint next = frame_layout::NextAt);
  // Reads now the pictures that the scene's actions switch to later and the
  // particle files that its touches make systems from, with their pictures,
  // so that no frame of play decodes a picture or parses a file. The scene
  // holds them while it stands.
  void readAhead(std::initializer_list<const char*> pictures,
                 std::initializer_list<const char*> particleFiles = {});
  // `progress_back` "common_progress_back.png" fit-scaled at `back`, and
  // `progress_bar` over "common_progress_bar.png" at (384, 960), at the fit
  // scale, filling from the left, at 0 %.
  void addProgressBar(int backZ = frame_layout::BarBackZ, int barZ = frame_layout::BarZ,
                      DesignPoint back = frame_layout::BarAt);
  // `key_listener` (calls onKeyReleased), created off; EnableKeyBack once
  // after `keyBackAfter` seconds.
  void addKeyListener(float keyBackAfter = 1.0f);
  // `touch_listener`: one finger, no swallowing, calls the three handlers.
  void addTouchListener();
  // A sprite of `picture` at a design point of `parent` (createSprite: the fit
  // scale on a layer), or of this layer.
  pf::Sprite* place(pf::Node* parent, const std::string& picture, DesignPoint designPoint, int z);
  pf::Sprite* place(const char* picture, DesignPoint designPoint, int z);
  // A hint layer on this one at z, squashed as the props are: y scale
  // I5_scale_y, lowered by `drop` of the tall-screen correction.
  HintAnimation* addSquashedHint(int z, double drop = 1);

  // --- during play ---------------------------------------------------------------
  // The touch in the layer's coordinates, into `touch_point`.
  void storeTouch(const pf::Touch& touch);
  // Input off now and on again `seconds` later (a pending switch-on is
  // replaced, so the pause lasts as long as asked).
  void pauseInput(float seconds);
  // Adds a share to the bar's running total (at most 100 %), shown at once or
  // filled in over `seconds`. A share that comes while a fill runs joins it:
  // the fill goes on to the new total in the time it had left.
  void addProgress(float percent, float seconds = 0);
  float progressTotal() const { return progress_total; }
  // The home button (box holds the touch and it runs no action), else the
  // shown next button (box holds the touch): ExitSequence(). True when one
  // of them acted.
  bool tapHomeOrNext();
  // Every effect stopped, the scene leaving (it goes on moving but is no
  // longer heard: Scene::beginExit), an earned burst not yet due shown now,
  // the tap sound, redirect once after 1.0 s, input off. `popFirst`, when given, pops once as the
  // scene goes (after the stilling, before the tap sound).
  void ExitSequence(pf::Node* popFirst = nullptr);
  // The completion's common part: the next arrow shows and pulses, and the
  // running activity (Which_Level) is marked done in isViewComplete.
  void showNextArrow();
  void markDone();
  // The completion's burst on the scene's praise layer `seconds` from now; a
  // step burst still waiting then on that layer comes first (0.1 s more). A
  // later call replaces a burst not yet shown. ExitSequence shows a burst
  // that is not yet due at once, so a child who leaves quickly still sees it.
  void earnBurst(ParticleSetup* praise, float seconds);

 private:
  void beginLeaving();
  void showEarnedBurst();
  ParticleSetup* earned_burst_layer = nullptr;
  float progress_total = 0;  // percent earned so far
  std::vector<pf::Handle<pf::Picture>> read_ahead;
};
