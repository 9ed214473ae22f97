#pragma once
// Short self-dismissing messages: an Android toast on Android, the debug log
// everywhere else. The text is passed on as it is (colour tags included).
#include <string>

class ToastHelper {
 public:
  static void ShowToast(const std::string& toastMessage, bool isLong);
  static void DisplayToast(const std::string& toastMessage, bool isLong);
};
