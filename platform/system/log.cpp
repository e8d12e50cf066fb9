#include "platform/system/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace pf {
namespace {

struct LogState {
  std::mutex mutex;
  LogSink sink;
  std::function<void(const std::string&)> missingObserver;
  bool verbose = false;
};

LogState& state() {
  static LogState* const s = new LogState;  // never destroyed: logging works during exit
  return *s;
}

void writeToStderr(LogPriority priority, const std::string& tag, const std::string& text) {
  if (priority != LogPriority::Error && !state().verbose) return;
  std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
}

// Formats into a per-thread string that keeps its capacity, so a steady
// stream of short lines costs no allocation once the string has grown.
const std::string& formatLine(const char* fmt, va_list args) {
  thread_local std::string text;
  va_list again;
  va_copy(again, args);
  char small[256];
  int length = std::vsnprintf(small, sizeof small, fmt, args);
  if (length < 0) length = 0;
  if (static_cast<size_t>(length) < sizeof small) {
    text.assign(small, static_cast<size_t>(length));
  } else {
    text.resize(static_cast<size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, fmt, again);
  }
  va_end(again);
  return text;
}

// Set while this thread is inside a sink or the observer: a line logged from
// there is dropped, since it would come back to the same sink.
thread_local bool delivering = false;

void deliver(LogPriority priority, const char* tag, const std::string& text) {
  thread_local std::string tagText;
  tagText.assign(tag ? tag : "");
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  delivering = true;
  if (s.sink) {
    s.sink(priority, tagText, text);
  } else {
    writeToStderr(priority, tagText, text);
  }
  delivering = false;
}

}  // namespace

void log(const char* format_, ...) {
  if (delivering) return;
  va_list args;
  va_start(args, format_);
  const std::string& text = formatLine(format_, args);
  va_end(args);
  deliver(LogPriority::Debug, "game", text);
}

void logTagged(LogPriority priority, const char* tag, const char* format_, ...) {
  if (delivering) return;
  va_list args;
  va_start(args, format_);
  const std::string& text = formatLine(format_, args);
  va_end(args);
  deliver(priority, tag, text);
}

void setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().sink = std::move(sink);
}

void setLogVerbose(bool on) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().verbose = on;
}

void reportMissing(const std::string& name) {
  if (name.empty() || delivering) return;
  logTagged(LogPriority::Info, "platform", "missing: %s", name.c_str());
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  delivering = true;
  if (s.missingObserver) s.missingObserver(name);
  delivering = false;
}

void setMissingObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().missingObserver = std::move(observer);
}

}  // namespace pf
