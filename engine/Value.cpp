/*
 * Turns values into text, choosing the format by the type held.
 */
#include "engine/Value.h"

#include <cmath>
#include <cstdio>

namespace ls {

std::string FormatFloat(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Removes the point left by whole numbers: 3 goes from "3.000000" to "3." to "3".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // Small negatives such as -0.0000001 round to "-0.000000" and would print as "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string Value::ToString() const {
  if (IsInt()) return std::to_string(std::get<int64_t>(data));
  if (IsFloat()) return FormatFloat(std::get<double>(data));
  if (IsBool()) return std::get<bool>(data) ? "true" : "false";
  if (IsString()) return std::get<std::string>(data);
  return "none";
}

}  // namespace ls
