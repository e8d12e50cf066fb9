#include "replay_backends.h"

#include <unistd.h>

#include <filesystem>

#include "platform/scene/platform.h"
#include "platform/sdl/headless.h"
#include "platform/system/silent_audio.h"
#include "replay.h"

namespace fs = std::filesystem;

namespace replay {

namespace {

class RecordingJava final : public pf::JavaBridge {
 public:
  bool callStatic(const std::string&, const std::string& method, const std::string&,
                  const std::vector<std::string>& args) override {
    std::string rest = method;
    for (auto& a : args) rest += " " + a;
    out().line("java", rest);
    return true;
  }
};

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

std::string findResources(const std::string& given, const char* argv0) {
  if (!given.empty()) return isFolder(given) ? fs::absolute(given).string() : "";
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  for (fs::path p : {exe.parent_path() / "Resources", exe.parent_path().parent_path() / "Resources",
                     fs::current_path() / "Resources"})
    if (isFolder(p)) return p.lexically_normal().string();
  return "";
}

std::string freshFolder() {
  std::string pattern = (fs::temp_directory_path() / "replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

void installBackends(const std::string& resources, const std::string& data) {
  pf::Backends b;
  b.renderer = pf::sdl::createHeadlessRenderer();
  b.images = pf::sdl::createImageCodec();
  b.audio = std::make_unique<pf::SilentAudio>();
  b.java = std::make_unique<RecordingJava>();
  pf::installPlatform(std::move(b));
  fs::path res(resources);
  pf::files().setBase(res.parent_path().string());
  pf::files().addSearchPath(res.string());
  pf::files().setWritableFolder(data);
  pf::settings().open((fs::path(data) / "settings.json").string());
}

}  // namespace replay
