#pragma once
// A platform for tests: no window, no sound device, no Java. The Java side and
// the renderer keep a record of what the game asked of them, pictures decode
// from any bytes, and files and settings live in a temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/platform.h"
#include "platform/scene/sprite.h"
#include "platform/system/log.h"
#include "platform/system/silent_audio.h"

namespace testing_support {

struct JavaCall {
  std::string classPath, method, signature;
  std::vector<std::string> args;
};

// Has every method (or none), and keeps the calls in order.
class RecordingJava final : public pf::JavaBridge {
 public:
  explicit RecordingJava(std::vector<JavaCall>& calls, bool present)
      : calls_(calls), present_(present) {}
  bool callStatic(const std::string& classPath, const std::string& method,
                  const std::string& signature, const std::vector<std::string>& args) override {
    if (!present_) return false;
    calls_.push_back({classPath, method, signature, args});
    return true;
  }

 private:
  std::vector<JavaCall>& calls_;
  bool present_;
};

// "Decodes" any bytes to a 4 x 4 white picture.
class FourByFourCodec final : public pf::ImageCodec {
 public:
  bool decode(const std::string&, pf::Image& out, std::string*) override {
    out.width = out.height = 4;
    out.pixels.assign(4 * 4 * 4, 255);
    return true;
  }
  bool writePng(const pf::Image&, const std::string&, std::string* error) override {
    if (error) *error = "no PNG writer in tests";
    return false;
  }
};

// One drawTriangles call: its texture and the alpha of its first vertex.
struct DrawCall {
  pf::TextureId texture;
  uint8_t alpha;
  std::vector<pf::Vertex> vertices;
};

class RecordingRenderer final : public pf::Renderer {
 public:
  explicit RecordingRenderer(std::vector<DrawCall>& calls) : calls_(calls) {}
  pf::TextureId createTexture(const pf::Image&) override { return ++next_; }
  void destroyTexture(pf::TextureId) override {}
  void beginFrame() override { calls_.clear(); }
  void drawTriangles(pf::TextureId texture, pf::Blend, const pf::Vertex* vertices, int vertexCount,
                     const int*, int) override {
    calls_.push_back({texture,
                      vertexCount > 0 ? vertices[0].a : uint8_t(0),
                      {vertices, vertices + vertexCount}});
  }
  void endFrame() override {}
  bool beginCapture(int, int) override { return false; }
  bool endCapture(pf::Image&) override { return false; }
  int drawCallsLastFrame() const override { return int(calls_.size()); }
  void releaseBackdrop() override { ++backdropReleases; }

  int backdropReleases = 0;

 private:
  std::vector<DrawCall>& calls_;
  pf::TextureId next_ = 0;
};

struct LogLine {
  std::string tag, text;
};

class PlatformTest : public testing::Test {
 protected:
  // Java methods are found unless a test says otherwise before SetUp.
  bool javaPresent = true;
  // The codec the next install() gives the platform; FourByFourCodec if none.
  std::unique_ptr<pf::ImageCodec> codec;

  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "quendrel-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    install();
    pf::setLogSink([this](pf::LogPriority, const std::string& tag, const std::string& text) {
      logs.push_back({tag, text});
    });
  }

  // A fresh platform on the same folder, as a new process would find it.
  void install() {
    pf::Backends backends;
    backends.renderer = std::make_unique<RecordingRenderer>(draws);
    backends.audio = std::make_unique<pf::SilentAudio>();
    backends.images = codec ? std::move(codec) : std::make_unique<FourByFourCodec>();
    backends.java = std::make_unique<RecordingJava>(javaCalls, javaPresent);
    backends.messageBox = [this](const std::string& message, const std::string& title) {
      boxes.push_back(title + ": " + message);
    };
    pf::installPlatform(std::move(backends));
    pf::files().setBase(folder);
    pf::files().addSearchPath("");
    pf::settings().open(settingsPath());
  }

  void TearDown() override {
    pf::shutdownPlatform();
    pf::setLogSink(nullptr);
    std::filesystem::remove_all(folder);
  }

  std::string settingsPath() const { return folder + "/settings.json"; }

  // Writes a resource file (its folders too) under the base folder.
  void put(const std::string& relative, const std::string& bytes = "png") {
    std::filesystem::path path = std::filesystem::path(folder) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // A sprite with a picture (and so a texture) of its own.
  pf::Handle<pf::Sprite> sprite(const std::string& name, float width = 4, float height = 4) {
    pf::Image image;
    image.width = int(width);
    image.height = int(height);
    image.pixels.assign(size_t(image.width * image.height * 4), 255);
    return pf::Sprite::createWithPicture(pf::pictures().fromImage(name, image).get());
  }

  // A scene that has entered: its nodes tick from the next frame on.
  pf::Handle<pf::Scene> runningScene() {
    pf::Handle<pf::Scene> scene = pf::Scene::create();
    pf::sceneManager().runWithScene(scene.get());
    frames(1);
    return scene;
  }

  // Runs n frames. frameNumber counts them, the one running included, so a
  // callback sees the number of the frame that calls it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frameNumber;
      pf::sceneManager().frame();
    }
  }

  std::vector<std::string> logTexts() const {
    std::vector<std::string> texts;
    for (const LogLine& line : logs) texts.push_back(line.text);
    return texts;
  }

  std::string folder;
  int frameNumber = 0;
  std::vector<JavaCall> javaCalls;
  std::vector<DrawCall> draws;
  std::vector<std::string> boxes;
  std::vector<LogLine> logs;
};

// A platform with a scene that has entered, and children made in it.
class RunningSceneTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    scene = runningScene();
  }
  void TearDown() override {
    scene = nullptr;
    PlatformTest::TearDown();
  }

  pf::Handle<pf::Node> child() {
    pf::Handle<pf::Node> node = pf::Node::create();
    scene->addChild(node.get());
    return node;
  }

  pf::Handle<pf::Scene> scene;
};

}  // namespace testing_support
