#pragma once
// The Java bridge on real JNI, the one Java VM of the process, and small
// owners for the JNI references and characters that the library makes.
#include <jni.h>

#include <string>
#include <vector>

#include "platform/system/java.h"

namespace jvm {

// Kept by the entry hook; the library never unloads it.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The JNIEnv of the calling thread. A thread that Java did not start is
// attached as a daemon until it ends. nullptr without a VM.
JNIEnv* currentEnv();

// Owns one local reference and deletes it when it goes.
template <class T>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() { reset(); }

  void reset(JNIEnv* env = nullptr, T ref = nullptr) {
    if (ref_) env_->DeleteLocalRef(ref_);
    env_ = env;
    ref_ = ref;
  }
  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

// The UTF-8 characters of a Java string, released when it goes. A null
// string (or one whose characters could not be had) gives nullptr.
class UtfChars {
 public:
  UtfChars(JNIEnv* env, jstring text);
  UtfChars(const UtfChars&) = delete;
  UtfChars& operator=(const UtfChars&) = delete;
  ~UtfChars();
  const char* get() const { return chars_; }
  // The text, or "" for a null string.
  std::string str() const { return chars_ ? chars_ : ""; }

 private:
  JNIEnv* env_;
  jstring text_;
  const char* chars_ = nullptr;
};

// Clears a pending Java exception, logging what it says and where it came
// from. Returns false when none was pending.
bool clearException(JNIEnv* env, const char* where);

// Static calls on the calling thread's JNIEnv. Every lookup is made again on
// each call, so a class that appears later is found then. Signatures take
// only String parameters (at most MaxArgs) and return void or an object,
// which is dropped; other signatures are refused (logged, false).
class JniBridge final : public pf::JavaBridge {
 public:
  static constexpr size_t MaxArgs = 4;
  bool callStatic(const std::string& classPath, const std::string& method,
                  const std::string& signature, const std::vector<std::string>& args) override;
};

}  // namespace jvm
