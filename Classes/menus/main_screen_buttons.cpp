// The home room's touches: the first baby, the buttons and their lock, the
// screenshot share, the way to the choice scene and the back key.
#include <string>

#include "menus/choose_the_character.h"
#include "menus/main_screen.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "shell/globals.h"
#include "shell/java_calls.h"
#include "toolkit/opacity_states.h"
#include "toolkit/transition_round_fade.h"

namespace {

// Seconds of each lock on the buttons.
constexpr float ShareLock = 2.5f;
constexpr float BabyTapLock = 3.0f;

constexpr float BabyBusySeconds = 3.5f;

constexpr float PressSeconds = 0.2f;       // each half of a button's press
constexpr float TitlePressSeconds = 0.3f;  // each half of the title's
constexpr float NavigateAfter = 0.5f;
constexpr float IrisSeconds = 1.0f;
constexpr pf::Vec2 BurstOverPlay{10, 100};  // from the play button's anchor

constexpr const char* ScreenshotFile = "Image_Save.png";

pf::ActionRef press(float seconds, float from, float to) {
  return pf::sequence(pf::scaleTo(seconds, to), pf::scaleTo(seconds, from));
}

}  // namespace

// --- handlers ------------------------------------------------------------------------

bool MainScreen::onTouchesBegan(const pf::Touch& touch) {
  storeTouch(touch);
  tapFirstBaby();
  tapButtons();
  return true;
}

void MainScreen::onTouchesMoved(const pf::Touch& touch) { storeTouch(touch); }

void MainScreen::onTouchesEnded(const pf::Touch& touch) {
  storeTouch(touch);
  pf::log("Vec2(POSX*%0.2f,POSY*%0.2f)", touch_point.x, touch_point.y);
}

void MainScreen::onKeyReleased(int keyCode) {
  if (keyCode == pf::KeyBack) demoClass::getInstance();
}

void MainScreen::storeTouch(const pf::Touch& touch) {
  touch_point = LayerPoint{convertToNodeSpace(touch.location)};
}

bool MainScreen::buttonsLocked() const { return background->numberOfRunningActions() > 0; }

void MainScreen::lockButtons(float seconds) { background->run(pf::delay(seconds)); }

// Not gated by the buttons' lock but by its own busy state; its lock keeps
// the buttons under the same finger still. The baby's opacity says whether
// it is busy.
void MainScreen::tapFirstBaby() {
  if (!baby3_skeleton->boundingBox().containsPoint(touch_point)) return;
  if (baby3_skeleton->opacity() != ReadyOpacity) return;
  baby3_skeleton->setOpacity(NotReadyOpacity);
  for (SkeletonAnimation* baby : {baby3_skeleton, baby3_copy}) {
    baby->setAnimation(BodyAnimationTrack, "Laugh", false);
    baby->addAnimation(BodyAnimationTrack, "Laugh_EB", false);
    baby->addAnimation(BodyAnimationTrack, "Laugh_2", false);
  }
  pf::sound().playEffect("Baby_Laugh.mp3");
  scheduleOnce(&MainScreen::Baby_opacity, BabyBusySeconds);
  lockButtons(BabyTapLock);
}

// The first button under the finger whose test passes acts.
void MainScreen::tapButtons() {
  if (buttonsLocked()) return;
  auto under = [this](pf::Sprite* s) { return s->boundingBox().containsPoint(touch_point); };
  if (under(share_button) && share_button->numberOfRunningActions() == 0) {
    shareRoom();
  } else if (under(effects_button)) {
    switchEffects();
  } else if (under(music_button)) {
    switchMusic();
  } else if (under(play_button)) {
    pressPlay();
  } else if (under(title_plate)) {
    sayTitle();
  }
}

// --- share ---------------------------------------------------------------------------

void MainScreen::shareRoom() {
  pf::log("share");
  lockButtons(ShareLock);
  demoClass::KROPromotion_HideMoreButton();
  scheduleOnce(&MainScreen::showmore, 1.0f);
  pf::sound().playEffect("Other button.mp3");
  float average = designScaleAverage();
  share_button->run(press(PressSeconds, average, average * 1.1f));
  pf::pictures().removeAll();  // the sprites keep theirs
  if (saveScreenshot()) demoClass::Open_Share_Sheet();
}

