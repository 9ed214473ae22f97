/*
 * Cuts a script line into words, turns a word into a typed value, and writes a value back the way
 * a script spells it. The quoted flag set while cutting is what later keeps "12" a string while a
 * bare 12 becomes an integer. The functions share no state.
 */
#include "app/scenario/Tokenizer.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace scenario {

std::vector<Token> Tokenize(const std::string& line) {
  std::vector<Token> tokens;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    while (i < n && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= n) break;
    if (line[i] == '#' && !(i + 1 < n && std::isdigit(static_cast<unsigned char>(line[i + 1]))))
      break;
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char ch = line[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character stays in the text, so "a\n" keeps both the
        // backslash and the n.
        if (ch == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) ch = line[i++];
        token.text += ch;
      }
      if (!closed) throw LineError("missing closing quote");
    } else {
      while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

ls::Value ToValue(const Token& token) {
  if (token.quoted) return ls::Value(token.text);
  const std::string& s = token.text;
  if (s == "true") return ls::Value(true);
  if (s == "false") return ls::Value(false);
  if (s.empty()) return ls::Value(s);
  long long integer = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), integer);
  if (ec == std::errc() && end == s.data() + s.size()) return ls::Value(int64_t(integer));
  // Words such as inf and nan end in a letter, so they stay strings although strtod would accept
  // them. An integer too big for 64 bits fails above and becomes a float here.
  bool numeric =
      std::isdigit(static_cast<unsigned char>(s.back())) || (s.size() > 1 && s.back() == '.');
  if (numeric) {
    char* parse_end = nullptr;
    double d = std::strtod(s.c_str(), &parse_end);
    if (parse_end == s.c_str() + s.size()) return ls::Value(d);
  }
  return ls::Value(s);
}

std::string Quote(const ls::Value& value) {
  if (!value.IsString()) return value.ToString();
  std::string quoted = "\"";
  for (char ch : value.AsString()) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "\"";
}

}  // namespace scenario
