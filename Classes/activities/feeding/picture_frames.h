#pragma once
// A flip-book on a sprite, for the feeding scene and its cutting board.
#include <initializer_list>
#include <string>

#include "platform/scene/actions.h"
#include "platform/scene/sprite.h"

// Shows the pictures one after another, `perFrame` seconds each, `times`
// over, to be run on `sprite` itself; the first shows from the next frame
// of play. The sprite keeps the last picture.
pf::ActionRef pictureFrames(pf::Sprite* sprite, std::initializer_list<std::string> pictures,
                            float perFrame, unsigned times = 1);
