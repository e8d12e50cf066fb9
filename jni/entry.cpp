// The library's entry hook, and the natives by which a Java host starts the
// game, drives its frames and input, and stops it (class
// org.vantrel.lib.QuendrelNative). start, frame and stop belong to the
// rendering thread; touch, back, pause, resume and snapshot may come from any
// thread and are handed to it (render_queue.h). Input before start or after
// stop does nothing; the host may start again after a stop.
#include <jni.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include "jni/jni_bridge.h"
#include "jni/render_queue.h"
#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/log.h"
#include "shell/app_host.h"
#include "shell/java_calls.h"
#include "toolkit/skeleton_data_cache.h"

namespace {

// Touch actions as Android's MotionEvent numbers them.
enum TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

bool running = false;  // between start and stop; the rendering thread's alone

// A snapshot asked for on another thread waits this long for a frame.
constexpr auto SnapshotWait = std::chrono::seconds(5);

// Every line goes to standard error as "D/tag: text", the way a phone's log
// shows it.
void logToStderr(pf::LogPriority priority, const std::string& tag, const std::string& text) {
  static constexpr char Letters[] = {'D', 'I', 'E'};
  std::fprintf(stderr, "%c/%s: %s\n", Letters[int(priority)], tag.c_str(), text.c_str());
}

// Logged, and shown by the host if it gave QuendrelNative a message box.
void showMessageBox(const std::string& message, const std::string& title) {
  pf::logTagged(pf::LogPriority::Info, "messagebox", "%s: %s", title.c_str(), message.c_str());
  pf::java().callStatic(HostClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V",
                        {message, title});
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
  backends.messageBox = showMessageBox;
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

void deliverTouch(int action, int finger, float x, float y) {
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

// Taken on the rendering thread: at once there, at the next frame from any
// other thread, which waits for it (a while at most).
bool snapshotOnRenderingThread(const std::string& path) {
  // The promise lives in the work alone: work dropped at a stop breaks it.
  auto asked = std::make_shared<std::promise<bool>>();
  auto abandoned = std::make_shared<std::atomic<bool>>(false);
  std::future<bool> done = asked->get_future();
  bool posted = host::post(
      "snapshot",
      [asked = std::move(asked), abandoned, path] {
        asked->set_value(!*abandoned && snapshot(path));
      },
      host::BeforeStart::Drop);
  if (!posted) return false;
  if (done.wait_for(SnapshotWait) != std::future_status::ready) {
    *abandoned = true;
    pf::logTagged(pf::LogPriority::Error, "main", "snapshot: no frame came to take it");
    return false;
  }
  try {
    return done.get();
  } catch (const std::future_error&) {
    return false;  // the game stopped first
  }
}

void inputEvent(const char* name, std::function<void()> work) {
  host::post(name, std::move(work), host::BeforeStart::Drop);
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
  if (!app || width <= 0 || height <= 0) return JNI_FALSE;
  if (running) {
    pf::logTagged(pf::LogPriority::Error, "main", "start while the game runs: stop it first");
    return JNI_FALSE;
  }
  host::becomeRenderingThread();
  installServices(width, height, jvm::UtfChars(env, baseDir).str(),
                  jvm::UtfChars(env, dataDir).str());
  pf::askSurface(*app);
  if (!app->start()) {
    pf::shutdownPlatform();
    return JNI_FALSE;
  }
  running = true;
  host::setRunning(true);
  host::runWaiting();  // the notices that came before the start
  return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_frame(JNIEnv*, jclass) {
  if (!running) return;
  host::becomeRenderingThread();
  host::runWaiting();
  pf::runFrame();
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_touch(JNIEnv*, jclass, jint action,
                                                                 jint finger, jfloat x, jfloat y) {
  host::post(
      "touch", [=] { deliverTouch(action, finger, x, y); }, host::BeforeStart::Drop,
      host::Lane::Touch);
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_back(JNIEnv*, jclass) {
  inputEvent("back", [] { pf::events().keyReleased(pf::KeyBack); });
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_pause(JNIEnv*, jclass) {
  inputEvent("pause", [] { pf::Application::instance()->enterBackground(); });
}

JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_resume(JNIEnv*, jclass) {
  inputEvent("resume", [] { pf::Application::instance()->enterForeground(); });
}

JNIEXPORT jboolean JNICALL Java_org_vantrel_lib_QuendrelNative_snapshot(JNIEnv* env, jclass,
                                                                        jstring path) {
  if (!path) return JNI_FALSE;
  return snapshotOnRenderingThread(jvm::UtfChars(env, path).str()) ? JNI_TRUE : JNI_FALSE;
}

// Everything the game holds goes, the parsed skeletons with the pictures they
// keep among it, so that a later start begins as the first did.
JNIEXPORT void JNICALL Java_org_vantrel_lib_QuendrelNative_stop(JNIEnv*, jclass) {
  if (!running) return;
  running = false;
  host::setRunning(false);
  host::dropInput();
  pf::shutdownPlatform();
  SkeletonDataCache::forgetAll();
}

}  // extern "C"
