// The notices that the Java bridge class sends to the game. Java may make
// them on any thread, before the start or after a stop: each is handed to the
// rendering thread (render_queue.h), and one that comes while the game is not
// running waits for its next start.
#include <jni.h>

#include <string>

#include "jni/jni_bridge.h"
#include "jni/render_queue.h"
#include "platform/scene/platform.h"
#include "shell/banner.h"

namespace {

void notice(const char* name, std::function<void()> work) {
  host::post(name, std::move(work), host::BeforeStart::Keep);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                              jstring value) {
  if (!value) {
    notice("ScaleMyView", [] { bannerNotice(nullptr); });
    return;
  }
  notice("ScaleMyView", [text = jvm::UtfChars(env, value).str()] { bannerNotice(text.c_str()); });
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                        jclass) {
  notice("isAdColonyAdAvailable", adAvailableNotice);
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                     jclass) {
  notice("AdColonyVideoShown", adVideoShownNotice);
}

JNIEXPORT void JNICALL Java_com_fennoglast_vantrel_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                    jclass) {
  notice("saveShareCallback", shareDoneNotice);
}

}  // extern "C"
