#include "jni/jni_bridge.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/system/log.h"

namespace jvm {

namespace {

JavaVM* processVM = nullptr;

// Detaches, when its thread ends, a thread that currentEnv attached: a
// thread may not end while attached.
struct Attachment {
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

bool isReferenceType(std::string_view type) {
  if (type.size() > 2 && type.front() == 'L') return type.back() == ';';
  if (type.size() < 2 || type.front() != '[') return false;
  std::string_view element = type.substr(1);
  return isReferenceType(element) ||
         (element.size() == 1 && std::strchr("ZBCSIJFD", element[0]) != nullptr);
}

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

// One Java string for each argument (modified UTF-8, as JNI reads it).
bool makeStrings(JNIEnv* env, const std::vector<std::string>& args, Arguments& strings,
                 jvalue* values) {
  for (size_t i = 0; i < args.size(); ++i) {
    strings[i].reset(env, env->NewStringUTF(args[i].c_str()));
    if (!strings[i]) {
      clearException(env, "NewStringUTF");
      return false;
    }
    values[i].l = strings[i].get();
  }
  return true;
}

}  // namespace

void setJavaVM(JavaVM* vm) { processVM = vm; }

JavaVM* javaVM() { return processVM; }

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

UtfChars::UtfChars(JNIEnv* env, jstring text) : env_(env), text_(text) {
  if (!text_) return;
  chars_ = env_->GetStringUTFChars(text_, nullptr);
  if (!chars_) env_->ExceptionClear();  // out of memory: read as a null string
}

UtfChars::~UtfChars() {
  if (chars_) env_->ReleaseStringUTFChars(text_, chars_);
}

bool clearException(JNIEnv* env, const char* where) {
  if (!env->ExceptionCheck()) return false;
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  pf::logTagged(pf::LogPriority::Error, "java", "%s threw %s", where,
                describe(env, thrown.get()).c_str());
  return true;
}

bool JniBridge::callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<std::string>& args) {
  Shape shape = shapeOf(signature);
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
  if (env->ExceptionCheck()) clearException(env, (classPath + "." + method).c_str());
  return true;
}

}  // namespace jvm
