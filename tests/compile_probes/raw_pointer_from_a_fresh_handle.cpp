// Must not compile: a raw pointer from a fresh handle would name a node that
// nothing owns once the statement ends.
#include "platform/scene/sprite.h"

void probe() {
  pf::Sprite* dangling = pf::Sprite::create("x.png");
  (void)dangling;
}
