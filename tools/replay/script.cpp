// The lines of a script: comments, what $BABY, @baby and $PICK stand for,
// the lines of one seed, repeats, and each line's command from the table.
#include "script.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace replay {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// The matching `end` of the repeat at `head`, or `to` when there is none.
size_t endOf(const std::vector<std::string>& texts, size_t head, size_t to) {
  int depth = 0;
  for (size_t i = head; i < to; ++i) {
    if (startsWith(texts[i], "repeat ")) ++depth;
    if (texts[i] == "end" && --depth == 0) return i;
  }
  return to;
}

}  // namespace

Words wordsOf(const std::string& line) {
  Words w;
  std::istringstream in(line);
  for (std::string word; in >> word;) w.words.push_back(word);
  size_t verbEnd = line.find_first_of(" \t");
  if (verbEnd != std::string::npos) w.rest = trimmed(line.substr(verbEnd));
  return w;
}

// Every page of the room is written now, so that it is taken now, not as it
// fills.
History::History(size_t bytes) : text_(std::max<size_t>(bytes, 64)), starts_(text_.size() / 32) {
  for (size_t i = 0; i < text_.size(); i += 512) text_[i] = ' ';
  for (size_t i = 0; i < starts_.size(); i += 64) starts_[i] = 1;
}

void History::add(const std::string& line) {
  if (used_ + line.size() > text_.size()) text_.resize(2 * (used_ + line.size()));
  if (lines_ == starts_.size()) starts_.resize(2 * lines_);
  std::copy(line.begin(), line.end(), text_.begin() + long(used_));
  starts_[lines_++] = used_;
  used_ += line.size();
}

std::string_view History::operator[](size_t i) const {
  size_t end = i + 1 < lines_ ? starts_[i + 1] : used_;
  return {text_.data() + starts_[i], end - starts_[i]};
}

Script::Script(ScriptSettings settings, Frames frames)
    : settings_(std::move(settings)),
      frames_(std::move(frames)),
      commands_(commandTable()),
      output_(settings_.historyRoom) {
  if (!frames_) frames_ = [](bool) { step(); };
  out().setListener([this](const std::string& line) { output_.add(line); });
}

Script::~Script() { out().setListener(nullptr); }

void Script::define(const std::string& verb, Command command) {
  commands_[verb] = std::move(command);
}

void Script::note(const std::string& text) { std::fprintf(stderr, "note %s\n", text.c_str()); }

// The line without its comment and with the baby filled in; false when
// nothing is left to play (a blank line, another seed's line, the seeds).
bool Script::prepare(const std::string& raw, std::string& line) const {
  line = raw.substr(0, raw.find('#'));
  std::string baby = std::to_string(settings_.baby);
  replaceAll(line, "$BABY", baby);
  replaceAll(line, "@baby", settings_.baby == 1 ? "Baby.json" : "Baby_" + baby + ".json");
  line = trimmed(line);
  static const std::regex only(R"(^seed (\d+):\s*)");
  std::smatch m;
  if (std::regex_search(line, m, only))
    line = std::stoul(m[1]) == settings_.seed ? line.substr(size_t(m.length(0))) : "";
  return !line.empty() && !startsWith(line, "seeds ");
}

Script::Taken Script::take(const std::string& raw, int number, std::string& why) {
  std::string text;
  if (!prepare(raw, text)) return Taken::Silent;
  if (depth_ == 0 && !startsWith(text, "repeat ")) {
    if (runLine({number, text}, why)) return Taken::Done;
    if (settings_.numbered) why = "line " + std::to_string(number) + " (" + text + "): " + why;
    return Taken::Failed;
  }
  held_.push_back({number, text});
  if (startsWith(text, "repeat ")) ++depth_;
  if (text == "end") --depth_;
  if (depth_ > 0) return Taken::Silent;
  std::vector<Line> block;
  block.swap(held_);
  try {
    return runBlock(block, 0, block.size(), why) ? Taken::Done : Taken::Failed;
  } catch (const std::exception&) {  // a count that does not read
    why = "cannot read: " + block[0].text;
    return Taken::Failed;
  }
}

bool Script::runBlock(const std::vector<Line>& lines, size_t from, size_t to, std::string& why) {
  std::vector<std::string> texts;
  for (const Line& l : lines) texts.push_back(l.text);
  for (size_t i = from; i < to && !stopped; ++i) {
    if (startsWith(lines[i].text, "repeat ")) {
      size_t end = endOf(texts, i, to);
      if (!repeat(lines[i], lines, i + 1, end, why)) return false;
      i = end;
    } else if (!runLine(lines[i], why)) {
      why = "line " + std::to_string(lines[i].number) + " (" + lines[i].text + "): " + why;
      return false;
    }
  }
  return true;
}

// repeat N: the lines up to its end N times. repeat N until TEXT AT_LEAST:
// again, at most N times, until the last number after TEXT is reached.
bool Script::repeat(const Line& head, const std::vector<Line>& lines, size_t from, size_t to,
                    std::string& why) {
  Words w = wordsOf(head.text);
  int times = std::stoi(w[1]);
  if (w.size() == 2) {
    for (int i = 0; i < times; ++i)
      if (!runBlock(lines, from, to, why)) return false;
    return true;
  }
  std::string text = withoutLastWord(afterWords(head.text, 3));
  long long least = std::stoll(w.words.back());
  for (int attempt = 1; attempt <= times; ++attempt) {
    if (!runBlock(lines, from, to, why)) return false;
    std::optional<long long> got = lastNumber(*this, text);
    if (got && *got >= least) {
      if (attempt > 1)
        note(text + " " + std::to_string(least) + " at try " + std::to_string(attempt));
      return true;
    }
  }
  std::optional<long long> got = lastNumber(*this, text);
  why = head.text + ": " + text + " came to " + (got ? std::to_string(*got) : "None") + " after " +
        std::to_string(times) + " tries";
  return false;
}

bool Script::runLine(const Line& line, std::string& why) {
  if (stopped) return true;
  std::string text = line.text;
  if (!pick.empty()) replaceAll(text, "$PICK", pick);
  Words w = wordsOf(text);
  auto command = commands_.find(w[0]);
  if (command == commands_.end()) {
    why = "unknown command: " + w[0];
    return false;
  }
  try {
    return command->second(*this, w, why);
  } catch (const std::exception&) {  // a number that does not read
    why = "cannot read: " + text;
    return false;
  }
}

std::string afterWords(const std::string& text, size_t n) {
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    at = text.find_first_not_of(" \t", at);
    at = text.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  return trimmed(text.substr(at));
}

std::string withoutLastWord(const std::string& text) {
  std::string t = trimmed(text);
  size_t at = t.find_last_of(" \t");
  return at == std::string::npos ? t : trimmed(t.substr(0, at));
}

}  // namespace replay
