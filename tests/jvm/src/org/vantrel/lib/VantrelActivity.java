package org.vantrel.lib;

import org.vantrel.test.Calls;

/** Stand-in for the engine activity. */
public class VantrelActivity {
  public static void showInterstitialAd() {
    Calls.record("VantrelActivity.showInterstitialAd");
  }
}
