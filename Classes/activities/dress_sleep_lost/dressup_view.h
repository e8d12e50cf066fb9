#pragma once
// Dressing up (activity 3). The baby stands in a playroom with a toy box, a
// camera and a spider on the wall; at the bottom the wardrobe offers five
// categories (diaper, dress, socks, shoes, pacifier) in pages of thumbnails.
// A tap on a thumbnail puts that very item on the baby, or takes it off when
// it is worn already. A new item sparkles where it goes and, when the baby
// is free, the baby shows it off. The touch that ends with one item of every
// category worn completes the scene, once.
//
// Input: keys from 1.0 s after the scene enters, touches from 1.5 s (the
// scene's own touch listener stays off until then); a page or category
// change takes no input for 0.4 s.
//
// One class over several files: dressup_view_build.cpp (the scene),
// _wardrobe (the panel, its categories and pages), _wear (putting on and
// taking off, the reactions to it and the completion) and _frame (the three
// handlers, the toys, the input switches and the baby's own behaviour).
#include "activities/baby_activity.h"

class ParticleSetup;

// The scene's praise and particle layer while a dress-up scene lives (the
// scene owns it), else nullptr.
extern ParticleSetup* Dressup_Particle;

class Dressup_View : public BabyActivityView {
 public:
  static pf::Handle<pf::Scene> createScene();
  static pf::Handle<Dressup_View> create();
  Dressup_View();
  ~Dressup_View() override;
  bool init() override;

  bool onTouchesBegan(const pf::Touch& touch) override;
  void onTouchesMoved(const pf::Touch& touch) override;
  void onTouchesEnded(const pf::Touch& touch) override;

  // The scene's own touch listener and the dispatcher, together.
  void EnableTouch(float = 0) override;
  void DisableTouch(float = 0) override;

  // Shows page `page_number` of the category: the thumbnails of the other
  // pages and categories go to scale 0 (so they are neither seen nor hit),
  // the worn items' thumbnails swing, the page's own pop in, and the page
  // buttons are dim at the ends. No input for 0.4 s.
  void Next_Previous_Click(int category);
  // The completion test of every touch end: with one item of every category
  // worn, the next arrow, the mark, the burst and the thank-you, once. A
  // touch that ends on the home button is the child leaving: the mark only.
  void View_Done();
  // The completion's burst, 2.0 s after it, after the last step's sparkle.

  // The wardrobe's categories, numbered as their buttons.
  enum WardrobeCategory {
    DiaperCategory = 1,
    DressCategory,
    SocksCategory,
    ShoesCategory,
    PacifierCategory
  };
  static constexpr int CategoryCount = 5;
  static constexpr int ItemCount = 10;  // of each category but the pacifier
  static constexpr int PacifierCount = 7;
  static constexpr int ToyCount = 6;
  static constexpr int PacifierIn = 10;  // pacifier_state while one is worn

  // --- the scene (tables are numbered from 1) -----------------------------------
  pf::Sprite* toy_box = nullptr;
  pf::Sprite* toy_box_front = nullptr;  // the rim, drawn over toys 1, 2, 3 and 6
  pf::Sprite* toys[ToyCount + 1] = {};
  pf::Sprite* baby_shadow = nullptr;
  pf::Sprite* camera = nullptr;
  pf::Sprite* spider = nullptr;

  // --- the wardrobe ------------------------------------------------------------------
  int page_number = 0;
  int open_category = 0;
  // The item worn in each category, 0 for none.
  int worn_shoes = 0;
  int worn_pacifier = 0;
  int worn_diaper = 0;
  int worn_socks = 0;
  int worn_dress = 0;
  int pacifier_state = 0;  // PacifierIn while a pacifier is worn, else 0
  bool voice_played[CategoryCount + 1] = {};
  const char* category_voices[CategoryCount + 1] = {};
  pf::Sprite* panel_icon = nullptr;
  pf::Sprite* thumb_panel = nullptr;
  pf::Sprite* category_thumbs[CategoryCount + 1] = {};
  pf::Sprite* next_page_button = nullptr;
  pf::Sprite* previous_page_button = nullptr;
  pf::Sprite* diaper_thumbs[ItemCount + 1] = {};
  pf::Sprite* dress_thumbs[ItemCount + 1] = {};
  pf::Sprite* socks_thumbs[ItemCount + 1] = {};
  pf::Sprite* shoes_thumbs[ItemCount + 1] = {};
  pf::Sprite* pacifier_thumbs[PacifierCount + 1] = {};

  // The thumbnails of a category (entries from 1) and how many it has.
  pf::Sprite** thumbsOf(int category);
  static int itemsOf(int category);
  // The worn member of a category.
  int& wornOf(int category);

 protected:
  // A reaction is silent while a pacifier is in.
  bool reactionIsSilent() override;

 private:
  // Build (dressup_view_build.cpp).
  void fillTables();
  void addSupportLayer();
  void addToys();
  void addProps();
  void addSpider();
  void addDressupBaby();
  void startTimersAndListeners();

  // The panel and its pages (dressup_view_wardrobe.cpp).
  void addWardrobe();
  void addPanel();
  void addPageButtons();
  void addCategoryButtons();
  pf::Sprite* addCategoryButton(int i, float x);
  void addThumbnails();
  void showFirstDiapers();
  void tapPageButton();
  bool turnPage(pf::Sprite* button, int step);
  void tapCategoryButton();
  void openCategory(int category);
  void hideAllThumbnails();
  void swingWornThumbnails();
  void showPage(int category);

  // Putting on and taking off (dressup_view_wear.cpp).
  void tapThumbnail();
  void takeOff(int category, int k);
  void showDiaper();
  void putOn(int category, int k);
  void putOnDiaper(int k);
  void putOnDress(int k);
  void putOnFootwear(int category, int k);
  void tapPacifier();
  void putPacifierIn(int k);
  void takePacifierOut(int k);
  void takeTheOthersOff(int category);
  void straighten(pf::Sprite* thumb);
  void showItem(int category, int k, bool shown);
  void hideAllItems(int category);
  void sparkle(int category);
  void wearReaction(int category);
  bool backgroundIsIdle() const;

  // The frame (dressup_view_frame.cpp).
  void cheerUpWhenSad();
  void tapToys();
};
