#include <cmath>
#include <sstream>

#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "replay.h"
#include "shell/banner.h"

namespace replay {

namespace {

bool readPoint(std::istringstream& in, pf::Vec2& p) { return bool(in >> p.x >> p.y); }

// A touch as a host delivers it, then one frame.
bool touch(const std::string& verb, std::istringstream& in, std::string& why) {
  pf::Vec2 p;
  if (!readPoint(in, p)) {
    why = verb + " needs X Y";
    return false;
  }
  double now = pf::sceneManager().gameTime();
  if (verb == "down") pf::touchInput().fingerDown(0, p, now);
  if (verb == "move") pf::touchInput().fingerMove(0, p, now);
  if (verb == "up") pf::touchInput().fingerUp(0, p, now);
  step();
  return true;
}

// A day of game time at most: five million frames.
constexpr double LongestWait = 86400;

bool wait(std::istringstream& in, std::string& why) {
  double seconds = 0;
  std::string rest;
  if (!(in >> seconds) || !(seconds >= 0 && seconds <= LongestWait) || in >> rest) {
    why = "wait needs seconds from 0 to 86400";
    return false;
  }
  for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) step();
  return true;
}

bool shot(std::istringstream& in, std::string& why) {
  std::string file;
  std::getline(in >> std::ws, file);
  pf::Scene* scene = pf::sceneManager().runningScene();
  pf::Image image;
  if (file.empty()) {
    why = "shot needs a file";
    return false;
  }
  if (!scene || !pf::sceneManager().capture(scene, 768, 1280, image)) {
    why = "nothing could be drawn";
    return false;
  }
  return pf::imageCodec().writePng(image, file, &why);
}

}  // namespace

bool execute(const std::string& line, std::string& why) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "wait") return wait(in, why);
  if (verb == "down" || verb == "move" || verb == "up") return touch(verb, in, why);
  if (verb == "back") {
    pf::events().keyReleased(pf::KeyBack);
    step();
    return true;
  }
  if (verb == "pause" || verb == "resume") {
    auto* app = pf::Application::instance();
    verb == "pause" ? app->enterBackground() : app->enterForeground();
    return true;
  }
  if (verb == "banner") {
    std::string text;
    std::getline(in >> std::ws, text);
    bannerNotice(text.c_str());
    return true;
  }
  if (verb == "open") return open(in, why);
  if (verb == "look") {
    look();
    return true;
  }
  if (verb == "shot") return shot(in, why);
  why = "unknown command: " + verb;
  return false;
}

}  // namespace replay
