/*
 * Keeps a bounded history of log lines and passes each new line to the registered writers. One
 * mutex guards all the shared state. Positions count from the last Clear, so dropped_ turns them
 * into indexes in the deque.
 */
#include "engine/Log.h"

namespace ls {

std::mutex Log::mutex_;
std::deque<std::string> Log::lines_;
size_t Log::dropped_ = 0;
std::vector<std::pair<int, Log::Writer>> Log::writers_;
int Log::next_writer_id_ = 1;

void Log::Write(std::string_view line) {
  std::vector<std::pair<int, Writer>> writers;
  std::string copy(line);
  {
    std::lock_guard lock(mutex_);
    lines_.push_back(copy);
    if (lines_.size() > kMemoryLines) {
      lines_.pop_front();
      ++dropped_;
    }
    // Copied so that writers run after the lock is released; one that calls Log itself would
    // otherwise lock the mutex twice.
    writers = writers_;
  }
  for (auto& [id, writer] : writers) writer(copy);
}

std::vector<std::string> Log::Lines() {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

size_t Log::LineCount() {
  std::lock_guard lock(mutex_);
  return dropped_ + lines_.size();
}

std::vector<std::string> Log::LinesSince(size_t from) {
  std::lock_guard lock(mutex_);
  // With 10 lines dropped, position 12 skips 2 kept lines; position 7 is already gone, so reading
  // starts at the oldest kept.
  const size_t skip = from > dropped_ ? from - dropped_ : 0;
  if (skip >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(skip), lines_.end()};
}

void Log::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  dropped_ = 0;
}

int Log::AddWriter(Writer writer) {
  std::lock_guard lock(mutex_);
  int id = next_writer_id_++;
  writers_.emplace_back(id, std::move(writer));
  return id;
}

void Log::RemoveWriter(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(writers_, [id](const auto& w) { return w.first == id; });
}

}  // namespace ls
