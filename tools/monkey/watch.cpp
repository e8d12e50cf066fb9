#include <cstdio>

#include "monkey.h"
#include "platform/scene/platform.h"
#include "platform/scene/sound.h"
#include "platform/system/log.h"
#include "replay.h"
#include "toolkit/transition_round_fade.h"

namespace monkey {

namespace {

constexpr size_t RecentKept = 16;

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

void Watch::install(bool talk) {
  talk_ = talk;
  pf::setLogSink([this, talk](pf::LogPriority, const std::string&, const std::string& text) {
    if (text.rfind("missing: ", 0) == 0) return;
    note("log " + text);
    if (talk) replay::out().line("log", text);
  });
  pf::setMissingObserver([this, talk](const std::string& name) {
    ++missing[name];
    if (talk) replay::out().line("missing", name);
  });
  pf::sound().setObserver([this, talk](pf::SoundPlayer::Event e, const std::string& name) {
    static const char* kinds[] = {"sound", "loop", "music", "stop"};
    if (talk) replay::out().line(kinds[int(e)], name);
    if (e != pf::SoundPlayer::Event::Loop) return;
    pending_.push_back(name);
    ++loopsStarted;
    note("loop " + name);
  });
}

void Watch::afterFrame() {
  for (const std::string& name : pending_) ++loops_[{owner(), name}];
  pending_.clear();
  pf::Scene* now = pf::sceneManager().runningScene();
  if (now != running_) {
    running_ = now;
    scene_ = replay::runningSceneClass();
    if (!scene_.empty()) {
      if (talk_) replay::out().line("scene", scene_);
      ++entered[scene_];
      note("scene " + scene_);
      checkLoops(now);
    }
  }
  checkInput();
}

// A loop belongs to the scene that runs at the end of the frame in which it
// started; during the iris that is the incoming scene, whose build (just
// before the iris starts, in the same frame) and first timers run then.
pf::Scene* Watch::owner() const {
  pf::Scene* now = pf::sceneManager().runningScene();
  if (auto* iris = dynamic_cast<TransitionRoundFade*>(now)) return iris->incomingScene();
  return now;
}

void Watch::checkInput() {
  double now = pf::sceneManager().gameTime();
  if (pf::events().isEnabled()) {
    offSince_ = -1;
    return;
  }
  if (offSince_ < 0) offSince_ = now;
  longestOff = std::max(longestOff, now - offSince_);
  // A frame's worth of slack: the switch-on may be due in the very frame.
  if (now - offSince_ > LongestInputOff + 1.5 / 60)
    throw Fault("input has been off for " + seconds(now - offSince_) + " (since " +
                seconds(offSince_) + ") in " + (scene_.empty() ? "the iris" : scene_));
}

// A scene has just come to run: every loop still heard must be one that it
// started itself. Records of other scenes go (their loops are over).
// After an open (the developers' jump, which skips the game's own way out of
// a scene) the arriving scene takes over what is still heard.
void Watch::checkLoops(pf::Scene* now) {
  std::map<std::string, long> heard;
  for (const std::string& name : pf::sound().loopsPlaying()) ++heard[name];
  for (auto& [name, count] : heard) {
    if (opened_) loops_[{now, name}] = std::max(loops_[{now, name}], count);
    auto own = loops_.find({now, name});
    if (own == loops_.end() || own->second < count)
      throw Fault("the loop " + name + " started in an earlier scene still plays in " + scene_);
  }
  std::erase_if(loops_, [now](const auto& entry) { return entry.first.first != now; });
  opened_ = false;
}

void Watch::note(const std::string& what) {
  std::string line = seconds(pf::sceneManager().gameTime()) + " " + what;
  if (recent_.size() < RecentKept) {
    recent_.push_back(line);
  } else {
    recent_[next_] = line;
    next_ = (next_ + 1) % RecentKept;
  }
}

std::vector<std::string> Watch::recent() const {
  std::vector<std::string> lines(recent_.begin() + long(next_), recent_.end());
  lines.insert(lines.end(), recent_.begin(), recent_.begin() + long(next_));
  return lines;
}

}  // namespace monkey
