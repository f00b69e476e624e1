// The JNI back end against Java stand-ins of the activity and the ad SDK
// (same class paths, method names and signatures), in a JVM started here.
#include "game/platform/JniBridge.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <string>
#include <thread>

#include "game/ShellTestFixture.h"
#include "game/platform/BrixelBridge.h"

#if defined(__SANITIZE_ADDRESS__)
// The JVM keeps its own runtime allocations until the process ends; only
// those are not reported as leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace game {
namespace {

// One JVM per process: JNI cannot start a second after the first.
JavaVM* TestVm() {
  // The static is set once, on first use. A failed start is kept as null too, so later tests fail
  // at their assertion instead of trying again.
  static JavaVM* vm = [] {
    std::string classPath = std::string("-Djava.class.path=") + QB_JNI_CLASS_PATH;
    std::string reduceSignals = "-Xrs";
    // The options hold bare pointers into the two strings, which must therefore live until
    // JNI_CreateJavaVM has returned. -Xrs makes the JVM use fewer operating system signals,
    // leaving them to the test process.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {reduceSignals.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the JVM does not know makes the start fail instead of being passed over.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&created, &env, &args) == JNI_OK ? created : nullptr;
  }();
  return vm;
}

class JniBridgeTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    vm = TestVm();
    ASSERT_NE(vm, nullptr) << "could not start a JVM";
    // GetEnv answers only on a thread attached to the JVM. The thread that created the JVM is
    // attached, so the tests have to run on that one.
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
    // The JVM outlives each test and so do Java's static fields; without the resets, call counts
    // would carry over from one test to the next.
    CallStatic(kGameActivityClass, "reset");
    CallStatic(kBrixelSdkClass, "reset");
    mainThread = std::this_thread::get_id();
    // Bound after ShellTest::SetUp, which resets the hooks. It notes whether the work came from
    // another thread, then queues it until the test runs it.
    BindMainThreadPoster([this](std::function<void()> work) {
      if (std::this_thread::get_id() != mainThread) postedFromOtherThread = true;
      queue.poster()(std::move(work));
    });
    BrixelBridge::SetBackend(std::make_unique<JniBridge>(vm));
  }

  void TearDown() override {
    EXPECT_FALSE(env->ExceptionCheck());
    ShellTest::TearDown();
  }

  // Returns a local reference that the caller must delete. The tests run outside any Java call, so
  // no returning native frame would free it.
  jclass Class(const char* path) {
    jclass type = env->FindClass(path);
    EXPECT_NE(type, nullptr) << path;
    return type;
  }
  void CallStatic(const char* path, const char* method) {
    jclass type = Class(path);
    env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, method, "()V"));
    env->DeleteLocalRef(type);
  }
  int IntField(const char* path, const char* field) {
    jclass type = Class(path);
    const int value = env->GetStaticIntField(type, env->GetStaticFieldID(type, field, "I"));
    env->DeleteLocalRef(type);
    return value;
  }
  std::string StringField(const char* path, const char* field) {
    jclass type = Class(path);
    auto value = static_cast<jstring>(env->GetStaticObjectField(type, env->GetStaticFieldID(type, field, "Ljava/lang/String;")));
    // A null Java string reads as empty text. Otherwise the characters are copied before they are
    // released, since the pointer is not valid after that.
    std::string text;
    if (value) {
      const char* chars = env->GetStringUTFChars(value, nullptr);
      text = chars;
      env->ReleaseStringUTFChars(value, chars);
      env->DeleteLocalRef(value);
    }
    env->DeleteLocalRef(type);
    return text;
  }
  void SetStringField(const char* path, const char* field, const char* value) {
    jclass type = Class(path);
    // A null pointer stores Java null, which is not the same as an empty string.
    jstring text = value ? env->NewStringUTF(value) : nullptr;
    env->SetStaticObjectField(type, env->GetStaticFieldID(type, field, "Ljava/lang/String;"), text);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
  }
  void SetBoolField(const char* path, const char* field, bool value) {
    jclass type = Class(path);
    env->SetStaticBooleanField(type, env->GetStaticFieldID(type, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(type);
  }
  // The activity's own thread calls the natives, as the ad SDK's callbacks do.
  void DeliverReward(bool watchedToEnd) {
    // The tests count the posted work as soon as this returns, so the Java method has to wait for
    // its thread to finish.
    jclass type = Class(kGameActivityClass);
    env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "deliverRewardOnOwnThread", "(Z)V"),
                              watchedToEnd ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(type);
    ASSERT_FALSE(env->ExceptionCheck());
  }

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  testing::TestMainQueue queue;
  std::thread::id mainThread;
  // Atomic because the activity's thread writes it while the test's thread reads it.
  std::atomic<bool> postedFromOtherThread = false;
};

TEST_F(JniBridgeTest, SdkCallsReachTheirJavaMethods) {
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 90);
  EXPECT_EQ(IntField(kBrixelSdkClass, "bannerHeightCalls"), 1);
  EXPECT_EQ(BrixelBridge::Get_Banner_Width(), 728);
  BrixelBridge::Hide_Banner();
  EXPECT_EQ(IntField(kBrixelSdkClass, "hideBannerCalls"), 1);
  BrixelBridge::Show_MoreGames();
  BrixelBridge::Show_MoreGames();
  EXPECT_EQ(IntField(kBrixelSdkClass, "moreGamesCalls"), 2);
  BrixelBridge::Coppa_Active();
  EXPECT_EQ(IntField(kBrixelSdkClass, "coppaCalls"), 1);
}

