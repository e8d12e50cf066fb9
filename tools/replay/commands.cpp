// The table of commands: the game's own inputs first, then the play-through
// commands that touch what is drawn, then the checks of what was seen.
#include <cmath>
#include <regex>
#include <sstream>

#include "platform/scene/application.h"
#include "platform/scene/platform.h"
#include "script.h"
#include "shell/banner.h"

namespace replay {

namespace {

using Why = std::string;

// --- the game's own inputs -----------------------------------------------

// A day of game time at most: five million frames.
constexpr double LongestWait = 86400;

// The time is rounded to whole frames at 60 a second: 0.1 s runs 6 frames, 0.004 s none. The
// callers call stepped() themselves, once for the whole stretch.
void frames(Script& s, double seconds) {
  for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) s.frame(false);
}

bool wait(Script& s, const Words& w, Why& why) {
  std::istringstream in(w.rest);
  double seconds = 0;
  std::string more;
  // The range test is negated as a whole, so a value that compares false with everything fails
  // too. The last read turns down anything after the number, as in "wait 1 s".
  if (!(in >> seconds) || !(seconds >= 0 && seconds <= LongestWait) || in >> more) {
    why = "wait needs seconds from 0 to 86400";
    return false;
  }
  frames(s, seconds);
  s.stepped();
  return true;
}

// down, move, up X Y: a touch at exactly that point.
bool touch(Script& s, const Words& w, Why& why) {
  std::istringstream in(w.rest);
  pf::Vec2 p;
  if (!(in >> p.x >> p.y)) {
    why = w[0] + " needs X Y";
    return false;
  }
  double now = pf::sceneManager().gameTime();
  if (w[0] == "down") pf::touchInput().fingerDown(0, p, now);
  if (w[0] == "move") pf::touchInput().fingerMove(0, p, now);
  if (w[0] == "up") pf::touchInput().fingerUp(0, p, now);
  // The later commands start from this noted point; after "up" there is none, so walk, rub, drag
  // and release fail until the next touch.
  s.finger = w[0] == "up" ? std::nullopt : std::optional<Point>({p.x, p.y});
  s.frame(true);
  s.stepped();
  return true;
}

bool back(Script& s, const Words&, Why&) {
  pf::events().keyReleased(pf::KeyBack);
  s.frame(true);
  s.stepped();
  return true;
}

bool background(Script& s, const Words& w, Why&) {
  auto* app = pf::Application::instance();
  // Any verb but "pause" brings the application to the foreground; the table sends only "pause"
  // and "resume" here.
  w[0] == "pause" ? app->enterBackground() : app->enterForeground();
  s.stepped();
  return true;
}

bool banner(Script& s, const Words& w, Why&) {
  bannerNotice(w.rest.c_str());
  s.stepped();
  return true;
}

bool openScene(Script& s, const Words& w, Why& why) {
  std::istringstream in(w.rest);
  if (!open(in, why)) return false;
  s.stepped();
  return true;
}

bool lookNow(Script& s, const Words&, Why&) {
  s.look();
  return true;
}

bool shot(Script& s, const Words& w, Why& why) {
  if (w.rest.empty()) {
    why = "shot needs a file";
    return false;
  }
  // With shots turned off the command succeeds without drawing, so the same script plays through
  // either way. The file name is still asked for above.
  if (!s.settings().takeShots) return true;
  std::string file = s.settings().shotPrefix + w.rest;
  pf::Scene* scene = pf::sceneManager().runningScene();
  pf::Image image;
  if (!scene || !pf::sceneManager().capture(scene, 768, 1280, image)) {
    why = "nothing could be drawn";
    return false;
  }
  if (!pf::imageCodec().writePng(image, file, &why)) return false;
  s.stepped();
  return true;
}

// --- touching what is drawn ----------------------------------------------

// THING [FX FY] from word `at`: that point of the thing drawn on top.
bool pointOf(Script& s, const Words& w, size_t at, Point& p, Why& why) {
  Thing t;
  if (!find(s, w[at], t, why)) return false;
  // Both fractions must be there; a single one is ignored and the middle is used. In "tap ball
  // 0.25 0.75" the thing is word 1 and there are 4 words, more than 3, so both are read.
  bool given = w.size() > at + 2;
  p = t.at(given ? std::stod(w[at + 1]) : 0.5, given ? std::stod(w[at + 2]) : 0.5);
  return true;
}

bool fingerDown(const Script& s, const Words& w, Why& why) {
  if (!s.finger) why = w[0] + " with no finger down";
  return bool(s.finger);
}

bool tap(Script& s, const Words& w, Why& why) {
  Point p;
  // The point is found before the finger goes down, so a thing that is not found leaves no touch
  // behind. The touch and its release each take a frame of their own.
  return pointOf(s, w, 1, p, why) && down(s, p, why) && up(s, why);
}

bool tapOwn(Script& s, const Words& w, Why& why) {
  Point p;
  return ownMiddle(s.look(), w[1], p, why) && down(s, p, why) && up(s, why);
}

// Leaves the finger down for the walk, carry, rub or drag that follows; "release" lifts it.
bool press(Script& s, const Words& w, Why& why) {
  Point p;
  return pointOf(s, w, 1, p, why) && down(s, p, why);
}

bool release(Script& s, const Words&, Why& why) { return up(s, why); }

bool walkTo(Script& s, const Words& w, Why& why) {
  Point p;
  // The finger is checked first because walk() starts at the target itself when there is none, and
  // would send a move without a touch.
  if (!fingerDown(s, w, why) || !pointOf(s, w, 1, p, why)) return false;
  walk(s, p);
  return true;
}

// carry HELD [FX FY] to THING [FX FY], carry HELD [FX FY] over THING: the
// held thing's point (its middle) goes to that point, or over all the box.
bool carry(Script& s, const Words& given, Why& why) {
  Words w = given;
  Point at{0.5, 0.5};
  // Fractions are there when the word after HELD is neither "to" nor "over". Cutting them out puts
  // that word at 2 and THING at 3 in both forms: "carry key 0.2 0.8 to lock" becomes "carry key to
  // lock".
  if (w.size() > 3 && w[2] != "to" && w[2] != "over") {
    at = {std::stod(w[2]), std::stod(w[3])};
    w.words.erase(w.words.begin() + 2, w.words.begin() + 4);
  }
  Point offset;
  // Counted again after the cut: "carry key 0.2 0.8" has the four words the table asks for, but
  // only two are left here.
  if (w.size() < 4) {
    why = "carry needs HELD [FX FY] to|over THING [FX FY]";
    return false;
  }
  // This moves the finger down by one point and measures from there how far the held point lies
  // from the finger. It must come before the target is looked up, since that move runs a frame.
  if (!heldOffset(s, w[1], at, offset, why)) return false;
  if (w[2] == "over") {
    Thing t;
    if (!find(s, w[3], t, why)) return false;
    sweep(s, t, offset);
    return true;
  }
  Point p;
  if (!pointOf(s, w, 3, p, why)) return false;
  // The finger stops short by the offset so that the held point, not the finger, lands on the
  // target: with the held point 10 to the right of the finger and a target at x 300, the finger
  // goes to 290.
  walk(s, {p.x - offset.x, p.y - offset.y});
  return true;
}

bool rub(Script& s, const Words& w, Why& why) {
  Thing t;
  if (!fingerDown(s, w, why) || !find(s, w[1], t, why)) return false;
  // The box was found once, before the first stroke, so each stroke covers the same place even if
  // the thing moves. A count of 0 makes no stroke and still succeeds.
  for (int i = 0, n = w.size() > 2 ? std::stoi(w[2]) : 1; i < n; ++i) sweep(s, t);
  return true;
}

bool rubEachOf(Script& s, const Words& w, Why& why) {
  return fingerDown(s, w, why) && rubEach(s, w[1], why);
}

bool strokeEachOf(Script& s, const Words& w, Why& why) {
  return fingerDown(s, w, why) && strokeEach(s, w[1], afterWords(w.rest, 1), why);
}

// drag DX DY [STEPS [PAUSE]]: even moves from where the finger is, resting
// PAUSE seconds after each.
bool drag(Script& s, const Words& w, Why& why) {
  if (!fingerDown(s, w, why)) return false;
  double dx = std::stod(w[1]), dy = std::stod(w[2]);
  // Without STEPS there is one step for each full 8 points, and at least one: "drag 80 0" makes 10
  // steps, "drag 5 0" makes 1. Each step takes a frame, so fewer steps make a faster drag.
  int steps = w.size() > 3 ? std::stoi(w[3]) : std::max(1, int(distance({}, {dx, dy}) / 8));
  double pause = w.size() > 4 ? std::stod(w[4]) : 0.0;
  // Copied because move() changes s.finger. Each step is reckoned from this start, so the last one
  // ends at the start plus DX DY.
  Point from = *s.finger;
  for (int k = 1; k <= steps; ++k) {
    move(s, {from.x + dx * k / steps, from.y + dy * k / steps});
    if (pause > 0) frames(s, pause), s.stepped();
  }
  return true;
}

bool pick(Script& s, const Words& w, Why& why) {
  return pickNumber(s.look(), w[1], std::stoi(w[2]), s.pick, why);
}

// --- checks of what was seen ---------------------------------------------

bool expect(Script& s, const Words& w, Why& why) {
  if (timesSeen(s, w.rest) == 0) why = "never seen: " + w.rest;
  // The checks from here on mostly read their result off `why`, so it has to come in empty.
  return why.empty();
}

bool expectLook(Script& s, const Words& w, Why& why) {
  // The place is noted before looking, so that only lines added from here on count. A thing seen
  // in an earlier look does not satisfy expect-look, nor does it fail expect-gone.
  size_t from = s.seen().size();
  s.look();
  bool holds = seenSince(s, w.rest, from);
  if (w[0] == "expect-look" && !holds) why = "not on screen now: " + w.rest;
  if (w[0] == "expect-gone" && holds) why = "still on screen: " + w.rest;
  return why.empty();
}

// expect-count TEXT AT_LEAST, expect-times TEXT EXACTLY: lines so far.
bool expectCount(Script& s, const Words& w, Why& why) {
  // The number is the last word, so the text may hold spaces: "expect-count scene Home 2" wants at
  // least two lines with "scene Home".
  std::string text = withoutLastWord(w.rest);
  long long want = std::stoll(w.words.back()), got = (long long)timesSeen(s, text);
  if (w[0] == "expect-count" && got < want)
    why = "seen " + std::to_string(got) + " times, not " + std::to_string(want) + ": " + text;
  if (w[0] == "expect-times" && got != want)
    why = "seen " + std::to_string(got) + " times, not " + std::to_string(want) + ": " + text;
  return why.empty();
}

bool expectAt(Script& s, const Words& w, Why& why) {
  double x = std::stod(w[2]), y = std::stod(w[3]);
  // One box over the point is enough, and its edges count as inside.
  for (const Thing& t : drawn(s, w[1]))
    if (t.x0 <= x && x <= t.x1 && t.y0 <= y && y <= t.y1) return true;
  char where[64];
  std::snprintf(where, sizeof where, " is not drawn over %.0f %.0f", x, y);
  why = w[1] + where;
  return false;
}

bool expectNumber(Script& s, const Words& w, Why& why) {
  std::string text = withoutLastWord(w.rest);
  // The latest number decides, even if an earlier one was higher: after "score 12" and then "score
  // 7", "expect-number score 10" fails.
  std::optional<long long> got = lastNumber(s, text);
  if (!got || *got < std::stoll(w.words.back()))
    why = text + " came to " + (got ? std::to_string(*got) : "None") + ", not " + w.words.back();
  return why.empty();
}

// wait-for TEXT [SECONDS]: until some line holds TEXT (5 s at most);
// wait-for-next: a line from now on.
bool waitFor(Script& s, const Words& w, Why& why) {
  static const std::regex seconds(R"(\d+(\.\d+)?)");
  std::string text = w.rest;
  double limit = 5.0;
  // A last word that is a plain number is taken as the limit if some text is left before it.
  // "wait-for score 7" waits 7 s for "score"; to wait for "score 7", give the limit too, as in
  // "wait-for score 7 5".
  if (w.size() > 2 && std::regex_match(w.words.back(), seconds))
    text = withoutLastWord(w.rest), limit = std::stod(w.words.back());
  // wait-for also accepts a line from before the command and then runs no frame at all.
  size_t since = w[0] == "wait-for-next" ? s.seen().size() : 0;
  // The lines are searched before the time is checked, so a line that comes in the last tenth of a
  // second still counts.
  for (double waited = 0; !seenSince(s, text, since); waited += 0.1) {
    if (waited > limit) {
      std::ostringstream says;
      says << "waited " << limit << " s for: " << text;
      why = says.str();
      return false;
    }
    frames(s, 0.1);
    s.stepped();
  }
  return true;
}

bool memory(Script& s, const Words& w, Why&) {
  // A name noted again keeps the later figure.
  s.memory[w[1]] = residentKiB();
  return true;
}

// expect-memory A B KB: memory B is at most KB kilobytes above memory A.
bool expectMemory(Script& s, const Words& w, Why& why) {
  if (!s.memory.count(w[1]) || !s.memory.count(w[2])) {
    why = "no memory noted as " + w[1] + " and " + w[2];
    return false;
  }
  long a = s.memory[w[1]], b = s.memory[w[2]];
  // The figures are noted before the comparison, so they are there even when the limit is not
  // checked.
  s.note("memory " + w[1] + " " + std::to_string(a) + " KB, " + w[2] + " " + std::to_string(b) +
         " KB");
  // With A at 50000, B at 53000 and a limit of 2000, the growth of 3000 fails; a B below A passes.
  if (b - a > std::stol(w[3]) && s.settings().memoryChecked)
    why = w[2] + " holds " + std::to_string(b - a) + " KB more than " + w[1];
  return why.empty();
}

// The command, once the line has at least `words` words (the verb counted);
// else the usage is the error.
Command needs(size_t words, const char* usage, bool (*run)(Script&, const Words&, Why&)) {
  // This count is what lets the commands index their words without checking again. The usage text
  // is kept as a pointer, so it must live as long as the table, as string literals do.
  return [=](Script& s, const Words& w, Why& why) {
    if (w.size() >= words) return run(s, w, why);
    why = w[0] + " needs " + usage;
    return false;
  };
}

// Under a redraw check the play ends here: what follows draws the same
// frames again (the home room's later trips).
bool redrawCheckedHere(Script& s, const Words&, Why&) {
  // playFile() reads no further line once this is set, but its checks at the end of the play still
  // run.
  if (s.settings().redrawChecked) s.stopped = true;
  return true;
}

}  // namespace

