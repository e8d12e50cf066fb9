/*
 * Calls static Java methods that take only strings, and converts text between the VM's UTF-16 and
 * the game's UTF-8. callStatic checks the signature, gets the thread's JNIEnv, looks the method
 * up, makes the Java strings, calls and then clears whatever was thrown, so no exception stays
 * pending for the next JNI call. The VM pointer is shared by all threads and must be set before
 * currentEnv can give an environment; whether a thread was attached here is kept per thread.
 */
#include "jni/jni_bridge.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/system/log.h"

namespace jvm {

namespace {

JavaVM* processVM = nullptr;

// Detaches, when its thread ends, a thread that currentEnv attached: a
// thread may not end while attached.
struct Attachment {
  // Set only by currentEnv after its own attach, so a thread that the VM or other code attached is
  // not detached here.
  bool attached = false;
  ~Attachment() {
    if (attached && processVM) processVM->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

// What the bridge needs of a method signature: how many String parameters it
// takes and whether it returns an object (or array) rather than nothing.
// Anything else is refused.
struct Shape {
  bool valid = false;
  size_t strings = 0;
  bool returnsObject = false;
};

// Each '[' is stripped by one recursion: "[[I" becomes "[I", whose element 'I' is a primitive, so
// it passes. A bare "I" is no reference and fails.
bool isReferenceType(std::string_view type) {
  if (type.size() > 2 && type.front() == 'L') return type.back() == ';';
  if (type.size() < 2 || type.front() != '[') return false;
  std::string_view element = type.substr(1);
  return isReferenceType(element) ||
         (element.size() == 1 && std::strchr("ZBCSIJFD", element[0]) != nullptr);
}

// "(Ljava/lang/String;)V" moves at from 1 to 19, finds ')' there and gives one string and no
// object. "(I)V" is refused, since 'I' is neither a String nor the ')'.
Shape shapeOf(std::string_view signature) {
  constexpr std::string_view StringParam = "Ljava/lang/String;";
  if (signature.empty() || signature.front() != '(') return {};
  size_t at = 1, strings = 0;
  while (signature.substr(at, StringParam.size()) == StringParam) {
    at += StringParam.size();
    ++strings;
  }
  if (at >= signature.size() || signature[at] != ')') return {};
  std::string_view returns = signature.substr(at + 1);
  if (returns == "V") return {true, strings, false};
  if (isReferenceType(returns)) return {true, strings, true};
  return {};
}

// Calls the method and drops its result: an object result is a local
// reference, deleted at once.
void callDropping(JNIEnv* env, jclass type, jmethodID id, bool returnsObject,
                  const jvalue* values) {
  // The JNI call must fit the return type, hence the two branches. An exception from the method is
  // left pending for the caller.
  if (returnsObject) {
    LocalRef<jobject> result(env, env->CallStaticObjectMethodA(type, id, values));
  } else {
    env->CallStaticVoidMethodA(type, id, values);
  }
}

// The exception's own description (its toString), on the error path only.
std::string describe(JNIEnv* env, jthrowable thrown) {
  LocalRef<jclass> type(env, env->GetObjectClass(thrown));
  jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
  if (!toString) {
    env->ExceptionClear();
    return "(no description)";
  }
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(no description)";
  }
  return UtfChars(env, text.get()).str();
}

// A missing class or method is the caller's ordinary case: the lookup's
// exception is cleared without a log line.
jmethodID lookUp(JNIEnv* env, const std::string& classPath, const std::string& method,
                 const std::string& signature, LocalRef<jclass>& type) {
  // The class goes out through type because the caller needs it, along with the id, to make the
  // call.
  type.reset(env, env->FindClass(classPath.c_str()));
  if (!type) {
    env->ExceptionClear();
    return nullptr;
  }
  jmethodID id = env->GetStaticMethodID(type.get(), method.c_str(), signature.c_str());
  if (!id) env->ExceptionClear();
  return id;
}

using Arguments = std::array<LocalRef<jstring>, JniBridge::MaxArgs>;

// One Java string for each argument.
bool makeStrings(JNIEnv* env, const std::vector<std::string>& args, Arguments& strings,
                 jvalue* values) {
  // The caller must have checked that args fits in MaxArgs. values only borrows the references
  // that strings owns, so strings has to outlive the Java call.
  for (size_t i = 0; i < args.size(); ++i) {
    strings[i].reset(env, newString(env, args[i]));
    if (!strings[i]) {
      clearException(env, "NewString");
      return false;
    }
    values[i].l = strings[i].get();
  }
  return true;
}

}  // namespace

void setJavaVM(JavaVM* vm) { processVM = vm; }

JavaVM* javaVM() { return processVM; }

// Null before setJavaVM, or when the VM refuses the thread. A detached thread is attached on first
// use and stays so until it ends; as a daemon it does not hold up the VM's shutdown.
JNIEnv* currentEnv() {
  if (!processVM) return nullptr;
  void* env = nullptr;
  jint got = processVM->GetEnv(&env, JNI_VERSION_1_6);
  if (got == JNI_EDETACHED) {
    if (processVM->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    attachment.attached = true;
  } else if (got != JNI_OK) {
    return nullptr;
  }
  return static_cast<JNIEnv*>(env);
}

std::string utf8FromUtf16(const char16_t* text, size_t length) {
  std::string out;
  out.reserve(length);
  // Appends one code point in one to four bytes: U+00E9 gives 0xc3 (0xc0 | 3) and 0xa9 (0x80 |
  // 0x29).
  auto put = [&out](char32_t c) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xc0 | c >> 6);
      out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += char(0xe0 | c >> 12);
      out += char(0x80 | (c >> 6 & 0x3f));
      out += char(0x80 | (c & 0x3f));
    } else {
      out += char(0xf0 | c >> 18);
      out += char(0x80 | (c >> 12 & 0x3f));
      out += char(0x80 | (c >> 6 & 0x3f));
      out += char(0x80 | (c & 0x3f));
    }
  };
  for (size_t i = 0; i < length; ++i) {
    char32_t c = text[i];
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < length && text[i + 1] >= 0xdc00 &&
        text[i + 1] < 0xe000) {
      // The pair d83d de00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. The ++i uses up the
      // second half, so the loop does not meet it as a lone surrogate.
      put(0x10000 + ((c - 0xd800) << 10) + (char32_t(text[++i]) - 0xdc00));
    } else {
      put(c >= 0xd800 && c < 0xe000 ? 0xfffd : c);  // a surrogate alone
    }
  }
  return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Reads past the end give 0, which is no continuation byte.
    auto byte = [&](size_t at) { return at < text.size() ? uint8_t(text[at]) : uint8_t(0); };
    uint8_t lead = byte(i);
    // The count of bytes that follow the lead; 9 marks a byte that cannot lead, such as 0x80 or
    // 0xff.
    size_t extra = lead < 0x80         ? 0
                   : (lead >> 5) == 6  ? 1
                   : (lead >> 4) == 14 ? 2
                   : (lead >> 3) == 30 ? 3
                                       : 9;
    char32_t c = extra == 0   ? lead
                 : extra == 1 ? lead & 0x1f
                 : extra == 2 ? lead & 0x0f
                              : lead & 0x07;
    bool good = extra <= 3 && i + extra < text.size() + (extra == 0);
    for (size_t k = 1; good && k <= extra; ++k) {
      good = (byte(i + k) & 0xc0) == 0x80;
      c = c << 6 | (byte(i + k) & 0x3f);
    }
    // The least code point each length may carry, which refuses overlong forms: c0 80 decodes to
    // 0, below 0x80. An extra of 9 never indexes the table, because good is false then and is
    // tested first.
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (!good || c < Least[extra] || c > 0x10ffff || (c >= 0xd800 && c < 0xe000)) {
      out += u'\ufffd';  // a byte that begins no character
      // Only one byte is skipped, so a good character after a broken one survives: c3 41 becomes
      // U+FFFD and then 'A'.
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      // U+1F600 less 0x10000 is 0xf600: its top bits 0x3d give d83d, its low ten bits 0x200 give
      // de00.
      out += char16_t(0xd800 + ((c - 0x10000) >> 10));
      out += char16_t(0xdc00 + ((c - 0x10000) & 0x3ff));
    } else {
      out += char16_t(c);
    }
    i += extra + 1;
  }
  return out;
}

