// The settings file: any bytes open as a store (or are set aside, leaving an
// empty one), whose keys read as every type and which saves and reads back.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz_platform.h"
#include "platform/system/settings.h"

namespace {

std::string folder() {
  static std::string made = [] {
    std::string pattern = std::filesystem::temp_directory_path() / "quendrel-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return made;
}

void readEveryKey(const pf::Settings& store, const std::string& key) {
  store.getBool(key);
  store.getInt(key);
  store.getFloat(key);
  store.getString(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::installQuietPlatform();
  std::string path = folder() + "/settings.json";
  std::remove((path + ".damaged").c_str());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  pf::Settings store;
  store.open(path);
  std::remove((path + ".damaged").c_str());
  for (const char* key : {"SpineIndex", "Scale_Ratio", "", "a"}) readEveryKey(store, key);
  // The game may store any text, under any key: the bytes themselves as well.
  store.setString("a", fuzzing::bytesOf(data, size));
  if (!store.flush()) std::abort();
  // What was saved reads back whole: nothing is set aside the second time.
  pf::Settings again;
  again.open(path);
  if (std::filesystem::exists(path + ".damaged")) std::abort();
  bool ascii = std::all_of(data, data + size, [](uint8_t byte) { return byte < 0x80; });
  if (ascii && again.getString("a") != store.getString("a")) std::abort();
  return 0;
}
