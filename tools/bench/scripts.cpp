// Each scene driven to its busiest moment by touches on what is drawn, as a
// child would, in the replay tool's commands; the frames between `busy` and
// `done` are the ones measured, and `quiet S`, once the scene has settled,
// measures S seconds of it left alone.
#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>

#include "bench.h"
#include "platform/scene/platform.h"
#include "tools/replay/script.h"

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
    table.push_back({name, added.emplace_back(opening + "wait 2\nbusy\nwait 4\ndone\n").c_str()});
  }
  return table;
}

}  // namespace

const std::vector<Script>& scripts() {
  static const std::vector<Script> table = withEveryPlace({
      {"home", "open home\nwait 3\nquiet 2\nbusy\nwait 4\ndone\n"},
      {"choice", "open choice\nwait 2\nquiet 2\nbusy\nwait 4\ndone\n"},
      {"bath shower",
       "open bath\nwait 1.5\nquiet 2\ntap Bath_tap_Off.png 0.088 0.834\nbusy\nwait 4\ndone\n"},
      {"care",
       "open care\nwait 1.5\nquiet 2\ntap CareView_Toys_1.png\nwait 1\ntap CareView_Tube.png\n"
       "wait 0.6\npress careView_warts.png\nbusy\nrub careView_warts.png 4\nrelease\n"
       "wait 2\ndone\n"},
      {"dressup",
       "open dressup\nwait 1.5\nquiet 2\ntap Dressup_Toy4.png\ntap Dressup_Toy5.png\nbusy\n"
       "tap Dressup_MainThumb_1.png\nwait 0.5\ntap diaper_thumb_3.png\nwait 3\ndone\n"},
      {"fruit cut",
       "open fruit\nwait 2\nquiet 2\ntap furite_penal_thumb_1.png\nwait 1.6\nbusy\n"
       "press Fruite_CutLine.png 0.5 0.97\nwalk Fruite_CutLine.png 0.5 0.03\n"
       "release\nwait 2\ndone\n"},
      {"milk pour",
       "open milk\nwait 2.5\nquiet 2\npress MilkBox_thumb.png\nbusy\n"
       "walk Milk_Bottel.png 0.41 0.79\nwait 3.5\nrelease\nwait 1\ndone\n"},
      {"cereal pour",
       "open cereal\nwait 2.5\nquiet 2\npress food_Baby_Food_shadow_1.png\nbusy\n"
       "walk food_bowl_back.png 0.49 0.92\nwait 0.6\nrelease\nwait 4\ndone\n"},
      {"sleep",
       "open sleep\nwait 1.5\nquiet 2\ntap SleepView_Toythumb_1.png\nwait 0.6\nbusy\n"
       "tap SleepView_Toythumb_1_Use.png\nwait 3\ndone\n"},
      {"lost", "open lost\nwait 1.5\nquiet 2\nbusy\ntap LF_Hint_Button.png\nwait 3\ndone\n"},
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
       "tap common_next.png\nwait 0.5\nbusy\ntap Pacifier_Thumb6.png\nwait 4\ndone\n"},
  });
  return table;
}

namespace {

// The bench's marks, beside the replay tool's commands: `quiet S` measures S
// seconds of the settled scene left alone, the frames from `busy` to `done`
// are the busy ones, and `open` is timed with the frame that brings the
// scene on.
class Marks {
 public:
  Marks(Player& player, SceneRecord& record, const std::string& shots)
      : player_(player), record_(record), shots_(shots) {}
  void addTo(replay::Script& script);
  void done();

 private:
  bool open(replay::Script& script, const replay::Words& w, std::string& why);
  void quiet(replay::Script& script, double seconds);
  void busy();
  void takeShot();

  Player& player_;
  SceneRecord& record_;
  std::string shots_;
  bool busy_ = false;
  double processor_ = 0, wall_ = 0;
};

void Marks::addTo(replay::Script& script) {
  const replay::Command open = replay::commandTable().at("open");
  script.define("open", [this, open](replay::Script& s, const replay::Words& w, std::string& why) {
    double pictures = player_.pictureSeconds(), start = now();
    bool opened = open(s, w, why);
    double created = now() - start;
    player_.frame(false);
    record_.buildSeconds = created + player_.lastFrameSeconds();
    record_.pictureSeconds = player_.pictureSeconds() - pictures;
    return opened;
  });
  script.define("quiet", [this](replay::Script& s, const replay::Words& w, std::string&) {
    quiet(s, w.size() > 1 ? std::stod(w[1]) : 0);
    return true;
  });
  script.define("busy", [this](replay::Script&, const replay::Words&, std::string&) {
    busy();
    return true;
  });
  script.define("done", [this](replay::Script&, const replay::Words&, std::string&) {
    done();
    return true;
  });
}

void Marks::quiet(replay::Script& script, double seconds) {
  Spell& spell = record_.quiet;
  double processor = processorSeconds(), wall = now();
  player_.count(&spell);
  for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) script.frame(false);
  player_.count(nullptr);
  spell.processor += processorSeconds() - processor;
  spell.wall += now() - wall;
}

void Marks::busy() {
  busy_ = true;
  processor_ = processorSeconds();
  wall_ = now();
  player_.measure(&record_);
  player_.count(&record_.busy);
}

void Marks::done() {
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

void Marks::takeShot() {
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

// The scripts are the replay tool's; a line that fails is a problem of the
// scene's record, and the script goes on.
void play(const Script& script, Player& player, SceneRecord& record, const std::string& shots) {
  record.name = script.name;
  replay::out().setPrinting(false);
  {
    replay::ScriptSettings settings;
    settings.historyRoom = 0;  // a look or two: the lines do not weigh on the memory measured
    replay::Script lines(settings, [&player](bool touched) { player.frame(touched); });
    Marks marks(player, record, shots);
    marks.addTo(lines);
    std::istringstream in(script.lines);
    std::string line, why;
    for (int number = 1; std::getline(in, line); ++number, why.clear())
      if (lines.take(line, number, why) == replay::Script::Taken::Failed)
        record.problems.push_back(why);
    marks.done();
  }
  replay::out().setPrinting(true);
}

}  // namespace bench
