#pragma once
// Where the bedroom's things stand, the touch areas of its drags, and the
// tables of the panel, the prompts and the sounds. Points are design points
// unless said otherwise; "on the bed" means a point of the cradle's own
// space (the cradle's picture from its lower-left corner, at scale 1).
//
// This header owns the scene's places, z-orders, scales and touch areas; the
// sleep family's exporter and mock-up read them from here. The pictures own
// their canvases' sizes and how they are drawn.
#include "activities/dress_sleep_lost/sleep_view.h"
#include "toolkit/opacity_states.h"

namespace sleep_layout {

// --- the cradle and what rides on it --------------------------------------------------
inline constexpr DesignPoint BedAt{390, 392};
inline constexpr pf::Vec2 BedAnchor{0.5f, 0.35f};  // the cradle swings about its runners
inline constexpr float BedLeftmost = 367;          // rocking keeps the cradle's x in here
inline constexpr float BedRightmost = 437;
// Drawn, the cradle rolls on its rocker: it turns about its anchor, which
// stands this many of its own units over the rocker's low point, by as much
// as keeps that point where it was on the floor while the cradle shifts.
inline constexpr float BedRockRadius = 326;
inline constexpr float BedBackSeconds = 0.3f;  // the cradle's way back to rest
inline constexpr float BedGrabAboveY = 125;    // layer units: the panel is below
inline constexpr DesignPoint BabyOnBed{400, 235};
inline constexpr float CopyScale = 1.01f;
inline constexpr pf::Color3B CopyTint{130, 130, 130};
inline constexpr DesignPoint BlanketOnBed{389, 304};
inline constexpr DesignPoint BedTopOnBed{389, 486};
inline constexpr DesignPoint ToyHiddenOnBed{631, 523};
inline constexpr int BedRailZ = 1;  // the cradle's front rail and the toy, over the baby
inline constexpr DesignPoint ZzzzOnBed{517, 663};
inline constexpr float ZzzzScale = 0.8f;
inline constexpr int ZzzzZ = 100000;
// A toy lands at (x + r % span_x, y + r % span_y) on the bed, x drawn first.
inline constexpr LayerPoint ToySpotFirst{137, 260};  // raw, on the bed
inline constexpr unsigned ToySpotSpanX = 484;
inline constexpr unsigned ToySpotSpanY = 171;

// --- the room ------------------------------------------------------------------------------
inline constexpr DesignPoint CurtainAt{384, 830};
inline constexpr DesignPoint SwitchAt{708, 830};  // also where it is put back
inline constexpr float SwitchPullBelowY = 665;    // layer units: only the knob pulls
inline constexpr float SwitchPull = 25;           // design units down and back up
inline constexpr DesignPoint DarkAt{384, 512};
inline constexpr float DarkScaleY = 1.2f;  // of the design scale: the overlay covers the screen
inline constexpr float DarkFadeSeconds = 0.25f;

// --- the blanket's drags: design rectangles and distances from the touch's start --------
inline constexpr DesignRect CoverArea{125, 222, 512, 150};
inline constexpr float CoverLeast = 20, CoverMost = 120;  // exclusive
inline constexpr DesignRect UncoverArea{125, 235, 500, 250};
// A finger resting on the blanket wobbles by a few points, and one that
// follows the rocking hand goes sideways: only a pull down by more than the
// cover's least, and more down than sideways, uncovers the baby.
inline constexpr float UncoverLeast = 20, UncoverMost = 50;
inline constexpr float BlanketTouchAboveY = 420;  // design y: the top of the covering blanket
inline constexpr float BlanketFrameSeconds = 0.15f;
inline constexpr float DragPauseSeconds = 1.0f;  // input rests after a cover or uncover

// --- the light --------------------------------------------------------------------------------
// The light switch's opacity says whether the light is on.
inline constexpr uint8_t LightOn = ReadyOpacity;
inline constexpr uint8_t LightOff = NotReadyOpacity;

// --- the panel --------------------------------------------------------------------------------
inline constexpr DesignPoint PanelAt{384, 68};
inline constexpr float PanelScaleX = 2;  // of the design scale
inline constexpr int PageButtonZ = 1;
inline constexpr DesignPoint PageForwardAt{715, 65};
inline constexpr DesignPoint PageBackAt{50, 65};
inline constexpr uint8_t InactiveButtonOpacity = 160;
inline constexpr float PageRestSeconds = 0.4f;  // the other page button rests this long

struct Thumb {
  const char* name;  // the picture is name + ".png", the toy in the cradle name + "_Use.png"
  LayerPoint at;     // not scaled
};
// Odd entries are toys (entry i is toy (i + 1) / 2), even ones pacifiers
// (entry i is pacifier i / 2). Page p shows entries 5p + 1 to 5p + 5.
inline constexpr Thumb Thumbs[Sleep_View::ThumbCount + 1] = {
    {},
    {"SleepView_Toythumb_1", {155, 65}},
    {"Pacifier_Thumb1", {252, 65}},
    {"SleepView_Toythumb_2", {357, 65}},
    {"Pacifier_Thumb2", {494, 65}},
    {"SleepView_Toythumb_3", {595, 65}},
    {"Pacifier_Thumb3", {155, 65}},
    {"SleepView_Toythumb_4", {260, 65}},
    {"Pacifier_Thumb4", {385, 65}},
    {"SleepView_Toythumb_5", {482, 65}},
    {"Pacifier_Thumb5", {605, 65}},
    {"SleepView_Toythumb_6", {155, 65}},
    {"Pacifier_Thumb6", {264, 65}},
    {"SleepView_Toythumb_7", {368, 65}},
    {"Pacifier_Thumb7", {476, 65}},
    {"SleepView_Toythumb_8", {595, 65}},
};
inline constexpr float ThumbRestSeconds = 0.5f;
inline constexpr float LightRestSeconds = 1.0f;
inline constexpr float ToyRestSeconds = 1.0f;  // the toy in the cradle rattles once a second

// The rattle of the toy in the cradle, by its thumbnail (odd entries).
inline constexpr const char* ToySounds[Sleep_View::ThumbCount + 1] = {
    nullptr, "1. Teddy Tap.mp3",  nullptr, "2. toy shaker.mp3", nullptr, "3. toy shaker.mp3",
    nullptr, "4. toy shaker.mp3", nullptr, "5. toy shaker.mp3", nullptr, "6. toy shaker.mp3",
    nullptr, "7. toy shaker.mp3", nullptr, "8. toy shaker.mp3",
};

// After a toy goes in, r = random % 15 + 1 may praise it.
struct ToyPraise {
  int r;
  const char* sound;
};
inline constexpr ToyPraise ToyPraises[] = {
    {1, "Super Choice.mp3"}, {5, "Nice Toy.mp3"}, {8, "Lovely.mp3"}, {12, "Nice Choice.mp3"}};
inline constexpr unsigned ToyPraiseDraw = 15;

// --- the pacifier's sparkle, the hint and the bar ------------------------------------------
inline constexpr LayerPoint PacifierBurstAt{379, 518};  // raw
inline constexpr float PacifierBurstDelay = 0.1f;
inline constexpr float CompletionBurstDelay = 1.0f;
// The hand rocks the cradle: layer points, seconds each way, for ever.
inline constexpr LayerPoint RockHintFrom{250, 400};
inline constexpr LayerPoint RockHintTo{500, 400};
inline constexpr float RockHintDelay = 0.5f;
inline constexpr int RockHintSeconds = 3;
inline constexpr float StepShare = 25;     // percent of each of the three steps
inline constexpr float RockShare = 1.25f;  // percent of each counted rocking move
inline constexpr float BarSeconds = 0.1f;  // a change of the bar fills in this long
inline constexpr float FullBar = 100;
inline constexpr float AsleepFrom = 99;  // percent the bar must show for the baby to sleep
inline constexpr float SwingSoundRest = 0.66f;

// --- the voice -------------------------------------------------------------------------------
inline constexpr const char* OpeningVoice =
    "Babys really tired anhd wants to sleep,Can you help the baby.mp3";
inline constexpr const char* AsleepVoice = "Babys Finally gone to sleep,Thanks to you.mp3";
inline constexpr float OpeningAfter = 0.5f;
inline constexpr float PromptEvery = 10.0f;
// Prompt r = random % 5 + 1 is drawn again while its step is done; the last
// one is never done.
enum PromptStep { LightStep, BlanketStep, ToyStep, PacifierStep, RockStep };
struct Prompt {
  PromptStep step;
  const char* voice;
};
inline constexpr Prompt Prompts[] = {
    {LightStep, "Switch off the light.mp3"},
    {BlanketStep, "Cover the baby with the blanket.mp3"},
    {ToyStep, "Let's give some toys to the baby.mp3"},
    {PacifierStep, "Give a pacifier to the baby.mp3"},
    {RockStep, "Let's rock the cradle to make the baby sleep.mp3"},
};

// --- the baby -------------------------------------------------------------------------------
inline constexpr float ReactEvery = 3.0f;
inline constexpr float CryAfter = 10.0f;
inline constexpr const char* LookAround = "Lookarround";
inline constexpr const char* LookAroundSucking = "Lookarround2";  // with the pacifier in

}  // namespace sleep_layout
