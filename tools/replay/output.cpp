/*
 * Stamps each report with game time and advances the game frame by frame, announcing a scene when
 * the running one changes. All lines go through one shared Output, whose clock moves only when
 * step hands it the frame count.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "replay.h"
#include "replay_backends.h"

namespace replay {

Output& out() {
  static Output output;
  return output;
}

void Output::line(const std::string& kind, const std::string& rest) {
  char time[32];
  // Game time, not wall time: 90 frames give "1.50 ", the trailing blank parting it from the kind.
  std::snprintf(time, sizeof time, "%.2f ", double(frames_) / 60.0);
  std::string text = time + kind + (rest.empty() ? "" : " ") + rest;
  if (listener_) listener_(text);
  if (printing_) std::printf("%s\n", text.c_str());
}

namespace {

std::string demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : type.name();
}

}  // namespace

std::string runningSceneClass() {
  pf::Scene* scene = pf::sceneManager().runningScene();
  if (!scene) return "";
  for (auto& child : scene->children())
    if (dynamic_cast<pf::Layer*>(child.get())) return demangled(typeid(*child));
  return typeid(*scene) == typeid(pf::Scene) ? "" : "";
}

void step() {
  endIfSignalled();
  static pf::Scene* reported = nullptr;
  pf::runFrame();
  checkRedrawnFrame();
  // Set before the scene line below, so that line carries the count including this frame.
  out().setFrames(static_cast<unsigned long>(pf::sceneManager().frames()));
  pf::Scene* now = pf::sceneManager().runningScene();
  if (now == reported) return;
  reported = now;
  std::string cls = runningSceneClass();
  if (!cls.empty()) out().line("scene", cls);
}

}  // namespace replay
