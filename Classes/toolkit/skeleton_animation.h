#pragma once
// The game's skeleton node: a baby loaded through the skeleton-data cache,
// which can also put a standalone picture into a slot (the eyeballs).
#include <map>
#include <string>

#include "platform/skeleton/skeleton_node.h"

// Every animation of a baby is set or queued on this track.
constexpr int BodyAnimationTrack = 1;

class SkeletonAnimation : public pf::SkeletonNode {
 public:
  static pf::Handle<SkeletonAnimation> createWithFile(const std::string& skeletonFile,
                                                      const std::string& atlasFile, float scale);
  // Loads through initWithFile; a node that cannot be loaded is inert.
  SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile, float scale);

  pf::AnimationState& getState() { return state(); }

  // The hooks through which the state reports what happens to the entries
  // that start on this node, keyed events included (see
  // AnimationState::Event; `key` is the event key of a Keyed report, else
  // null): each report goes to the entry's hook, then to the state's. The
  // game reacts to none of them.
  virtual void onTrackEntryEvent(int track, pf::TrackEntry& entry, pf::AnimationState::Event event,
                                 const pf::EventKey* key);
  virtual void onAnimationStateEvent(int track, pf::TrackEntry& entry,
                                     pf::AnimationState::Event event, const pf::EventKey* key);
  const std::string& skeletonFile() const { return skeleton_file; }

  // Puts the picture into the slot, centred where the slot's attachment is,
  // turned as it is, at the picture's own pixel size and shifted by the
  // offset in whole pixels. False (and no change) when the slot has no
  // attachment or the picture cannot be loaded.
  bool EyeRotation_setTexture(const char* file, const char* slotName, float offsetX, float offsetY);
  pf::Handle<pf::RegionAttachment> EyeRotation_regionWithTexture2d(const char* file,
                                                                   const char* slotName,
                                                                   float offsetX, float offsetY);

 protected:
  // Run once, by the constructor: the skeleton comes from the skeleton-data
  // cache, keyed by the atlas file, so each baby is parsed once a run.
  void initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

 private:
  std::string skeleton_file;
  // The picture attachment last made for each slot name.
  std::map<std::string, pf::Handle<pf::RegionAttachment>> picture_attachments;
};
