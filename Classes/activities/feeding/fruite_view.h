#pragma once
// The cutting board that the fruit meal lays over the feeding scene (its
// parent, which owns it). The chosen fruit (which_fruite) lies on the board
// with a guide line across it; three strokes along the guide cut it, and the
// feeding scene puts the pieces on the plate. A panel of the seven fruits
// lets the child drag another fruit onto the board at any time, which starts
// the cutting over.
//
// A stroke begins in a cut's begin zone (above the fruit) or its end zone
// (below it), stays on the guide and reaches the other zone of a cut. From
// the third cut on the board takes no touch, and half a second later it
// removes itself. Its back key leaves by the feeding scene, so that the two
// leave once, together.
#include "activities/activity_view.h"
#include "activities/feeding/fruite_view_layout.h"

class Eating_Milk_Fruite_View;

class Fruite_View : public ActivityView {
 public:
  static pf::Handle<Fruite_View> create();
  ~Fruite_View() override;
  bool init() override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;
  void onKeyReleased(int keyCode) override;

  // The board uncut again for which_fruite, with the wider zones.
  void Reset();
  // back_touch_manage cleared; the board leaves its parent with its timers.
  void Remove_Class(float = 0);

  static constexpr int FruitCount = board_layout::FruitCount;
  static constexpr int Cuts = board_layout::Cuts;
  enum StrokeStart { NoStroke = 0, FromBegin = 1, FromEnd = 2 };

  pf::Sprite* drag_fruit = nullptr;  // the fruit on its way from the panel
  pf::Sprite* fruit_parts[10] = {};  // 1 to 3 the fruit; 4 the banana's fourth part
  LayerPoint part_points[100];
  pf::Sprite* cut_line = nullptr;      // the guide
  pf::Sprite* fruit_slices[100] = {};  // 1 to 4, the banana's
  pf::Sprite* cut_marker = nullptr;    // never seen: its box is the finger's
  int cut_start_zone = NoStroke;
  int picked_fruit = 0;  // the fruit being dragged from the panel
  pf::Rect cut_begin_zones[10];
  pf::Rect cut_end_zones[10];
  pf::Sprite* panel_backdrop = nullptr;
  pf::Sprite* fruit_thumbs[100] = {};
  pf::Sprite* next_page_button = nullptr;
  pf::Sprite* previous_page_button = nullptr;
  bool cut_done = false;  // the third cut has been made

 private:
  Eating_Milk_Fruite_View* feedingScene() const;
  // The build (fruite_view.cpp).
  void addPanel();
  void addBoard();
  void openingGuide();
  // Touches (fruite_view.cpp).
  bool turnPage();
  bool tapPageButton(pf::Sprite* tapped, pf::Sprite* other, int first, int last);
  void chooseFruit();
  void dropFruit();
  void placeGuideAfterDrop();
  // Strokes (fruite_view_cuts.cpp).
  void setZones(const board_layout::Zones& zones);
  void startStroke();
  void strokeStep();
  void cut(int k, int from);
  void cutBanana(int k);
  void cutFruit(int k, int from);
  void sayAfterCut(int k, int from);
  void handOver(int from);
  pf::Vec2 belowBeginZone(int k, float drop) const;
};
