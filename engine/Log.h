#pragma once
// The debug log: one sink for every diagnostic line of the game.
//
// The most recent lines (kMemoryLines) are kept in memory so that tests and
// scenarios can read what was logged; front ends add writers (stderr, a log
// file) that see each line as it is logged. Logging happens on the main thread; Write() from
// another thread is safe but its lines interleave only at line granularity.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class Log {
 public:
  using Writer = std::function<void(const std::string& line)>;
  static constexpr size_t kMemoryLines = 50000;

  static void Write(std::string_view line);

  // The lines kept in memory.
  static std::vector<std::string> Lines();
  // Lines logged since the start or the last Clear(), including those no
  // longer kept.
  static size_t LineCount();
  // Lines from position `from` onwards (a mark taken from LineCount()), as
  // far as they are still kept.
  static std::vector<std::string> LinesSince(size_t from);
  static void Clear();

  // Writers receive each new line; the returned id removes the writer again.
  static int AddWriter(Writer writer);
  static void RemoveWriter(int id);

 private:
  static std::mutex mutex_;
  static std::deque<std::string> lines_;
  static size_t dropped_;
  static std::vector<std::pair<int, Writer>> writers_;
  static int next_writer_id_;
};

}  // namespace ls
