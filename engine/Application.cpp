/*
 * Holds process-wide application state and hands outgoing addresses to an opener callback. An
 * address passes only if its scheme is on the allowed list and it has no spaces or control
 * characters. One that passes is recorded, then given to the callback.
 */
#include "engine/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace ls {
namespace {

// The scheme of an address, lower-cased, or "" when it has none.
std::string SchemeOf(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  std::string scheme = url.substr(0, colon);
  for (char& ch : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '+' && ch != '-' && ch != '.')
      return "";
    ch = char(std::tolower(static_cast<unsigned char>(ch)));
  }
  return scheme;
}

}  // namespace

void Application::SetInternetReachable(bool reachable) {
  reachability_ =
      reachable ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

void Application::OpenURL(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  const bool allowed =
      std::find(allowedSchemes_.begin(), allowedSchemes_.end(), scheme) != allowedSchemes_.end();
  const bool clean = std::none_of(url.begin(), url.end(), [](char ch) {
    return std::iscntrl(static_cast<unsigned char>(ch)) || ch == ' ';
  });
  if (!allowed || !clean) {
    Log::Write("Not opening \"" + url + "\": only http, https and store addresses are opened");
    return;
  }
  // Recorded even when no opener is set.
  opened_.push_back(url);
  if (opener_) opener_(url);
}

// The entry is compared exactly with a lower-cased scheme, so pass it in lower case, without the
// colon.
void Application::AllowScheme(const std::string& scheme) {
  if (std::find(allowedSchemes_.begin(), allowedSchemes_.end(), scheme) == allowedSchemes_.end())
    allowedSchemes_.push_back(scheme);
}

void Application::Reset() {
  reachability_ = Reachability::ReachableViaLocalAreaNetwork;
  allowedSchemes_ = {"http", "https"};
  opened_.clear();
  quitRequested_ = false;
  isFocused = true;
}

}  // namespace ls
