#include "activities/feeding/picture_frames.h"

#include <vector>

pf::ActionRef pictureFrames(pf::Sprite* sprite, std::initializer_list<std::string> pictures,
                            float perFrame, unsigned times) {
  std::vector<pf::ActionRef> parts;
  for (const std::string& picture : pictures) {
    // The action runs on the sprite, so it cannot outlive it.
    parts.push_back(pf::call([sprite, picture] { sprite->setPicture(picture); }));
    parts.push_back(pf::delay(perFrame));
  }
  pf::ActionRef round = pf::make<pf::Sequence>(std::move(parts));
  return times == 1 ? round : pf::repeat(round, times);
}
