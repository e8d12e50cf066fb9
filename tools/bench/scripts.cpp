// Each scene driven to its busiest moment by touches on what is drawn, as a
// child would; the frames between `busy` and `end` are the ones measured.
#include <algorithm>
// `quiet S`, once the scene has settled, measures S seconds of it left alone.
#include <cmath>
#include <deque>
#include <sstream>

#include "bench.h"
#include "platform/scene/platform.h"
#include "tools/replay/replay.h"

namespace bench {

namespace {

// A place the replay tool opens that no script opens yet, a new activity,
// is measured resting until it has a script of its own.
std::vector<Script> withEveryPlace(std::vector<Script> table) {
  static std::deque<std::string> added;  // keeps the added names and lines
  for (const std::string& place : replay::openable()) {
    std::string opening = "open " + place + "\n";
    auto opens = [&](const Script& s) { return std::string(s.lines).rfind(opening, 0) == 0; };
    if (std::any_of(table.begin(), table.end(), opens)) continue;
    const char* name = added.emplace_back(place).c_str();
    table.push_back({name, added.emplace_back(opening + "wait 2\nbusy\nwait 4\nend\n").c_str()});
  }
  return table;
}

}  // namespace

const std::vector<Script>& scripts() {
  static const std::vector<Script> table = withEveryPlace({
      {"home", "open home\nwait 3\nquiet 2\nbusy\nwait 4\nend\n"},
      {"choice", "open choice\nwait 2\nquiet 2\nbusy\nwait 4\nend\n"},
      {"bath shower",
       "open bath\nwait 1.5\nquiet 2\ntap Bath_tap_Off.png 0.088 0.834\nbusy\nwait 4\nend\n"},
      {"care",
       "open care\nwait 1.5\nquiet 2\ntap CareView_Toys_1.png\nwait 1\ntap CareView_Tube.png\n"
       "wait 0.6\npress careView_warts.png\nbusy\nrub careView_warts.png 6\nrelease\n"
       "wait 2\nend\n"},
      {"dressup",
       "open dressup\nwait 1.5\nquiet 2\ntap Dressup_Toy4.png\ntap Dressup_Toy5.png\nbusy\n"
       "tap Dressup_MainThumb_1.png\nwait 0.5\ntap diaper_thumb_3.png\nwait 3\nend\n"},
      {"fruit cut",
       "open fruit\nwait 2\nquiet 2\ntap furite_penal_thumb_1.png\nwait 1.6\nbusy\n"
       "press Fruite_CutLine.png 0.5 0.97\nwalk Fruite_CutLine.png 0.5 0.03\n"
       "release\nwait 2\nend\n"},
      {"milk pour",
       "open milk\nwait 2.5\nquiet 2\npress MilkBox_thumb.png\nbusy\n"
       "walk Milk_Bottel.png 0.41 0.79\nwait 3.5\nrelease\nwait 1\nend\n"},
      {"cereal pour",
       "open cereal\nwait 2.5\nquiet 2\npress food_Baby_Food_shadow_1.png\nbusy\n"
       "walk food_bowl_back.png 0.49 0.92\nwait 0.6\nrelease\nwait 4\nend\n"},
      {"sleep",
       "open sleep\nwait 1.5\nquiet 2\ntap SleepView_Toythumb_1.png\nwait 0.6\nbusy\n"
       "tap SleepView_Toythumb_1_Use.png\nwait 3\nend\n"},
      {"lost", "open lost\nwait 1.5\nquiet 2\nbusy\ntap LF_Hint_Button.png\nwait 3\nend\n"},
      // Dressed in one of each: the completion burst.
      {"completion burst",
       "open dressup\nwait 1.5\nquiet 2\ntap Dressup_MainThumb_1.png\nwait 0.5\ntap "
       "diaper_thumb_3.png\n"
       "wait 2\ntap Dressup_MainThumb_2.png\nwait 0.5\ntap Dress_Thumb2.png\nwait 2.2\n"
       "tap Dressup_MainThumb_3.png\nwait 0.5\ntap common_next.png\nwait 0.5\n"
       "tap common_next.png\nwait 0.5\ntap Socks_Thumb6.png\nwait 2.2\n"
       "tap Dressup_MainThumb_4.png\nwait 0.5\ntap common_next.png\nwait 0.5\n"
       "tap common_next.png\nwait 0.5\ntap common_next.png\nwait 0.5\ntap common_next.png\n"
       "wait 0.5\ntap Shoes_Thumb9.png\nwait 2.2\ntap Dressup_MainThumb_5.png\nwait 0.5\n"
       "tap common_next.png\nwait 0.5\nbusy\ntap Pacifier_Thumb6.png\nwait 4\nend\n"},
  });
  return table;
}

namespace {

// Screen points per move of a walking finger, one move a frame.
constexpr float StepPoints = 8;

class Interpreter {
 public:
  Interpreter(Player& player, SceneRecord& record, const std::string& shots)
      : player_(player), record_(record), shots_(shots) {}
  void run(const std::string& line);
  void finish() { endBusy(); }

 private:
  void open(std::istringstream& in);
  void wait(double seconds);
  bool point(std::istringstream& in, pf::Vec2& p);
  void touch(int kind, pf::Vec2 p);
  void walk(pf::Vec2 to);
  void rub(const std::string& file, int strokes);
  void quiet(double seconds);
  void beginBusy();
  void endBusy();
  void takeShot();

