#pragma once
// Actions that put a sound, a picture change, a slot fade or a z-order change
// into an ordinary sequence, so that one sequence times a whole step of play.
#include <string>

#include "platform/scene/action.h"
#include "platform/scene/sound.h"

// Plays an effect for exactly its span: started when the action starts,
// stopped when it ends or is stopped (a longer file is cut off; a looping one
// repeats until then). Not gated by the effects switch. Silent on a node of a
// scene that is leaving.
class SoundAction final : public pf::IntervalAction {
 public:
  static pf::Handle<SoundAction> create(const std::string& file, float duration, int loop);
  explicit SoundAction(float duration) : IntervalAction(duration) {}
  bool initWithFile(const std::string& file, int loop);

  void start(pf::Node* target) override;
  void stop() override;
  void update(float) override {}
  const std::string& getFileName() const { return file_name; }

 private:
  std::string file_name;
  pf::SoundId sound_id = -1;  // -1: nothing of ours is playing
  int loop = 0;               // non-zero: the effect loops
};

// Lasts `delay` seconds. When it starts, its target sprite runs an action of
// its own: `delay` seconds, then the picture of the file for 0.1 s (kept
// afterwards). So the change survives the end of the sequence that held this
// action, is cancelled only by stopping the target's actions, and the target
// counts one more running action for delay + 0.1 s. Position, scale, turn and
// opacity are untouched; a missing picture leaves the old one.
class ImageChange final : public pf::IntervalAction {
 public:
  static pf::Handle<ImageChange> create(const std::string& file, float delay);
  explicit ImageChange(float delay) : IntervalAction(delay) {}
  bool initWithFile(const std::string& file);

  void start(pf::Node* target) override;
  void update(float) override {}
  const std::string& getFileName() const { return file_name; }

 private:
  std::string file_name;
};

// On a skeleton node that has the named slot, sets the slot's alpha to the
// progress (0 to 1). Anything else is left alone, silently.
class FadeInSlot final : public pf::IntervalAction {
 public:
  static pf::Handle<FadeInSlot> create(float duration, const std::string& slotName);
  FadeInSlot(float duration, const std::string& slotName);
  void update(float t) override;

 private:
  std::string slot_name;
};

// On a skeleton node that has the named slot, logs "OPAC : %f" with the
// slot's alpha and takes the progress off it each frame, down to 0. The
// subtraction adds up, so a 1 s fade from alpha 1 is transparent eleven
// frames after its first.
class FadeOutSlot final : public pf::IntervalAction {
 public:
  static pf::Handle<FadeOutSlot> create(float duration, const std::string& slotName);
  FadeOutSlot(float duration, const std::string& slotName);
  void update(float t) override;

 private:
  std::string slot_name;
};

// Of no length: sets the target's local z-order the moment it is reached.
class ZorderLocal final : public pf::IntervalAction {
 public:
  static pf::Handle<ZorderLocal> create(unsigned int z);
  explicit ZorderLocal(unsigned int z);

  void start(pf::Node* target) override;
  void update(float) override {}

 private:
  unsigned int z_order;
};
