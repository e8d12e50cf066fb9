/*
 * Tests the path from a property-list text to particles on screen: the reader turns text into
 * values, a description is filled from them, and a particle system emits and draws by it. Reader
 * tests check values and the reason given for each refusal. System tests hang systems under a root
 * node, step the scheduler by sixtieths of a second, and draw into a renderer that only records
 * batches, so counts, colours and corners can be compared with worked-out numbers. Particle
 * randomness is seeded before each test. The platform has to be installed before frames are
 * stepped and shut down last.
 */
#include "platform/scene/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/plist.h"
#include "platform/system/random.h"
#include "support/temp_folder.h"

namespace pf {
namespace {

constexpr float Frame = 1.0f / 60;
const std::string DataFolder = std::string(QUENDREL_SOURCE_DIR) + "/tests/platform/data";

// A missing file gives an empty text, which the reader refuses, so a wrong data folder shows up as
// a failed read and not as a crash.
std::string fixture(const std::string& name) {
  return Files::readFile(DataFolder + "/" + name).value_or("");
}

std::string plist(const std::string& body) { return "<plist version=\"1.0\">" + body + "</plist>"; }

// --- the property-list reader -----------------------------------------------------------

TEST(PlistTest, ReadsEveryKindOfValue) {
  PlistValue root;
  std::string why;
  ASSERT_TRUE(readPlist(fixture("sparkle_burst.plist"), root, &why)) << why;
  EXPECT_EQ(root.kind(), PlistValue::Kind::Dict);
  EXPECT_EQ(root["configName"].text(), "sparkle burst");
  EXPECT_EQ(root["maxParticles"].kind(), PlistValue::Kind::Integer);
  EXPECT_EQ(root["maxParticles"].number(), 120);
  EXPECT_EQ(root["duration"].kind(), PlistValue::Kind::Real);
  EXPECT_DOUBLE_EQ(root["duration"].number(), 0.25);
  EXPECT_TRUE(root["yCoordFlipped"].boolean());
  const PlistValue& tags = root["editorTags"];
  ASSERT_EQ(tags.size(), 3u);
  // Array places count from 1, so the three tags are 1 to 3. The ampersand was written as an
  // entity in XML and arrives decoded.
  EXPECT_EQ(tags.at(1).text(), "star & glow");
  EXPECT_EQ(tags.at(2).number(), -7);
  EXPECT_TRUE(tags.at(3).isNone());
  EXPECT_EQ(root["previewNote"].kind(), PlistValue::Kind::Data);
  EXPECT_EQ(root["previewNote"].text(), "sparkle star");
  EXPECT_TRUE(root["noSuchKey"].isNone());
  // Asking a string for a key gives the none value, as a missing key does, so lookups can be
  // chained without checking each step.
  EXPECT_TRUE(root["configName"]["inner"].isNone());
}

TEST(PlistTest, KeepsTextAndTheLaterOfTwoKeys) {
  PlistValue root;
  std::string text = plist(
      "<dict><key>b</key><string>  two words </string><key>a</key><string> </string>"
      "<key>b</key><string>again</string><key>n</key><string> 2.5 </string>"
      "<key>c</key><string><![CDATA[<x>]]> &lt;y&gt;</string><key>e</key><string/></dict>");
  ASSERT_TRUE(readPlist(text, root));
  // Six keys are written but b comes twice, which leaves five: a, b, c, e and n.
  ASSERT_EQ(root.size(), 5u);
  // Unlike array places, key positions count from 0.
  EXPECT_EQ(root.keyAt(0), "a");  // dictionaries list their keys in order
  EXPECT_EQ(root["a"].text(), " ");
  EXPECT_EQ(root["b"].text(), "again");
  EXPECT_EQ(root["c"].text(), "<x> <y>");
  EXPECT_EQ(root["e"].text(), "");
  // A string holding a number can be read as one, spaces around it included; text that is no
  // number, such as "again", gives the fallback passed in.
  EXPECT_DOUBLE_EQ(root["n"].number(), 2.5);
  EXPECT_EQ(root["b"].number(-1), -1);
}

TEST(PlistTest, RefusesDamagedText) {
  // Far deeper than any file needs; the reader must not run out of stack.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<array>";
  for (int i = 0; i < 100000; ++i) deep += "</array>";
  // The reason is only a part of the expected message, so the wording around it may change without
  // breaking the test.
  struct Case {
    std::string text, reason;
  } cases[] = {
      {"", "XML"},
      {"<plist><dict><key>a</key><string>b</string>", "XML"},
      {"bplist00\x01\x02", "binary"},
      {"<dict></dict>", "root is not <plist>"},
      {"<plist/>", "holds no value"},
      {plist("<string>a</string><string>b</string>"), "more than one value"},
      {plist("<dict><key>a</key></dict>"), "has no value"},
      {plist("<dict><key>a</key><key>b</key><string/></dict>"), "has no value"},
      {plist("<dict><integer>1</integer></dict>"), "has no key"},
      {plist("<dict>stray</dict>"), "outside a value"},
      {plist("<array><true/>stray</array>"), "outside a value"},
      {plist("<integer>12x</integer>"), "not a whole number"},
      {plist("<integer></integer>"), "not a whole number"},
      {plist("<integer>99999999999999999999</integer>"), "too large"},
      {plist("<real>nan</real>"), "finite"},
      {plist("<real>1e999</real>"), "finite"},
      {plist("<real>1.5.2</real>"), "finite"},
      {plist("<data>QUJD*</data>"), "base64"},
      {plist("<data>QUJDR</data>"), "base64"},
      {plist("<data>QQ==QQ==</data>"), "base64"},
      {plist("<true>yes</true>"), "holds text"},
      {plist("<colour/>"), "unknown element"},
      {plist("<string>a<b/></string>"), "holds an element"},
      {plist(deep), "nested deeper"},
  };
  for (const Case& c : cases) {
    // Filled beforehand to prove that a refused read clears the result instead of leaving an old
    // value for the caller to use by mistake.
    PlistValue out = PlistValue::makeString("left over");
    std::string why;
    EXPECT_FALSE(readPlist(c.text, out, &why)) << c.text;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " gave: " << why;
    EXPECT_TRUE(out.isNone()) << c.text;
  }
}

// A file cut short anywhere is refused, never read in part.
TEST(PlistTest, RefusesEveryTruncation) {
  std::string text = fixture("sparkle_burst.plist");
  // Only lengths that stop before the closing tag are tried, so each one is truly cut short.
  size_t end = text.rfind("</plist>");
  ASSERT_NE(end, std::string::npos);
  for (size_t n = 0; n < end; ++n) {
    PlistValue out;
    std::string why;
    // The view ends at n but the rest of the text lies right behind it in memory, so a reader that
    // ignored the length would find a whole file and wrongly succeed.
    ASSERT_FALSE(readPlist(std::string_view(text).substr(0, n), out, &why)) << n;
    ASSERT_FALSE(why.empty()) << n;
  }
}

// --- descriptions -------------------------------------------------------------------------

bool describe(const std::string& body, ParticleDescription& d, std::string* why = nullptr) {
  // If the text cannot be read the description is not attempted, so the reason comes from
  // whichever step failed first.
  PlistValue root;
  return readPlist(plist("<dict>" + body + "</dict>"), root, why) &&
         readParticleDescription(root, d, why);
}

TEST(ParticleDescriptionTest, ReadsAnEditorFile) {
  PlistValue root;
  ASSERT_TRUE(readPlist(fixture("sparkle_burst.plist"), root));
  ParticleDescription d;
  std::string why;
  ASSERT_TRUE(readParticleDescription(root, d, &why)) << why;
  EXPECT_EQ(d.maxParticles, 120);
  EXPECT_FLOAT_EQ(d.duration, 0.25f);
  EXPECT_EQ(d.mode, EmitterMode::Gravity);
  EXPECT_FLOAT_EQ(d.angleVar, 180);
  EXPECT_FLOAT_EQ(d.life, 0.8f);
  EXPECT_FLOAT_EQ(d.endSize, -1);
  EXPECT_FLOAT_EQ(d.endSpin, 360);
  EXPECT_EQ(d.posVar, Vec2(12, 12));
  EXPECT_EQ(d.gravity, Vec2(0, -420));
  EXPECT_FLOAT_EQ(d.tangentialAccelVar, 30);
  EXPECT_FLOAT_EQ(d.startColor.g, 0.86f);
  EXPECT_FLOAT_EQ(d.startColorVar.b, 0.2f);
  EXPECT_FLOAT_EQ(d.endColor.b, 0.75f);
  EXPECT_FLOAT_EQ(d.endColor.a, 0);
  EXPECT_EQ(d.blend, Blend::Additive);
  EXPECT_EQ(d.textureFileName, "sparkle_star.png");
  // The rate is not a key of its own but follows from the others: 120 particles over a life of 0.8
  // seconds make 150 a second.
  EXPECT_FLOAT_EQ(d.emissionRate(), 150);
}

// The destination factor decides in these cases: 771 gives normal blending and 1 additive, whether
// the source is 1 or 770. A description without factors is normal.
TEST(ParticleDescriptionTest, MapsBlendFactors) {
  struct Case {
    std::string factors;
    Blend blend;
  } cases[] = {
      {"", Blend::Normal},
      {"<key>blendFuncSource</key><integer>770</integer>"
       "<key>blendFuncDestination</key><integer>771</integer>",
       Blend::Normal},
      {"<key>blendFuncSource</key><integer>1</integer>"
       "<key>blendFuncDestination</key><integer>771</integer>",
       Blend::Normal},
      {"<key>blendFuncSource</key><integer>770</integer>"
       "<key>blendFuncDestination</key><integer>1</integer>",
       Blend::Additive},
      {"<key>blendFuncSource</key><integer>1</integer>"
       "<key>blendFuncDestination</key><integer>1</integer>",
       Blend::Additive},
  };
  for (const Case& c : cases) {
    ParticleDescription d;
    // The particle limit alone makes a valid description; the other keys may be left out.
    ASSERT_TRUE(describe("<key>maxParticles</key><integer>5</integer>" + c.factors, d));
    EXPECT_EQ(d.blend, c.blend) << c.factors;
  }
}

// A key that is present must have the right kind and range even when it is optional. The speed of
// 1e300 is a finite number to the property-list reader, and is refused only here.
TEST(ParticleDescriptionTest, RefusesWhatIsNotADescription) {
  struct Case {
    std::string body, reason;
  } cases[] = {
      {"<key>angle</key><real>3</real>", "maxParticles is missing"},
      {"<key>maxParticles</key><string>many</string>", "maxParticles is not a number"},
      {"<key>maxParticles</key><integer>-1</integer>", "not within"},
      {"<key>maxParticles</key><integer>2000000000</integer>", "not within"},
      {"<key>maxParticles</key><integer>5</integer><key>angle</key><array/>",
       "angle is not a number"},
      {"<key>maxParticles</key><integer>5</integer><key>speed</key><real>1e300</real>",
       "speed is out of range"},
      {"<key>maxParticles</key><integer>5</integer><key>emitterType</key><integer>3</integer>",
       "emitterType"},
      {"<key>maxParticles</key><integer>5</integer><key>textureFileName</key><true/>",
       "textureFileName"},
  };
  for (const Case& c : cases) {
    ParticleDescription d;
    std::string why;
    EXPECT_FALSE(describe(c.body, d, &why)) << c.body;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.body << " gave: " << why;
  }
  // A well-formed list whose root is an array is refused as well; the reason may be left out of
  // the call.
  PlistValue array;
  ASSERT_TRUE(readPlist(plist("<array/>"), array));
  ParticleDescription d;
  EXPECT_FALSE(readParticleDescription(array, d));
}

// --- systems --------------------------------------------------------------------------

class Recorder final : public Renderer {
 public:
  struct Batch {
    TextureId texture;
    Blend blend;
    std::vector<Vertex> vertices;
  };
  TextureId createTexture(const Image&) override { return ++next_; }
  void destroyTexture(TextureId) override {}
  void beginFrame() override {}
  void drawTriangles(TextureId texture, Blend blend, const Vertex* vertices, int vertexCount,
                     const int*, int) override {
    // The vertices are copied because the draw list that owns them is gone before a test looks at
    // the batches. Indices are dropped, so tests rely on the order of the four corners.
    batches.push_back({texture, blend, {vertices, vertices + vertexCount}});
  }
  void endFrame() override {}
  bool beginCapture(int, int) override { return false; }
  bool endCapture(Image&) override { return false; }
  int drawCallsLastFrame() const override { return 0; }
  std::vector<Batch> batches;

