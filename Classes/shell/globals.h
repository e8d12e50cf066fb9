#pragma once
// Process-wide values shared by all scenes. The start-up sets the screen
// corrections; the choice scene sets what the next activity reads.

// Tall-screen corrections (fixed by the start-up: 44 and 0.8). The scenes
// take them through the toolkit's design frame (toolkit/design_frame.h).
extern int I5_Height;
extern float I5_scale_y;
extern bool isIphone5;
// 44 for four wide window sizes at start-up, else 0.
extern int I5_Width;

// Percentage of the screen height kept for the game while a banner shows.
extern float ScalePixels;

// The chosen baby, 1 to 4, and the running activity (1 bath, 2 care,
// 3 dress-up, 4 feeding, 5 sleep, 6 lost-and-found).
extern int WhichBaby;
extern int Which_Level;
extern bool isViewComplete[20];

// The home scene's switches, 1 on and 0 off.
extern int music;
extern int effects;

// Read by the praise layer: one of ViewCode. Feeding mode: 1 fruit, 2 milk
// bottle, 3 cereal.
extern int which_view;
extern int eating_select;

// The values of which_view; a scene sets its own before it makes its praise
// layer. The other scenes leave it as it was.
namespace ViewCode {
enum : int { Choice = 0, LostFound = 1, Care = 5, Dressup = 6, Sleep = 7 };
}  // namespace ViewCode

// Every value above as a new process has it: a host that stops and starts
// the game again in one process starts it afresh.
void resetGlobals();
