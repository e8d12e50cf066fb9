// The wardrobe panel: its category buttons, its pages of thumbnails and the
// page buttons.
#include <cstdio>

#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dress_sleep_lost/dressup_view_layout.h"
#include "platform/scene/actions.h"
#include "platform/scene/platform.h"
#include "toolkit/builders.h"
#include "toolkit/effects.h"
#include "toolkit/opacity_states.h"
#include "toolkit/timed_actions.h"

namespace {

using dressup_layout::Categories;

// Where item k of a category stands on the panel.
DesignPoint placeOf(int category, int k) {
  switch (category) {
    case Dressup_View::SocksCategory:
    case Dressup_View::ShoesCategory:
      return dressup_layout::FootwearPlaces[k % 2];
    case Dressup_View::PacifierCategory:
      return dressup_layout::PacifierPlaces[k];
    default:
      return dressup_layout::DiaperAndDressPlaces[k];
  }
}

}  // namespace

// --- build -------------------------------------------------------------------------

void Dressup_View::addWardrobe() {
  addPanel();
  addPageButtons();
  addCategoryButtons();
  addThumbnails();
  showFirstDiapers();
  RotateEffect(category_thumbs[DiaperCategory]);
}

// The board is drawn for the whole height: it takes no tall-screen factor.
void Dressup_View::addPanel() {
  thumb_panel = place("Dress_Thumb_Panel.png", dressup_layout::ThumbPanel, 0);
  thumb_panel->setScaleY(designScale().y);
  panel_icon = place("MainPenal_icon.png", dressup_layout::PanelIcon, 0);
}

// Both slide in from beyond the screen's sides.
void Dressup_View::addPageButtons() {
  using namespace dressup_layout;
  auto slideIn = [](DesignPoint to) {
    return pf::sequence(pf::delay(EntryDelay), pf::moveTo(PageButtonSlide, at(to)));
  };
  next_page_button = place("common_next.png", NextPage.from, dressup_layout::PageButtonZ);
  next_page_button->run(slideIn(NextPage.to));
  previous_page_button =
      place("common_previouse.png", PreviousPage.from, dressup_layout::PageButtonZ);
  previous_page_button->run(slideIn(PreviousPage.to));
  previous_page_button->setOpacity(dressup_layout::DimPageButton);
}

// The buttons rise in turn from below the screen, each with a click.
void Dressup_View::addCategoryButtons() {
  using namespace dressup_layout;
  float x = FirstCategory.x;
  for (int i = 1; i <= CategoryCount; ++i) {
    if (i > 1) x += CategoryStep;
    category_thumbs[i] = addCategoryButton(i, x);
    float click = EntryDelay + float(i) * CategoryRiseStep;
    background->run(pf::sequence(
        pf::delay(click), SoundAction::create("Tool Entry & Exit.mp3", EntrySoundSeconds, 0)));
  }
}

// Button 1 waits unseen at its place, then drops below the screen and
// rises; the others wait below and rise, each a little slower.
pf::Sprite* Dressup_View::addCategoryButton(int i, float x) {
  using namespace dressup_layout;
  char name[40];
  std::snprintf(name, sizeof name, "Dressup_MainThumb_%d.png", i);
  pf::Sprite* button = createSprite(this, name, ParkedPosition, 0);
  pf::Vec2 fit = fitScale(), below = at({x, CategoryBelow}), up = at({x, FirstCategory.y});
  button->setScale(fit.x, fit.y);
  if (i == 1) {
    button->setPosition(up);
    button->setScale(0);
    button->run(pf::sequence(pf::delay(EntryDelay),
                             pf::spawn(pf::place(below), pf::scaleTo(0, fit.x, fit.y)),
                             pf::moveTo(FirstCategoryRise, up)));
  } else {
    button->setPosition(below);
    button->run(pf::sequence(pf::delay(EntryDelay), pf::moveTo(float(i) * CategoryRiseStep, up)));
  }
  return button;
}

// Every thumbnail has its place from the start, at scale 0 until its page
// shows.
void Dressup_View::addThumbnails() {
  char name[40];
  for (int category = 1; category <= CategoryCount; ++category) {
    pf::Sprite** thumbs = thumbsOf(category);
    for (int k = 1; k <= itemsOf(category); ++k) {
      std::snprintf(name, sizeof name, Categories[category].thumbnail, k);
      pf::Sprite* thumb = createSprite(this, name, ParkedPosition, 0);
      thumb->setPosition(at(placeOf(category, k)));
      thumb->setScale(0);
      thumbs[k] = thumb;
    }
  }
}

