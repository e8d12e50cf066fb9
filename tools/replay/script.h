#pragma once
// The one interpreter of touch scripts: the replay tool's dialogue, its
// play-throughs and the bench's scenes are all scripts for it. Besides the
// low-level commands it finds things by what `look` reports and touches them
// there, never at a point copied from the code. Its commands are the table in
// commands.cpp; a host may add its own (the bench's measuring marks).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay.h"

namespace replay {

struct ScriptSettings {
  int baby = 1;                // $BABY, and @baby its skeleton
  unsigned long seed = 1;      // a line "seed S: ..." is played with seed S only
  std::string shotPrefix;      // put before the file of each shot
  bool takeShots = true;       // false: `shot` saves nothing
  bool memoryChecked = true;   // false: `expect-memory` only notes its figures
  bool redrawChecked = false;  // true: `redraw-checked-here` ends the play
  bool numbered = false;       // an error names its line (a script file)
  // Each step (a touch, a look, a wait, ...) ends with its own ok line, not
  // each command: the output is that of the low-level commands it stood for.
  bool answerSteps = false;
  // Bytes taken up front for the lines seen: the home room's fifty trips
  // report 0.2 MB.
  size_t historyRoom = 4 << 20;
  std::string file;  // a script file to play, else the dialogue on standard input
};

// A line to run: its words, and the text after the verb as it stands.
struct Words {
  std::vector<std::string> words;
  std::string rest;
  size_t size() const { return words.size(); }
  // "" beyond the last word.
  const std::string& operator[](size_t i) const {
    static const std::string none;
    return i < words.size() ? words[i] : none;
  }
};

// The words of a line, split at blanks.
Words wordsOf(const std::string& line);
// The text after its first n words; the text without its last word (the
// word itself when it is the only one).
std::string afterWords(const std::string& text, size_t n);
std::string withoutLastWord(const std::string& text);

// Every line reported so far, kept in room taken up front (and doubled when
// it runs out) so that keeping them does not grow the memory that a
// play-through measures.
class History {
 public:
  explicit History(size_t bytes);
  void add(const std::string& line);
  size_t size() const { return lines_; }
  std::string_view operator[](size_t i) const;
  std::string_view back() const { return (*this)[size() - 1]; }

 private:
  std::vector<char> text_;
  std::vector<size_t> starts_;
  size_t used_ = 0, lines_ = 0;
};

class Script;
// A command runs the line's words; false, with why, when it fails.
using Command = std::function<bool(Script&, const Words&, std::string& why)>;
// Each command's verb and function, in commands.cpp.
const std::map<std::string, Command>& commandTable();

class Script {
 public:
  // Runs one frame; `touched` when a touch came with it. The replay steps the
  // game; the bench measures its frames as well.
  using Frames = std::function<void(bool touched)>;
  explicit Script(ScriptSettings settings, Frames frames = nullptr);
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // Adds a command, or replaces the table's one of that verb.
  void define(const std::string& verb, Command command);

  // Takes one line of a script, numbered from 1. A repeat's lines are held
  // until its end, then played; they, blank lines and comments are Silent.
  enum class Taken { Done, Silent, Failed };
  Taken take(const std::string& line, int number, std::string& why);

  // For the commands.
  void frame(bool touched) { frames_(touched); }
  // After each step of a command: a touch, a look, a wait or one of the
  // game's own inputs.
  void stepped() {
    if (settings_.answerSteps) out().line("ok");
  }
  std::vector<Thing> look() {
    std::vector<Thing> things = replay::look();
    stepped();
    return things;
  }
  const ScriptSettings& settings() const { return settings_; }
  const History& seen() const { return output_; }
  void note(const std::string& text);
  std::optional<Point> finger;         // where the finger is down, if it is
  std::map<std::string, long> memory;  // kilobytes resident, by name
  std::string pick;                    // what $PICK stands for, once picked
  bool stopped = false;                // no more lines are played

 private:
  struct Line {
    int number;
    std::string text;
  };
  bool prepare(const std::string& raw, std::string& line) const;
  bool runBlock(const std::vector<Line>& lines, size_t from, size_t to, std::string& why);
  bool runLine(const Line& line, std::string& why);
  bool repeat(const Line& head, const std::vector<Line>& lines, size_t from, size_t to,
              std::string& why);

  ScriptSettings settings_;
  Frames frames_;
  std::map<std::string, Command> commands_;
  History output_;
  std::vector<Line> held_;  // a repeat's lines until its end
  int depth_ = 0;           // repeats open in held_
};

// Reads argv[i] (and its value) when it is one of the options above:
// --baby N, --shots PREFIX, --no-shots, --memory-unchecked, a script file.
bool playOption(int argc, char** argv, int& i, ScriptSettings& settings);
// Plays the script file, or holds the dialogue; true when nothing failed.
bool play(const ScriptSettings& settings);

// Finding things by what is drawn (things.cpp). A thing is a picture or
// skeleton file, or several joined by "|".
bool names(const Thing& t, const std::string& thing);
std::vector<Thing> drawn(Script& s, const std::string& thing);
// The one drawn last (on top), or the one nearest `near`; false when none.
bool find(Script& s, const std::string& thing, Thing& found, std::string& why,
          const std::optional<Point>& near = std::nullopt);
// The point of the thing's box farthest, in pixels of a shot, from its edges,
// the screen's and every other sprite's (but those over the whole screen);
// false when that leaves no OwnPatch x OwnPatch pixels.
bool ownMiddle(const std::vector<Thing>& seen, const std::string& thing, Point& p,
               std::string& why);
constexpr double OwnPatch = 24;
// The number that stands for `*` in the name of the k-th such thing from the
// left; false when fewer are drawn.
bool pickNumber(const std::vector<Thing>& seen, const std::string& pattern, int k,
                std::string& number, std::string& why);
double distance(Point a, Point b);

// The finger (finger.cpp): each touch as a host delivers it, then a frame.
bool down(Script& s, Point p, std::string& why);
void move(Script& s, Point p);
bool up(Script& s, std::string& why);
// In small steps from where the finger is (`step` points each at most).
void walk(Script& s, Point to, double step = 8);
// Row by row over the box, the finger kept `offset` short of each point.
void sweep(Script& s, const Thing& box, Point offset = {});
// Where the held thing's point (FX FY) is from the finger once it rides on it.
bool heldOffset(Script& s, const std::string& held, Point at, Point& offset, std::string& why);
bool strokeEach(Script& s, const std::string& thing, const std::string& counter, std::string& why);
bool rubEach(Script& s, const std::string& thing, std::string& why);

// What was seen (checks.cpp).
// The last number reported right after `text`, if any.
std::optional<long long> lastNumber(const Script& s, const std::string& text);
bool seenSince(const Script& s, const std::string& text, size_t since);
size_t timesSeen(const Script& s, const std::string& text);
long residentKiB();

}  // namespace replay