 private:
  TextureId next_ = 0;
};

// Counts how often the scheduler calls the system, which shows whether a spent one is still
// scheduled, and then lets the real update run.
class CountingSystem final : public ParticleSystem {
 public:
  void update(float dt) override {
    ++updates;
    ParticleSystem::update(dt);
  }
  int updates = 0;
};

// One still particle a frame until the system is full: no speed, no gravity.
ParticleDescription still(int maxParticles, float life) {
  ParticleDescription d;
  d.maxParticles = maxParticles;
  d.life = life;
  d.startSize = 10;
  return d;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installPlatform({});
    // A fixed seed repeats the same particles in each run.
    particleRandom().seed_with(7);
    // The root belongs to no scene, so it is told by hand that it is running; systems added under
    // it then get their updates.
    root->onEnter();
  }
  void TearDown() override {
    // Both members are let go before the platform shuts down; left alone they would live on until
    // the fixture itself is destroyed, after the shutdown. The observer and the log sink are
    // cleared too, since tests give them functions that refer to local variables.
    root = nullptr;
    picture = nullptr;
    setMissingObserver(nullptr);
    setLogSink(nullptr);
    shutdownPlatform();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scheduler().step(Frame);
  }
  // Rounds to the nearest frame, since a product such as 0.3 * 60 need not be whole in floating
  // point and plain truncation could lose a frame.
  void seconds(float s) { frames(int(s * 60 + 0.5f)); }
  // Draws the tree as it stands, without advancing time, and returns one entry for each batch sent
  // to the renderer. An empty result means that nothing was drawn.
  std::vector<Recorder::Batch> draw() {
    Recorder recorder;
    DrawList list(recorder);
    root->visit(list, Affine{});
    list.flush();
    return recorder.batches;
  }
  Handle<ParticleSystem> add(const ParticleDescription& d) {
    Handle<ParticleSystem> s = ParticleSystem::createWithDescription(d, picture);
    root->addChild(s);
    return s;
  }

