package com.fennoglast.vantrel.jni;

import org.vantrel.test.Calls;

/** Stand-in for the bridge class: records the calls the game makes, and
 * declares the notices that the game library answers. */
public class AndroidJNI {
  public static void SaveImageAndroidJNI(String fileName) {
    Calls.record("AndroidJNI.SaveImageAndroidJNI", fileName);
  }

  public static void brivoResumeCallback() {
    Calls.record("AndroidJNI.brivoResumeCallback");
  }

  public static void taskbarRemoveCallback() {
    Calls.record("AndroidJNI.taskbarRemoveCallback");
  }

  public static native void ScaleMyView(String value);

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();

  public static native void saveShareCallback();
}
