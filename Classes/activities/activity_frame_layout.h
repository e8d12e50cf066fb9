#pragma once
// The frame that the activities share: where the home and next buttons and
// the progress bar stand (design points) and their z-order. The scenes'
// exporters and mock-ups read these too; the pictures own their sizes.
#include "toolkit/design_frame.h"

namespace frame_layout {

inline constexpr DesignPoint HomeAt{65, 960};
inline constexpr DesignPoint NextAt{693, 960};  // the back arrow, mirrored
inline constexpr DesignPoint BarAt{384, 960};   // the bar, and its back unless a scene moves it
inline constexpr int ButtonZ = 10;
inline constexpr int BarBackZ = 0;
inline constexpr int BarZ = 3;

}  // namespace frame_layout
