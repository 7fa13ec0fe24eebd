/*
 * Runs the launcher package update off the game thread: decideLauncherUpdate turns the service's
 * answer into an action, and runUpdate checks, downloads with retries and unpacks.
 * TLauncherUpdate::start copies its settings into a Job, so fields changed later never reach a
 * running thread. The game and the thread share one Shared block through a shared_ptr: the atomic
 * state the game polls, the cancel flag that every request and pause watches, and a promise
 * fulfilled when the thread ends. stop sets cancel, then joins within its wait or detaches.
 */
#include "extras/launcher_update.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/http.h"
#include "engine/text.h"
#include "engine/zip.h"

namespace {

// The name the finished download takes inside the package folder once it has unpacked.
constexpr const char* kArchiveName = "package.zip";
// Where a download lands, beside the package folder: the package in use and its archive
// stay untouched until the new one has unpacked whole.
constexpr const char* kDownloadName = "download.zip";

void note(const std::string& line) { std::cerr << line << std::endl; }

// Returns the folder that holds folder. A trailing separator is dropped first, so "a/b/package/"
// and "a/b/package" both give "a/b". A bare "package" has no parent and gives ".".
std::string parentFolder(const std::string& folder) {
  std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  return path.has_parent_path() ? path.parent_path().string() : ".";
}

}  // namespace

// Splits on "|" and fills checkWord, version and url in that order. "word|7|address" sets all
// three, while "word" alone leaves version and url as answer already held them.
void parseLauncherAnswer(const std::string& line, TLauncherAnswer& answer) {
  const std::vector<std::string> items = str::split(line, "|");
  if (!items.empty()) answer.checkWord = items[0];
  if (items.size() > 1) answer.version = str::toInt(items[1]);
  if (items.size() > 2) answer.url = items[2];
}

// The checks run in order. A differing check word ends as UpToDate if the service answered and
// Failed if not; this includes the empty one left when reached is false. Next, a version no newer
// than localVersion ends as UpToDate. Only then is the address tested. With localVersion 3, an
// answer naming 4 with an openable address gives Download.
TLauncherDecision decideLauncherUpdate(bool reached, const std::string& answerText, int localVersion) {
  using Action = TLauncherDecision::Action;
  TLauncherAnswer answer;
  if (reached) parseLauncherAnswer(lastNonEmptyLine(answerText), answer);
  TLauncherDecision decision;
  decision.version = answer.version;
  if (answer.checkWord != TLauncherAnswer::kCheckWord) {
    decision.action = reached ? Action::UpToDate : Action::Failed;
    decision.note = "Ciag kontrolny sie nie zgadza! (ODCZYTANY: \"" + answer.checkWord + "\")";
  } else if (answer.version <= localVersion) {
    decision.action = Action::UpToDate;
    decision.note = "Wersja ostatnio pobrana jest dostatecznie swierza! ( WARTOSC ODCZYTANA: " +
                    std::to_string(answer.version) + ")";
  } else if (!isOpenableURL(answer.url)) {
    decision.action = Action::Failed;
    decision.note = "The launcher service named no package to download";
  } else {
    decision.action = Action::Download;
    decision.url = answer.url;
  }
  return decision;
}

// ---- the thread -------------------------------------------------------------------------

struct TLauncherUpdate::Shared {
  std::atomic<int> state{static_cast<int>(State::Idle)};
  std::atomic<bool> cancel{false};
  // Fulfilled once, after the final state is stored. stop and running wait on its shared future,
  // not on the thread.
  std::promise<void> ended;
  std::shared_future<void> endedFuture = ended.get_future().share();
  std::thread thread;
  bool started = false;  // game thread only
};

