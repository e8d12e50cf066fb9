/*
 * Loads a skeleton node through the shared data cache and swaps standalone pictures into its
 * slots. The constructor fills the node with data first and then routes the animation state's
 * reports to two virtual hooks. For a picture, EyeRotation_setTexture first looks for an
 * attachment it can keep; otherwise EyeRotation_regionWithTexture2d builds one, which is then
 * installed in the slot and remembered by slot name.
 */
#include "toolkit/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/platform.h"
#include "toolkit/skeleton_data_cache.h"

pf::Handle<SkeletonAnimation> SkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                                const std::string& atlasFile,
                                                                float scale) {
  return pf::make<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

SkeletonAnimation::SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile,
                                     float scale)
    : SkeletonNode(nullptr), skeleton_file(skeletonFile) {
  initWithFile(skeletonFile, atlasFile, scale);
  // The hooks are virtual and looked up at each report, so a subclass only has to override them.
  state().setListener([this](int track, pf::TrackEntry& entry, pf::AnimationState::Event event,
                             const pf::EventKey* key) {
    onTrackEntryEvent(track, entry, event, key);
    onAnimationStateEvent(track, entry, event, key);
  });
}

void SkeletonAnimation::onTrackEntryEvent(int, pf::TrackEntry&, pf::AnimationState::Event,
                                          const pf::EventKey*) {}

void SkeletonAnimation::onAnimationStateEvent(int, pf::TrackEntry&, pf::AnimationState::Event,
                                              const pf::EventKey*) {}

void SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                     float scale) {
  // The temporary handle keeps the data alive until setData returns. The cache goes by atlas file
  // alone, so the scale that counts is that of the load which parsed it.
  setData(SkeletonDataCache::load(skeletonFile, atlasFile, scale).get());
}

namespace {

// The eye picture shifts by whole pixels, never further than this: a finger
// point that is NaN or far away leaves the eye centred or at the edge.
constexpr float LargestEyeOffset = 4096;

// NaN is caught first because clamp would pass it on, and converting it to int is undefined. The
// cast drops the fraction towards zero: 3.9 gives 3, -3.9 gives -3, and 9000 gives 4096.
int eyeOffset(float offset) {
  if (std::isnan(offset)) return 0;
  return int(std::clamp(offset, -LargestEyeOffset, LargestEyeOffset));
}

}  // namespace

// Only builds the attachment; the slot is left as it was.
pf::Handle<pf::RegionAttachment> SkeletonAnimation::EyeRotation_regionWithTexture2d(
    const char* file, const char* slotName, float offsetX, float offsetY) {
  pf::Slot* slot = skeleton() ? skeleton()->findSlot(slotName ? slotName : "") : nullptr;
  if (!slot || !slot->attachment || !file) return nullptr;
  pf::Handle<pf::Picture> picture = pf::pictures().get(file);
  if (!picture) return nullptr;
  const pf::RegionAttachment& skin = *slot->attachment;
  pf::Handle<pf::RegionAttachment> a = pf::make<pf::RegionAttachment>();
  a->name = slotName;
  a->atlas = pf::Atlas::ofPicture(slotName, picture.get(), eyeOffset(offsetX), eyeOffset(offsetY));
  // Points into the atlas that the attachment itself holds, so the atlas has to be set first and
  // stay with it.
  a->region = &a->atlas->regions().front();
  // The slot may already hold an earlier picture made here. Its place is copied unchanged and the
  // offset goes into the region instead, so repeated shifts do not add up.
  a->x = skin.x;
  a->y = skin.y;
  a->rotation = skin.rotation;
  a->width = float(picture->width());
  a->height = float(picture->height());
  a->update();
  return a;
}

bool SkeletonAnimation::EyeRotation_setTexture(const char* file, const char* slotName,
                                               float offsetX, float offsetY) {
  // Already this picture at these whole pixels: an eye that follows a finger
  // held still is not made again every frame.
  pf::Slot* now = skeleton() && slotName && file ? skeleton()->findSlot(slotName) : nullptr;
  auto kept = now ? picture_attachments.find(slotName) : picture_attachments.end();
  // The remembered attachment counts only while the slot still shows it; if something else has
  // been put there, a new one is made.
  if (kept != picture_attachments.end() && now->attachment == kept->second.get()) {
    const pf::RegionAttachment& a = *kept->second;
    const pf::Picture* shown =
        a.atlas && !a.atlas->pages().empty() ? a.atlas->pages().front().picture.get() : nullptr;
    // Offsets are compared after rounding to whole pixels: moving from 2.3 to 2.8 stays at 2 and
    // changes nothing.
    if (shown && a.region && shown->name() == file && a.region->offsetX == eyeOffset(offsetX) &&
        a.region->offsetY == eyeOffset(offsetY))
      return true;
  }
  pf::Handle<pf::RegionAttachment> a =
      EyeRotation_regionWithTexture2d(file, slotName, offsetX, offsetY);
  if (!a) return false;
  // Needs no null check: an attachment was built, so the slot was found a moment ago.
  pf::Slot* slot = skeleton()->findSlot(slotName);
  slot->attachment = a.get();
  // The attachment field is set from a plain pointer; this handle in the slot shares ownership.
  slot->own = a;
  // Done after the slot points to the new attachment, since this can release the old one.
  picture_attachments[slotName] = a;  // the one it replaces goes now
  return true;
}