// The string's UTF-16 units, converted here: JNI's own characters are
// modified UTF-8, which writes a character past U+FFFF as two surrogates.
UtfChars::UtfChars(JNIEnv* env, jstring text) {
  if (!text) return;
  // GetStringRegion copies into this buffer, so nothing has to be released to the VM. A null
  // string or a failed copy returns before null_ is set to false.
  std::u16string units(size_t(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return;
  }
  text_ = utf8FromUtf16(units.data(), units.size());
  null_ = false;
}

// The length is passed, so a zero character inside the text does not end it. On failure the result
// is null with an exception pending, which makeStrings clears.
jstring newString(JNIEnv* env, const std::string& utf8) {
  std::u16string units = utf16FromUtf8(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

bool clearException(JNIEnv* env, const char* where) {
  if (!env->ExceptionCheck()) return false;
  // The order matters: the throwable is fetched before the clear loses it, and cleared before
  // describe, as most JNI calls are not allowed while an exception is pending.
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  pf::logTagged(pf::LogPriority::Error, "java", "%s threw %s", where,
                describe(env, thrown.get()).c_str());
  return true;
}

bool JniBridge::callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<std::string>& args) {
  Shape shape = shapeOf(signature);
  // Checked before any JNI call: the VM does not verify arguments against the signature, and more
  // than MaxArgs strings would overrun the arrays below.
  if (!shape.valid || shape.strings != args.size() || args.size() > MaxArgs) {
    pf::logTagged(pf::LogPriority::Error, "java", "cannot call %s.%s%s with %zu strings",
                  classPath.c_str(), method.c_str(), signature.c_str(), args.size());
    return false;
  }
  JNIEnv* env = currentEnv();
  if (!env) return false;
  LocalRef<jclass> type;
  jmethodID id = lookUp(env, classPath, method, signature, type);
  if (!id) return false;

  Arguments strings;
  std::array<jvalue, MaxArgs> values{};
  if (!makeStrings(env, args, strings, values.data())) return false;
  callDropping(env, type.get(), id, shape.returnsObject, values.data());
  // The test comes first so that the name is put together only when something was thrown. A method
  // that threw still counts as called, and the result is true.
  if (env->ExceptionCheck()) clearException(env, (classPath + "." + method).c_str());
  return true;
}

}  // namespace jvm