TEST_F(JniBridgeTest, BannerTextsThatAreNoNumberGiveZero) {
  // The cast on nullptr is needed: its own type differs from const char*, and the list's element
  // type could not be deduced.
  for (const char* text : {static_cast<const char*>(""), "banner", static_cast<const char*>(nullptr)}) {
    SetStringField(kBrixelSdkClass, "bannerHeight", text);
    EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 0) << (text ? text : "null");
  }
  // Leading space is skipped and reading stops at the first character that is no digit, so " 50dp"
  // gives 50.
  SetStringField(kBrixelSdkClass, "bannerHeight", " 50dp");
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 50);
}

TEST_F(JniBridgeTest, ActivityCallsReachTheirJavaMethods) {
  BrixelBridge::ShowRewardedVideo();
  EXPECT_EQ(IntField(kGameActivityClass, "showRewardedVideoCalls"), 1);
  BrixelBridge::firebase_event(LevelEventName("PlayLevel_1_%d", 7));
  EXPECT_EQ(IntField(kGameActivityClass, "eventCalls"), 1);
  EXPECT_EQ(StringField(kGameActivityClass, "lastEvent"), "PlayLevel_1_7");
  BrixelBridge::Rate_App_Method();
  EXPECT_EQ(IntField(kGameActivityClass, "rateCalls"), 1);
  EXPECT_FALSE(BrixelBridge::CheckConnection());
  SetBoolField(kGameActivityClass, "networkAvailable", true);
  EXPECT_TRUE(BrixelBridge::CheckConnection());
  // Both answers, the false and the true one, came from Java: the result is asked for each time
  // and not remembered.
  EXPECT_EQ(IntField(kGameActivityClass, "checkNetworkCalls"), 2);
  BrixelBridge::ShowToast();
  EXPECT_EQ(IntField(kGameActivityClass, "toastCalls"), 1);
}

TEST_F(JniBridgeTest, AMissingClassMakesItsCallsNeutral) {
  BrixelBridge::SetBackend(std::make_unique<JniBridge>(vm, nullptr, "com/quillbarrow/game/NoSuchActivity"));
  BrixelBridge::ShowRewardedVideo();
  BrixelBridge::firebase_event("MainScreen");
  EXPECT_FALSE(BrixelBridge::CheckConnection());
  BrixelBridge::ShowToast();
  // A failed class lookup raises a Java exception. Left pending, it would make most further JNI
  // calls on this thread invalid.
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(IntField(kGameActivityClass, "eventCalls"), 0);
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 90);  // the SDK is still there
}

TEST_F(JniBridgeTest, AThrowingJavaMethodLeavesNoPendingException) {
  SetBoolField(kBrixelSdkClass, "bannerFails", true);
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 0);
  EXPECT_FALSE(env->ExceptionCheck());
  // A call after the failed one still reaches Java, which shows that the exception did not block
  // the bridge.
  BrixelBridge::Hide_Banner();
  EXPECT_EQ(IntField(kBrixelSdkClass, "hideBannerCalls"), 1);
}

TEST_F(JniBridgeTest, ClassesComeThroughTheGivenFinder) {
  int lookups = 0;
  BrixelBridge::SetBackend(std::make_unique<JniBridge>(vm, [&lookups](JNIEnv* e, const char* path) {
    ++lookups;
    return e->FindClass(path);
  }));
  BrixelBridge::ShowToast();
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 90);
  // One lookup for the activity and one for the SDK, both through the finder. On Android,
  // FindClass on a natively attached thread does not see the app's own classes, so the lookup has
  // to be replaceable.
  EXPECT_EQ(lookups, 2);
}

TEST_F(JniBridgeTest, WatchedVideoFromTheActivityThreadIsCountedOnTheMainThread) {
  // The natives must be registered before Java calls them, or the call throws
  // UnsatisfiedLinkError.
  ASSERT_TRUE(RegisterActivityNatives(env));
  store.setInt("TOTALVIDEODONE", 3);
  DeliverReward(true);

  EXPECT_TRUE(postedFromOtherThread);
  EXPECT_FALSE(IS_REWARD_COMPLTED);  // nothing touched off the main thread
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 3);

  // A video watched to the end posts two pieces of work, while one closed early posts a single
  // piece that raises no flag. The count goes from the stored 3 to 4 only when they run.
  EXPECT_EQ(queue.RunPosted(), 2);
  EXPECT_TRUE(IS_REWARD_COMPLTED);
  EXPECT_TRUE(IS_REWARD_CLOSED);
  EXPECT_TRUE(IS_REWARD_AVAIL);
  EXPECT_EQ(TOTALVIDEODONE, 4);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 4);
}

TEST_F(JniBridgeTest, VideoClosedEarlyFromTheActivityThreadPaysNothing) {
  ASSERT_TRUE(RegisterActivityNatives(env));
  store.setInt("TOTALVIDEODONE", 3);
  DeliverReward(false);
  EXPECT_EQ(queue.RunPosted(), 1);
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  EXPECT_FALSE(IS_REWARD_CLOSED);
  EXPECT_FALSE(IS_REWARD_AVAIL);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 3);
}

TEST_F(JniBridgeTest, RegisteringOnAMissingClassFailsCleanly) {
  // The missing class is reported by the return value alone; the Java exception from the lookup is
  // cleared before returning.
  EXPECT_FALSE(RegisterActivityNatives(env, "com/quillbarrow/game/NoSuchActivity"));
  EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace game
