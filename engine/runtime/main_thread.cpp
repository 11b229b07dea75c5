/*
 * Keeps one process-wide queue behind a mutex, which Post fills and Drain empties in posting
 * order.
 */
#include "engine/runtime/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(mutex);
  queue.push_back(std::move(work));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex);
    batch.swap(queue);
  }
  // Runs with the lock released, so work may itself call Post; that lands in the next Drain.
  for (auto& w : batch) w();
}

bool MainThread::HasPending() {
  std::lock_guard lock(mutex);
  return !queue.empty();
}

}  // namespace engine
