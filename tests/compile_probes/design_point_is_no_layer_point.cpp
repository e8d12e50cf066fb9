// Must not compile: a place of the design frame is not a point of the layer
// until at() has taken it there.
#include "platform/scene/sprite.h"
#include "toolkit/design_frame.h"

void probe(pf::Sprite* sprite) {
  constexpr DesignPoint TowelPlace{680, 558};
  sprite->setPosition(TowelPlace);
}
