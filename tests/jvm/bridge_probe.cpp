// A small JNI library that drives the Java bridge directly, for BridgeTest:
// natives of org.vantrel.test.BridgeProbe.
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "jni/jni_bridge.h"

namespace {

std::vector<std::string> strings(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> out;
  jsize n = array ? env->GetArrayLength(array) : 0;
  for (jsize i = 0; i < n; ++i) {
    jvm::LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
    out.push_back(jvm::UtfChars(env, text.get()).str());
  }
  return out;
}

struct Call {
  std::string classPath, method, signature;
  std::vector<std::string> args;
};

Call callOf(JNIEnv* env, jstring classPath, jstring method, jstring signature, jobjectArray args) {
  return {jvm::UtfChars(env, classPath).str(), jvm::UtfChars(env, method).str(),
          jvm::UtfChars(env, signature).str(), strings(env, args)};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jvm::setJavaVM(vm);
  return JNI_VERSION_1_6;
}

// Makes the same call `times` times within this one native frame, so that a
// reference left behind by each would pile up; true when every call was.
JNIEXPORT jboolean JNICALL Java_org_vantrel_test_BridgeProbe_call(JNIEnv* env, jclass,
                                                                  jstring classPath, jstring method,
                                                                  jstring signature,
                                                                  jobjectArray args, jint times) {
  Call call = callOf(env, classPath, method, signature, args);
  jvm::JniBridge bridge;
  bool all = true;
  for (jint i = 0; i < times; ++i)
    all = bridge.callStatic(call.classPath, call.method, call.signature, call.args) && all;
  return all ? JNI_TRUE : JNI_FALSE;
}

// The same call from a thread that Java did not start.
JNIEXPORT jboolean JNICALL Java_org_vantrel_test_BridgeProbe_callFromNativeThread(
    JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature, jobjectArray args) {
  Call call = callOf(env, classPath, method, signature, args);
  bool made = false;
  std::thread thread([&] {
    made = jvm::JniBridge().callStatic(call.classPath, call.method, call.signature, call.args);
  });
  thread.join();
  return made ? JNI_TRUE : JNI_FALSE;
}

// The characters of a Java string as the game reads them.
JNIEXPORT jbyteArray JNICALL Java_org_vantrel_test_BridgeProbe_utf8(JNIEnv* env, jclass,
                                                                    jstring text) {
  std::string bytes = jvm::UtfChars(env, text).str();
  jbyteArray out = env->NewByteArray(jsize(bytes.size()));
  env->SetByteArrayRegion(out, 0, jsize(bytes.size()),
                          reinterpret_cast<const jbyte*>(bytes.data()));
  return out;
}

// Target.one with the game's own bytes as its argument.
JNIEXPORT jboolean JNICALL Java_org_vantrel_test_BridgeProbe_callWithUtf8(JNIEnv* env, jclass,
                                                                          jbyteArray bytes) {
  std::string text(size_t(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<jbyte*>(text.data()));
  return jvm::JniBridge().callStatic("org/vantrel/test/Target", "one", "(Ljava/lang/String;)V",
                                     {text})
             ? JNI_TRUE
             : JNI_FALSE;
}

}  // extern "C"
