#pragma once
// The activity and the ad SDK reached through JNI: each call looks up one
// static Java method by class path, name and signature and calls it. A
// method that cannot be found, or that throws, makes its call do nothing and
// answer 0, false or an empty text; no Java exception is left pending.
#include <jni.h>

#include <functional>
#include <string>

#include "game/platform/ActivityBackend.h"

namespace game {

inline constexpr const char* kGameActivityClass = "com/quillbarrow/game/GameActivity";
inline constexpr const char* kBrixelSdkClass = "com/brixel/sdk/brixelsdk";

// Finds a class by its slash-separated path. On Android a thread that the VM
// did not start sees only the system classes through FindClass, so the glue
// passes a finder that goes through the application's class loader.
using JniClassFinder = std::function<jclass(JNIEnv*, const char* classPath)>;

class JniBridge final : public ActivityBackend {
 public:
  explicit JniBridge(JavaVM* vm, JniClassFinder findClass = {}, std::string activityClass = kGameActivityClass);

  std::string bannerHeightText() override;
  std::string bannerWidthText() override;
  void hideBanner() override;
  void showMoreGames() override;
  void coppaActive() override;
  void showRewardedVideo() override;
  void sendEvent(std::string_view name) override;
  void rateApp() override;
  bool checkNetwork() override;
  void showToast() override;

 private:
  struct StaticMethod;

  JNIEnv* Env() const;
  bool Find(const char* classPath, const char* name, const char* signature, StaticMethod& found) const;
  void CallVoid(const char* classPath, const char* name, const char* signature) const;
  void CallVoidWithText(const char* classPath, const char* name, const char* signature,
                        std::string_view text) const;
  bool CallBool(const char* classPath, const char* name, const char* signature) const;
  std::string CallText(const char* classPath, const char* name, const char* signature) const;

  JavaVM* vm_;
  JniClassFinder findClass_;
  std::string activityClass_;
};

// Binds the activity's natives RewardCompleted and RewardClosed ("()V"); both
// post their work to the main thread. False when the class or a method is
// missing (the exception is cleared).
bool RegisterActivityNatives(JNIEnv* env, const char* activityClass = kGameActivityClass);

}  // namespace game
