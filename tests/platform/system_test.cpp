/*
 * Checks file lookup and writing, logging, and the two random sources against real folders and
 * captured output. File tests build a small tree under a temporary base and ask pf::Files which
 * file a name leads to. Log tests send lines into a vector through a sink; since the sink,
 * observer and verbosity are shared by the whole process, the fixture resets them after each test.
 * The random sources are shared too, so their test seeds the game's source before comparing draws.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base = pattern;
    files.setBase(base);
  }
  void TearDown() override { fs::remove_all(base); }
  // Creates base/relative (and its folders) holding text.
  void put(const std::string& relative, const std::string& text) {
    // Parent folders are created first because ofstream does not create them and would fail
    // without a word.
    fs::create_directories(fs::path(base + "/" + relative).parent_path());
    std::ofstream(base + "/" + relative, std::ios::binary) << text;
  }

  std::string base;
  pf::Files files;
};

TEST_F(FilesTest, SearchPathsAreTriedInOrder) {
  // Writing x inside it makes first/frame.png a folder, so the lookup has to pass over a match
  // that isn't a regular file and go on to "second".
  put("first/frame.png/x", "a folder, not a picture");
  put("second/frame.png", "second");
  put("third/frame.png", "third");
  put("third/particles/flake1.png", "flake");
  files.addSearchPath("first");
  files.addSearchPath("second");
  files.addSearchPath(base + "/third");  // absolute: not taken from the base
  EXPECT_EQ(files.fullPath("frame.png"), base + "/second/frame.png");
  EXPECT_EQ(files.read("particles/flake1.png"), "flake");

  // Adding a known path again neither duplicates nor moves it, even with front set, so the count
  // stays at 3.
  files.addSearchPath(base + "/third", /*front=*/true);  // already there: stays last
  EXPECT_EQ(files.searchPaths().size(), 3u);
  files.addSearchPath("", /*front=*/true);
  // frame.png was already looked up as second/frame.png, so an answer remembered from then would
  // fail here. The empty path stands for the base itself and now comes first.
  put("frame.png", "base");
  EXPECT_EQ(files.fullPath("frame.png"), base + "/frame.png");
}

TEST_F(FilesTest, MissingResourceFindsNothing) {
  files.addSearchPath("Resources");
  EXPECT_EQ(files.fullPath("Baby_2.json"), "");
  EXPECT_EQ(files.read("Baby_2.json"), std::nullopt);
}

// Each name would reach an existing file if it were followed.
TEST_F(FilesTest, NamesThatLeaveTheSearchPathsAreRejected) {
  put("Resources/sub/a.png", "a");
  put("a.png", "outside");
  files.addSearchPath("Resources");
  files.addSearchPath("Resources/sub");
  // Shows that the plain name is found, so the refusals below come from the form of the names and
  // not from a missing file.
  ASSERT_NE(files.fullPath("a.png"), "");
  // From Resources, both "../a.png" and "sub/../../a.png" lead to the outside a.png. The backslash
  // name would match sub/a.png if taken as a separator. The last has an explicit length of 10 to
  // keep its NUL, at which a C file call would stop and open a.png.
  const std::string cases[] = {
      "",           base + "/a.png",
      "../a.png",   "sub/../../a.png",
      "sub\\a.png", std::string("a.png\0.txt", 10),
  };
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(files.fullPath(name), "");
    EXPECT_EQ(files.read(name), std::nullopt);
  }
  pf::Files fromHere;  // an empty base and path would pass an absolute name through
  fromHere.addSearchPath("");
  EXPECT_EQ(fromHere.fullPath(base + "/a.png"), "");
}

TEST_F(FilesTest, WritablePathTakesPlainFileNamesOnly) {
  EXPECT_EQ(files.writablePath("Image_Save.png"), "");  // no folder set yet
  files.setWritableFolder(base);
  EXPECT_EQ(files.writablePath("Image_Save.png"), base + "/Image_Save.png");
  // "..Image_Save.png" would stay inside the folder, yet it is refused too: the rule is stricter
  // than just blocking steps to a parent.
  for (const char* name : {"", "sub/Image_Save.png", "..", "..Image_Save.png", "/etc/x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(files.writablePath(name), "");
  }
}

// directory_iterator gives entries in no set order, so callers compare a list of one name or just
// the count.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  return names;
}

