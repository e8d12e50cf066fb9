// How the bath baby lives: its reactions, sad mode and crying. The cycles
// are the activities' own (baby_activity.h); the bath states where its baby
// differs from the others.
#include "activities/bath_care/bath_view.h"

namespace {

// The splashing baby's table. Indexes 11 to 15 can be drawn and do nothing.
constexpr Reaction BathReactions[] = {
    {"Lookarround", "Baby_Lookarround.mp3"},
    {"Right_Cross", "Baby_Right_Cross.mp3"},
    {"Playing_In_Water", "Baby_Playing_In_Water.mp3"},
    {"Laugh_2", "Baby_Laugh.mp3"},
    {"Playing_In_Water", "Baby_Playing_In_Water.mp3"},
    {"Happy_2", "Baby_Happy_2.mp3"},
    {"Laugh_2", "Baby_Laugh.mp3"},
    {"Idle", ""},
    {"Idle", ""},
    {"Up", "Baby_Up.mp3"},
};

// Three idles on each side of the blink.
constexpr const char* BathIdle[] = {"Idle", "Idle", "Idle", "Idle_EB", "Idle", "Idle", "Idle"};

constexpr ReactionExtra BathExtras[] = {
    {1, 5, "Idle_2", "Baby_Idle_2.mp3"},
    {3, 5, "Lookarround", "Baby_Lookarroundd.mp3"},
};

// Every tenth step, then every ninth, draws from 8 to 15; an ordinary step
// from 1 to 10, where 8 stays. A reaction puts off sad mode and a pending
// cry, so the baby gets sad only while its reactions are stopped. Sad mode
// queues behind what plays and looks up again every 100 s.
constexpr BabyBehaviour BathBaby{
    .draw =
        {.wide_after = 8, .wide = {8, 8}, .ordinary = {10, 1}, .high = {8, 8}, .eight_stays = true},
    .reaction_cancels = SadModeTimer | CryTimer,
    .extras = BathExtras,
    .idle_stops_cry = true,
    .idle_queue = BathIdle,
    .sad_sets_first = false,
    .sad_reactions_every = 100,
};

}  // namespace

Bath_View::Bath_View() : BabyActivityView(BathBaby) {}

void Bath_View::fillBathReactions() { fillReactions(BathReactions); }
