#include "toolkit/transition_round_fade.h"

#include <new>

#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "shell/game_assert.h"

namespace {

constexpr const char* MaskPicture = "BRTransitionRoundFade.png";
constexpr float MaskOpenScale = 17.0f;
constexpr float MaskClosedScale = 1.0f;
constexpr int MaskZOrder = 2;
// The cap that closes the mask's round window for the swap: in the mask
// picture's pixels, a little more than the window, of the curtain's colour
// there. It fades in over the last tenth of the duration before the swap and
// out over the tenth after it.
constexpr pf::Size CapSize{120, 100};
constexpr uint8_t CapColour[] = {140, 110, 183};
constexpr float CapFadeShare = 0.1f;
constexpr int CapPixels = 4;

// Back to the plain place a scene has when it runs on its own.
void resetPlacement(pf::Scene* scene, bool visible) {
  scene->setVisible(visible);
  scene->setPosition(0, 0);
  scene->setScale(1.0f);
  scene->setRotation(0);
}

pf::Handle<pf::Picture> capPicture() {
  pf::Image image;
  image.width = image.height = CapPixels;
  for (int i = 0; i < CapPixels * CapPixels; ++i)
    image.pixels.insert(image.pixels.end(), {CapColour[0], CapColour[1], CapColour[2], 255});
  return pf::pictures().fromImage("iris cap", image);
}

// Under the mask (a child at negative z), so it shows only through the
// window, and scaled with it.
void addCap(pf::Sprite* mask, float duration) {
  pf::Handle<pf::Sprite> cap = pf::Sprite::createWithPicture(capPicture().get());
  pf::Size picture = mask->contentSize();
  cap->setPosition(picture.width / 2, picture.height / 2);
  cap->setScale(CapSize.width / CapPixels, CapSize.height / CapPixels);
  cap->setOpacity(0);
  mask->addChild(cap.get(), -1);
  float fade = duration * CapFadeShare;
  cap->run(pf::sequence(pf::delay(duration / 2 - fade), pf::fadeIn(fade), pf::fadeOut(fade)));
}

}  // namespace

pf::Handle<TransitionRoundFade> TransitionRoundFade::create(float duration, pf::Scene* scene) {
  pf::Handle<TransitionRoundFade> transition(new (std::nothrow) TransitionRoundFade());
  if (!transition || !transition->initWithDuration(duration, scene)) return nullptr;
  return transition;
}

bool TransitionRoundFade::initWithDuration(float seconds, pf::Scene* scene) {
  duration = seconds;
  pf::Scene* running = pf::sceneManager().runningScene();
  GAME_ASSERT(scene != nullptr, "Argument scene must be non-nil");
  GAME_ASSERT(scene == nullptr || scene != running,
              "Incoming scene must be different from the outgoing scene");
  in_scene = scene && scene != running ? pf::Handle<pf::Scene>(scene) : pf::Scene::create();
  out_scene = running ? pf::Handle<pf::Scene>(running) : pf::Scene::create();
  return true;
}

TransitionRoundFade::~TransitionRoundFade() = default;

void TransitionRoundFade::onEnter() {
  Scene::onEnter();
  pf::events().setEnabled(false);
  out_scene->beginExit();
  if (!in_scene->isRunning()) in_scene->onEnter();
  in_scene->setVisible(false);
  startMask();
}

// The mask's picture stays loaded from one change to the next: each change
// has both of its scenes standing, and decoding the mask then would add two
// more copies of a window-sized picture to the game's busiest moment.
void TransitionRoundFade::startMask() {
  pf::pictures().keep(MaskPicture);
  pf::Handle<pf::Sprite> mask = pf::Sprite::create(MaskPicture);
  pf::Size window = pf::sceneManager().windowSize();
  mask->setPosition(window.width / 2, window.height / 2);
  mask->setScale(MaskOpenScale);
  addChild(mask.get(), MaskZOrder, RoundFadeMaskTag);
  float half = duration / 2;
  mask->run(pf::sequence(pf::scaleTo(half, MaskClosedScale), pf::call([this] { swapScenes(); }),
                         pf::scaleTo(half, MaskOpenScale), pf::call([this] { finish(); })));
  addCap(mask.get(), duration);
}

void TransitionRoundFade::swapScenes() {
  in_scene->setVisible(true);
  out_scene->setVisible(false);
}

// The incoming scene takes over at the next frame change; the scene manager
// gives it the stored vertical scale then. Its 1.0 s timers (input and the
// back key on) fire a frame before the mask ends: a scene that it asks for in
// that frame goes on instead, as taking over would undo the change and leave
// the incoming scene stilled with its back key off.
void TransitionRoundFade::finish() {
  if (pf::sceneManager().nextScene()) return;
  resetPlacement(in_scene.get(), true);
  resetPlacement(out_scene.get(), false);
  pf::sceneManager().replaceScene(in_scene.get());
}

void TransitionRoundFade::onExit() {
  Scene::onExit();
  pf::events().setEnabled(true);
  if (out_scene->isRunning()) out_scene->onExit();
  out_scene->cleanup();
  // Another scene replaced the transition before it finished: the incoming
  // scene never takes over, so its run ends here.
  if (in_scene->isRunning() && pf::sceneManager().runningScene() != in_scene.get()) {
    in_scene->onExit();
    in_scene->cleanup();
  }
  if (pf::Node* mask = childByTag(RoundFadeMaskTag)) removeChild(mask, false);
}

void TransitionRoundFade::beginExit() {
  Scene::beginExit();
  out_scene->beginExit();
  in_scene->beginExit();
}

void TransitionRoundFade::visit(pf::DrawList& list, const pf::Affine& parentWorld) {
  if (!isVisible()) return;
  pf::Affine world = parentWorld * nodeToParentTransform();
  out_scene->visit(list, world);
  in_scene->visit(list, world);
  Scene::visit(list, parentWorld);
}
