#pragma once
// The one log of the process. Lines go to every sink; the desktop shows them
// only with --verbose, the replay tool prints them as "log" lines.
#include <functional>
#include <string>

namespace pf {

enum class LogPriority { Debug, Info, Error };

using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& text)>;

// printf-style, debug priority, tag "game".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Replaces the sink (nullptr restores the default, which writes to stderr when
// verbose is on).
void setLogSink(LogSink sink);
void setLogVerbose(bool on);

// A name that was asked for and not found: logs it and tells the missing-name
// observer (the replay tool reports these). Empty names are not reported.
void reportMissing(const std::string& name);
void setMissingObserver(std::function<void(const std::string&)> observer);

}  // namespace pf
