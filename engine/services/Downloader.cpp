/*
 * Runs one HTTP transfer on a worker thread and hands its events to the main thread through the
 * queue. start() builds a Task and launches run(), which streams the body into the part file and
 * renames it at the end. Worker and queued events share the Task by shared_ptr, and its atomic
 * cancelled flag is how the main thread stops both.
 */
#include "engine/services/Downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

// State shared by the main thread, the worker and the events it posts.
struct Downloader::Task {
  MainThreadQueue* queue = nullptr;
  std::shared_ptr<const Callbacks> callbacks;
  Settings settings;
  std::string url;
  fs::path target;
  fs::path part;
  std::atomic<bool> cancelled{false};
  bool finished = false;               // main thread only: outcome delivered
  std::int64_t lastPostedReceived = -1;  // worker only
  std::FILE* out = nullptr;             // worker only
  bool writeFailed = false;             // worker only
  std::int64_t written = 0;             // worker only
  bool tooLong = false;                 // worker only: the body passed maxBytes

  // Posts an event that runs only if the task was not cancelled meanwhile.
  template <typename Fn>
  void post(std::shared_ptr<Task> self, Fn fn, bool final) {
    // The event holds its own reference, so the task and its callbacks last until the queue lets
    // go of it, even after cancel(). The flag is read when the event runs, not when it is posted,
    // which is what drops events already queued.
    queue->post([self = std::move(self), fn = std::move(fn), final] {
      if (self->cancelled.load()) return;
      // Set before the callback, so isRunning() is already false inside onSuccess or onError and
      // the handler may start the next download.
      if (final) self->finished = true;
      fn(*self->callbacks);
    });
  }

  // Worker only: posts (received, expected) unless it is what was posted
  // last. curl says 0 or less for a length it does not know.
  static void postProgress(const std::shared_ptr<Task>& self, std::int64_t received, std::int64_t total) {
    // curl calls its progress function even when no new bytes came in. The initial -1 lets a first
    // report of 0 through.
    if (received == self->lastPostedReceived) return;
    self->lastPostedReceived = received;
    const std::int64_t expected = total > 0 ? total : -1;
    self->post(
        self, [received, expected](const Callbacks& c) {
          if (c.onProgress) c.onProgress(received, expected);
        },
        false);
  }
};

