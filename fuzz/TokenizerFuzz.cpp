// Scenario lines: tokenizing never fails but with LineError, and a quoted
// string reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/scenario/Tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t begin = 0;
  while (begin <= input.size()) {
    size_t end = input.find('\n', begin);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(begin, end - begin);
    begin = end + 1;
    std::vector<scenario::Token> tokens;
    try {
      tokens = scenario::Tokenize(line);
    } catch (const scenario::LineError&) {
      continue;
    }
    for (const scenario::Token& token : tokens) {
      const ls::Value value = scenario::ToValue(token);
      const std::string shown = scenario::Quote(value);
      if (!value.IsString()) continue;
      // What a scenario prints as a string can be pasted back into one.
      const std::vector<scenario::Token> again = scenario::Tokenize(shown);
      if (again.size() != 1 || !again[0].quoted || again[0].text != value.AsString())
        __builtin_trap();
    }
  }
  return 0;
}