  Handle<Node> root = Node::create();
  // Four by two, so a particle of size 20 becomes a quad 20 wide and 10 high.
  Handle<Picture> picture = make<Picture>(41, 4, 2, "wide.png");  // twice as wide as high
};

// The mean of the four corners does not depend on size or rotation, so it gives the particle's own
// place.
Vec2 centre(const Vertex* quad) {
  return {(quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4,
          (quad[0].y + quad[1].y + quad[2].y + quad[3].y) / 4};
}

// The rate is the particle limit divided by the life: 100 over 4 seconds is 25 a second, so 25 are
// alive after one second and 50 after two. With a limit of 30 and a life of 1 the count levels off
// at 30. One particle either way is allowed for the frame in which an emission falls.
TEST_F(ParticleSystemTest, EmitsMaxParticlesOverOneLifespan) {
  struct Case {
    int maxParticles;
    float life, seconds;
    int expected;
  } cases[] = {
      {100, 4, 1, 25},
      {100, 4, 2, 50},
      {30, 1, 0.5f, 15},
      {30, 1, 3, 30},  // the dead make room for the new
  };
  for (const Case& c : cases) {
    Handle<ParticleSystem> s = add(still(c.maxParticles, c.life));
    seconds(c.seconds);
    EXPECT_NEAR(s->particleCount(), c.expected, 1) << c.maxParticles << " over " << c.life;
    s->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, EndlessKeepsEmittingABurstStops) {
  Handle<ParticleSystem> endless = add(still(20, 1));
  ParticleDescription d = still(100, 4);
  d.duration = 0.5f;
  Handle<ParticleSystem> burst = add(d);
  seconds(0.5f);
  // One frame more than the duration, so that rounding in the summed time cannot leave the burst
  // just short of its end.
  frames(1);
  EXPECT_FALSE(burst->isActive());
  EXPECT_NEAR(burst->particleCount(), 13, 1);  // 25 a second for half a second
  // About 3.5 seconds in, the oldest particle has not reached its life of 4, so the count holds.
  // The next 1.5 seconds pass 4.5, when the last one emitted dies.
  seconds(3);
  EXPECT_NEAR(burst->particleCount(), 13, 1);
  seconds(1.5f);
  EXPECT_EQ(burst->particleCount(), 0);
  EXPECT_TRUE(burst->isSpent());
  EXPECT_TRUE(endless->isActive());
  EXPECT_NEAR(endless->particleCount(), 20, 1);
  EXPECT_EQ(burst->parent(), root.get());  // spent bursts stay where they are
}

TEST_F(ParticleSystemTest, SpentSystemCostsNothingUntilReset) {
  ParticleDescription d = still(10, 0.5f);
  d.duration = 0.2f;
  // Built and filled by hand, because the usual creating function would make a plain system
  // without the counter.
  Handle<CountingSystem> s = make<CountingSystem>();
  s->setDescription(d);
  s->setPicture(picture);
  root->addChild(s);
  // Emission ends at 0.2 and the last particle dies by about 0.7, so one second is enough to be
  // spent.
  seconds(1);
  ASSERT_TRUE(s->isSpent());
  int updates = s->updates;
  frames(120);
  EXPECT_EQ(s->updates, updates);
  EXPECT_TRUE(draw().empty());

  // A reset also brings the updates back, one a frame. At 20 particles a second, six frames give
  // about two.
  s->resetSystem();
  frames(6);
  EXPECT_EQ(s->updates, updates + 6);
  EXPECT_GT(s->particleCount(), 0);
  EXPECT_EQ(draw().size(), 1u);
}

TEST_F(ParticleSystemTest, StoppedAtOnceEmitsNothingUntilReset) {
  Handle<ParticleSystem> s = add(still(10, 1));
  // Stopped before its first frame, so not even one particle may slip out; the reset then starts
  // it from the beginning, at 10 a second.
  s->stopSystem();
  seconds(1);
  EXPECT_EQ(s->particleCount(), 0);
  s->resetSystem();
  seconds(0.5f);
  EXPECT_NEAR(s->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesASpentSystemAway) {
  ParticleDescription d = still(10, 0.3f);
  d.duration = 0.1f;
  Handle<ParticleSystem> kept = add(d);
  Handle<ParticleSystem> removed = add(d);
  removed->setAutoRemoveOnFinish(true);
  seconds(0.3f);
  EXPECT_EQ(removed->parent(), root.get());  // still alive
  seconds(0.3f);
  // The test's own handle keeps the system alive after the root lets go of it, so its parent can
  // still be asked for.
  EXPECT_EQ(removed->parent(), nullptr);
  EXPECT_EQ(kept->parent(), root.get());
}

// A particle starts at the start colour and ends at the end colour; the
// colours set by the game replace the file's, and vertex colours are
// premultiplied.
TEST_F(ParticleSystemTest, ColourGoesFromStartToEnd) {
  Handle<ParticleSystem> s = add(still(1, 1));
  // At 600 a second ten particles fall due in each frame, so the single place is filled in the
  // first one; the description's own rate of one a second would take far longer. Other tests below
  // use the same rate for this reason.
  s->setEmissionRate(600);
  s->setStartColor({1, 0, 0, 1});
  s->setEndColor({0, 0, 1, 0.5f});
  frames(1);
  auto first = draw();
  ASSERT_EQ(first.size(), 1u);
  const Vertex& v = first[0].vertices[0];
  // Within a frame of change (1/60 of the way) and the rounding.
  EXPECT_NEAR(v.r, 255, 8);
  EXPECT_NEAR(v.b, 0, 8);
  EXPECT_NEAR(v.a, 255, 8);
  // That makes 59 frames, one short of the life of a second: the particle is almost at its end
  // colour but still there to be drawn.
  frames(58);
  auto last = draw();
  ASSERT_EQ(last.size(), 1u);
  const Vertex& w = last[0].vertices[0];
  EXPECT_NEAR(w.r, 0, 8);
  EXPECT_NEAR(w.b, 128, 8);  // blue 1 at alpha 0.5
  EXPECT_NEAR(w.a, 128, 8);
}

TEST_F(ParticleSystemTest, NodeColourAndOpacityTintEveryParticle) {
  Handle<ParticleSystem> s = add(still(1, 1));
  s->setEmissionRate(600);
  s->setColor({255, 128, 0});
  s->setOpacity(102);  // 0.4
  frames(1);
  auto batches = draw();
  ASSERT_EQ(batches.size(), 1u);
  const Vertex& v = batches[0].vertices[0];
  // Opacity 102 of 255 is 0.4, and the colour is multiplied by it: red 255 * 0.4 = 102, green 128
  // * 0.4 = 51.2, blue 0.
  EXPECT_NEAR(v.r, 102, 1);
  EXPECT_NEAR(v.g, 51, 1);
  EXPECT_EQ(v.b, 0);
  EXPECT_NEAR(v.a, 102, 1);
}

// Size is the quad's width; the picture's shape gives its height; rotation
// turns it clockwise.
TEST_F(ParticleSystemTest, QuadTakesSizeShapeAndRotation) {
  ParticleDescription d = still(1, 1);
  d.startSize = 20;
  // The same spin at both ends keeps the angle at 90 for the whole life, whatever the particle's
  // age when it is drawn.
  d.startSpin = d.endSpin = 90;
  d.blend = Blend::Additive;
  Handle<ParticleSystem> s = add(d);
  s->setEmissionRate(600);
  s->setPosition(100, 200);
  frames(1);
  auto batches = draw();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].texture, picture->id());
  EXPECT_EQ(batches[0].blend, Blend::Additive);
  const std::vector<Vertex>& q = batches[0].vertices;
  ASSERT_EQ(q.size(), 4u);
  // Lower left of the picture, turned a quarter clockwise, is upper left.
  EXPECT_NEAR(q[0].x, 95, 1e-3);
  // Before the turn this corner is 10 left of and 5 below the centre at {100, 200}. A clockwise
  // quarter turn makes that 5 left and 10 above, which is {95, 210}. The opposite corner lands at
  // {105, 190}.
  EXPECT_NEAR(q[0].y, 210, 1e-3);
  EXPECT_NEAR(q[3].x, 105, 1e-3);
  EXPECT_NEAR(q[3].y, 190, 1e-3);
  EXPECT_EQ(q[0].u, 0);
  // The picture's v runs downwards, so its lower edge is at 1.
  EXPECT_EQ(q[0].v, 1);
}

TEST_F(ParticleSystemTest, AllParticlesAreOneBatch) {
  Handle<ParticleSystem> s = add(still(50, 1));
  seconds(0.5f);
  auto batches = draw();
  ASSERT_EQ(batches.size(), 1u);
  // Four corners for each particle, all in one draw call however many particles are alive.
  EXPECT_EQ(batches[0].vertices.size(), size_t(s->particleCount()) * 4);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhoParticlesFollow) {
  struct Case {
    PositionType type;
    bool moveParent;
    Vec2 expected;
  } cases[] = {
      {PositionType::Free, false, {110, 100}},     {PositionType::Free, true, {110, 100}},
      {PositionType::Relative, false, {110, 100}}, {PositionType::Relative, true, {210, 100}},
      {PositionType::Grouped, false, {150, 100}},  {PositionType::Grouped, true, {210, 100}},
  };
  // The particle is born at 100 + 10 = 110 across. Then either the parent moves by 100 or the
  // system by 40. A free particle ignores both, a relative one follows the parent only (210), and
  // a grouped one follows both (210 or 150).
  for (const Case& c : cases) {
    Handle<Node> parent = Node::create();
    parent->setPosition(100, 100);
    root->addChild(parent);
    Handle<ParticleSystem> s = ParticleSystem::createWithDescription(still(1, 10), picture);
    s->setEmissionRate(600);
    s->setPositionType(c.type);
    s->setPosition(10, 0);
    parent->addChild(s);
    // The particle has to exist before anything moves; with a limit of one and a life of 10
    // seconds the same particle is measured afterwards.
    frames(1);
    if (c.moveParent) {
      parent->setPosition(200, 100);
    } else {
      s->setPosition(50, 0);
    }
    frames(1);
    auto batches = draw();
    ASSERT_EQ(batches.size(), 1u);
    Vec2 at = centre(batches[0].vertices.data());
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << int(c.type) << " " << c.moveParent;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << int(c.type) << " " << c.moveParent;
    parent->removeFromParent();
  }
}

// Free particles keep their place in the world but grow with the system: a
// system that scales in from 0 shows its first particles too.
TEST_F(ParticleSystemTest, FreeParticlesFollowTheSystemsScale) {
  ParticleDescription d = still(1, 10);
  d.speed = 60;  // to the right, one point a frame
  Handle<ParticleSystem> s = add(d);
  s->setEmissionRate(600);
  s->setPosition(300, 300);
  s->setScale(0);
  frames(10);
  // Set after the last frame, so the scale must be read when drawing and not fixed at birth. Ten
  // frames at one point each give a distance of 10, drawn as 20, and the size of 10 doubles
  // likewise.
  s->setScale(2);
  auto batches = draw();
  ASSERT_EQ(batches.size(), 1u);
  Vec2 at = centre(batches[0].vertices.data());
  EXPECT_NEAR(at.x, 300 + 2 * 10, 1e-2);
  EXPECT_NEAR(at.y, 300, 1e-3);
  EXPECT_NEAR(batches[0].vertices[1].x - batches[0].vertices[0].x, 2 * 10, 1e-3);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmissionPoint) {
  ParticleDescription d = still(1, 1);
  d.mode = EmitterMode::Radius;
  d.maxRadius = 100;
  d.minRadius = 0;
  d.rotatePerSecond = 90;
  Handle<ParticleSystem> s = add(d);
  s->setEmissionRate(600);
  frames(1);
  // The batches are a temporary that lasts to the end of this statement, long enough for the
  // centre to be returned by value. One frame has already taken a sixtieth of the radius, 100 -
  // 1.67 = 98.33.
  Vec2 first = centre(draw()[0].vertices.data());
  EXPECT_NEAR(first.length(), 100 - 100.0f / 60, 1e-2);
  // With the first frame this makes 30, so the radius has shrunk from 100 to 50 and the angle is
  // 90 * 0.5 = 45 degrees.
  frames(29);  // half a second: a turn of 45 degrees, half the radius gone
  Vec2 half = centre(draw()[0].vertices.data());
  EXPECT_NEAR(half.x, 50 * std::cos(M_PI / 4), 1e-2);
  EXPECT_NEAR(half.y, 50 * std::sin(M_PI / 4), 1e-2);
}

TEST_F(ParticleSystemTest, GameRandomnessIsUntouched) {
  // A copy of the generator's state: if emitting had drawn even one number from the game's
  // generator, the two would give different next values.
  Random before = gameRandom();
  Handle<ParticleSystem> s = add(still(100, 1));
  frames(30);
  // Makes sure that particles were emitted, since without them the comparison below would prove
  // nothing.
  EXPECT_GT(s->particleCount(), 0);
  EXPECT_EQ(gameRandom().next(), before.next());
}

TEST_F(ParticleSystemTest, LoadsAFileAndItsPicture) {
  files().addSearchPath(DataFolder);
  Handle<Picture> star =
      pictures().fromImage("sparkle_star.png", Image{2, 2, std::vector<uint8_t>(16)});
  Handle<ParticleSystem> s = ParticleSystem::create("sparkle_burst.plist");
  root->addChild(s);
  EXPECT_EQ(s->totalParticles(), 120);
  EXPECT_EQ(s->picture(), star.get());
  EXPECT_EQ(s->blend(), Blend::Additive);
  EXPECT_TRUE(s->isActive());
  // Past the quarter second of emission but within the life of 0.8, so the burst has stopped while
  // its particles are still drawn.
  seconds(0.5f);
  EXPECT_FALSE(s->isActive());  // a quarter-second burst
  EXPECT_GT(s->particleCount(), 0);
  EXPECT_EQ(draw().size(), 1u);
}

// A burst is made again at each step: its file is read and parsed the first
// time only, and the picture that a scene readies with it is the one drawn.
TEST_F(ParticleSystemTest, ReadsEachDescriptionFileOnce) {
  testing_support::TempFolder folder("particles");
  std::string burst = fixture("sparkle_burst.plist");
  ASSERT_TRUE(Files::writeAtomically(folder / "burst.plist", burst));
  files().addSearchPath(folder.path());
  pictures().fromImage("sparkle_star.png", Image{2, 2, std::vector<uint8_t>(16)});
  Handle<Picture> readied = particleFiles().prepare("burst.plist");
  ASSERT_TRUE(readied);
  EXPECT_EQ(readied->name(), "sparkle_star.png");
  // The file is damaged on purpose after the first read. Both systems below can only get their 120
  // particles from the description that was kept.
  ASSERT_TRUE(Files::writeAtomically(folder / "burst.plist", plist("<dict><key>maxParticles")));
  for (int i = 0; i < 2; ++i) {
    Handle<ParticleSystem> s = ParticleSystem::create("burst.plist");
    EXPECT_EQ(s->totalParticles(), 120) << i;
    EXPECT_EQ(s->picture(), readied.get()) << i;
    EXPECT_TRUE(s->isActive()) << i;
  }
}

TEST_F(ParticleSystemTest, MissingOrDamagedFileGivesAnInertSystem) {
  testing_support::TempFolder folder("particles");
  ASSERT_TRUE(Files::writeAtomically(folder / "broken.plist", plist("<dict><key>maxParticles")));
  files().addSearchPath(folder.path());
  std::vector<std::string> missing, lines;
  setMissingObserver([&](const std::string& name) { missing.push_back(name); });
  setLogSink(
      [&](LogPriority, const std::string&, const std::string& text) { lines.push_back(text); });
  for (const char* name : {"nowhere.plist", "broken.plist"}) {
    Handle<ParticleSystem> s = ParticleSystem::create(name);
    root->addChild(s);
    // A reset must not bring to life a system that never got a description.
    s->resetSystem();
    seconds(1);
    EXPECT_EQ(s->particleCount(), 0) << name;
    EXPECT_FALSE(s->isActive()) << name;
    EXPECT_TRUE(draw().empty()) << name;
    s->removeFromParent();
  }
  setMissingObserver(nullptr);
  setLogSink(nullptr);
  // Each name is reported once and in order, a file that is there but damaged just like one that
  // is absent.
  EXPECT_EQ(missing, (std::vector<std::string>{"nowhere.plist", "broken.plist"}));
  // One log line has to carry both the file's name and the reader's reason, so that whoever reads
  // the log knows which file to mend.
  bool reasonGiven = false;
  for (const std::string& line : lines)
    reasonGiven |=
        line.find("broken.plist") != std::string::npos && line.find("XML") != std::string::npos;
  EXPECT_TRUE(reasonGiven);
}

}  // namespace
}  // namespace pf
