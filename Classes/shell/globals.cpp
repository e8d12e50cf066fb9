/*
 * Gives the shared values their starting settings; resetGlobals() repeats the same literals, so a
 * changed default must be changed in both places or a restarted game begins differently from a new
 * process.
 */
#include "shell/globals.h"

#include <algorithm>
#include <iterator>

int I5_Height = 44;
float I5_scale_y = 1.0f;
bool isIphone5 = true;
int I5_Width = 0;

float ScalePixels = 100.0f;

int WhichBaby = 1;
int Which_Level = 0;
bool isViewComplete[20] = {};

int music = 1;
int effects = 1;

int which_view = 0;
int eating_select = 0;

void resetGlobals() {
  I5_Height = 44;
  I5_scale_y = 1.0f;
  isIphone5 = true;
  I5_Width = 0;
  ScalePixels = 100.0f;
  WhichBaby = 1;
  Which_Level = 0;
  std::fill(std::begin(isViewComplete), std::end(isViewComplete), false);
  music = 1;
  effects = 1;
  which_view = 0;
  eating_select = 0;
}
