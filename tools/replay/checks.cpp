// What a script has seen so far: the lines reported, the numbers in them and
// the memory the process holds.
#include <cctype>
#include <fstream>

#include "script.h"

namespace replay {

// Searches from the newest line back. A line that holds the text but has no number right after it
// is passed over, so an older line may still answer. After "score" the line "score -12 of 20"
// gives -12.
std::optional<long long> lastNumber(const Script& s, const std::string& text) {
  const History& lines = s.seen();
  for (size_t i = lines.size(); i-- > 0;) {
    std::string_view line = lines[i];
    size_t at = line.find(text);
    if (at == std::string::npos) continue;
    at += text.size();
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    size_t digits = at + (at < line.size() && line[at] == '-' ? 1 : 0);
    size_t end = digits;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    if (end > digits) return std::stoll(std::string(line.substr(at, end - at)));
  }
  return std::nullopt;
}

bool seenSince(const Script& s, const std::string& text, size_t since) {
  const History& lines = s.seen();
  for (size_t i = since; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string_view::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
size_t timesSeen(const Script& s, const std::string& text) {
  size_t times = 0;
  for (size_t i = 0; i < s.seen().size(); ++i)
    times += s.seen()[i].find(text) != std::string_view::npos;
  return times;
}

// Linux gives the resident size in kB in this file; the result is -1 when the file or its VmRSS
// line is not there.
long residentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace replay