namespace {

using State = TLauncherUpdate::State;

// What the thread works with: copies, never the game's own objects.
struct Job {
  std::string serviceUrl;
  std::string packageFolder;
  int localVersion = 0;
  long connectTimeoutMs = 0, checkTimeoutMs = 0, downloadTimeoutMs = 0;
  std::uint64_t maxPackageBytes = 0;
  int maxRedirects = 0;
  int downloadAttempts = 1;
  int retryPauseMs = 0;
  TUnpackLimits unpackLimits;
};

// Sleeps up to ms, waking early when cancelled; false when cancelled.
bool pause(const std::atomic<bool>& cancel, int ms) {
  // Sleeps in 50 ms steps, so ms rounds up: 120 sleeps three steps, 150 ms. An ms of 0 or less
  // returns at once.
  for (int waited = 0; waited < ms; waited += 50) {
    if (cancel) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return !cancel;
}

State runUpdate(const Job& job, TLauncherUpdate::Shared& shared) {
  const auto set = [&shared](State s) { shared.state = static_cast<int>(s); };
  // With no service address the thread ends as UpToDate without ever entering Checking.
  if (job.serviceUrl.empty()) return State::UpToDate;

  // Is there a newer package?
  set(State::Checking);
  THttpRequest check = multipartPost(job.serviceUrl, {});
  check.connectTimeoutMs = job.connectTimeoutMs;
  check.timeoutMs = job.checkTimeoutMs;
  check.maxBytes = 64 * 1024;
  check.cancel = &shared.cancel;
  const THttpResponse checked = httpRequest(check);
  // A cancel during any request wins over whatever that request returned.
  if (shared.cancel) return State::Stopped;
  if (!checked.ok()) note("Launcher service not reached: " + checked.error);
  const TLauncherDecision decision = decideLauncherUpdate(checked.ok(), checked.headers + checked.body, job.localVersion);
  if (!decision.note.empty()) note(decision.note);
  if (decision.action == TLauncherDecision::Action::UpToDate) return State::UpToDate;
  if (decision.action == TLauncherDecision::Action::Failed) return State::Failed;

  // Download it under a fixed name, whatever the address calls it.
  set(State::Downloading);
  if (!createFolder(job.packageFolder)) {
    note("Cannot make the package folder " + job.packageFolder);
    return State::Failed;
  }
  const std::string archive = parentFolder(job.packageFolder) + "/" + kDownloadName;
  note("\nDownloading...\n");
  const auto start = std::chrono::steady_clock::now();
  THttpResponse downloaded;
  // start clamps downloadAttempts to at least 1. With 3 attempts, two failures that are not 4xx
  // followed by a success take two pauses; no pause follows the last attempt.
  for (int attempt = 1; attempt <= job.downloadAttempts; ++attempt) {
    THttpRequest get;
    get.url = decision.url;
    get.connectTimeoutMs = job.connectTimeoutMs;
    get.timeoutMs = job.downloadTimeoutMs;
    get.maxBytes = static_cast<std::size_t>(job.maxPackageBytes);
    get.maxRedirects = job.maxRedirects;
    get.cancel = &shared.cancel;
    get.saveTo = archive;
    downloaded = httpRequest(get);
    if (shared.cancel) return State::Stopped;
    // A missing package or a refusal will not change by asking again.
    if (downloaded.ok() || (downloaded.transferred && downloaded.status >= 400 && downloaded.status < 500)) break;
    if (attempt < job.downloadAttempts && !pause(shared.cancel, job.retryPauseMs)) return State::Stopped;
  }
  if (!downloaded.ok()) {
    note(downloaded.status == 404 ? std::string("File not found") : "Download failed: " + downloaded.error);
    return State::Failed;
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  note("Download time: " + std::to_string(seconds.count()) + " s");

  // Unpack it over the package for the next start.
  set(State::Unpacking);
  std::string error;
  // A failed unpack deletes the download and returns Failed, so the next check asks again with the
  // same local version.
  if (!unpackZip(archive, job.packageFolder, job.unpackLimits, error)) {
    std::remove(archive.c_str());
    note("The package was not unpacked: " + error);
    return State::Failed;
  }
  // The archive is kept beside what it unpacked to, as it has always been.
  if (std::rename(archive.c_str(), (job.packageFolder + "/" + kArchiveName).c_str()) != 0) std::remove(archive.c_str());
  note("Thread done");
  return State::Installed;
}

}  // namespace

TLauncherUpdate& launcherUpdate() {
  // This instance is never deleted, so the destructor below does not run for it at exit.
  static TLauncherUpdate* const instance = new TLauncherUpdate;  // lives as long as the process
  return *instance;
}

void TLauncherUpdate::start(int localVersion, const std::string& packageFolder) {
  // Only the first call starts a thread; later calls do nothing, even after that thread has ended.
  if (shared_ && shared_->started) return;
  shared_ = std::make_shared<Shared>();
  shared_->started = true;
  Job job;
  job.serviceUrl = serviceUrl;
  job.packageFolder = packageFolder;
  job.localVersion = localVersion;
  job.connectTimeoutMs = connectTimeoutMs;
  job.checkTimeoutMs = checkTimeoutMs;
  job.downloadTimeoutMs = downloadTimeoutMs;
  job.maxPackageBytes = maxPackageBytes;
  job.maxRedirects = maxRedirects;
  job.downloadAttempts = std::max(1, downloadAttempts);
  job.retryPauseMs = retryPauseMs;
  job.unpackLimits = unpackLimits;
  std::shared_ptr<Shared> shared = shared_;
  // The lambda holds its own Job and shared_ptr, so Shared outlives this object and a detached
  // thread still has valid state. The state is stored before ended is set, so a ready future means
  // the final state is readable.
  shared_->thread = std::thread([job, shared] {
    const State end = runUpdate(job, *shared);
    shared->state = static_cast<int>(end);
    shared->ended.set_value();
  });
}

bool TLauncherUpdate::stop(int waitMs) {
  // Nothing was started, or the thread was already joined or detached: there is nothing to wait
  // for.
  if (!shared_ || !shared_->thread.joinable()) return true;
  shared_->cancel = true;
  // The wait is on the promise, not the thread, so it can be bounded; the join then returns at
  // once.
  if (shared_->endedFuture.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready) {
    shared_->thread.join();
    return true;
  }
  // Still busy (a name lookup that will not be hurried): it ends by itself, holding its
  // own copy of everything it touches.
  shared_->thread.detach();
  return false;
}

TLauncherUpdate::State TLauncherUpdate::state() const {
  return shared_ ? static_cast<State>(shared_->state.load()) : State::Idle;
}

bool TLauncherUpdate::running() const {
  // False once the thread is joined or detached, even while a detached thread is still working.
  return shared_ && shared_->thread.joinable() &&
         shared_->endedFuture.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

TLauncherUpdate::~TLauncherUpdate() { stop(); }
