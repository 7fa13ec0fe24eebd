// A save cut short: a helper process saves the settings in a loop through the record
// file's own save, and is killed with SIGKILL at random moments. Whenever it dies, the file
// must read back as one complete version, never a torn or empty one, and what the killed
// saves leave behind is cleared as stale.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "data/record_file.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// Version k of the settings: its number, and lines whose count and text follow k, so a
// file mixed from two versions, cut short or empty cannot pass for one.
TRCMFile settingsVersion(int k) {
  TRCMFile file;
  file.setFloat("settings::version", static_cast<float>(k));
  file.setString("settings::playerName", "Ysolde the " + std::to_string(k) + "th");
  for (int line = 0; line < 40 + k % 60; ++line)
    file.setString("settings::note" + std::to_string(line), std::string(60 + (k + line) % 40, 'a' + (k + line) % 26));
  file.setFloat("settings::musicVolume", static_cast<float>(k % 100) / 100.0f);
  return file;
}

std::string fileBytes(const std::string& path) { return harness::readFile(path); }

TEST(SaveKill, AKilledSaveLeavesOneCompleteVersion) {
  const std::string folder = harness::makeTempFolder("save-kill");
  const std::string path = folder + "/settings.dat";
  const std::string reference = harness::makeTempFolder("save-kill-reference") + "/settings.dat";
  ASSERT_TRUE(settingsVersion(0).save(path));

  // The exact bytes of version k, written by the same save into another folder.
  std::map<int, std::string> written;
  const auto expectedBytes = [&](int k) -> const std::string& {
    if (!written.count(k)) {
      EXPECT_TRUE(settingsVersion(k).save(reference));
      written[k] = fileBytes(reference);
    }
    return written[k];
  };

  constexpr int kRounds = 300;
  constexpr int kLongestWaitUs = 8000;
  // The kills are spread over a few lifetimes of a helper that starts and finishes one save:
  // under the sanitizers or on a loaded machine that takes far longer than the usual 8 ms,
  // and kills that all come before the first save would test nothing.
  const auto started = std::chrono::steady_clock::now();
  const pid_t timing = ::fork();
  ASSERT_GE(timing, 0);
  if (timing == 0) {
    settingsVersion(1).save(harness::makeTempFolder("save-kill-timing") + "/settings.dat");
    std::_Exit(0);
  }
  ASSERT_EQ(::waitpid(timing, nullptr, 0), timing);
  const auto oneSaveUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> wait(0, std::max(kLongestWaitUs, 3 * static_cast<int>(oneSaveUs.count())));
  int version = 0;
  int advanced = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t helper = ::fork();
    ASSERT_GE(helper, 0);
    if (helper == 0) {
      // The helper: save newer and newer versions until it is killed.
      for (int k = version + 1;; ++k) settingsVersion(k).save(path);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
    ASSERT_EQ(::kill(helper, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(helper, &status, 0), helper);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper must die by the kill";

    const TRCMFile read = openRecordFile(path);
    const int k = truncToInt(read.getFloat("settings::version"));
    SCOPED_TRACE("round " + std::to_string(round) + ", version " + std::to_string(k));
    ASSERT_GE(k, version) << "a save never brings back an older version";
    ASSERT_EQ(fileBytes(path), expectedBytes(k)) << "the file is version " << k << " whole";
    if (k > version) ++advanced;
    version = k;
  }
  // Most helpers live long enough to finish some saves; otherwise nothing was tested.
  EXPECT_GT(advanced, kRounds / 10);

  // Kills in the middle of a save leave temporary files; they are all stale now.
  int temporaries = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "settings.dat") ++temporaries;
  EXPECT_EQ(clearStaleSaveFiles(folder), temporaries);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  std::printf("%d rounds, %d advanced the file, %d killed mid-save\n", kRounds, advanced, temporaries);
}

}  // namespace
