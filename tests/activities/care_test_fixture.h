#pragma once
// The care scene for tests, with its pictures at their exported sizes and the
// touches that play each task: the nose, the spots, a diaper and the teeth.
#include <string>

#include "activities/activity_fixture.h"
#include "activities/bath_care/care_view.h"

namespace testing_support {

// The care scene's pictures that its touches hit, at the sizes they are
// exported at, so that boxes meet as in play.
inline constexpr const char* CarePictures[] = {
    "CareView_Tools.png",         "Eating_tissue_thumb.png",
    "Eating_tissue_use.png",      "CareView_Brush.png",
    "CareView_Brush_Mug.png",     "CareView_Brush_Paste_Use.png",
    "CareView_Tube.png",          "CareView_Tube_Open.png",
    "CareView_Body_Dirt.png",     "careView_warts.png",
    "Playarea_Nose_Bubble.png",   "CareView_Toys_1.png",
    "CareView_Toys_2.png",        "common_next.png",
    "common_previouse.png",       "LF_Penal.png",
    "LF_BabyButton.png",          "Common_back.png",
    "Common_Indication_Hand.png",
};

class CareTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    for (const char* name : CarePictures) ASSERT_TRUE(sizeAsDrawn(name)) << name;
    for (int i = 1; i <= Care_View::DiaperCount; ++i) {
      std::string name = "diaper_thumb_" + std::to_string(i) + ".png";
      ASSERT_TRUE(sizeAsDrawn(name)) << name;
    }
  }

  // The scene as it stands once input is on (3 s after it starts).
  Care_View* openCare(int baby = 1) {
    WhichBaby = baby;
    Which_Level = 2;
    enter(Care_View::createScene());
    care = runningLayer<Care_View>();
    seconds(3.0);
    return care;
  }

  // The tissue rides 50 above the finger; held there it covers the nose's
  // touch area, 40 above the nose.
  void wipeNose() {
    down(on(care->tissue_thumb));
    move({395, 380});
    move({395, 393});
    seconds(2.1);  // input rests while the tissue wipes
  }

  void tapTube() {
    tap(on(care->ointment_tube));
    seconds(0.5);  // the cream is on the spots
  }

  // The finger goes to each spot's place until its cream is gone.
  void rubAllSpots() {
    down(care->spot_positions[1]);
    for (int i = 1; i <= Care_View::SpotCount; ++i)
      for (int tries = 0; tries < 10 && care->spot_creams[i]->opacity() != 0; ++tries)
        move(care->spot_positions[i]);
    up(care->spot_positions[Care_View::SpotCount]);
  }

  void chooseDiaper(int k) {
    tap(on(care->diaper_thumbs[k]));
    seconds(1.6);  // input rests after a diaper tap
  }

  void doEverythingButTheTeeth() {
    wipeNose();
    tapTube();
    rubAllSpots();
    chooseDiaper(3);
  }

  // With the brush in the finger: its hit box, 130 left of the finger,
  // on the mouth's touch area; one move a frame, as a window delivers them.
  static constexpr pf::Vec2 BrushingFinger{515, 353};
  void brushMoves(int n) {
    for (int k = 0; k < n; ++k) {
      move(BrushingFinger + pf::Vec2{float(k % 2), 0});
      frames(1);
    }
  }

  // Every task done, the teeth last, the brush put down as they come clean.
  void finishCareByTheTeeth() {
    openCare();
    doEverythingButTheTeeth();
    down(on(care->brush_tool));
    for (int k = 0; k < 200 && !care->teeth_done; ++k) brushMoves(1);
    ASSERT_TRUE(care->teeth_done);
    up(BrushingFinger);
  }

  float bar() const { return care->progress_bar->percentage(); }

  // What the baby shows now on its body track ("" nothing).
  std::string face() const {
    pf::TrackEntry* entry = care->baby_skeleton->getState().current(BodyAnimationTrack);
    return entry && entry->animation ? entry->animation->name : "";
  }
  static bool cryHeard() {
    for (const std::string& loop : pf::sound().loopsPlaying())
      if (loop == "Baby_Cry 2 time reapet.mp3") return true;
    return false;
  }
  // Frame by frame until the baby cries, at most `most` seconds.
  bool waitForCry(double most) {
    for (int k = 0; k < framesIn(most) && !cryHeard(); ++k) frames(1);
    return cryHeard();
  }

  Care_View* care = nullptr;
};

}  // namespace testing_support
