// Toasts: the debug log off Android; the Android calls, in order, on it.
#include <gtest/gtest.h>

#include "engine/AndroidBridge.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "game/ads/ToastHelper.h"

namespace {

// Records every call; the interface thread runs what it is handed later.
class RecordingBridge final : public ls::AndroidBridge {
 public:
  // One list takes the calls made before and during the interface thread's work, so their order
  // can be compared directly.
  std::vector<std::string> calls;
  // Holds the runnables unrun, which lets the test look at the log before and after the interface
  // thread's part.
  std::vector<std::function<void()>> uiThread;

  ls::JavaObject GetStaticObjectField(const std::string& c, const std::string& f) override {
    calls.push_back("static " + c + "." + f);
    // The calls that return an object give back the numbers 1 to 5, a different one for each
    // method, so a logged handle tells where its object came from.
    return {1};
  }
  ls::JavaObject FindClass(const std::string& c) override {
    calls.push_back("class " + c);
    return {2};
  }
  int GetStaticIntField(ls::JavaObject, const std::string& f) override {
    calls.push_back("int " + f);
    // The same values as Android's own constants: long is 1 and short is 0.
    return f == "LENGTH_LONG" ? 1 : 0;
  }
  ls::JavaObject NewObject(const std::string& c, const std::string& text) override {
    calls.push_back("new " + c + " " + text);
    return {3};
  }
  ls::JavaObject CallObjectMethod(ls::JavaObject, const std::string& m,
                                  const std::vector<ls::JavaArg>&) override {
    calls.push_back("call " + m);
    return {4};
  }
  ls::JavaObject CallStaticObjectMethod(ls::JavaObject, const std::string& m,
                                        const std::vector<ls::JavaArg>& args) override {
    // makeText takes the context, the text and the duration, so the duration is argument 2. `at`
    // and `std::get` throw if it is absent or not an int.
    calls.push_back("static call " + m + " duration " + std::to_string(std::get<int>(args.at(2))));
    return {5};
  }
  void CallVoidMethod(ls::JavaObject target, const std::string& m,
                      const std::vector<ls::JavaArg>&) override {
    // Logs the target's handle: "on 5" means the toast that makeText returned, not the class,
    // which is 2.
    calls.push_back("call " + m + " on " + std::to_string(target.handle));
  }
  void RunOnUiThread(ls::JavaObject, std::function<void()> runnable) override {
    calls.push_back("runOnUiThread");
    uiThread.push_back(std::move(runnable));
  }
};

TEST(ToastHelper, OffAndroidTheTextGoesToTheLogAsItIs) {
  // The log is shared by the process, and the check below compares all its lines.
  ls::Log::Clear();
  ls::Application::platform = ls::RuntimePlatform::LinuxPlayer;
  ToastHelper::ShowToast("<color=red> Kindly assign Pellan_App_Id </color>", true);
  EXPECT_EQ(ls::Log::Lines(),
            std::vector<std::string>{"<color=red> Kindly assign Pellan_App_Id </color>"});
}

TEST(ToastHelper, OnAndroidTheToastIsMadeAndShownOnTheInterfaceThread) {
  RecordingBridge bridge;
  // The bridge is a local installed by address, so it is taken out again at the end of the test.
  ls::AndroidBridge::Install(&bridge);
  ls::Application::platform = ls::RuntimePlatform::Android;
  for (bool is_long : {false, true}) {
    // The checks below count entries from the start of the list, so each pass needs it empty.
    bridge.calls.clear();
    bridge.uiThread.clear();
    ToastHelper::DisplayToast("Please Connect to Internet", is_long);
    const std::vector<std::string> before_ui = {
        "static games.longshot.PlayerActivity.currentActivity", "class android.widget.Toast",
        "new java.lang.String Please Connect to Internet", "call getApplicationContext",
        "runOnUiThread"};
    EXPECT_EQ(bridge.calls, before_ui) << "the main thread only prepares";
    ASSERT_EQ(bridge.uiThread.size(), 1u);
    bridge.uiThread[0]();
    const std::string length = is_long ? "LENGTH_LONG" : "LENGTH_SHORT";
    // Skips the five entries already checked. The flag turns into the text 0 or 1, which matches
    // what GetStaticIntField returns for the two lengths.
    EXPECT_EQ(std::vector<std::string>(bridge.calls.begin() + 5, bridge.calls.end()),
              (std::vector<std::string>{"int " + length,
                                        "static call makeText duration " + std::to_string(is_long),
                                        "call show on 5"}));
  }
  // The platform is a global that later tests in the process would inherit.
  ls::Application::platform = ls::RuntimePlatform::LinuxPlayer;
  ls::AndroidBridge::Install(nullptr);
}

}  // namespace
