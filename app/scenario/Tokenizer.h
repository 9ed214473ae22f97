#pragma once
// Splits a scenario line into tokens: bare words and double-quoted strings
// (with \" and \\). A # that begins a token starts a comment, unless a digit
// follows it (#3 is a build position or a child index).
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace scenario {

struct Token {
  std::string text;
  bool quoted = false;
};

// The reason a line cannot run; the runner adds FILE:LINE and exits with 2.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws LineError for a string without its closing quote.
std::vector<Token> Tokenize(const std::string& line);

// A token as a value: quoted → string; true/false → bool; digits → int;
// a decimal number → float; any other word → string.
ls::Value ToValue(const Token& token);

// A value as a scenario writes it in a message: strings quoted.
std::string Quote(const ls::Value& value);

}  // namespace scenario
