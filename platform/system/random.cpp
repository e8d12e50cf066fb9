/*
 * Holds two independent generators, each built with seed 1 on first use.
 */
#include "platform/system/random.h"

namespace pf {

Random& gameRandom() {
  static Random source;
  return source;
}

Random& particleRandom() {
  static Random source;
  return source;
}

}  // namespace pf
