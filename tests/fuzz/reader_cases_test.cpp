// Inputs that once hung a reader or made it compute past the range of its
// numbers, each kept as a file under cases/: every one is refused, logged
// with its name, and gives no skeleton.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/skeleton/loader.h"
#include "platform/system/files.h"
#include "support/platform_fixture.h"
#include "toolkit/skeleton_data_cache.h"

namespace {

namespace fs = std::filesystem;

// One bone, two slots and a draw-order key that swaps them: what the cases
// damage, whole.
constexpr const char* WholeSkeleton =
    R"({"bones":[{"name":"root"}],"slots":[{"name":"a","bone":"root"},)"
    R"({"name":"b","bone":"root","color":"ff8000ff"}],)"
    R"("animations":{"cry":{"drawOrder":[{"time":0,"offsets":[{"slot":"a","offset":1}]}]}}})";
constexpr const char* WholeAtlas = "page.png\nsize: 64,64\nregion\n  xy: 0, 0\n  size: 64, 64\n";

class ReaderCasesTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    put("page.png");
    put("whole.json", WholeSkeleton);
    put("whole.atlas", WholeAtlas);
  }

  // The files of one reader's cases, in name order; the reader fails the test
  // when there are none.
  static std::vector<fs::path> cases(const char* reader) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(QUENDREL_SOURCE_DIR) / "tests/fuzz/cases" / reader))
      files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  // Copies a case beside the whole files, under its own name.
  std::string putCase(const fs::path& file) {
    std::string name = file.filename().string();
    put(name, pf::Files::readFile(file.string()).value_or(""));
    logs.clear();
    return name;
  }

  bool logged(const std::string& name) const {
    return std::any_of(logs.begin(), logs.end(),
                       [&](const auto& line) { return line.text.find(name) != std::string::npos; });
  }
};

TEST_F(ReaderCasesTest, TheWholeFilesLoad) {
  pf::Handle<pf::SkeletonData> data = SkeletonDataCache::load("whole.json", "whole.atlas", 1);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->animations.size(), 1u);
  EXPECT_EQ(data->animations[0].drawOrder[0].order, (std::vector<int>{1, 0}));
}

TEST_F(ReaderCasesTest, EveryDamagedAtlasIsRefusedAndLogged) {
  std::vector<fs::path> files = cases("atlas");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    std::string name = putCase(file);
    EXPECT_EQ(SkeletonDataCache::load("whole.json", name, 1), nullptr) << name;
    EXPECT_TRUE(logged(name)) << name;
  }
}

TEST_F(ReaderCasesTest, EveryDamagedSkeletonIsRefusedAndLogged) {
  std::vector<fs::path> files = cases("skeleton_json");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    std::string name = putCase(file);
    EXPECT_EQ(SkeletonDataCache::load(name, "whole.atlas", 1), nullptr) << name;
    EXPECT_TRUE(logged(name)) << name;
  }
}

// A page whose picture is not the size it states (here every picture decodes
// to 4 x 4) still loads, stretched over the stated size, and is told once,
// with the atlas's name; a page that states no size takes its picture's.
TEST_F(ReaderCasesTest, APageWhosePictureHasAnotherSizeIsTold) {
  put("sized.atlas", "page.png\nsize: 4,4\nregion\n  xy: 0, 0\n  size: 4, 4\n");
  put("unsized.atlas", "page.png\nregion\n  xy: 0, 0\n  size: 2, 4\n");
  logs.clear();
  EXPECT_NE(SkeletonDataCache::load("whole.json", "whole.atlas", 1), nullptr);
  auto told = std::count_if(logs.begin(), logs.end(), [](auto& line) {
    return line.text.find("whole.atlas") != std::string::npos &&
           line.text.find("states 64 x 64") != std::string::npos;
  });
  EXPECT_EQ(told, 1);
  for (const char* atlas : {"sized.atlas", "unsized.atlas"}) {
    SCOPED_TRACE(atlas);
    logs.clear();
    std::string why;
    pf::Handle<pf::Atlas> read = pf::loadAtlas(atlas, why);
    ASSERT_NE(read, nullptr) << why;
    EXPECT_EQ(read->pages()[0].width, 4);
    EXPECT_EQ(read->findRegion("region")->u2, 0.5f * (atlas[0] == 'u') + 1.0f * (atlas[0] == 's'));
    EXPECT_TRUE(logs.empty());
  }
}

}  // namespace
