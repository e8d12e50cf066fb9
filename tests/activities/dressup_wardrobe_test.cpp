// The wardrobe, played by touches: categories and their pages, wearing and
// taking off with the right slots, the dress over the diaper, the reactions
// and their cool-down, and the completion.
#include <string>
#include <vector>

#include "activities/dress_sleep_lost/dressup_view.h"
#include "activities/dressup_fixture.h"
#include "menus/choose_the_character.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"

namespace {

using testing_support::DressupTest;
using Items = std::vector<int>;

// What a category shows page by page. Pages and items count from 1 but the vector from 0, so page
// p is pages[p - 1].
struct Paging {
  int category;
  std::vector<Items> pages;
};
// Diapers, dresses and pacifiers lie four to a page, socks and shoes two. Ten items make three
// pages (4, 4, 2) or five pages of two, and the seven pacifiers make two (4, 3). A changed item
// count or page size needs a change here too.
const Paging Pagings[] = {
    {DressupTest::Diaper, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}},
    {DressupTest::Dress, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}},
    {DressupTest::Socks, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
    {DressupTest::Shoes, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
    {DressupTest::Pacifier, {{1, 2, 3, 4}, {5, 6, 7}}},
};

// Every other category shows nothing while one is open.
const Items nothing;

// Walks each category from its first page to its last. On every page the open category must show
// just that page's items and the other four categories nothing.
TEST_F(DressupTest, EachCategoryTurnsItsPagesAndTheEndButtonsAreDim) {
  openDressup();
  EXPECT_EQ(shownItems(Diaper), (Items{1, 2, 3, 4})) << "the diapers are open on arrival";
  for (int k = 1; k <= 4; ++k)
    EXPECT_FLOAT_EQ(dressup->diaper_thumbs[k]->scaleY(), 0.8f) << "one size from the start";
  for (const Paging& c : Pagings) {
    SCOPED_TRACE(c.category);
    openCategory(c.category);
    int last = int(c.pages.size());
    for (int page = 1; page <= last; ++page) {
      EXPECT_EQ(dressup->page_number, page);
      // The loop counts upwards from Diaper to Pacifier, so it relies on the other three category
      // numbers lying between them.
      for (int other = Diaper; other <= Pacifier; ++other)
        EXPECT_EQ(shownItems(other), other == c.category ? c.pages[page - 1] : nothing);
      // shownItems looks at the width alone, so the height is checked apart, on the page's first
      // item.
      EXPECT_FLOAT_EQ(dressup->thumbsOf(c.category)[c.pages[page - 1][0]]->scaleY(), 0.8f);
      EXPECT_EQ(dressup->previous_page_button->opacity(), page == 1 ? 160 : 255);
      EXPECT_EQ(dressup->next_page_button->opacity(), page == last ? 160 : 255);
      if (page == 1) {
        turnPage(dressup->previous_page_button);
        EXPECT_EQ(dressup->page_number, 1) << "the dim button takes no tap";
      }
      // This tap is made on the last page too, where the button is dim. With three pages the
      // number goes 2, 3 and stays 3, which the check after the loop relies on.
      turnPage(dressup->next_page_button);
    }
    EXPECT_EQ(dressup->page_number, last) << "pages do not wrap";
    turnPage(dressup->previous_page_button);
    EXPECT_EQ(dressup->page_number, last - 1);
  }
}

// The second opening comes from page 2, so it shows both rules at once: the page goes back to 1
// and the words are not spoken again.
TEST_F(DressupTest, ACategorySpeaksOnceAndStartsAgainAtItsFirstPage) {
  openDressup();
  openCategory(Socks);
  turnPage(dressup->next_page_button);
  openCategory(Socks);
  EXPECT_EQ(dressup->page_number, 1);
  EXPECT_EQ(shownItems(Socks), (Items{1, 2}));
  EXPECT_EQ(countOf("sound Pick a pair of socks.mp3"), 1);
  EXPECT_NE(dressup->category_thumbs[Socks]->actionByTag(EffectActionTag), nullptr);
  // The diapers were open before the socks, so their picture must have stopped and stand straight,
  // not be left tilted in mid-swing.
  EXPECT_EQ(dressup->category_thumbs[Diaper]->rotation(), 0);
  EXPECT_EQ(dressup->category_thumbs[Diaper]->numberOfRunningActions(), 0);
  openCategory(Diaper);
  EXPECT_EQ(countOf("sound Select a Diaper.mp3"), 1) << "the open category speaks on a tap too";
}

// Thumbnails of other pages share the places of the shown ones.
TEST_F(DressupTest, OnlyTheShownPageTakesATap) {
  openDressup();
  tap(on(dressup->diaper_thumbs[1]));
  EXPECT_EQ(dressup->worn_diaper, 1);
  EXPECT_EQ(dressup->worn_dress, 0);
  turnPage(dressup->next_page_button);
  // Had the hidden diaper 1 taken this tap, it would have come off as the worn one and left 0
  // instead of 5.
  tap(on(dressup->diaper_thumbs[5]));
  EXPECT_EQ(dressup->worn_diaper, 5);
}

// The two items of each pair lie on different pages, so the first one's thumbnail is out of sight
// when the second takes its place, and it must stop swinging all the same.
struct Garment {
  int category, first, second;  // two items of the category
  std::vector<std::string> slots_of_first, slots_of_second;
};
// The slot names are written out because their numbering differs: diapers and pacifiers have a
// bare number, the others a leading 0, kept even before 10 ("010_Dress").
const Garment Garments[] = {
    {DressupTest::Diaper, 2, 9, {"2_diaper"}, {"9_diaper"}},
    {DressupTest::Dress,
     1,
     10,
     {"01_Dress", "01_L_sliv", "01_R_sliv"},
     {"010_Dress", "010_L_sliv", "010_R_sliv"}},
    {DressupTest::Socks, 3, 6, {"03_socks"}, {"06_socks"}},
    {DressupTest::Shoes, 1, 10, {"01_Shues"}, {"010_Shues"}},
    {DressupTest::Pacifier, 4, 7, {"pacifiera_4"}, {"pacifiera_7"}},
};

// A second item takes the first one's place; a tap on the worn one takes it
// off, with a tap sound, and its thumbnail stands still again.
TEST_F(DressupTest, EachItemGoesOnWithItsOwnSlotsAndComesOffAgain) {
  for (const Garment& g : Garments) {
    SCOPED_TRACE(g.category);
    openDressup();
    wear(g.category, g.first);
    for (const std::string& slot : g.slots_of_first) EXPECT_EQ(alpha(slot), 1) << slot;
    // The page is turned before the sounds are cleared, so the taps that lead to the item cannot
    // be taken for the tap sound checked below.
    pf::Sprite* second = showItem(g.category, g.second);
    pf::Sprite* first = dressup->thumbsOf(g.category)[g.first];
    sounds.clear();
    tapOn(second);
    EXPECT_EQ(dressup->wornOf(g.category), g.second);
    for (const std::string& slot : g.slots_of_first) EXPECT_EQ(alpha(slot), 0) << slot;
    for (const std::string& slot : g.slots_of_second) EXPECT_EQ(alpha(slot), 1) << slot;
    EXPECT_FALSE(swings(first));
    EXPECT_TRUE(swings(second));
    EXPECT_FALSE(heard("sound tap button.mp3")) << "putting on brings the sparkle only";
    seconds(0.7);
    sounds.clear();
    tapOn(second);
    EXPECT_EQ(dressup->wornOf(g.category), 0);
    for (const std::string& slot : g.slots_of_second) EXPECT_EQ(alpha(slot), 0) << slot;
    EXPECT_FALSE(swings(second));
    EXPECT_EQ(second->rotation(), 0);
    EXPECT_TRUE(heard("sound tap button.mp3"));
    // Put on again straight after it came off, with no wait between: taking off must not block the
    // next tap.
    tapOn(second);
    EXPECT_EQ(dressup->wornOf(g.category), g.second) << "and on again";
    pf::sceneManager().end();
    sounds.clear();
  }
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// At most one of the diaper slots shows at a time, and none under a dress. The worn number still
// follows the taps beneath the dress, so taking the dress off shows the diaper worn then, or the
// plain one if there is none.
TEST_F(DressupTest, ADressCoversWhicheverDiaperIsWorn) {
  openDressup();
  EXPECT_EQ(alpha("diaper"), 1) << "the plain diaper on arrival";
  wear(Diaper, 2);
  EXPECT_EQ(alpha("diaper"), 0);
  EXPECT_EQ(alpha("2_diaper"), 1);
  wear(Dress, 3);
  EXPECT_EQ(alpha("2_diaper"), 0);
  EXPECT_EQ(alpha("diaper"), 0);
  wear(Diaper, 4);
  EXPECT_EQ(alpha("4_diaper"), 0) << "a diaper changed under the dress is not seen";
  // Diaper 4 was just put on, so its page is still open and its thumbnail can be tapped directly.
  tapOn(dressup->diaper_thumbs[4]);
  EXPECT_EQ(dressup->worn_diaper, 0);
  EXPECT_EQ(alpha("diaper"), 0) << "nor one taken off";
  // wear only taps the thumbnail, so for an item already worn the same call takes it off.
  wear(Dress, 3);  // off
  EXPECT_EQ(alpha("diaper"), 1);
  // The same round with a diaper on: the dress must give back diaper 1 and leave the plain one
  // hidden.
  wear(Diaper, 1);
  wear(Dress, 3);
  wear(Dress, 3);  // off
  EXPECT_EQ(alpha("1_diaper"), 1);
  EXPECT_EQ(alpha("diaper"), 0);
  tapOn(showItem(Diaper, 1));
  EXPECT_EQ(alpha("diaper"), 1) << "the plain diaper comes back";
}

// The baby shows an item off only when free: not within the last
// reaction's cool-down, and not with a pacifier in.
TEST_F(DressupTest, ReactionsWaitForTheCoolDownAndThePacifierSilencesThem) {
  openDressup();
  // The timed reactions are stopped so that those seen below can come from the taps alone.
  dressup->unschedule(&BabyActivityView::Random_Json_Animation);
  // The category is opened before the record of animations is cleared, which leaves only what the
  // tap on the socks starts.
  showItem(Socks, 1);
  animations.clear();
  tapOn(dressup->socks_thumbs[1]);
  EXPECT_TRUE(started("Socks_Wear"));
  EXPECT_TRUE(heard("sound Baby_Socks_Wear.mp3"));
  seconds(1.9);
  animations.clear();
  sounds.clear();
  tapOn(dressup->socks_thumbs[2]);
  EXPECT_EQ(alpha("02_socks"), 1);
  EXPECT_FALSE(started("Socks_Wear")) << "still cooling down";
  // 1.9 + 0.2 = 2.1 s after the first pair the voice is still absent: a reaction that falls into
  // the cool-down is dropped, not played later. The socks go on and sparkle regardless.
  seconds(0.2);
  EXPECT_FALSE(heard("sound Baby_Socks_Wear.mp3"));
  EXPECT_TRUE(heard("sound Sparkle 1.mp3") || heard("sound Sparkle 2.mp3") ||
              heard("sound Sparkle 3.mp3") || heard("sound Sparkle 4.mp3"));

  wear(Pacifier, 1);
  // With the cool-down over, the pacifier alone can be what holds the dress reaction back.
  seconds(2.1);  // the pacifier's own cool-down
  animations.clear();
  sounds.clear();
  wear(Dress, 1);
  EXPECT_FALSE(started("Dress_Up"));
  EXPECT_EQ(logsOf("Pomrik"), 2);
  sounds.clear();
  // Called by hand, since its timer was stopped at the start of the test.
  dressup->Random_Json_Animation();
  EXPECT_EQ(logsOf("NO Sound , U Use pacifier right now"), 1);
  EXPECT_EQ(sounds.size(), 0u) << "the reaction cycle is silent";

  tapOn(showItem(Pacifier, 1));  // out
  wear(Dress, 2);
  // The animations were last cleared before dress 1, which started no Dress_Up, so this one
  // belongs to dress 2.
  EXPECT_TRUE(started("Dress_Up"));
  EXPECT_EQ(dressup->background->numberOfRunningActions(), 1);
}

TEST_F(DressupTest, TheCompletionComesAtTheEndOfTheTouchThatDressesTheBaby) {
  openDressup();
  // The pacifier goes in and out again first: what counts is what the baby wears now, not what it
  // once wore.
  wear(Pacifier, 2);
  tapOn(dressup->pacifier_thumbs[2]);  // out again
  wear(Diaper, 1);
  wear(Dress, 1);
  wear(Socks, 1);
  wear(Shoes, 1);
  EXPECT_FALSE(dressup->next_button->isVisible()) << "the pacifier is not in";
  pf::Sprite* pacifier = showItem(Pacifier, 2);
  // The touch is split in two to show that the completion waits for the finger to lift; pressing
  // the last item does not bring the arrow.
  down(on(pacifier));
  EXPECT_FALSE(dressup->next_button->isVisible());
  up(on(pacifier));
  EXPECT_TRUE(dressup->next_button->isVisible());
  EXPECT_NE(dressup->next_button->actionByTag(EffectActionTag), nullptr);
  EXPECT_TRUE(isViewComplete[3]);
  EXPECT_EQ(dressup->background->opacity(), 254);
  EXPECT_TRUE(heard("sound You dress the baby perfectly,Thank you for your help.mp3"));
  seconds(2.1);
  EXPECT_TRUE(heard("sound phase_particle.mp3"));

  // Changing the socks completes the outfit a second time. The arrow stays and the praise is not
  // repeated.
  wear(Socks, 1);  // off
  wear(Socks, 2);
  EXPECT_TRUE(dressup->next_button->isVisible());
  EXPECT_EQ(countOf("sound You dress the baby perfectly,Thank you for your help.mp3"), 1);
}

// The quick tap that puts the last item on keeps its own sparkle, and the
// completion's burst still comes 2 s later.
TEST_F(DressupTest, TheCompletingTapKeepsItsSparkleAndTheBurstItsDelay) {
  openDressup();
  wear(Diaper, 1);
  wear(Dress, 1);
  wear(Socks, 1);
  wear(Shoes, 1);
  // The sparkle of the shoes gets time to appear first, so it is already in the count and the next
  // one added is the pacifier's.
  seconds(0.5);
  size_t bursts = Dressup_Particle->children().size();
  sounds.clear();
  tapOn(showItem(Pacifier, 3));
  ASSERT_TRUE(dressup->next_button->isVisible());
  seconds(0.2);
  EXPECT_EQ(Dressup_Particle->children().size(), bursts + 1) << "the step's sparkle";
  EXPECT_FALSE(heard("sound phase_particle.mp3"));
  // The checks fall at 0.2, 1.9 and 2.1 s after the completing tap: at first only the step's
  // sparkle, then still no burst sound, then exactly one. The count ends two higher, so the burst
  // has not replaced the sparkle.
  seconds(1.7);
  EXPECT_FALSE(heard("sound phase_particle.mp3"));
  seconds(0.2);
  EXPECT_EQ(countOf("sound phase_particle.mp3"), 1);
  EXPECT_EQ(Dressup_Particle->children().size(), bursts + 2);
}

// The burst is due 2 s after the completing tap, home or the arrow sooner.
TEST_F(DressupTest, AQuickWayOutStillShowsTheEarnedBurst) {
  // Both ways out must behave alike, so each gets a fresh scene, a newly dressed baby and a
  // cleared record of sounds.
  for (bool byArrow : {true, false}) {
    SCOPED_TRACE(byArrow ? "next arrow" : "home button");
    openDressup();
    wear(Diaper, 1);
    wear(Dress, 1);
    wear(Socks, 1);
    wear(Shoes, 1);
    wear(Pacifier, 3);
    ASSERT_TRUE(dressup->next_button->isVisible());
    seconds(0.6);
    leaveBeforeTheBurst(Dressup_Particle,
                        on(byArrow ? dressup->next_button : dressup->home_button));
    pf::sceneManager().end();
    sounds.clear();
  }
}

// The finger that puts the last item on may end its touch on the home
// button: the baby is dressed, but nothing follows the child out.
TEST_F(DressupTest, DressingUpOnTheWayHomeCountsQuietly) {
  openDressup();
  wear(Diaper, 1);
  wear(Dress, 1);
  wear(Socks, 1);
  wear(Shoes, 1);
  pf::Sprite* pacifier = showItem(Pacifier, 1);
  sounds.clear();
  // The press is on the pacifier and the release on the home button, so one touch both completes
  // the outfit and leaves the scene.
  down(on(pacifier));
  move(on(dressup->home_button));
  up(on(dressup->home_button));
  // The progress is kept although the celebration is left out.
  EXPECT_TRUE(isViewComplete[3]);
  EXPECT_FALSE(dressup->next_button->isVisible());
  // 2.5 s is longer than the burst's 2 s delay, so one still waiting would be heard by now.
  seconds(2.5);
  EXPECT_NE(runningLayer<ChooseTheCharacter>(), nullptr);
  EXPECT_FALSE(heard("sound You dress the baby perfectly,Thank you for your help.mp3"));
  EXPECT_FALSE(heard("sound phase_particle.mp3"));
}

}  // namespace
