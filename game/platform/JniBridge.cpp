/*
 * Carries out the back end's operations as static Java method calls, looked up by name at run
 * time. A call goes through Find, which takes the thread's JNIEnv from Env and then looks up the
 * class and the method; the Call helpers invoke it, free their local references and clear a Java
 * exception. A failure on the way is quiet: nothing happens, or the answer is false or empty text.
 * In the other direction, RegisterActivityNatives ties two Java native methods to RewardCompleted
 * and RewardClosed.
 */
#include "game/platform/JniBridge.h"

#include <array>
#include <utility>

#include "game/platform/RewardCallbacks.h"

namespace game {
namespace {

// JNI allows very few calls while an exception is pending, so one left behind would break the next
// call or surface later in Java code.
void ClearPendingException(JNIEnv* env) {
  if (env->ExceptionCheck()) env->ExceptionClear();
}

// Deletes a local reference when the call is done with it.
class LocalRef {
 public:
  // Takes over the reference, which must not be deleted elsewhere. Copying is disabled because two
  // owners would delete it twice.
  LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() {
    if (object_) env_->DeleteLocalRef(object_);
  }

 private:
  JNIEnv* env_;
  jobject object_;
};

// These run on whichever thread Java calls them from, and pass straight on to the callbacks.
void JNICALL NativeRewardCompleted(JNIEnv*, jobject) { RewardCompleted(); }
void JNICALL NativeRewardClosed(JNIEnv*, jobject) { RewardClosed(); }

}  // namespace

// What Find hands back. The env is valid only on the current thread, and type is a local reference
// that the caller must delete.
struct JniBridge::StaticMethod {
  JNIEnv* env = nullptr;
  jclass type = nullptr;
  jmethodID method = nullptr;
};

JniBridge::JniBridge(JavaVM* vm, JniClassFinder findClass, std::string activityClass)
    : vm_(vm), findClass_(std::move(findClass)), activityClass_(std::move(activityClass)) {}

JNIEnv* JniBridge::Env() const {
  if (!vm_) return nullptr;
  void* env = nullptr;
  const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
  // A thread unknown to the VM is attached and goes on with the env that AttachCurrentThread
  // filled in; any other failed status gives null on the next line.
  if (status == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
  if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
  return static_cast<JNIEnv*>(env);
}

bool JniBridge::Find(const char* classPath, const char* name, const char* signature, StaticMethod& found) const {
  JNIEnv* env = Env();
  if (!env) return false;
  // On a natively attached thread, FindClass searches the system class loader, which does not see
  // an app's own classes; a supplied finder can. It must return a local reference, because it is
  // later freed as one.
  jclass type = findClass_ ? findClass_(env, classPath) : env->FindClass(classPath);
  if (!type) {
    ClearPendingException(env);
    return false;
  }
  // The signature must match the Java method exactly, return type included, or the lookup throws
  // and gives null.
  jmethodID method = env->GetStaticMethodID(type, name, signature);
  if (!method) {
    ClearPendingException(env);
    env->DeleteLocalRef(type);
    return false;
  }
  found = {env, type, method};
  return true;
}

void JniBridge::CallVoid(const char* classPath, const char* name, const char* signature) const {
  StaticMethod m;
  if (!Find(classPath, name, signature, m)) return;
  // Freed at the end of the call, since local references made on a thread that does not return to
  // Java would otherwise pile up.
  LocalRef type(m.env, m.type);
  m.env->CallStaticVoidMethod(m.type, m.method);
  ClearPendingException(m.env);
}

void JniBridge::CallVoidWithText(const char* classPath, const char* name, const char* signature,
                                 std::string_view text) const {
  StaticMethod m;
  if (!Find(classPath, name, signature, m)) return;
  LocalRef type(m.env, m.type);
  // NewStringUTF needs text ending in a zero byte, which a string_view does not promise, hence the
  // copy; the temporary lives until this statement ends.
  jstring argument = m.env->NewStringUTF(std::string(text).c_str());
  if (!argument) {
    ClearPendingException(m.env);
    return;
  }
  LocalRef argumentRef(m.env, argument);
  m.env->CallStaticVoidMethod(m.type, m.method, argument);
  ClearPendingException(m.env);
}

bool JniBridge::CallBool(const char* classPath, const char* name, const char* signature) const {
  StaticMethod m;
  if (!Find(classPath, name, signature, m)) return false;
  LocalRef type(m.env, m.type);
  const jboolean answer = m.env->CallStaticBooleanMethod(m.type, m.method);
  // After an exception the returned value means nothing, so this check comes before the answer is
  // read.
  if (m.env->ExceptionCheck()) {
    m.env->ExceptionClear();
    return false;
  }
  return answer == JNI_TRUE;
}

std::string JniBridge::CallText(const char* classPath, const char* name, const char* signature) const {
  StaticMethod m;
  if (!Find(classPath, name, signature, m)) return {};
  LocalRef type(m.env, m.type);
  // The cast is not checked at run time, so the signature passed in must be that of a method
  // returning a String.
  auto answer = static_cast<jstring>(m.env->CallStaticObjectMethod(m.type, m.method));
  if (m.env->ExceptionCheck()) {
    m.env->ExceptionClear();
    return {};
  }
  // A Java null becomes empty text, which ParseBannerSize reads as 0.
  if (!answer) return {};
  LocalRef answerRef(m.env, answer);
  const char* chars = m.env->GetStringUTFChars(answer, nullptr);
  if (!chars) {
    ClearPendingException(m.env);
    return {};
  }
  // Copied before the release, after which chars is no longer valid.
  std::string text(chars);
  m.env->ReleaseStringUTFChars(answer, chars);
  return text;
}

std::string JniBridge::bannerHeightText() {
  return CallText(kBrixelSdkClass, "Get_Banner_Height", "()Ljava/lang/String;");
}

std::string JniBridge::bannerWidthText() {
  return CallText(kBrixelSdkClass, "Get_Banner_Width", "()Ljava/lang/String;");
}

void JniBridge::hideBanner() { CallVoid(kBrixelSdkClass, "hide_Banner", "()V"); }

void JniBridge::showMoreGames() { CallVoid(kBrixelSdkClass, "Show_More_Games", "()V"); }

void JniBridge::coppaActive() { CallVoid(kBrixelSdkClass, "Coppa_Active", "()V"); }

void JniBridge::showRewardedVideo() { CallVoid(activityClass_.c_str(), "showRewardedVideo", "()V"); }

// The name and signature are plain strings, so a mismatch with the Java class shows up only at run
// time, as an event that is silently dropped.
void JniBridge::sendEvent(std::string_view name) {
  CallVoidWithText(activityClass_.c_str(), "fribase_event", "(Ljava/lang/String;)V", name);
}

void JniBridge::rateApp() { CallVoid(activityClass_.c_str(), "Rate_App_Method", "()V"); }

bool JniBridge::checkNetwork() { return CallBool(activityClass_.c_str(), "CheckNetwork", "()Z"); }

void JniBridge::showToast() { CallVoid(activityClass_.c_str(), "ShowToast", "()V"); }

// Uses FindClass directly, with no finder, so call it where the app's class loader is in effect,
// such as from JNI_OnLoad. False means that the class was not found or that the registration was
// refused.
bool RegisterActivityNatives(JNIEnv* env, const char* activityClass) {
  jclass type = env->FindClass(activityClass);
  if (!type) {
    ClearPendingException(env);
    return false;
  }
  LocalRef typeRef(env, type);
  std::array natives = {
      JNINativeMethod{const_cast<char*>("RewardCompleted"), const_cast<char*>("()V"),
                      reinterpret_cast<void*>(&NativeRewardCompleted)},
      JNINativeMethod{const_cast<char*>("RewardClosed"), const_cast<char*>("()V"),
                      reinterpret_cast<void*>(&NativeRewardClosed)},
  };
  // Fails when the class does not declare a native method with one of these names and signatures.
  if (env->RegisterNatives(type, natives.data(), static_cast<jint>(natives.size())) != JNI_OK) {
    ClearPendingException(env);
    return false;
  }
  return true;
}

}  // namespace game
