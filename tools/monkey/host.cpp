#include <cmath>
#include <cstdio>
#include <sstream>

#include "monkey.h"
#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "replay.h"
#include "replay_backends.h"
#include "shell/banner.h"

namespace monkey {

namespace {
char where[320];
}

const char* Host::whereNow() { return where; }

// Each event does what the replay tool's command of the same name does, from
// the same text, so that the script of a run plays the same game there.
void Host::input(const std::string& command) {
  ++inputs_;
  last_ = command;
  if (script_) std::fprintf(script_, "%s\n", command.c_str());
  if (talk_) replay::out().line("input", command);
  watch_.note("input " + command);
  std::snprintf(where, sizeof where, "monkey: seed %lu, input %ld (%s): ", seed_, inputs_,
                command.c_str());
}

pf::Vec2 Host::touch(const char* verb, pf::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.1f %.1f", verb, double(p.x), double(p.y));
  input(text);
  std::istringstream in(text + std::string(verb).size());
  pf::Vec2 point;
  in >> point.x >> point.y;
  return point;
}

void Host::down(pf::Vec2 p) {
  finger_ = touch("down", p);
  touching_ = true;
  pf::touchInput().fingerDown(0, finger_, pf::sceneManager().gameTime());
  frame();
}

void Host::move(pf::Vec2 p) {
  finger_ = touch("move", p);
  pf::touchInput().fingerMove(0, finger_, pf::sceneManager().gameTime());
  frame();
}

void Host::up() {
  touch("up", finger_);
  touching_ = false;
  pf::touchInput().fingerUp(0, finger_, pf::sceneManager().gameTime());
  frame();
}

void Host::back() {
  input("back");
  pf::events().keyReleased(pf::KeyBack);
  frame();
}

void Host::pause() {
  input("pause");
  paused_ = true;
  pf::Application::instance()->enterBackground();
}

void Host::resume() {
  input("resume");
  paused_ = false;
  pf::Application::instance()->enterForeground();
}

void Host::banner(const std::string& text) {
  input("banner " + text);
  bannerNotice(text.c_str());
}

void Host::open(const std::string& what, int baby) {
  std::string command = what + " " + std::to_string(baby);
  input("open " + command);
  std::istringstream in(command);
  std::string why;
  if (!replay::open(in, why)) throw Fault("open " + command + ": " + why);
  watch_.opened();
}

// Written as seconds that the replay tool rounds back to the same frames.
void Host::wait(int frames) {
  if (frames <= 0) return;
  if (script_) std::fprintf(script_, "wait %.4f\n", frames / 60.0);
  for (int i = 0; i < frames; ++i) frame();
}

// As a host's frame, but drawn only now and then: drawing is most of a
// frame's cost and changes nothing in play.
void Host::frame() {
  replay::endIfSignalled();
  pf::SceneManager& scenes = pf::sceneManager();
  pf::touchInput().deliver(pf::events(), scenes.gameTime());
  scenes.frame();
  if (++frames_ % drawEvery_ == 0) scenes.draw();
  replay::out().setFrames(static_cast<unsigned long>(scenes.frames()));
  watch_.afterFrame();
}

}  // namespace monkey
