#pragma once
// A plain value as the reflection layer reads and writes it: nothing, an
// integer, a float, a bool or a string. Enumerations travel as integers,
// object references as their names.
#include <cstdint>
#include <string>
#include <variant>

namespace ls {

struct Value {
  std::variant<std::monostate, int64_t, double, bool, std::string> data;

  Value() = default;
  Value(int v) : data(int64_t{v}) {}
  Value(int64_t v) : data(v) {}
  Value(float v) : data(double{v}) {}
  Value(double v) : data(v) {}
  Value(bool v) : data(v) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(const char* v) : data(std::string(v)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
  bool IsInt() const { return std::holds_alternative<int64_t>(data); }
  bool IsFloat() const { return std::holds_alternative<double>(data); }
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsBool() const { return std::holds_alternative<bool>(data); }
  bool IsString() const { return std::holds_alternative<std::string>(data); }

  int64_t AsInt() const { return IsInt() ? std::get<int64_t>(data) : int64_t(AsDouble()); }
  double AsDouble() const {
    if (IsInt()) return double(std::get<int64_t>(data));
    if (IsFloat()) return std::get<double>(data);
    return 0.0;
  }
  bool AsBool() const { return IsBool() && std::get<bool>(data); }
  const std::string& AsString() const { return std::get<std::string>(data); }

  // How the value prints in scenario output: integers as digits, floats with
  // up to six significant decimals ("2.5", "0.02"), bools as true/false,
  // strings as they are.
  std::string ToString() const;
};

std::string FormatFloat(double v);

}  // namespace ls
