#pragma once
// Fetches one file over HTTP(S) with libcurl on a worker thread.
//
// Rules the game relies on:
//  - Every callback (progress, success, error) runs on the main thread, out
//    of the MainThreadQueue given at construction, in the order the events
//    happened; the queue must outlive the downloader.
//  - Progress is (bytes received, bytes expected) in 64 bits; expected is -1
//    when the server sent no length. A final progress with the whole count
//    always comes before success.
//  - Only http:// and https:// URLs (redirects included) are fetched; any
//    other URL, or an empty target path, is refused before any I/O: start
//    answers false and the error callback reports why.
//  - Bytes go to "<target>.part" beside the target, which is renamed onto
//    the target only after the whole body arrived with a status below 400.
//    On any error (connection refused or cut mid-transfer, HTTP >= 400,
//    a failed write) the part file is removed and the target left as it was.
//    A body with no length that ends with the connection cannot be told
//    from a complete one; that is HTTP's rule, not ours.
//  - With a byte cap set, a body longer than the cap fails as soon as it
//    passes it, and an announced length above the cap is refused before any
//    byte of the body is written; either way the part file is removed.
//  - One task at a time: start() while a task runs (from start until its
//    success or error has been delivered) is refused with false and changes
//    nothing.
//  - cancel() and the destructor stop a running transfer, join the worker
//    thread and remove the part file; events of a cancelled task that are
//    still queued are dropped, so no callback arrives after cancel().
//  - Main-thread API (start, cancel, isRunning, the destructor).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/MainThreadQueue.h"

namespace engine {

class Downloader {
 public:
  struct Callbacks {
    std::function<void(std::int64_t received, std::int64_t expected)> onProgress;
    std::function<void()> onSuccess;
    std::function<void(const std::string& message)> onError;
  };
  struct Settings {
    long connectTimeoutSeconds = 15;
    // A transfer slower than 1 byte/s for this long is given up.
    long stallTimeoutSeconds = 30;
    long maxRedirects = 5;
    // The longest body accepted; 0: no cap.
    std::int64_t maxBytes = 0;
  };

  Downloader(MainThreadQueue& queue, Callbacks callbacks, Settings settings);
  Downloader(MainThreadQueue& queue, Callbacks callbacks) : Downloader(queue, std::move(callbacks), Settings{}) {}
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  bool start(const std::string& url, const std::filesystem::path& target);
  void cancel();
  bool isRunning() const;

  // Whether `url` is one this downloader would fetch (http or https).
  static bool isAcceptedUrl(const std::string& url);

 private:
  struct Task;
  static void run(std::shared_ptr<Task> task);

  MainThreadQueue& queue_;
  std::shared_ptr<const Callbacks> callbacks_;
  Settings settings_;
  std::shared_ptr<Task> task_;
  std::thread worker_;
};

}  // namespace engine
