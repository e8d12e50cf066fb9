package org.vantrel.lib;

import org.vantrel.test.Calls;

/** Stand-in for the analytics reporter. */
public class VantrelGoogleAnalytics {
  public static void setTrackerWithTrackingId(String id) {
    Calls.record("VantrelGoogleAnalytics.setTrackerWithTrackingId", id);
  }

  public static void sendScreen(String name) {
    Calls.record("VantrelGoogleAnalytics.sendScreen", name);
  }
}
