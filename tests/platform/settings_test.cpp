/*
 * Drives pf::Settings through real files: values are set and flushed, then read back by another
 * store opened on the same path. The fixture gives each test a temporary folder and a log sink
 * that gathers lines, so a test can check the disk, the values and how much was logged. The usual
 * order is open, set, flush, reopen; a store with no file still holds its values, but its flush
 * fails. Content that is no valid store is expected to move to the same path with ".damaged"
 * added, leaving the path free for the next flush.
 */
#include "platform/system/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/log.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // and holds the real folder name afterwards.
    std::string pattern = fs::temp_directory_path() / "settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    path = folder + "/settings.json";
    // The sink holds this fixture's address, so TearDown has to take it out before the fixture is
    // destroyed.
    pf::setLogSink([this](pf::LogPriority, const std::string&, const std::string& text) {
      lines.push_back(text);
    });
  }
  void TearDown() override {
    pf::setLogSink(nullptr);
    // One test leaves the folder at mode 0500, in which remove_all could not delete the entries,
    // so write permission comes back first.
    chmod(folder.c_str(), 0700);
    fs::remove_all(folder);
  }
  void writeText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file that can't be read and an empty one both give "", so tests that need to tell them apart
  // also check fs::exists.
  std::string readText(const std::string& file) { return pf::Files::readFile(file).value_or(""); }

  std::string folder;
  std::string path;
  std::vector<std::string> lines;
};

TEST_F(SettingsTest, EachTypeSurvivesTheFile) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  pf::Settings first;
  first.open(path);
  first.setBool("Ad_Gravity_Bottom", true);
  // INT_MIN has no positive counterpart in an int, so handling the sign apart from the digits
  // would overflow here.
  first.setInt("SpineIndex", INT_MIN);
  first.setFloat("Scale_Ratio", 1.0f);  // integral, yet must come back a float
  first.setFloat("I5_scale_y", 0.8f);
  // This rounds to the smallest float above zero, so writing too few digits or flushing subnormals
  // would bring back 0.
  first.setFloat("tiny", 1e-45f);
  // JSON has no number literal for NaN or the infinities, so these two check that the file carries
  // them some other way.
  first.setFloat("nan", nan);
  first.setFloat("minus_inf", -inf);
  // The key is all digits yet must stay a string, and the value holds quotes, a newline and a
  // two-byte UTF-8 character, which must survive escaping.
  first.setString("1000", "Baby_2 \"atlas\"\n\xc3\xa9.atlas");
  ASSERT_TRUE(first.flush());
  std::string written = readText(path);

  pf::Settings second;
  second.open(path);
  EXPECT_TRUE(second.getBool("Ad_Gravity_Bottom"));
  EXPECT_EQ(second.getInt("SpineIndex"), INT_MIN);
  EXPECT_EQ(second.getFloat("Scale_Ratio"), 1.0f);
  EXPECT_EQ(second.getFloat("I5_scale_y"), 0.8f);
  EXPECT_EQ(second.getFloat("tiny"), 1e-45f);
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(second.getFloat("nan")));
  EXPECT_EQ(second.getFloat("minus_inf"), -inf);
  EXPECT_EQ(second.getString("1000"), "Baby_2 \"atlas\"\n\xc3\xa9.atlas");
  // Same types and same order: writing the reopened store gives the same bytes.
  ASSERT_TRUE(second.flush());
  EXPECT_EQ(readText(path), written);
  // 0.8f widened to double prints as 0.800000011920929; the file must instead hold the short form
  // that reads back to the same float.
  EXPECT_NE(written.find("\"value\": 0.8\n"), std::string::npos) << written;
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, OtherTypesConvertBetweenNumbersOnly) {
  pf::Settings s;
  s.setBool("bool", true);
  s.setInt("int", -3);
  s.setFloat("float", -2.75f);
  s.setFloat("huge", 1e20f);
  s.setString("text", "7");
  EXPECT_EQ(s.getInt("bool"), 1);
  EXPECT_EQ(s.getFloat("bool"), 1.0f);
  EXPECT_TRUE(s.getBool("int"));
  EXPECT_EQ(s.getFloat("int"), -3.0f);
  // Conversion drops the fraction towards zero: -2.75 gives -2, where rounding down would give -3.
  EXPECT_EQ(s.getInt("float"), -2);
  EXPECT_TRUE(s.getBool("float"));
  // 1e20 lies far outside int, where a plain cast would be undefined behaviour, so the caller's
  // default comes back.
  EXPECT_EQ(s.getInt("huge", 42), 42);
  // The text "7" is not parsed as a number: strings and numbers don't convert in either direction.
  EXPECT_EQ(s.getInt("text", 5), 5);
  EXPECT_EQ(s.getString("int", "none"), "none");
  EXPECT_EQ(s.getFloat("missing"), 0.0f);  // the defaults callers rely on
  EXPECT_EQ(s.getString("missing"), "");
  EXPECT_FALSE(s.getBool("missing"));
}