namespace {

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::string schemeOf(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace

Downloader::Downloader(MainThreadQueue& queue, Callbacks callbacks, Settings settings)
    : queue_(queue), callbacks_(std::make_shared<const Callbacks>(std::move(callbacks))), settings_(settings) {
  initialiseCurlOnce();
}

Downloader::~Downloader() { cancel(); }

bool Downloader::isAcceptedUrl(const std::string& url) {
  const std::string scheme = schemeOf(url);
  return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3;
}

// A transfer the worker has finished still counts as running until its outcome event has run on
// the main thread.
bool Downloader::isRunning() const { return task_ && !task_->finished; }

bool Downloader::start(const std::string& url, const fs::path& target) {
  if (isRunning()) return false;
  // Assigning a new thread to one still joinable would terminate the program, hence the join
  // before worker_ is reused below.
  if (worker_.joinable()) worker_.join();  // the last task's thread has ended

  std::string refusal;
  if (!isAcceptedUrl(url)) refusal = "refused URL (only http and https are fetched): " + url;
  // A target ending in a slash has no filename and is refused too. When both arguments are bad,
  // this message replaces the one about the URL.
  if (target.empty() || target.filename().empty()) refusal = "no target file given";
  if (!refusal.empty()) {
    auto callbacks = callbacks_;
    // Posted rather than called here, so that onError never runs inside start(). There is no task
    // for this event to hold, so it holds the callbacks itself.
    queue_.post([callbacks, refusal] {
      if (callbacks->onError) callbacks->onError(refusal);
    });
    return false;
  }

  task_ = std::make_shared<Task>();
  task_->queue = &queue_;
  task_->callbacks = callbacks_;
  task_->settings = settings_;
  task_->url = url;
  task_->target = target;
  task_->part = target.string() + ".part";
  worker_ = std::thread(&Downloader::run, task_);
  return true;
}

void Downloader::cancel() {
  // The flag goes up before the join: curl's progress function sees it and aborts, where otherwise
  // the join would wait for the whole transfer.
  if (task_) task_->cancelled.store(true);
  if (worker_.joinable()) worker_.join();
  task_.reset();
}

void Downloader::run(std::shared_ptr<Task> task) {
  // Called only before the part file is opened or after it is closed. The file is removed before
  // the event is posted, so it is no longer being worked on when onError runs.
  auto fail = [&](std::string message) {
    std::error_code ec;
    fs::remove(task->part, ec);
    task->post(
        task, [message = std::move(message)](const Callbacks& c) {
          if (c.onError) c.onError(message);
        },
        true);
  };

  std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
  if (!curl) return fail("cannot start a transfer");
  task->out = std::fopen(task->part.c_str(), "wb");
  if (!task->out) return fail("cannot create " + task->part.string());

  char errorText[CURL_ERROR_SIZE] = {};
  CURL* easy = curl.get();
  curl_easy_setopt(easy, CURLOPT_URL, task->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, task->settings.maxRedirects);
  // Keeps curl from using signals for its timeouts, as a transfer in a multi-threaded program
  // needs.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this a 404 would count as a success and its error page would be saved as the file.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, task->settings.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, task->settings.stallTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  if (task->settings.maxBytes > 0) {
    // Refuses an announced length above the cap before the body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(task->settings.maxBytes));
  }
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, task.get());
  curl_easy_setopt(
      easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* t = static_cast<Task*>(user);
        const size_t bytes = size * count;
        // A body with no length is held to the cap here.
        const std::int64_t cap = t->settings.maxBytes;
        // With a cap of 100 and 90 bytes written, a block of 10 is taken and one of 11 is refused
        // whole. Returning fewer bytes than were offered makes curl stop with a write error.
        if (cap > 0 && t->written + static_cast<std::int64_t>(bytes) > cap) {
          t->tooLong = true;
          return 0;
        }
        t->written += static_cast<std::int64_t>(bytes);
        if (std::fwrite(data, 1, bytes, t->out) != bytes) {
          t->writeFailed = true;
          return 0;
        }
        return bytes;
      });
  // curl calls the progress function only with this switched off; cancelling depends on it as much
  // as progress does.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  // Passes the address of the shared_ptr itself, so events can copy it. It stays valid because
  // curl_easy_perform() returns before run() does.
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &task);
  curl_easy_setopt(
      easy, CURLOPT_XFERINFOFUNCTION,
      +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
        auto& t = *static_cast<std::shared_ptr<Task>*>(user);
        if (t->cancelled.load()) return 1;
        Task::postProgress(t, now, total);
        return 0;
      });

  const CURLcode result = curl_easy_perform(easy);
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  const bool closed = std::fclose(task->out) == 0;
  task->out = nullptr;
  // Tested before the result, because a cancel makes curl return an error that is not to be
  // reported.
  if (task->cancelled.load()) {
    std::error_code ec;
    fs::remove(task->part, ec);
    return;
  }
  if (result != CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_HTTP_RETURNED_ERROR) return fail("HTTP error " + std::to_string(status) + " for " + task->url);
    const std::string cap = std::to_string(task->settings.maxBytes);
    if (result == CURLE_FILESIZE_EXCEEDED) {
      return fail("refused " + task->url + ": its announced length is above the limit of " + cap + " bytes");
    }
    // The write function's two ways of stopping give the same curl error; these flags tell them
    // apart.
    if (task->tooLong) return fail("stopped " + task->url + ": the body passed the limit of " + cap + " bytes");
    if (task->writeFailed) return fail("cannot write " + task->part.string());
    return fail(std::string(curl_easy_strerror(result)) + (errorText[0] ? std::string(": ") + errorText : "") +
                " (" + task->url + ")");
  }
  if (!closed) return fail("cannot write " + task->part.string());

  curl_off_t received = 0;
  curl_off_t expected = -1;
  curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // Dropped by postProgress() if the transfer's last progress call already posted this count.
  Task::postProgress(task, received, expected);

  std::error_code ec;
  // Renamed before success is posted, so onSuccess finds the file in place.
  fs::rename(task->part, task->target, ec);
  if (ec) return fail("cannot move the download into " + task->target.string() + ": " + ec.message());
  task->post(
      task, [](const Callbacks& c) {
        if (c.onSuccess) c.onSuccess();
      },
      true);
}

}  // namespace engine
