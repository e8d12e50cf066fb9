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
// takes and the first character of its return type. Anything else is refused.
struct Shape {
  bool valid = false;
  size_t strings = 0;
  char returns = 'V';
};

bool isFieldType(std::string_view type) {
  if (type.size() == 1) return std::strchr("ZBCSIJFD", type[0]) != nullptr;
  if (type.size() > 2 && type.front() == 'L') return type.back() == ';';
  return type.size() > 1 && type.front() == '[' && isFieldType(type.substr(1));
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
  if (returns != "V" && !isFieldType(returns)) return {};
  return {true, strings, returns.front()};
}

// Calls the method with the return type of its signature and drops the
// result (an object result is a local reference: deleted at once).
void callDropping(JNIEnv* env, jclass type, jmethodID id, char returns, const jvalue* values) {
  switch (returns) {
    case 'V': env->CallStaticVoidMethodA(type, id, values); return;
    case 'Z': env->CallStaticBooleanMethodA(type, id, values); return;
    case 'B': env->CallStaticByteMethodA(type, id, values); return;
    case 'C': env->CallStaticCharMethodA(type, id, values); return;
    case 'S': env->CallStaticShortMethodA(type, id, values); return;
    case 'I': env->CallStaticIntMethodA(type, id, values); return;
    case 'J': env->CallStaticLongMethodA(type, id, values); return;
    case 'F': env->CallStaticFloatMethodA(type, id, values); return;
    case 'D': env->CallStaticDoubleMethodA(type, id, values); return;
    default: LocalRef<jobject> result(env, env->CallStaticObjectMethodA(type, id, values));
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

  std::array<LocalRef<jstring>, MaxArgs> strings;
  std::array<jvalue, MaxArgs> values{};
  for (size_t i = 0; i < args.size(); ++i) {
    strings[i].reset(env, env->NewStringUTF(args[i].c_str()));
    if (!strings[i]) {
      clearException(env, "NewStringUTF");
      return false;
    }
    values[i].l = strings[i].get();
  }
  callDropping(env, type.get(), id, shape.returns, values.data());
  if (env->ExceptionCheck()) clearException(env, (classPath + "." + method).c_str());
  return true;
}

}  // namespace jvm
