#pragma once
// Particle systems read from the property-list files that 2D particle editors
// write. A system emits while it is active, draws its living particles as one
// batch of quads of its picture, and once spent (not emitting, nothing alive)
// costs nothing a frame until it is reset.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/picture.h"
#include "platform/system/renderer.h"

namespace pf {

class PlistValue;

// Colour components and alpha, 0 to 1, straight (not premultiplied).
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

enum class EmitterMode : uint8_t { Gravity, Radius };

// Where living particles go when the system moves:
//   Free      they stay where they were emitted, in the world;
//   Relative  they stay put in the parent's space (so they move with the
//             parent, not with the system);
//   Grouped   they move with the system.
// Free and relative particles keep their emission point; their offsets from
// it follow the system's present scale and rotation.
enum class PositionType : uint8_t { Free, Relative, Grouped };

// The values of a description file. Seconds, degrees (angle 0 points right,
// 90 up; spins are clockwise), points; sizes are full quad widths. Each *Var
// is the most by which one particle's value differs either way.
struct ParticleDescription {
  int maxParticles = 0;
  float duration = -1;  // emitting time; negative: endless
  EmitterMode mode = EmitterMode::Gravity;
  float angle = 0, angleVar = 0;
  float life = 0, lifeVar = 0;
  float startSize = 0, startSizeVar = 0;
  float endSize = -1, endSizeVar = 0;  // -1: each particle keeps its start size
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  Vec2 posVar;  // emission points spread over +-posVar around the system's origin
  Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
  Blend blend = Blend::Normal;
  std::string textureFileName;
  // Gravity mode. Radial acceleration points away from the emission point,
  // tangential acceleration a quarter turn anticlockwise from it (points/s^2).
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
  // Radius mode: particles circle the emission point, the radius going from
  // maxRadius to minRadius over their life (posVar and the gravity-mode values
  // are not used).
  float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
  float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees/s

  // Particles a second: maxParticles spread over one lifespan (0 for no life).
  float emissionRate() const { return life > 0 ? float(maxParticles) / life : 0; }
};

// More particles than this in one system is taken for a damaged file.
constexpr int MaxParticlesInSystem = 10000;

// Reads a description from the root of a property list. Absent keys keep the
// defaults above, but maxParticles must be there; a key that is present with
// a value that is not a number is refused. False with a reason on failure.
bool readParticleDescription(const PlistValue& root, ParticleDescription& out,
                             std::string* error = nullptr);

// Description files, each read and checked once: a burst made again and
// again, or one made at a touch, reads no file and parses nothing. The
// picture's name is found once too (beside the file first, else along the
// search paths). A file that is missing or damaged is not kept, so that each
// ask reports it.
class ParticleFiles {
 public:
  struct Entry {
    ParticleDescription description;
    std::string picture;  // the name to ask pictures() for; empty: none named
  };
  // nullptr when the file is missing or damaged (reported, with the reason
  // in the log).
  const Entry* find(const std::string& file);
  // Reads the file now, and the picture with it, which the caller holds:
  // a scene does this as it is built for the systems it makes later.
  Handle<Picture> prepare(const std::string& file);
  void clear() { entries_.clear(); }

 private:
  std::map<std::string, Entry> entries_;
};
ParticleFiles& particleFiles();

class ParticleSystem : public Node {
 public:
  // A system from a description file found through files(), its picture
  // through pictures() (beside the file first), active from the start. A
  // missing or damaged file is reported by name (with the reason in the log)
  // and gives an inert system, which never emits or draws.
  static Handle<ParticleSystem> create(const std::string& plistFile);
  static Handle<ParticleSystem> createWithDescription(const ParticleDescription& description,
                                                      Picture* picture);
  ParticleSystem();
  ~ParticleSystem() override;

  // Takes every setting from the description and starts over, active. The
  // picture is not touched.
  void setDescription(const ParticleDescription& description);
  const ParticleDescription& settings() const { return settings_; }

  // Kills every particle and emits again from the start of the duration.
  void resetSystem();
  // Ends emission; living particles live out their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  int particleCount() const { return count_; }
  // Not emitting and nothing alive: nothing happens until resetSystem().
  bool isSpent() const { return !active_ && count_ == 0; }
  // A spent system removes itself from its parent (with cleanup).
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  // Settings, for particles emitted from now on.
  float duration() const { return settings_.duration; }
  void setDuration(float seconds) { settings_.duration = seconds; }
  float emissionRate() const { return emissionRate_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond > 0 ? perSecond : 0; }
  int totalParticles() const { return settings_.maxParticles; }
  // At most MaxParticlesInSystem; particles beyond the new count die.
  void setTotalParticles(int count);
  void setStartColor(Color4F c) { settings_.startColor = c; }
  void setStartColorVar(Color4F c) { settings_.startColorVar = c; }
  void setEndColor(Color4F c) { settings_.endColor = c; }
  void setEndColorVar(Color4F c) { settings_.endColorVar = c; }
  void setPosVar(Vec2 v) { settings_.posVar = v; }
  float speed() const { return settings_.speed; }
  void setSpeed(float pointsPerSecond) { settings_.speed = pointsPerSecond; }
  void setSpeedVar(float v) { settings_.speedVar = v; }
  void setAngle(float degrees) { settings_.angle = degrees; }
  void setAngleVar(float degrees) { settings_.angleVar = degrees; }
  void setLife(float seconds) { settings_.life = seconds; }
  void setLifeVar(float seconds) { settings_.lifeVar = seconds; }
  void setGravity(Vec2 g) { settings_.gravity = g; }
  void setStartSize(float points) { settings_.startSize = points; }
  void setEndSize(float points) { settings_.endSize = points; }

  PositionType positionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  Blend blend() const { return settings_.blend; }
  void setBlend(Blend b) { settings_.blend = b; }
  // The particles' picture; without one nothing is drawn.
  Picture* picture() const { return picture_; }
  void setPicture(Handle<Picture> picture) { picture_ = std::move(picture); }

  void onEnter() override;
  void update(float dt) override;
  // The node's colour and opacity tint every particle.
  void draw(DrawList& list, const Affine& world) override;

 private:
  struct Particle {
    Vec2 pos;                   // from the emission point, in the system's space
    Vec2 origin;                // the emission point: world (free) or parent (relative)
    Color4F color, deltaColor;  // per second
    float size, deltaSize;
    float rotation, deltaRotation;
    float timeToLive;
    Vec2 dir;  // gravity mode: points/s
    float radialAccel, tangentialAccel;
    float angle, angularSpeed, radius, deltaRadius;  // radius mode: radians, points
  };

  void emit(float dt);
  Vec2 emissionOrigin() const;
  void addParticle(Vec2 origin);
  void initMotion(Particle& p);
  void advance(Particle& p, float dt) const;
  void finish();

  ParticleDescription settings_;
  Handle<Picture> picture_;
  std::vector<Particle> particles_;  // maxParticles of them, count_ alive
  int count_ = 0;
  float emissionRate_ = 0;
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool loaded_ = false;
  bool active_ = false;
  bool autoRemove_ = false;
  PositionType positionType_ = PositionType::Free;
};

}  // namespace pf