// Built on the first call and kept. Verbs that share a function are told apart there by w[0], so a
// new verb on a shared function needs its own case in it. Entries without needs() take no words or
// check them themselves.
const std::map<std::string, Command>& commandTable() {
  static const std::map<std::string, Command> table = {
      {"wait", wait},
      {"down", touch},
      {"move", touch},
      {"up", touch},
      {"back", back},
      {"pause", background},
      {"resume", background},
      {"banner", banner},
      {"open", openScene},
      {"look", lookNow},
      {"shot", shot},
      {"tap", needs(2, "THING [FX FY]", tap)},
      {"tap-own", needs(2, "THING", tapOwn)},
      {"press", needs(2, "THING [FX FY]", press)},
      {"release", release},
      {"walk", needs(2, "THING [FX FY]", walkTo)},
      {"carry", needs(4, "HELD [FX FY] to|over THING [FX FY]", carry)},
      {"rub", needs(2, "THING [STROKES]", rub)},
      {"rub-each", needs(2, "THING", rubEachOf)},
      {"stroke-each", needs(3, "THING COUNTER", strokeEachOf)},
      {"drag", needs(3, "DX DY [STEPS [PAUSE]]", drag)},
      {"pick", needs(3, "THING K", pick)},
      {"expect", needs(2, "TEXT", expect)},
      {"expect-look", needs(2, "TEXT", expectLook)},
      {"expect-gone", needs(2, "TEXT", expectLook)},
      {"expect-count", needs(3, "TEXT AT_LEAST", expectCount)},
      {"expect-times", needs(3, "TEXT TIMES", expectCount)},
      {"expect-at", needs(4, "THING X Y", expectAt)},
      {"expect-number", needs(3, "TEXT AT_LEAST", expectNumber)},
      {"wait-for", needs(2, "TEXT [SECONDS]", waitFor)},
      {"wait-for-next", needs(2, "TEXT [SECONDS]", waitFor)},
      {"memory", needs(2, "NAME", memory)},
      {"expect-memory", needs(4, "A B KB", expectMemory)},
      {"redraw-checked-here", redrawCheckedHere},
  };
  return table;
}

}  // namespace replay
