// The library's entry hook, and the natives by which a Java host starts the
// game, drives its frames and input, and stops it (class
// org.vantrel.lib.QuendrelNative). All of them run on the host's rendering
// thread; a call before start or after stop does nothing.
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "jni/jni_bridge.h"
#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/log.h"
#include "shell/app_host.h"

namespace {

// Touch actions as Android's MotionEvent numbers them.
enum TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

bool started = false;  // the game starts once per process

// Every line goes to standard error as "D/tag: text", the way a phone's log
// shows it.
void logToStderr(pf::LogPriority priority, const std::string& tag, const std::string& text) {
  static constexpr char Letters[] = {'D', 'I', 'E'};
  std::fprintf(stderr, "%c/%s: %s\n", Letters[int(priority)], tag.c_str(), text.c_str());
}

void logMessageBox(const std::string& message, const std::string& title) {
  pf::logTagged(pf::LogPriority::Info, "messagebox", "%s: %s", title.c_str(), message.c_str());
}

// Draws offscreen at the surface's size; without any renderer the game still
// runs and draws nothing.
std::unique_ptr<pf::Renderer> makeRenderer(int width, int height) {
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);  // the VM keeps its own
  std::string why;
  std::unique_ptr<pf::Renderer> renderer =
      pf::createHeadlessRenderer(width, height, pf::HeadlessKind::Any, &why);
  if (!renderer) pf::logTagged(pf::LogPriority::Error, "main", "no renderer: %s", why.c_str());
  return renderer;
}

void installServices(int width, int height, const std::string& base, const std::string& data) {
  pf::Backends backends;
  backends.renderer = makeRenderer(width, height);
  backends.audio = pf::openAudio();
  backends.images = std::make_unique<pf::SdlImageCodec>();
  backends.java = std::make_unique<jvm::JniBridge>();
  backends.messageBox = logMessageBox;
  pf::installPlatform(std::move(backends));
  pf::files().setBase(base);
  pf::files().setWritableFolder(data);
  pf::settings().open(pf::files().writablePath("settings.json"));
  pf::sceneManager().setSurfaceSize({float(width), float(height)});
}

// Surface pixels (origin top left) to design points (origin lower left).
pf::Vec2 designPoint(float x, float y) {
  pf::SceneManager& scenes = pf::sceneManager();
  pf::Size design = scenes.windowSize(), surface = scenes.surfaceSize();
  return {x * design.width / surface.width, (surface.height - y) * design.height / surface.height};
}

bool snapshot(const std::string& path) {
  pf::Scene* scene = pf::sceneManager().runningScene();
  pf::Size size = pf::sceneManager().surfaceSize();
  pf::Image image;
  if (!scene || !pf::sceneManager().capture(scene, int(size.width), int(size.height), image))
    return false;
  std::string error;
  if (pf::imageCodec().writePng(image, path, &error)) return true;
  pf::logTagged(pf::LogPriority::Error, "main", "snapshot: %s", error.c_str());
  return false;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jvm::setJavaVM(vm);
  pf::setLogSink(logToStderr);
  pf::logTagged(pf::LogPriority::Debug, "main", "JNI_OnLoad");
  new AppHost;  // the one application object, never destroyed; it registers itself
  return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_org_vantrel_lib_QuendrelNative_start(JNIEnv* env, jclass,
                                                                     jint width, jint height,
                                                                     jstring baseDir,
                                                                     jstring dataDir) {
  pf::Application* app = pf::Application::instance();
  if (started || !app || width <= 0 || height <= 0) return JNI_FALSE;
  started = true;
  installServices(width, height, jvm::UtfChars(env, baseDir).str(),
                  jvm::UtfChars(env, dataDir).str());
  return app->start() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_frame(JNIEnv*, jclass) {
  if (pf::platformInstalled()) pf::runFrame();
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_touch(JNIEnv*, jclass, jint action,
                                                                 jint finger, jfloat x, jfloat y) {
  if (!pf::platformInstalled()) return;
  pf::Vec2 point = designPoint(x, y);
  double now = pf::sceneManager().gameTime();
  pf::TouchInput& input = pf::touchInput();
  switch (action) {
    case Down:
    case PointerDown:
      input.fingerDown(finger, point, now);
      break;
    case Move:
      input.fingerMove(finger, point, now);
      break;
    case Up:
    case PointerUp:
      input.fingerUp(finger, point, now);
      break;
    case Cancel:
      input.fingerCancel(finger, now);
      break;
    default:
      break;
  }
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_back(JNIEnv*, jclass) {
  if (pf::platformInstalled()) pf::events().keyReleased(pf::KeyBack);
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_pause(JNIEnv*, jclass) {
  if (pf::platformInstalled()) pf::Application::instance()->enterBackground();
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_resume(JNIEnv*, jclass) {
  if (pf::platformInstalled()) pf::Application::instance()->enterForeground();
}

JNIEXPORT jboolean JNICALL Java_org_vantrel_lib_QuendrelNative_snapshot(JNIEnv* env, jclass,
                                                                        jstring path) {
  if (!pf::platformInstalled() || !path) return JNI_FALSE;
  return snapshot(jvm::UtfChars(env, path).str()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_stop(JNIEnv*, jclass) {
  pf::shutdownPlatform();
}

}  // extern "C"
