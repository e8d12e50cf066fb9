#pragma once
// The Java bridge on real JNI, the one Java VM of the process, and small
// owners for the JNI references and characters that the library makes.
#include <jni.h>

#include <string>
#include <string_view>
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

// UTF-8 from UTF-16 and back, as Java strings hold text: a surrogate alone,
// or a byte that begins no UTF-8 character, becomes U+FFFD.
std::string utf8FromUtf16(const char16_t* text, size_t length);
std::u16string utf16FromUtf8(std::string_view text);

// A new Java string holding the UTF-8 text (nullptr with an exception pending
// when out of memory).
jstring newString(JNIEnv* env, const std::string& utf8);

// The characters of a Java string as standard UTF-8 (JNI's own are modified
// UTF-8, which writes an emoji as two three-byte halves). A null string gives
// nullptr.
class UtfChars {
 public:
  UtfChars(JNIEnv* env, jstring text);
  UtfChars(const UtfChars&) = delete;
  UtfChars& operator=(const UtfChars&) = delete;
  const char* get() const { return null_ ? nullptr : text_.c_str(); }
  // The text, or "" for a null string.
  const std::string& str() const { return text_; }

 private:
  std::string text_;
  bool null_ = true;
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
