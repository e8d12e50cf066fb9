/*
 * Reads particle descriptions from property lists, keeps each good one under its file name, and
 * simulates and draws the systems made from them. A description must reach a system before it can
 * emit, because resetting does nothing until one is loaded. While a system is scheduled, each
 * update emits new particles, then ages and moves the living ones, which always fill the front of
 * a fixed array up to count_. Drawing only reads that array and turns each living particle into
 * one quad. When emission has ended and the last particle is dead, the system unschedules itself
 * until it is reset or given a new description.
 */
#include "platform/scene/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/draw_list.h"
#include "platform/scene/platform.h"
#include "platform/system/log.h"
#include "platform/system/plist.h"
#include "platform/system/random.h"

namespace pf {
namespace {

constexpr float DegreesToRadians = float(M_PI) / 180.0f;

// --- description keys -------------------------------------------------------------

using D = ParticleDescription;

// Pairs a key with a pointer to the member it fills, so one loop reads every plain number. A new
// numeric setting needs only a field and a row in the table.
struct FloatKey {
  const char* key;
  float D::*field;
};
constexpr FloatKey FloatKeys[] = {
    {"duration", &D::duration},
    {"angle", &D::angle},
    {"angleVariance", &D::angleVar},
    {"particleLifespan", &D::life},
    {"particleLifespanVariance", &D::lifeVar},
    {"startParticleSize", &D::startSize},
    {"startParticleSizeVariance", &D::startSizeVar},
    {"finishParticleSize", &D::endSize},
    {"finishParticleSizeVariance", &D::endSizeVar},
    {"rotationStart", &D::startSpin},
    {"rotationStartVariance", &D::startSpinVar},
    {"rotationEnd", &D::endSpin},
    {"rotationEndVariance", &D::endSpinVar},
    {"speed", &D::speed},
    {"speedVariance", &D::speedVar},
    {"radialAcceleration", &D::radialAccel},
    {"radialAccelVariance", &D::radialAccelVar},
    {"tangentialAcceleration", &D::tangentialAccel},
    {"tangentialAccelVariance", &D::tangentialAccelVar},
    {"maxRadius", &D::maxRadius},
    {"maxRadiusVariance", &D::maxRadiusVar},
    {"minRadius", &D::minRadius},
    {"minRadiusVariance", &D::minRadiusVar},
    {"rotatePerSecond", &D::rotatePerSecond},
    {"rotatePerSecondVariance", &D::rotatePerSecondVar},
};

// Pairs are written as two keys, the name followed by "x" and "y".
struct PairKey {
  const char* key;
  Vec2 D::*field;
};
constexpr PairKey PairKeys[] = {{"sourcePositionVariance", &D::posVar}, {"gravity", &D::gravity}};

// Colours are four keys, the name followed by the component's name.
struct ColorKey {
  const char* key;
  Color4F D::*field;
};
constexpr ColorKey ColorKeys[] = {{"startColor", &D::startColor},
                                  {"startColorVariance", &D::startColorVar},
                                  {"finishColor", &D::endColor},
                                  {"finishColorVariance", &D::endColorVar}};
struct Component {
  const char* name;
  float Color4F::*field;
};
constexpr Component Components[] = {
    {"Red", &Color4F::r}, {"Green", &Color4F::g}, {"Blue", &Color4F::b}, {"Alpha", &Color4F::a}};

// Always returns false, so a reader can give its reason and fail in one return statement. The
// caller may pass no error string.
bool refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// An absent key keeps out as it is.
bool readNumber(const PlistValue& root, const std::string& key, double& out, std::string* error) {
  const PlistValue& v = root[key];
  if (v.isNone()) return true;
  if (!v.toNumber(out)) return refuse(error, key + " is not a number");
  return true;
}

bool readFloat(const PlistValue& root, const std::string& key, float& out, std::string* error) {
  // Starting from the present value means an absent key writes the same number back.
  double v = out;
  if (!readNumber(root, key, v, error)) return false;
  // Tested after narrowing: 1e39 is finite as a double but beyond what a float can hold.
  if (!std::isfinite(float(v))) return refuse(error, key + " is out of range");
  out = float(v);
  return true;
}

bool readFloats(const PlistValue& root, D& d, std::string* error) {
  for (const FloatKey& k : FloatKeys)
    if (!readFloat(root, k.key, d.*k.field, error)) return false;
  for (const PairKey& k : PairKeys) {
    std::string key = k.key;
    // Builds keys such as "gravityx" and "gravityy"; the colours below give "startColorRed" and so
    // on.
    if (!readFloat(root, key + "x", (d.*k.field).x, error) ||
        !readFloat(root, key + "y", (d.*k.field).y, error))
      return false;
  }
  for (const ColorKey& k : ColorKeys)
    for (const Component& c : Components)
      if (!readFloat(root, std::string(k.key) + c.name, d.*k.field.*c.field, error)) return false;
  return true;
}

bool readCount(const PlistValue& root, D& d, std::string* error) {
  double count = -1;
  if (!readNumber(root, "maxParticles", count, error)) return false;
  // An absent key passes readNumber() untouched, so it is caught here, before the range test would
  // blame the placeholder -1.
  if (!root.has("maxParticles")) return refuse(error, "maxParticles is missing");
  if (count < 0 || count > MaxParticlesInSystem) {
    std::string why = "maxParticles is not within 0 and ";
    return refuse(error, why.append(std::to_string(MaxParticlesInSystem)));
  }
  // A fraction is cut off: 12.7 gives 12 particles.
  d.maxParticles = int(count);
  return true;
}

bool readMode(const PlistValue& root, D& d, std::string* error) {
  double type = 0;
  if (!readNumber(root, "emitterType", type, error)) return false;
  if (type != 0 && type != 1) return refuse(error, "emitterType is neither 0 nor 1");
  d.mode = type == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  return true;
}

// Blend factors as the editors write them (1 one, 770 source alpha, 771 one
// minus source alpha): a destination of "one" adds light; every other pair
// draws as normal alpha blending.
bool readBlend(const PlistValue& root, D& d, std::string* error) {
  // With both keys absent the pair stays 770 and 771, which selects normal blending. The source
  // factor takes no part in the choice; it is read so that a value that is not a number is still
  // refused.
  double source = 770, destination = 771;
  if (!readNumber(root, "blendFuncSource", source, error) ||
      !readNumber(root, "blendFuncDestination", destination, error))
    return false;
  d.blend = destination == 1 ? Blend::Additive : Blend::Normal;
  return true;
}

bool readTexture(const PlistValue& root, D& d, std::string* error) {
  const PlistValue& name = root["textureFileName"];
  if (name.isNone()) return true;
  if (name.kind() != PlistValue::Kind::String) return refuse(error, "textureFileName is not text");
  d.textureFileName = name.text();
  return true;
}

// --- loading ----------------------------------------------------------------------

bool loadDescription(const std::string& file, D& d) {
  std::optional<std::string> text = files().read(file);
  if (!text) {
    reportMissing(file);
    return false;
  }
  PlistValue root;
  std::string why;
  // The second reader runs only if the first succeeds, so why holds the reason of whichever one
  // failed.
  if (!readPlist(*text, root, &why) || !readParticleDescription(root, d, &why)) {
    logTagged(LogPriority::Error, "particles", "%s cannot be read: %s", file.c_str(), why.c_str());
    reportMissing(file);
    return false;
  }
  return true;
}

// The picture beside the description file when it is there, else by name
// along the search paths. Editors may write a path of the artist's machine;
// only its last part means anything here.
std::string pictureNameFor(const std::string& file, std::string name) {
  // An empty name is no failure: the description is still kept, and its systems run without
  // drawing.
  if (name.empty()) {
    logTagged(LogPriority::Error, "particles", "%s names no picture", file.c_str());
    return name;
  }
  // "/art/fx/star.png" becomes "star.png", while a relative name such as "img/star.png" keeps its
  // folder.
  if (name.front() == '/') name = name.substr(name.rfind('/') + 1);
  size_t slash = file.rfind('/');
  if (slash != std::string::npos) {
    // For "fx/burst.plist" and "star.png" this tries "fx/star.png". A description file named
    // without a folder goes straight to the plain name.
    std::string beside = file.substr(0, slash + 1) + name;
    if (!files().fullPath(beside).empty()) return beside;
  }
  return name;
}

Handle<Picture> pictureOf(const ParticleFiles::Entry& entry) {
  return entry.picture.empty() ? nullptr : pictures().get(entry.picture);
}

// --- drawing ----------------------------------------------------------------------

inline uint8_t toByte(float unit) {
  // The clamp comes before the conversion because a float outside the byte's range has no defined
  // result; particle colours can drift slightly past 0 or 1 as they are stepped.
  return uint8_t(nearestWhole(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// What every quad of one frame shares.
struct Look {
  Affine world;
  float aspect;  // picture height / width
  Color3B tint;
  uint8_t opacity;
};

Quad particleQuad(Vec2 at, float size, float rotation, const Color4F& color, const Look& look) {
  // Size is the full width and the height follows the picture: size 20 with a 64 by 32 picture
  // gives a quad of 20 by 10.
  float halfW = size / 2, halfH = halfW * look.aspect;
  // The corner formula below turns anticlockwise for positive angles, hence the minus. At rotation
  // 90, c is 0 and s is -1, so the corner (10, 10) goes to (10, -10), a clockwise quarter turn.
  float radians = -rotation * DegreesToRadians;  // clockwise-positive
  auto [c, s] = turnOf(radians);
  // The tint is 0 to 255 and the particle's colour 0 to 1, so the product is divided by 255: 0.5
  // under a tint of 128 gives about 0.251, byte 64.
  Color3B rgb{toByte(color.r * look.tint.r / 255), toByte(color.g * look.tint.g / 255),
              toByte(color.b * look.tint.b / 255)};
  uint8_t alpha = toByte(color.a * look.opacity / 255);
  Vertex colour{};  // one for the four corners
  premultiplied(rgb, alpha, colour);
  // Lower left, lower right, upper left, upper right; texture v runs down.
  constexpr float xs[4] = {-1, 1, -1, 1}, ys[4] = {-1, -1, 1, 1};
  Quad q;
  for (int i = 0; i < 4; ++i) {
    float dx = xs[i] * halfW, dy = ys[i] * halfH;
    // The corner is turned about the particle's centre in the system's space first; the world
    // transform then applies the node's own scale, turn and place.
    Vec2 p = look.world.apply({at.x + dx * c - dy * s, at.y + dx * s + dy * c});
    float u = xs[i] < 0 ? 0.0f : 1.0f, v = ys[i] < 0 ? 1.0f : 0.0f;
    q.v[i] = {p.x, p.y, u, v, colour.r, colour.g, colour.b, colour.a};
  }
  return q;
}

// A base of 2 with a variance of 0.5 gives values from 1.5 to 2.5.
float vary(float base, float variance) { return base + variance * particleRandom().signedUnit(); }

Color4F varyColor(const Color4F& base, const Color4F& variance) {
  auto one = [](float b, float v) { return std::clamp(vary(b, v), 0.0f, 1.0f); };
  return {one(base.r, variance.r), one(base.g, variance.g), one(base.b, variance.b),
          one(base.a, variance.a)};
}

}  // namespace

bool readParticleDescription(const PlistValue& root, ParticleDescription& out, std::string* error) {
  if (root.kind() != PlistValue::Kind::Dict) return refuse(error, "the root is not a dictionary");
  // Everything is read into a fresh description, so absent keys get the defaults rather than old
  // values of out, and out is left as it was when any reader refuses.
  D d;
  if (!readCount(root, d, error) || !readMode(root, d, error) || !readFloats(root, d, error) ||
      !readBlend(root, d, error) || !readTexture(root, d, error))
    return false;
  out = std::move(d);
  return true;
}

// --- the system -----------------------------------------------------------------------

const ParticleFiles::Entry* ParticleFiles::find(const std::string& file) {
  if (auto it = entries_.find(file); it != entries_.end()) return &it->second;
  Entry entry;
  if (!loadDescription(file, entry.description)) return nullptr;
  entry.picture = pictureNameFor(file, entry.description.textureFileName);
  // Map entries do not move when others are added, so the returned pointer holds until clear().
  return &entries_.emplace(file, std::move(entry)).first->second;
}

// The cache keeps only the picture's name, so the returned handle is what the caller has to hold.
// Null means either that the file failed or that no picture came of it.
Handle<Picture> ParticleFiles::prepare(const std::string& file) {
  const Entry* entry = find(file);
  return entry ? pictureOf(*entry) : nullptr;
}

Handle<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  Handle<ParticleSystem> system = make<ParticleSystem>();
  const ParticleFiles::Entry* entry = particleFiles().find(plistFile);
  // Without a description the system stays unloaded and counts as spent, so entering a scene never
  // schedules it, and automatic removal, which happens in update(), never takes it away.
  if (!entry) return system;  // inert
  system->setDescription(entry->description);
  system->setPicture(pictureOf(*entry));
  return system;
}

Handle<ParticleSystem> ParticleSystem::createWithDescription(const ParticleDescription& d,
                                                             Picture* picture) {
  Handle<ParticleSystem> system = make<ParticleSystem>();
  system->setDescription(d);
  system->setPicture(picture);
  return system;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// The order matters: loaded_ must be set before resetSystem(), which otherwise returns at once,
// and the count is clamped before the rate is worked out from it. 500 particles with a life of 2
// seconds give 250 a second. Later calls to setLife() or setTotalParticles() leave that rate
// alone; only setEmissionRate() or a new description changes it.
void ParticleSystem::setDescription(const ParticleDescription& description) {
  settings_ = description;
  loaded_ = true;
  setTotalParticles(description.maxParticles);
  emissionRate_ = settings_.emissionRate();
  resetSystem();
}

void ParticleSystem::setTotalParticles(int count) {
  // Descriptions handed over in code have not passed readCount(), so the limit is enforced here
  // too; a negative count becomes 0.
  count = std::clamp(count, 0, MaxParticlesInSystem);
  settings_.maxParticles = count;
  particles_.resize(size_t(count));  // the only allocation: never while playing
  count_ = std::min(count_, count);
}

void ParticleSystem::resetSystem() {
  if (!loaded_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  count_ = 0;
  // finish() took the system off the schedule, so a reset puts it back. When the node is not
  // running, onEnter() does this instead.
  if (isRunning()) scheduleUpdate();
}

// Leaves the update scheduled, since the living particles still have to age; update() notices when
// the last one is gone.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = settings_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  if (!isSpent()) scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  // Emission comes first, so new particles are aged and moved by this same dt before they are
  // first drawn.
  if (active_) emit(dt);
  for (int i = 0; i < count_;) {
    Particle& p = particles_[size_t(i)];
    p.timeToLive -= dt;
    if (p.timeToLive > 0) {
      advance(p, dt);
      ++i;
    } else {
      // The last living particle fills the gap and i stays put, so that it gets its own step. With
      // three alive and the first dying, slot 2 is copied to slot 0, count_ drops to 2 and slot 0
      // is looked at again.
      p = particles_[size_t(--count_)];  // order among particles does not matter
    }
  }
  // Must stay last: finish() may detach the node, and the parent's handle may have been the one
  // keeping it alive.
  if (isSpent()) finish();
}

// Spent: no more per-frame work until a reset.
void ParticleSystem::finish() {
  // Done before the removal, after which this object may no longer exist.
  unscheduleUpdate();
  if (autoRemove_) removeFromParent(true);
}

void ParticleSystem::emit(float dt) {
  int total = settings_.maxParticles;
  // A frame that begins with the system full adds nothing to emitCounter_, so a long full spell is
  // not followed by a burst.
  if (emissionRate_ > 0 && count_ < total) {
    float interval = 1 / emissionRate_;
    emitCounter_ += dt;
    // One origin serves all particles of the frame, and the transform is worked out only if at
    // least one is due.
    Vec2 origin = emitCounter_ > interval ? emissionOrigin() : Vec2{};
    // The remainder carries over to the next frame. At 100 a second and a dt of 0.035, three
    // particles are made and 0.005 seconds are left.
    for (; count_ < total && emitCounter_ > interval; emitCounter_ -= interval) addParticle(origin);
  }
  elapsed_ += dt;
  // Checked after emitting, so even a duration of 0 emits for one frame. A negative duration never
  // ends here.
  if (settings_.duration >= 0 && elapsed_ > settings_.duration) stopSystem();
}

// The point is stored in the space that draw() later inverts for the same position type, so the
// two must be changed together. Grouped particles need none, as draw() ignores their origin.
Vec2 ParticleSystem::emissionOrigin() const {
  switch (positionType_) {
    case PositionType::Free:
      return nodeToWorldTransform().apply({});
    case PositionType::Relative:
      return nodeToParentTransform().apply({});
    default:
      return {};
  }
}

// The caller has checked that count_ is below the total, so the slot exists. It may still hold a
// dead particle's values, so every field that the current mode reads must be set here or in
// initMotion().
void ParticleSystem::addParticle(Vec2 origin) {
  const D& s = settings_;
  Particle& p = particles_[size_t(count_++)];
  p.timeToLive = std::max(0.0f, vary(s.life, s.lifeVar));
  // A particle without life gets zero rates instead of a division by zero, and dies in the same
  // update. Otherwise the rates carry each value from start to end in one life: alpha 1 to 0 over
  // 2 seconds is -0.5 a second.
  float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
  p.origin = origin;
  p.pos = {s.posVar.x * particleRandom().signedUnit(), s.posVar.y * particleRandom().signedUnit()};
  p.color = varyColor(s.startColor, s.startColorVar);
  Color4F end = varyColor(s.endColor, s.endColorVar);
  p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                  (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
  p.size = std::max(0.0f, vary(s.startSize, s.startSizeVar));
  // A negative end size makes the change 0 and ignores the end variance.
  float endSize = s.endSize < 0 ? p.size : std::max(0.0f, vary(s.endSize, s.endSizeVar));
  p.deltaSize = (endSize - p.size) * perSecond;
  p.rotation = vary(s.startSpin, s.startSpinVar);
  p.deltaRotation = (vary(s.endSpin, s.endSpinVar) - p.rotation) * perSecond;
  initMotion(p);
}

void ParticleSystem::initMotion(Particle& p) {
  const D& s = settings_;
  float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
  float angle = vary(s.angle, s.angleVar) * DegreesToRadians;
  if (s.mode == EmitterMode::Gravity) {
    float speed = vary(s.speed, s.speedVar);
    // Angle 90 at speed 100 gives a direction of (0, 100), straight up.
    p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = vary(s.radialAccel, s.radialAccelVar);
    p.tangentialAccel = vary(s.tangentialAccel, s.tangentialAccelVar);
    return;
  }
  p.angle = angle;
  p.radius = vary(s.maxRadius, s.maxRadiusVar);
  p.deltaRadius = (vary(s.minRadius, s.minRadiusVar) - p.radius) * perSecond;
  p.angularSpeed = vary(s.rotatePerSecond, s.rotatePerSecondVar) * DegreesToRadians;
  // Replaces the spread that addParticle() gave the position; in this mode angle and radius alone
  // decide it.
  p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (settings_.mode == EmitterMode::Gravity) {
    float distance = p.pos.length();
    // At the emission point itself there is no outward direction, so only gravity acts there.
    Vec2 radial = distance > 0 ? p.pos * (1 / distance) : Vec2{};
    Vec2 tangential{-radial.y, radial.x};
    // Velocity is stepped before position, which then uses the new velocity; swapping the two
    // changes the paths.
    p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity) * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.angularSpeed * dt;
    p.radius += p.deltaRadius * dt;
    // Recomputed from angle and radius rather than stepped, so position errors do not build up.
    p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
             p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
  // Keeps rounding near the end of a life from making the size negative, which would mirror the
  // quad.
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(DrawList& list, const Affine& world) {
  // The width is checked because it divides in the aspect below; a determinant of 0 means the node
  // is flattened to nothing.
  if (count_ == 0 || !picture_ || picture_->width() <= 0 || world.determinant() == 0) return;
  // Free and relative particles sit at their emission point, wherever the
  // system has gone since: bring that point into the system's space.
  Affine toLocal;
  bool anchored = positionType_ != PositionType::Grouped;
  if (anchored) {
    Affine frame =
        positionType_ == PositionType::Free ? nodeToWorldTransform() : nodeToParentTransform();
    // A frame that cannot be inverted, such as one with scale 0, leaves no way to place the
    // emission points, so nothing is drawn.
    if (!frame.invert(toLocal)) return;
  }
  Look look{world, float(picture_->height()) / float(picture_->width()), color(), opacity()};
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[size_t(i)];
    // A free particle emitted at (300, 200) while the unscaled, unturned system has moved to (320,
    // 200) gets a local origin of (-20, 0), which the world transform brings back to 300.
    Vec2 at = anchored ? toLocal.apply(p.origin) + p.pos : p.pos;
    list.addQuad(picture_->id(), settings_.blend,
                 particleQuad(at, p.size, p.rotation, p.color, look));
  }
}

}  // namespace pf