TEST_F(SettingsTest, MissingFileStartsEmptyAndQuietly) {
  pf::Settings s;
  s.open(path);
  EXPECT_EQ(s.getInt("SpineResetData"), 0);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // The cases run from no JSON at all, through text cut short and a wrong top level, to single
  // entries whose value or type doesn't fit. 4294967296 is 2^32, one of the values that would wrap
  // to 0 if squeezed into 32 bits.
  const char* cases[] = {
      "",
      "\x89PNG garbage",
      R"({"SpineIndex": {"type": "int", "val)",
      R"([1, 2])",
      R"({"SpineIndex": 3})",
      R"({"SpineIndex": {"type": "int", "value": "3"}})",
      R"({"SpineIndex": {"type": "int", "value": 1.5}})",
      R"({"SpineIndex": {"type": "int", "value": 4294967296}})",
      R"({"SpineIndex": {"type": "colour", "value": 1}})",
      R"({"SpineIndex": {"value": 1}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    lines.clear();
    // The file set aside in the previous round would otherwise satisfy the exists check below.
    fs::remove(path + ".damaged");
    writeText(path, text);
    pf::Settings s;
    s.open(path);
    // The default is -1 because 0, 1 and 3 could each come from a wrongly accepted entry.
    EXPECT_EQ(s.getInt("SpineIndex", -1), -1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    EXPECT_EQ(readText(path + ".damaged"), text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path + ".damaged"), std::string::npos) << lines[0];
    s.setInt("SpineIndex", 1);
    // Setting the file aside must not block later saves: the store can write a new one at the same
    // path.
    EXPECT_TRUE(s.flush());
  }
}

// A crash between writing the temporary file and the rename leaves the old
// file whole; the stray temporary is never read.
TEST_F(SettingsTest, InterruptedSaveLeavesTheOldFile) {
  pf::Settings s;
  s.open(path);
  s.setInt("Completlevel", 4);
  ASSERT_TRUE(s.flush());
  // The stray holds JSON cut short, so reading it would show up as a log line or a lost value.
  writeText(path + ".tmp-99999", R"({"Completlevel": {"type": "int", "va)");

  pf::Settings reopened;
  reopened.open(path);
  EXPECT_EQ(reopened.getInt("Completlevel"), 4);
  EXPECT_TRUE(lines.empty());
}

// Root passes permission checks, so a folder beneath a regular file stands
// in for a read-only one.
std::string unwritablePath(const std::string& folder) {
  // For root, "plain" is a regular file, so no folder can be created or entered beneath it,
  // whatever the permissions.
  if (geteuid() == 0) {
    std::ofstream(folder + "/plain") << "x";
    return folder + "/plain/sub/settings.json";
  }
  // Mode 0500 lets the owner list and enter the folder but not create a file in it.
  chmod(folder.c_str(), 0500);
  return folder + "/settings.json";
}

