#pragma once
// Calls to the app's Java side. Each looks its static method up, calls it
// with fixed arguments and drops any result; a missing method does nothing.
#include <string>

class demoClass {
 public:
  static void getInstance();
  static void KROPromotion_ShowMoreButton();
  static void KROPromotion_HideMoreButton();
  static void KROPromotion_ShowHomeScreenPopup(bool show);
  // Sends the fixed language text "13", whatever the argument.
  static void My_LanguageCodeIs(int code);
  // Opens the share sheet for "Image_Save.png" in the writable folder.
  static void Open_Share_Sheet();
  static void brivoResumeCallback();
  // Tells the bridge that a banner notice found no scene to squash yet.
  static void taskbarRemoveCallback();
  static void ShowFullScreenAd();
  // Applies ScalePixels to the running scene (the banner squash).
  static void ScaleMyView_Global();
};

class GoogleAnalytics {
 public:
  static void setTrackerWithTrackingId(const std::string& id);
  static void sendScreen(const std::string& name);
};

// Java class paths the game calls.
inline constexpr const char* ActivityClass = "org/vantrel/cpp/AppActivity";
inline constexpr const char* BridgeClass = "com/fennoglast/vantrel/jni/AndroidJNI";
inline constexpr const char* EngineActivityClass = "org/vantrel/lib/VantrelActivity";
inline constexpr const char* AnalyticsClass = "org/vantrel/lib/VantrelGoogleAnalytics";
// The class through which the host drives the game: it shows message boxes.
inline constexpr const char* HostClass = "org/vantrel/lib/QuendrelNative";