// The share sheet opens only on a picture written now: on failure the old
// file stays as it was (the writer replaces it atomically) and the reason is
// logged.
bool MainScreen::saveScreenshot() {
  pf::Image image;
  if (!captureRoom(image)) {
    pf::log("share: the room could not be drawn; nothing to share");
    return false;
  }
  std::string why;
  if (pf::imageCodec().writePng(image, pf::files().writablePath(ScreenshotFile), &why)) return true;
  pf::log("share: %s not saved (%s); nothing to share", ScreenshotFile, why.c_str());
  return false;
}

// The room at full height and without its buttons. Both are back before the
// next frame is drawn, so the buttons never look missing.
bool MainScreen::captureRoom(pf::Image& image) {
  pf::Scene* scene = pf::sceneManager().runningScene();
  if (scene) scene->setScaleY(1.0f);
  showButtons(false);
  pf::Size window = pf::sceneManager().windowSize();
  bool drawn = pf::sceneManager().capture(this, int(window.width), int(window.height), image);
  if (scene) scene->setScaleY(ScalePixels / 100);  // the banner's squash
  showButtons(true);
  return drawn;
}

void MainScreen::showButtons(bool visible) {
  for (pf::Sprite* button : {effects_button, music_button, play_button, share_button})
    button->setVisible(visible);
}

// --- switches, title and play ------------------------------------------------------

// Switching off is silent; switching on is heard at the restored volume.
void MainScreen::switchEffects() {
  effects_button->run(press(PressSeconds, 1.0f, 1.1f));
  if (effects == 1) {
    effects = 0;
    effects_button->setPicture("MS_vocal-of.png");
    pf::sound().setEffectsVolume(0.0f);
  } else {
    effects = 1;
    effects_button->setPicture("MS_vocal-on.png");
    pf::sound().setEffectsVolume(1.0f);
    pf::sound().playEffect("Other button.mp3");
  }
}

// The music goes on playing; only its volume changes.
void MainScreen::switchMusic() {
  music_button->run(press(PressSeconds, 1.0f, 1.1f));
  if (music == 1) {
    music = 0;
    pf::sound().setMusicVolume(0.0f);
    pf::sound().playEffect("Other button.mp3");
    music_button->setPicture("MS_sound-off.png");
  } else {
    music = 1;
    pf::sound().playEffect("Other button.mp3");
    pf::sound().setMusicVolume(1.0f);
    music_button->setPicture("MS_sound-on.png");
  }
}

void MainScreen::sayTitle() {
  for (pf::Sprite* part : {title_plate, title_word, title_board})
    part->run(press(TitlePressSeconds, 1.0f, 1.1f));
  pf::sound().playEffect("QUENDREL.mp3");
  lockButtons(TitleVoiceSeconds);
}

// Input stays off until the iris to the choice scene has run.
void MainScreen::pressPlay() {
  demoClass::KROPromotion_HideMoreButton();
  play_button->run(press(PressSeconds, 1.0f, 1.1f));
  pf::sound().playEffect("tool_particle.mp3");
  play_burst->setPosition(play_button->position() + BurstOverPlay);
  play_burst->resetSystem();
  pf::events().setEnabled(false);
  scheduleOnce(&MainScreen::navigate, NavigateAfter);
}

// --- scheduled --------------------------------------------------------------------------

// Music and effects go on into the choice scene.
void MainScreen::navigate(float) {
  pf::Handle<pf::Scene> choice = ChooseTheCharacter::createScene();
  pf::sceneManager().replaceScene(TransitionRoundFade::create(IrisSeconds, choice.get()).get());
}

void MainScreen::Baby_opacity(float) { baby3_skeleton->setOpacity(ReadyOpacity); }

void MainScreen::showmore(float) { demoClass::KROPromotion_ShowMoreButton(); }