// The diaper page is open when the scene comes: its items grow in one after
// the other, to the fit scale at which every later showing settles.
void Dressup_View::showFirstDiapers() {
  using namespace dressup_layout;
  pf::Vec2 fit = fitScale();
  for (int k = FourFourTwo[0].first; k <= FourFourTwo[0].last; ++k)
    diaper_thumbs[k]->run(pf::sequence(pf::delay(EntryDelay),
                                       pf::scaleTo(float(k) * FirstPageGrowStep, fit.x, fit.y)));
}

// --- the page buttons and the category buttons ----------------------------------------

void Dressup_View::tapPageButton() {
  if (!turnPage(next_page_button, +1)) turnPage(previous_page_button, -1);
}

// A dim button at the end of its pages takes no tap, so pages never wrap.
bool Dressup_View::turnPage(pf::Sprite* button, int step) {
  if (!button->boundingBox().containsPoint(touch_point) || button->opacity() != ReadyOpacity)
    return false;
  TapSound();
  ScaleInOutEffectOnce(button);
  page_number += step;
  Next_Previous_Click(open_category);
  return true;
}

void Dressup_View::tapCategoryButton() {
  for (int i = 1; i <= CategoryCount; ++i) {
    if (!category_thumbs[i]->boundingBox().containsPoint(touch_point)) continue;
    openCategory(i);
    return;
  }
}

// The open category's own button starts it again at page 1. Each category
// speaks on the first tap of its button only, the diaper one included.
void Dressup_View::openCategory(int category) {
  TapButtonSound();
  for (int i = 1; i <= CategoryCount; ++i) {
    category_thumbs[i]->stopAllActions();
    category_thumbs[i]->setRotation(0);
  }
  if (!voice_played[category]) {
    pf::sound().playEffect(category_voices[category]);
    voice_played[category] = true;
  }
  RotateEffect(category_thumbs[category]);
  page_number = 1;
  open_category = category;
  Next_Previous_Click(category);
}

// --- pages -----------------------------------------------------------------------------

void Dressup_View::Next_Previous_Click(int category) {
  pauseInput(dressup_layout::PagePause);
  hideAllThumbnails();
  swingWornThumbnails();
  showPage(category);
}

void Dressup_View::hideAllThumbnails() {
  for (int category = 1; category <= CategoryCount; ++category) {
    pf::Sprite** thumbs = thumbsOf(category);
    for (int k = 1; k <= itemsOf(category); ++k) {
      thumbs[k]->stopAllActions();
      thumbs[k]->setScale(0);
    }
  }
}

// A worn item's thumbnail swings wherever it is, seen or not.
void Dressup_View::swingWornThumbnails() {
  for (int category :
       {PacifierCategory, DressCategory, DiaperCategory, SocksCategory, ShoesCategory}) {
    if (int worn = wornOf(category)) RotateEffect(thumbsOf(category)[worn]);
  }
}

// The page's items pop from nothing and settle at the fit scale.
void Dressup_View::showPage(int category) {
  if (category < 1 || category > CategoryCount) return;
  std::span<const dressup_layout::Page> pages = Categories[category].pages;
  if (page_number < 1 || page_number > int(pages.size())) return;
  previous_page_button->setOpacity(page_number == 1 ? dressup_layout::DimPageButton : ReadyOpacity);
  next_page_button->setOpacity(page_number == int(pages.size()) ? dressup_layout::DimPageButton
                                                                : ReadyOpacity);
  const dressup_layout::Page& page = pages[size_t(page_number - 1)];
  pf::Sprite** thumbs = thumbsOf(category);
  for (int k = page.first; k <= page.last; ++k) ScaleInOutEffectOnce(thumbs[k]);
}

// --- the categories' tables ------------------------------------------------------------

pf::Sprite** Dressup_View::thumbsOf(int category) {
  switch (category) {
    case DiaperCategory:
      return diaper_thumbs;
    case DressCategory:
      return dress_thumbs;
    case SocksCategory:
      return socks_thumbs;
    case ShoesCategory:
      return shoes_thumbs;
    default:
      return pacifier_thumbs;
  }
}

int Dressup_View::itemsOf(int category) {
  return category == PacifierCategory ? PacifierCount : ItemCount;
}

int& Dressup_View::wornOf(int category) {
  switch (category) {
    case DiaperCategory:
      return worn_diaper;
    case DressCategory:
      return worn_dress;
    case SocksCategory:
      return worn_socks;
    case ShoesCategory:
      return worn_shoes;
    default:
      return worn_pacifier;
  }
}
