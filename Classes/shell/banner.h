#pragma once
// The Java side's notices, and the squash that keeps the game above an ad
// banner across every scene change.

// Banner notice: text holds the number n of the percentage the game keeps,
// less one, as a decimal integer from 0 to 100 (digits only, no leading zero,
// perhaps followed by "px"). Any other text is logged and changes nothing. A
// number that would keep the game less than three quarters of the screen is
// logged and held there.
void bannerNotice(const char* text);
void adAvailableNotice();
void adVideoShownNotice();
void shareDoneNotice();

// Fills the scene manager's replace hook: the outgoing scene stops its own
// actions and returns to full height, the incoming one takes Scale_Ratio.
void installSceneSquash();
