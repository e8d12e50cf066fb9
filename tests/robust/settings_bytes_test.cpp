// The store is a JSON file, yet the game may hand it any bytes as text.
#include <filesystem>

#include "platform/system/settings.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

using SettingsBytesTest = testing_support::PlatformTest;

// Saving such text once ended the process; now its bad bytes are replaced
// and the rest of the store is saved whole.
TEST_F(SettingsBytesTest, TextThatIsNotUtf8IsSavedWithTheRestOfTheStore) {
  pf::Settings& s = pf::settings();
  s.setInt("SpineIndex", 7);
  s.setString("1000", "Baby\xff.atlas");
  s.setBool("\xc3", true);  // a key cut inside a character
  ASSERT_TRUE(s.flush());

  install();
  EXPECT_FALSE(fs::exists(settingsPath() + ".damaged"));
  EXPECT_EQ(pf::settings().getInt("SpineIndex"), 7);
  EXPECT_EQ(pf::settings().getString("1000"), "Baby\xef\xbf\xbd.atlas");
  EXPECT_TRUE(pf::settings().getBool("\xef\xbf\xbd"));
}

}  // namespace