TEST_F(FilesTest, WriteAtomicallyReplacesWholeOrNotAtAll) {
  std::string path = base + "/Image_Save.png";
  ASSERT_TRUE(pf::Files::writeAtomically(path, "old"));
  ASSERT_TRUE(pf::Files::writeAtomically(path, std::string(100000, 'n')));
  EXPECT_EQ(pf::Files::readFile(path), std::string(100000, 'n'));
  // A temporary left behind by either write would appear as a second name.
  EXPECT_EQ(namesIn(base), std::vector<std::string>{"Image_Save.png"});

  // The rename fails onto a folder that has something in it: the temporary
  // goes away and the reason is given.
  put("taken/inside", "x");
  std::string error;
  EXPECT_FALSE(pf::Files::writeAtomically(base + "/taken", "new", &error));
  EXPECT_NE(error.find(base + "/taken"), std::string::npos) << error;
  // The two names are Image_Save.png and the folder "taken"; a leftover temporary would make
  // three.
  EXPECT_EQ(namesIn(base).size(), 2u);

  // error still holds the text of the previous failure, so finding the new reason shows that it
  // was replaced.
  EXPECT_FALSE(pf::Files::writeAtomically(base + "/no/such/folder/f", "x", &error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(FilesTest, ReadFileTakesRegularFilesOnly) {
  put("empty", "");
  // An empty file is a successful read of "", distinct from the nullopt given for a folder or a
  // missing file.
  EXPECT_EQ(pf::Files::readFile(base + "/empty"), "");
  EXPECT_EQ(pf::Files::readFile(base), std::nullopt);
  EXPECT_EQ(pf::Files::readFile(base + "/none"), std::nullopt);
}

struct Line {
  pf::LogPriority priority;
  std::string tag;
  std::string text;
};

class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    pf::setLogSink([this](pf::LogPriority p, const std::string& tag, const std::string& text) {
      lines.push_back({p, tag, text});
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must not outlive it; nullptr brings back the default
    // sink, which prints to stderr.
    pf::setLogSink(nullptr);
    pf::setMissingObserver(nullptr);
    pf::setLogVerbose(false);
  }
  std::vector<Line> lines;
};

TEST_F(LogTest, LinesReachTheSinkWhole) {
  // 5000 characters overrun a typical fixed format buffer, and the "|" added after them shows that
  // the end isn't cut off.
  std::string longText(5000, 'z');
  pf::log("clean_teeth => %d", 12);
  pf::logTagged(pf::LogPriority::Error, "audio", "%s|", longText.c_str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].priority, pf::LogPriority::Debug);
  EXPECT_EQ(lines[0].tag, "game");
  EXPECT_EQ(lines[0].text, "clean_teeth => 12");
  EXPECT_EQ(lines[1].priority, pf::LogPriority::Error);
  EXPECT_EQ(lines[1].tag, "audio");
  EXPECT_EQ(lines[1].text, longText + "|");
}

TEST_F(LogTest, DefaultSinkPrintsErrorsAlwaysAndTheRestWhenVerbose) {
  pf::setLogSink(nullptr);
  testing::internal::CaptureStderr();
  pf::log("quiet");
  pf::logTagged(pf::LogPriority::Error, "settings", "loud");
  pf::setLogVerbose(true);
  pf::log("chatty %s", "now");
  // "quiet" is missing because it was logged at Debug priority before verbose was turned on, while
  // the error got through with verbose still off.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "settings: loud\ngame: chatty now\n");
}

TEST_F(LogTest, MissingNamesAreLoggedAndObserved) {
  std::vector<std::string> observed;
  // The observer refers to a local vector, so TearDown has to remove it before a later test
  // reports a name.
  pf::setMissingObserver([&](const std::string& name) { observed.push_back(name); });
  pf::reportMissing("Idle_EB");
  // An empty name is dropped before both the observer and the log, hence one entry in each below.
  pf::reportMissing("");
  EXPECT_EQ(observed, std::vector<std::string>{"Idle_EB"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "missing: Idle_EB");
}

// A sink that logs would feed itself; its own lines are dropped.
TEST_F(LogTest, SinkThatLogsDoesNotFeedItself) {
  int calls = 0;
  pf::setLogSink([&](pf::LogPriority, const std::string&, const std::string&) {
    // Counting comes before the nested log call, so a line fed back into the sink would raise
    // calls above 1.
    ++calls;
    pf::log("from the sink");
  });
  pf::log("once");
  EXPECT_EQ(calls, 1);
}

// Seed 7 gives first and second, and seeding again restarts the sequence at first. The 100
// particle draws in between would shift the next game draw away from second if both shared one
// state.
TEST(RandomTest, SourcesAreSeededAndIndependent) {
  pf::gameRandom().seed_with(7);
  uint32_t first = pf::gameRandom().next();
  uint32_t second = pf::gameRandom().next();
  pf::gameRandom().seed_with(7);
  EXPECT_EQ(pf::gameRandom().next(), first);
  for (int i = 0; i < 100; ++i) {
    float u = pf::particleRandom().unit();
    // 1 itself is excluded, so a unit draw scaled by a count and cut to an int is meant to stay
    // below that count.
    ASSERT_TRUE(u >= 0.0f && u < 1.0f) << u;
  }
  EXPECT_EQ(pf::gameRandom().next(), second);  // particles drew nothing from the game's source
  EXPECT_NE(&pf::gameRandom(), &pf::particleRandom());
}

}  // namespace
