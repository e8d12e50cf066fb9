package org.vantrel.cpp;

import org.vantrel.test.Calls;

/** Stand-in for the game's activity: records each call. */
public class AppActivity {
  private static final AppActivity instance = new AppActivity();

  /** When set, hideMore throws, as a broken Java side might. */
  public static volatile boolean hideMoreThrows = false;

  public static void call_multilang(String code) {
    Calls.record("AppActivity.call_multilang", code);
  }

  public static AppActivity getInstance() {
    Calls.record("AppActivity.getInstance");
    return instance;
  }

  public static AppActivity showMore() {
    Calls.record("AppActivity.showMore");
    return instance;
  }

  public static AppActivity hideMore() {
    Calls.record("AppActivity.hideMore");
    if (hideMoreThrows) throw new IllegalStateException("more-games button is gone");
    return instance;
  }

  public static AppActivity mainScreenTrue() {
    Calls.record("AppActivity.mainScreenTrue");
    return instance;
  }

  public static AppActivity mainScreenFalse() {
    Calls.record("AppActivity.mainScreenFalse");
    return instance;
  }
}
