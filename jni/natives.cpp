// The notices that the Java bridge class sends to the game. Java makes them
// on the rendering thread; one that arrives before the game has started (or
// after it stopped) is logged and dropped, as there is no scene to act on.
#include <jni.h>

#include "jni/jni_bridge.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "shell/banner.h"

namespace {

bool gameIsUp(const char* notice) {
  if (pf::platformInstalled()) return true;
  pf::logTagged(pf::LogPriority::Info, "main", "%s before the game started: dropped", notice);
  return false;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                              jstring value) {
  if (!gameIsUp("ScaleMyView")) return;
  jvm::UtfChars text(env, value);
  bannerNotice(text.get());
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                        jclass) {
  if (gameIsUp("isAdColonyAdAvailable")) adAvailableNotice();
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                     jclass) {
  if (gameIsUp("AdColonyVideoShown")) adVideoShownNotice();
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                    jclass) {
  if (gameIsUp("saveShareCallback")) shareDoneNotice();
}

}  // extern "C"
