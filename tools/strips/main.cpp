// build/strips: draws each animation of a baby as a strip of poses, through
// the game's own skeleton runtime, for looking at the acting.
//   strips --resources DIR --out DIR [--baby 1..4] [--poses N] [--show SLOT,...]
//          [--animation NAME]
// Wear slots are hidden but for those named with --show.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/platform.h"
#include "platform/sdl/headless.h"
#include "platform/system/log.h"
#include "toolkit/skeleton_animation.h"

namespace fs = std::filesystem;

namespace {

// Renders every chosen animation of one baby to numbered PNG files, with poses spread evenly from
// its start to its end. main reads the options, installs a headless platform and loads a probe
// skeleton only to list the animations and their durations. For each pose, drawPose then builds a
// new scene and baby, hides the wear, moves the animation to the wanted time and captures the
// frame.
struct Options {
  std::string resources, out, only;
  int baby = 1, poses = 8;
  std::vector<std::string> show;
};

// Reads the arguments as key and value pairs; an unknown key fails at once. A word given for a
// number becomes 0 through atoi and is refused by the range check at the end. At least 2 poses are
// needed because main divides by poses - 1.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--resources")
      o.resources = value;
    else if (key == "--out")
      o.out = value;
    else if (key == "--baby")
      o.baby = std::atoi(value.c_str());
    else if (key == "--poses")
      o.poses = std::atoi(value.c_str());
    else if (key == "--animation")
      o.only = value;
    else if (key == "--show") {
      std::stringstream list(value);
      for (std::string s; std::getline(list, s, ',');) o.show.push_back(s);
    } else {
      return false;
    }
  }
  return !o.resources.empty() && !o.out.empty() && o.baby >= 1 && o.baby <= 4 && o.poses >= 2;
}

// Clothes, diapers and the rest that the scenes show one at a time.
bool isWear(const std::string& slot) {
  // Matched anywhere in the slot name, and case matters.
  for (const char* part : {"_diaper", "_Dress", "_L_sliv", "_R_sliv", "_socks", "_Shues",
                           "pacifiera_", "Food_Drt", "Appron", "Nose_Bubble"})
    if (slot.find(part) != std::string::npos) return true;
  return false;
}

void dress(SkeletonAnimation& baby, const std::vector<std::string>& show) {
  for (pf::Slot& slot : baby.skeleton()->slots()) {
    bool shown = !isWear(slot.data->name);
    // Names from --show must match the whole slot name, unlike the parts in isWear.
    for (auto& s : show) shown |= s == slot.data->name;
    // Hides the slot by making it fully transparent; the slot itself stays in the skeleton.
    if (!shown) slot.colour.a = 0;
  }
}

bool drawPose(const Options& o, const std::string& animation, float time, const fs::path& file) {
  std::string name = o.baby == 1 ? "Baby" : "Baby_" + std::to_string(o.baby);
  pf::Handle<pf::Scene> scene = pf::Scene::create();
  // A new baby for each pose means nothing carries over from the pose before, so one update from 0
  // reaches the time.
  auto baby = SkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
  if (baby->isInert()) return false;
  // The baby fills the frame, drawn true on the 3:5 capture.
  baby->setPosition(384, 60);
  // The 768 x 1024 design is captured at 360 x 600, which stretches heights by 1.25 against
  // widths. A length of 100 comes out as 75 pixels either way.
  baby->setScale(1.6f, 1.6f * 0.8f);  // 0.8 cancels the 3:5 stretch
  scene->addChild(baby.get());
  baby->setAnimation(BodyAnimationTrack, animation, false);
  dress(*baby, o.show);
  baby->update(time);
  pf::Image image;
  if (!pf::sceneManager().capture(scene.get(), 360, 600, image)) return false;
  std::string why;
  return pf::imageCodec().writePng(image, file.string(), &why);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: strips --resources DIR --out DIR [--baby 1..4] [--poses N] "
                 "[--show SLOT,...] [--animation NAME]\n");
    return 2;
  }
  pf::Backends b;
  b.renderer = pf::sdl::createHeadlessRenderer(360, 600);
  b.images = pf::sdl::createImageCodec();
  // Must come before the calls below, which go through the installed platform.
  pf::installPlatform(std::move(b));
  pf::files().addSearchPath(fs::absolute(o.resources).string());
  pf::sceneManager().setDesignResolution({768, 1024});
  fs::create_directories(o.out);
  std::string name = o.baby == 1 ? "Baby" : "Baby_" + std::to_string(o.baby);
  auto probe = SkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
  if (probe->isInert()) {
    std::fprintf(stderr, "strips: %s cannot be read\n", name.c_str());
    return 1;
  }
  int made = 0;
  // The probe has to outlive this loop, since a refers to its skeleton data.
  for (const pf::Animation& a : probe->skeleton()->data()->animations) {
    if (!o.only.empty() && a.name != o.only) continue;
    for (int k = 0; k < o.poses; ++k) {
      // The first pose is at 0 and the last exactly at the end: 2.1 s in 8 poses gives steps of
      // 0.3 s.
      float t = a.duration * float(k) / float(o.poses - 1);
      char file[256];
      std::snprintf(file, sizeof file, "%s-%02d.png", a.name.c_str(), k);
      if (!drawPose(o, a.name, t, fs::path(o.out) / file)) return 1;
    }
    std::printf("%s %.2f s\n", a.name.c_str(), double(a.duration));
    ++made;
  }
  // Lets go of the skeleton while the platform it was loaded through is still up.
  probe = nullptr;
  pf::shutdownPlatform();
  // An --animation name that matches nothing leaves made at 0, so the exit code is 1.
  return made > 0 ? 0 : 1;
}