  Player& player_;
  SceneRecord& record_;
  std::string shots_;
  pf::Vec2 finger_;
  bool busy_ = false;
  double processor_ = 0, wall_ = 0;
};

void Interpreter::run(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  pf::Vec2 p;
  if (verb == "open") {
    open(in);
  } else if (verb == "wait") {
    double seconds = 0;
    in >> seconds;
    wait(seconds);
  } else if (verb == "tap") {
    if (point(in, p)) touch(0, p), touch(2, p);
  } else if (verb == "press") {
    if (point(in, p)) touch(0, p);
  } else if (verb == "walk") {
    if (point(in, p)) walk(p);
  } else if (verb == "release") {
    touch(2, finger_);
  } else if (verb == "rub") {
    std::string file;
    int strokes = 1;
    in >> file >> strokes;
    rub(file, strokes);
  } else if (verb == "quiet") {
    double seconds = 0;
    in >> seconds;
    quiet(seconds);
  } else if (verb == "busy") {
    beginBusy();
  } else if (verb == "end") {
    endBusy();
  } else if (!verb.empty()) {
    record_.problems.push_back("unknown verb: " + verb);
  }
}

// The build is the scene's creation and the frame that brings it on.
void Interpreter::open(std::istringstream& in) {
  std::string why;
  double pictures = player_.pictureSeconds(), start = now();
  if (!replay::open(in, why)) record_.problems.push_back(why);
  double created = now() - start;
  player_.frame(false);
  record_.buildSeconds = created + player_.lastFrameSeconds();
  record_.pictureSeconds = player_.pictureSeconds() - pictures;
}

void Interpreter::wait(double seconds) {
  for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) player_.frame(false);
}

// FILE [FX FY]: that point of the thing's box, its middle by default.
bool Interpreter::point(std::istringstream& in, pf::Vec2& p) {
  std::string file;
  float fx = 0.5f, fy = 0.5f;
  in >> file;
  if (!(in >> fx >> fy)) fx = fy = 0.5f;
  pf::Rect box;
  if (!findThing(file, box)) {
    record_.problems.push_back("not drawn: " + file);
    return false;
  }
  p = {box.minX() + fx * (box.maxX() - box.minX()), box.minY() + fy * (box.maxY() - box.minY())};
  return true;
}

// 0 down, 1 move, 2 up; then one frame, as the replay tool does.
void Interpreter::touch(int kind, pf::Vec2 p) {
  double time = pf::sceneManager().gameTime();
  if (kind == 0) pf::touchInput().fingerDown(0, p, time);
  if (kind == 1) pf::touchInput().fingerMove(0, p, time);
  if (kind == 2) pf::touchInput().fingerUp(0, p, time);
  finger_ = p;
  player_.frame(true);
}

void Interpreter::walk(pf::Vec2 to) {
  pf::Vec2 from = finger_;
  float dx = to.x - from.x, dy = to.y - from.y;
  int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / StepPoints)));
  for (int i = 1; i <= steps; ++i)
    touch(1, {from.x + dx * float(i) / float(steps), from.y + dy * float(i) / float(steps)});
}

// The finger goes over the thing's box, corner to corner and back.
void Interpreter::rub(const std::string& file, int strokes) {
  pf::Rect box;
  if (!findThing(file, box)) {
    record_.problems.push_back("not drawn: " + file);
    return;
  }
  for (int i = 0; i < strokes; ++i) {
    walk({box.minX(), box.minY()});
    walk({box.maxX(), box.maxY()});
  }
}

void Interpreter::quiet(double seconds) {
  Spell& spell = record_.quiet;
  double processor = processorSeconds(), wall = now();
  player_.count(&spell);
  wait(seconds);
  player_.count(nullptr);
  spell.processor += processorSeconds() - processor;
  spell.wall += now() - wall;
}

void Interpreter::beginBusy() {
  busy_ = true;
  processor_ = processorSeconds();
  wall_ = now();
  player_.measure(&record_);
  player_.count(&record_.busy);
}

void Interpreter::endBusy() {
  if (!busy_) return;
  busy_ = false;
  player_.measure(nullptr);
  player_.count(nullptr);
  record_.processor = processorSeconds() - processor_;
  record_.wall = now() - wall_;
  record_.busy.processor = record_.processor;
  record_.busy.wall = record_.wall;
  takeShot();
}

void Interpreter::takeShot() {
  pf::Scene* scene = pf::sceneManager().runningScene();
  if (shots_.empty() || !scene) return;
  pf::Image image;
  std::string file = shots_ + "/" + record_.name + ".png";
  for (char& c : file) c = c == ' ' ? '-' : c;
  if (!pf::sceneManager().capture(scene, 768, 1280, image) ||
      !pf::imageCodec().writePng(image, file, nullptr))
    record_.problems.push_back("no shot: " + file);
}

}  // namespace

void play(const Script& script, Player& player, SceneRecord& record, const std::string& shots) {
  record.name = script.name;
  Interpreter interpreter(player, record, shots);
  std::istringstream lines(script.lines);
  std::string line;
  while (std::getline(lines, line)) interpreter.run(line);
  interpreter.finish();
}

}  // namespace bench