TEST_F(SettingsTest, UnwritableFolderKeepsValuesAndSaysSoOnce) {
  pf::Settings s;
  s.open(unwritablePath(folder));
  s.setFloat("Scale_Ratio", 1.0f);
  EXPECT_FALSE(s.flush());
  s.setInt("SpineIndex", 2);
  // A new change makes the store try again and fail again, yet the line count below stays at one.
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(s.getFloat("Scale_Ratio"), 1.0f);
  EXPECT_EQ(s.getInt("SpineIndex"), 2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("settings.json"), std::string::npos) << lines[0];
}

// open is never called here, so the store has nowhere to write; its value must still be readable
// after two failed flushes.
TEST_F(SettingsTest, WithoutAFileFlushSaysSoOnce) {
  pf::Settings s;
  s.setBool("isAdLoaded", true);
  EXPECT_FALSE(s.flush());
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(s.getBool("isAdLoaded"));
  EXPECT_EQ(lines.size(), 1u);
}

// Nothing at the path can hold the start up: a FIFO (which would wait for a
// writer for ever), a folder or a file far larger than any store is set
// aside at once, logged, and the store starts empty.
TEST_F(SettingsTest, WhatIsNoStoreIsSetAsideAtOnce) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"folder", [](const std::string& p) { fs::create_directory(p); }},
      {"57 MB",
       [](const std::string& p) {
         // This is well-formed JSON with a valid entry, so it can be turned away for its size but
         // not for its content.
         std::ofstream out(p, std::ios::binary);
         out << R"({"Big": {"type": "string", "value": ")" << std::string(57 << 20, 'x')
             << R"("}})";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    fs::remove_all(path);
    fs::remove_all(path + ".damaged");
    c.make(path);
    // open runs on its own thread so that the test can time it; a blocked open on the FIFO would
    // otherwise hang the whole run.
    auto opened = std::async(std::launch::async, [this] {
      pf::Settings s;
      s.open(path);
      s.setInt("SpineIndex", 1);
      return s.flush() && s.getInt("SpineIndex") == 1 && !s.getBool("Big");
    });
    // Opening the FIFO's write end releases a blocked reader; without that, opened.get() below
    // would wait for ever. O_NONBLOCK makes the call fail at once, not block, if no reader is
    // there.
    if (opened.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
      ADD_FAILURE() << "open still waits";
      ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // lets it go
    }
    EXPECT_TRUE(opened.get());
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path + ".damaged"), std::string::npos) << lines[0];
  }
}

// A value set again as it was writes nothing: a notice each frame costs no
// write to the disk.
TEST_F(SettingsTest, FlushWritesOnlyWhatChanged) {
  // A save renames a new file over the old one, so a changed inode number shows that a write took
  // place, even one with the same bytes. 0 stands for no file.
  auto inode = [this] {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
  };
  pf::Settings s;
  s.open(path);
  s.setFloat("Scale_Ratio", 0.92f);
  ASSERT_TRUE(s.flush());
  ino_t written = inode();
  for (int frame = 0; frame < 30; ++frame) {
    s.setFloat("Scale_Ratio", 0.92f);
    EXPECT_TRUE(s.flush());
  }
  EXPECT_EQ(inode(), written);
  pf::Settings reopened;
  reopened.open(path);
  // Values loaded from the file count as already saved, so this flush succeeds without writing.
  EXPECT_TRUE(reopened.flush());
  EXPECT_EQ(inode(), written);
  s.setFloat("Scale_Ratio", 0.9f);
  EXPECT_TRUE(s.flush());
  EXPECT_NE(inode(), written);
  // Opening again on a store that already holds 0.92 must bring in the 0.9 now on disk.
  reopened.open(path);
  EXPECT_EQ(reopened.getFloat("Scale_Ratio"), 0.9f);
}

}  // namespace
