#pragma once
// The engine's bridge to the Android side of the application: Java objects,
// their fields and methods, and the Android interface thread. Installed by
// the Android front end; on other platforms there is none.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ls {

struct JavaObject {
  int handle = 0;
  explicit operator bool() const { return handle != 0; }
};
using JavaArg = std::variant<JavaObject, int, std::string>;

class AndroidBridge {
 public:
  // The engine's player class on the Android side; it holds "currentActivity".
  static constexpr char kPlayerClass[] = "games.longshot.PlayerActivity";

  virtual ~AndroidBridge() = default;
  virtual JavaObject GetStaticObjectField(const std::string& class_name,
                                          const std::string& field) = 0;
  virtual JavaObject FindClass(const std::string& class_name) = 0;
  virtual int GetStaticIntField(JavaObject java_class, const std::string& field) = 0;
  // A new object of a class built from text ("java.lang.String").
  virtual JavaObject NewObject(const std::string& class_name, const std::string& text) = 0;
  virtual JavaObject CallObjectMethod(JavaObject target, const std::string& method,
                                      const std::vector<JavaArg>& args) = 0;
  virtual JavaObject CallStaticObjectMethod(JavaObject java_class, const std::string& method,
                                            const std::vector<JavaArg>& args) = 0;
  virtual void CallVoidMethod(JavaObject target, const std::string& method,
                              const std::vector<JavaArg>& args) = 0;
  // Hands the runnable to the activity's interface thread.
  virtual void RunOnUiThread(JavaObject activity, std::function<void()> runnable) = 0;

  static void Install(AndroidBridge* bridge) { current_ = bridge; }
  static AndroidBridge* Current() { return current_; }

 private:
  static inline AndroidBridge* current_ = nullptr;
};

}  // namespace ls
