#pragma once
// The debug log: one sink for every diagnostic line of the game.
//
// Lines are kept in memory so that tests and scenarios can read what was
// logged; front ends add writers (stderr, a log file) that see each line as
// it is logged. Logging happens on the main thread; Write() from another
// thread is safe but its lines interleave only at line granularity.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class Log {
 public:
  using Writer = std::function<void(const std::string& line)>;

  static void Write(std::string_view line);

  // Every line logged since the start, or since the last Clear().
  static std::vector<std::string> Lines();
  static size_t LineCount();
  // Lines from position `from` onwards (a mark taken from LineCount()).
  static std::vector<std::string> LinesSince(size_t from);
  static void Clear();

  // Writers receive each new line; the returned id removes the writer again.
  static int AddWriter(Writer writer);
  static void RemoveWriter(int id);

 private:
  static std::mutex mutex_;
  static std::vector<std::string> lines_;
  static std::vector<std::pair<int, Writer>> writers_;
  static int next_writer_id_;
};

}  // namespace ls
