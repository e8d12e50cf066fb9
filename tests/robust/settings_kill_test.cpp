// The game killed while it saves its settings: whatever the moment, the next
// start finds the last state or the one being written, whole, and goes on.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every key of one saved state follows from its generation, so a file mixing
// two states, or cut short, cannot pass for a whole one. The text is long
// enough (some 40 KB) for a kill to land in the middle of writing it.
struct State {
  int generation;
  bool consistent(const pf::Settings& s) const {
    if (generation == 0) return s.getString("Text").empty();  // nothing saved yet
    return s.getBool("Odd") == (generation % 2 == 1) &&
           s.getFloat("Half") == float(generation) / 2 && s.getString("Text") == text();
  }
  std::string text() const {
    return std::string(40000 + generation % 1000, char('a' + generation % 26));
  }
  void write(pf::Settings& s) const {
    s.setInt("Generation", generation);
    s.setBool("Odd", generation % 2 == 1);
    s.setFloat("Half", float(generation) / 2);
    s.setString("Text", text());
  }
};

// The child: goes on from what the file holds and saves one generation after
// another until it is killed.
[[noreturn]] void saveForever(const std::string& path) {
  pf::Settings& s = pf::settings();
  s.open(path);
  for (int generation = s.getInt("Generation") + 1; generation < 1000000; ++generation) {
    State{generation}.write(s);
    if (!s.flush()) _exit(2);
  }
  _exit(0);
}

class SettingsKillTest : public testing_support::PlatformTest {
 protected:
  // Starts a saver and kills it after the given time; true when it was still
  // saving (not exited on its own).
  bool killSaverAfter(std::chrono::microseconds delay) {
    pid_t child = fork();
    if (child == 0) saveForever(settingsPath());
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  bool strayTemporaryLeft() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind("settings.json.tmp-", 0) == 0) return true;
    return false;
  }
};

TEST_F(SettingsKillTest, EveryKillLeavesAWholeStateAndTheNextStartGoesOn) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> microseconds(0, 20000);
  int lastGeneration = 0;
  bool killedMidWrite = false;
  for (int round = 0; round < 80; ++round) {
    ASSERT_TRUE(killSaverAfter(std::chrono::microseconds(microseconds(random))));
    killedMidWrite = killedMidWrite || strayTemporaryLeft();

    install();  // a new start on the same folder
    ASSERT_FALSE(strayTemporaryLeft()) << "round " << round;
    const pf::Settings& s = pf::settings();
    int generation = s.getInt("Generation");
    ASSERT_FALSE(fs::exists(settingsPath() + ".damaged")) << "round " << round;
    ASSERT_GE(generation, lastGeneration) << "round " << round;
    ASSERT_TRUE(State{generation}.consistent(s)) << "round " << round << ", gen " << generation;
    lastGeneration = generation;
  }
  EXPECT_GT(lastGeneration, 0);
  EXPECT_TRUE(killedMidWrite) << "no kill landed during a save";

  State{lastGeneration + 1}.write(pf::settings());
  EXPECT_TRUE(pf::settings().flush());
  install();
  EXPECT_EQ(pf::settings().getInt("Generation"), lastGeneration + 1);
}

}  // namespace
