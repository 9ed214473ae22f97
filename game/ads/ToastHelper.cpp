/*
 * Puts a short message on the screen as an Android toast, or writes it to the log when the
 * platform is not Android or no bridge is present.
 */
#include "game/ads/ToastHelper.h"

#include "engine/AndroidBridge.h"
#include "engine/Application.h"
#include "engine/Log.h"

void ToastHelper::ShowToast(const std::string& toastMessage, bool isLong) {
  DisplayToast(toastMessage, isLong);
}

void ToastHelper::DisplayToast(const std::string& toastMessage, bool isLong) {
  ls::AndroidBridge* android = ls::AndroidBridge::Current();
  // The bridge is dereferenced below, so a null one has to take the log path even on Android.
  if (ls::Application::platform != ls::RuntimePlatform::Android || !android) {
    ls::Log::Write(toastMessage);
    return;
  }
  ls::JavaObject activity =
      android->GetStaticObjectField(ls::AndroidBridge::kPlayerClass, "currentActivity");
  ls::JavaObject toast_class = android->FindClass("android.widget.Toast");
  ls::JavaObject text = android->NewObject("java.lang.String", toastMessage);
  ls::JavaObject context = android->CallObjectMethod(activity, "getApplicationContext", {});
  // Captures are by value, so the closure does not depend on this function's locals still being
  // alive when the UI thread runs it.
  android->RunOnUiThread(activity, [android, toast_class, text, context, isLong] {
    const int duration =
        android->GetStaticIntField(toast_class, isLong ? "LENGTH_LONG" : "LENGTH_SHORT");
    ls::JavaObject toast =
        android->CallStaticObjectMethod(toast_class, "makeText", {context, text, duration});
    android->CallVoidMethod(toast, "show", {});
  });
}
