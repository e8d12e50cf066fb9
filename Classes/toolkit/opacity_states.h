#pragma once
// A tool's state is kept in its opacity. A scene asks whether the child may
// pick, tap or drag a tool now by testing `tool->opacity() == ReadyOpacity`
// (often together with the number of actions it runs), and takes a tool out
// of play by setting it a step below full. One or two 255ths less cannot be
// seen, so the mark costs no look; it travels with the sprite, needs no flag
// beside it, and a fade in a sequence gives the tool back at its time:
//
//   toy->setOpacity(NotReadyOpacity);
//   toy->run(pf::sequence(pf::delay(2.0f), pf::fadeTo(0, ReadyOpacity)));
//
// What the scenes rely on:
//  - Ready means exactly 255. Every action lands exactly on its end value, so
//    a fade that ends on 255 (a fadeIn too) leaves the tool ready, and one
//    that is still running does not.
//  - Nothing sets 254 or 253 on a tool for its looks, so a tool at one of
//    them is one that a scene took out of play.
//  - Opacity is not passed on to children, so the mark changes nothing that
//    a tool carries.
#include <cstdint>

// Takes a touch.
inline constexpr uint8_t ReadyOpacity = 255;
// Takes no touch now: waiting for its turn, busy, resting after a use, or
// done with. A scene makes it ready again where it says so.
inline constexpr uint8_t NotReadyOpacity = 254;
// Used up for good, where a scene must tell that apart from NotReadyOpacity:
// the bath's drain tap waits at NotReadyOpacity until the soap has
// lathered, and a lather readies a waiting tap but not a drained one.
inline constexpr uint8_t SpentOpacity = 253;
