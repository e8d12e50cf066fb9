#pragma once
// The Java side's notices, and the squash that keeps the game above an ad
// banner across every scene change.

// Banner notice: text holds the number n of the percentage the game keeps,
// less one. A null text, one without a leading number, or a number outside 0
// to 100 is logged and changes nothing.
void bannerNotice(const char* text);
void adAvailableNotice();
void adVideoShownNotice();
void shareDoneNotice();

// Fills the scene manager's replace hook: the outgoing scene stops its own
// actions and returns to full height, the incoming one takes Scale_Ratio.
void installSceneSquash();
