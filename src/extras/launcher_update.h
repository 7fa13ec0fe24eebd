#pragma once
// The launcher's package update, on a thread of its own: it asks the team's launcher
// service whether a newer package exists, downloads it beside the package folder and
// unpacks it over that folder, whole or not at all, where the launcher finds it at the next
// start; after any failure the package in use is as it was, so the next check asks again.
// The thread owns copies of all it needs and shares only atomic values with the game;
// nothing in the game waits for it except the bounded wait at shut-down.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/zip.h"

// The service's answer: "check word|newest version|package address".
struct TLauncherAnswer {
  static constexpr const char* kCheckWord = "OrvantaLauncherPackage";
  std::string checkWord;
  int version = 0;
  std::string url;
};

// Reads an answer line over earlier values: items the line lacks keep theirs.
void parseLauncherAnswer(const std::string& line, TLauncherAnswer& answer);

// What the update does with the service's answer (the headers and body it sent, or
// reached false when it could not be asked).
struct TLauncherDecision {
  enum class Action { UpToDate, Failed, Download };
  Action action = Action::Failed;
  int version = 0;  // the newest version the service named
  std::string url;  // the package's address, for Download
  std::string note;  // the line for the log; "" for none
};
TLauncherDecision decideLauncherUpdate(bool reached, const std::string& answerText, int localVersion);

class TLauncherUpdate {
 public:
  enum class State { Idle, Checking, Downloading, Unpacking, UpToDate, Installed, Failed, Stopped };

  // Set before start.
  std::string serviceUrl;  // empty: no update
  long connectTimeoutMs = 5000;
  long checkTimeoutMs = 15000;
  long downloadTimeoutMs = 300000;
  std::uint64_t maxPackageBytes = 32ull << 20;
  int maxRedirects = 5;
  int downloadAttempts = 3;
  int retryPauseMs = 2000;
  TUnpackLimits unpackLimits;

  // Starts the thread once, for the package of this version in packageFolder.
  void start(int localVersion, const std::string& packageFolder);
  // Asks the thread to stop and waits for it at most waitMs; true when it has ended. A
  // thread still busy after that is left to end by itself (it owns what it touches).
  bool stop(int waitMs = 2000);
  State state() const;
  bool running() const;

  ~TLauncherUpdate();

  struct Shared;  // what the thread and the game share

 private:
  std::shared_ptr<Shared> shared_;
};

TLauncherUpdate& launcherUpdate();
