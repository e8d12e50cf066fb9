// Skeleton JSON: bones, slots, skins of region attachments, events, and
// animations with rotate, translate, scale, attachment, colour, draw-order
// and event keys.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/skeleton/skeleton_data.h"

namespace pf {

namespace {

using Json = nlohmann::json;

// No number in a skeleton lies beyond this: positions, lengths, sizes,
// angles, scales, times and curves all sit far inside it, and a float does
// not overflow when it is scaled, rotated and posed.
constexpr double LargestNumber = 100000;

// A missing key, a value that is not a string and a j that is not an object all give the fallback,
// so the result of member can be passed in untested.
std::string text(const Json& j, const char* key, const std::string& fallback = "") {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const Json& member(const Json& j, const char* key) {
  // One shared null, static so that the returned reference stays valid. Looping over it runs no
  // steps and looking a key up in it finds nothing, which lets callers chain optional parts.
  static const Json none;
  auto it = j.find(key);
  return it != j.end() ? *it : none;
}

bool hexColour(const std::string& hex, Colour& c) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Six digits leave alpha at 255: ff8000 gives 1, 0.502, 0 and 1.
  unsigned v[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    // strtoul alone would take a sign or a space as part of a number.
    if (!std::isxdigit(static_cast<unsigned char>(hex[2 * i])) ||
        !std::isxdigit(static_cast<unsigned char>(hex[2 * i + 1])))
      return false;
    char part[3] = {hex[2 * i], hex[2 * i + 1], 0};
    v[i] = unsigned(std::strtoul(part, nullptr, 16));
  }
  // Written only once all the pairs have passed, so a bad string leaves the caller's colour as it
  // was.
  c = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Builds one SkeletonData in a single pass over the parsed root. The sections must be read in this
// order, as each finds names in those before it: slots need bones, skins need slots, and
// animations need bones, slots and events. A broken structure stops the read at once, while a
// number out of range only notes its reason and lets the read run on. error_ must be empty at the
// start, because text in it counts as failure at the end.
class Reader {
 public:
  Reader(Atlas* atlas, float scale, std::string& error)
      : atlas_(atlas), scale_(scale), error_(error) {}

  Handle<SkeletonData> read(const Json& root) {
    data_ = make<SkeletonData>();
    const Json& skeleton = member(root, "skeleton");
    data_->width = num(skeleton, "width", 0) * scale_;
    data_->height = num(skeleton, "height", 0) * scale_;
    // An empty constraint list is accepted; one with entries would need bone movement that the
    // pose does not compute.
    for (const char* lacking : {"ik", "transform", "path"})
      if (member(root, lacking).is_array() && !member(root, lacking).empty())
        return fail(std::string("needs ") + lacking + " constraints, which are not supported");
    // The last test catches numbers out of range, after which the section readers may still have
    // returned true.
    if (!readBones(member(root, "bones")) || !readSlots(member(root, "slots")) ||
        !readSkins(member(root, "skins")) || !readEvents(member(root, "events")) ||
        !readAnimations(member(root, "animations")) || !error_.empty())
      return nullptr;
    return data_;
  }

 private:
  Handle<SkeletonData> fail(const std::string& why) {
    // Only the first reason is kept, so a later failure that follows from it does not hide it.
    if (error_.empty()) error_ = why;
    return nullptr;
  }

  // A number out of range fails the whole file (the first such is named);
  // the fallback stands in until the read gives up.
  float num(const Json& j, const char* key, float fallback) {
    // A number written as a string is not converted: it takes the fallback like a missing one.
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? checked(it->get<double>(), key) : fallback;
  }
  float checked(double value, const char* what) {
    // Tested as a double, before narrowing, since a value such as 1e300 does not fit a float. The
    // limit itself still passes.
    if (std::fabs(value) <= LargestNumber) return float(value);
    char why[96];
    std::snprintf(why, sizeof why, "%s %g lies beyond %g", what, value, LargestNumber);
    fail(why);
    return 0;
  }
  bool failed(const std::string& why) {
    fail(why);
    return false;
  }

  bool readBones(const Json& bones) {
    if (!bones.is_array() || bones.empty()) return failed("no bones");
    for (const Json& b : bones) {
      BoneData bone;
      bone.name = text(b, "name");
      std::string parent = text(b, "parent");
      // The parent is looked up among the bones read so far, so it must be listed before its
      // child, and a bone cannot name itself. This gives each parent a lower index than its
      // children, which Skeleton::updateWorldTransform needs to do its work in one pass.
      if (!parent.empty()) {
        bone.parent = data_->findBone(parent);
        if (bone.parent < 0) return failed("bone " + bone.name + ": unknown parent " + parent);
      }
      if (text(b, "transform", "normal") != "normal")
        return failed("bone " + bone.name + ": only the normal transform is supported");
      // Only distances take the import scale; angles, shears and scale factors have no unit of
      // length.
      bone.length = num(b, "length", 0) * scale_;
      bone.x = num(b, "x", 0) * scale_;
      bone.y = num(b, "y", 0) * scale_;
      bone.rotation = num(b, "rotation", 0);
      bone.scaleX = num(b, "scaleX", 1);
      bone.scaleY = num(b, "scaleY", 1);
      bone.shearX = num(b, "shearX", 0);
      bone.shearY = num(b, "shearY", 0);
      data_->bones.push_back(bone);
    }
    return true;
  }

  bool readSlots(const Json& slots) {
    // A skeleton may have no slots, while one without bones is refused.
    if (slots.is_null()) return true;
    if (!slots.is_array()) return failed("slots is not a list");
    for (const Json& s : slots) {
      SlotData slot;
      slot.name = text(s, "name");
      slot.bone = data_->findBone(text(s, "bone"));
      if (slot.bone < 0) return failed("slot " + slot.name + ": unknown bone");
      std::string colour = text(s, "color");
      if (!colour.empty() && !hexColour(colour, slot.colour))
        return failed("slot " + slot.name + ": bad colour");
      slot.attachment = text(s, "attachment");
      std::string blend = text(s, "blend", "normal");
      // Blend names other than additive are not refused; they draw as normal.
      slot.blend = blend == "additive" ? Blend::Additive : Blend::Normal;
      data_->slots.push_back(slot);
    }
    return true;
  }

  // Skins are a list of {name, attachments} or an object of name -> slots.
  bool readSkins(const Json& skins) {
    // Made before the file's skins are read, so that index 0 is the default skin even when the
    // file has none. A skin named default fills this entry wherever it stands in the list.
    data_->skins.push_back({"default", {}});
    if (skins.is_array()) {
      for (const Json& s : skins)
        if (!readSkin(text(s, "name"), member(s, "attachments"))) return false;
    } else if (skins.is_object()) {
      for (auto it = skins.begin(); it != skins.end(); ++it)
        if (!readSkin(it.key(), it.value())) return false;
    }
    return true;
  }

  bool readSkin(const std::string& name, const Json& slots) {
    Skin* skin = &data_->skins[0];
    if (name != "default") {
      data_->skins.push_back({name, {}});
      // Taken after the push, which may move the skins; no more are added while this pointer is in
      // use.
      skin = &data_->skins.back();
    }
    // A skin without attachments stays in the list, empty.
    if (!slots.is_object()) return true;
    for (auto s = slots.begin(); s != slots.end(); ++s) {
      int slot = data_->findSlot(s.key());
      if (slot < 0) return failed("skin " + name + ": unknown slot " + s.key());
      if (!s.value().is_object()) return failed("skin " + name + ": bad slot " + s.key());
      for (auto a = s.value().begin(); a != s.value().end(); ++a) {
        Handle<RegionAttachment> attachment = readAttachment(a.key(), a.value());
        if (!attachment) return false;
        // Stored under the name the skin uses, which is what slots and attachment keys ask for,
        // not under the region's name.
        skin->attachments[{slot, a.key()}] = attachment;
      }
    }
    return true;
  }

  Handle<RegionAttachment> readAttachment(const std::string& name, const Json& a) {
    std::string type = text(a, "type", "region");
    if (type != "region") {
      fail("attachment " + name + ": " + type + " attachments are not supported");
      return nullptr;
    }
    Handle<RegionAttachment> r = make<RegionAttachment>();
    r->name = name;
    // The region's name comes from path, then name, then the attachment's own key: key head with
    // name head-red and no path looks for head-red.
    std::string path = text(a, "path", text(a, "name", name));
    // region points into the atlas, so the attachment holds the atlas too.
    r->atlas = atlas_;
    r->region = atlas_ ? atlas_->findRegion(path) : nullptr;
    // Without an atlas no region is found, so a skeleton with attachments fails to read.
    if (!r->region) {
      fail("attachment " + name + ": region " + path + " is not in the atlas");
      return nullptr;
    }
    r->x = num(a, "x", 0) * scale_;
    r->y = num(a, "y", 0) * scale_;
    r->rotation = num(a, "rotation", 0);
    r->scaleX = num(a, "scaleX", 1);
    r->scaleY = num(a, "scaleY", 1);
    r->width = num(a, "width", 32) * scale_;
    r->height = num(a, "height", 32) * scale_;
    std::string colour = text(a, "color");
    if (!colour.empty() && !hexColour(colour, r->colour)) {
      fail("attachment " + name + ": bad colour");
      return nullptr;
    }
    // Must come after the region and placement are set, as it computes the corners and uvs from
    // them.
    r->update();
    return r;
  }

  // "curve": "stepped" | c1 with "c2".."c4" | [c1, c2, c3, c4]
  Curve readCurve(const Json& key) {
    // Stays linear when the key has no curve or one in a form not matched below.
    Curve c;
    const Json& curve = member(key, "curve");
    if (curve.is_string() && curve.get<std::string>() == "stepped") {
      c.kind = CurveKind::Stepped;
    } else if (curve.is_number()) {
      // A curve of 0.25 with c3 0.75 and no c2 or c4 runs through (0.25, 0) and (0.75, 1).
      c = {CurveKind::Bezier, checked(curve.get<double>(), "curve"), num(key, "c2", 0),
           num(key, "c3", 1), num(key, "c4", 1)};
    } else if (curve.is_array() && curve.size() == 4 && curve[0].is_number() &&
               curve[1].is_number() && curve[2].is_number() && curve[3].is_number()) {
      c = {CurveKind::Bezier, checked(curve[0].get<double>(), "curve"),
           checked(curve[1].get<double>(), "curve"), checked(curve[2].get<double>(), "curve"),
           checked(curve[3].get<double>(), "curve")};
    }
    return c;
  }

  bool readKeys(const Json& list, std::vector<Key>& keys, BoneTimeline::Kind kind) {
    if (!list.is_array()) return failed("a timeline is not a list");
    for (const Json& k : list) {
      Key key;
      key.time = num(k, "time", 0);
      key.curve = readCurve(k);
      if (kind == BoneTimeline::Rotate) {
        // The angle may be called angle or value; angle wins when both are there.
        key.value[0] = num(k, "angle", num(k, "value", 0));
      } else {
        // Translate keys are distances added to the setup place, so they are scaled and default to
        // 0. Scale keys are factors, so they are not scaled and default to 1. Either default
        // leaves that axis at its setup value.
        float unit = kind == BoneTimeline::Translate ? scale_ : 1;
        float fallback = kind == BoneTimeline::Scale ? 1 : 0;
        key.value[0] = num(k, "x", fallback) * unit;
        key.value[1] = num(k, "y", fallback) * unit;
      }
      // keyAt stops at the first key past the time asked for, so an earlier key behind it would be
      // missed. Equal times are allowed, and the later one counts.
      if (!keys.empty() && key.time < keys.back().time) return failed("keys out of order");
      keys.push_back(key);
    }
    return true;
  }

  bool readAnimation(const std::string& name, const Json& a) {
    if (!a.is_object()) return failed("animation " + name + " is not an object");
    Animation anim;
    anim.name = name;
    // The duration is the time of the latest key of all kinds: a last rotate key at 1.5 and an
    // event at 2 give 2.
    auto stretch = [&anim](float t) { anim.duration = std::fmax(anim.duration, t); };
    const Json& bones = member(a, "bones");
    // The object test comes before each step, so a missing or differently typed bones member
    // counts as no bone timelines and key() is not called on it.
    for (auto b = bones.begin(); bones.is_object() && b != bones.end(); ++b) {
      int bone = data_->findBone(b.key());
      if (bone < 0) return failed("animation " + name + ": unknown bone " + b.key());
      if (!b.value().is_object()) return failed("animation " + name + ": bad bone " + b.key());
      for (auto t = b.value().begin(); t != b.value().end(); ++t) {
        BoneTimeline::Kind kind;
        // A timeline of another kind, such as shear, fails the file instead of being dropped,
        // which would change the motion unnoticed.
        if (t.key() == "rotate")
          kind = BoneTimeline::Rotate;
        else if (t.key() == "translate")
          kind = BoneTimeline::Translate;
        else if (t.key() == "scale")
          kind = BoneTimeline::Scale;
        else
          return failed("animation " + name + ": " + t.key() + " keys are not supported");
        BoneTimeline timeline{kind, bone, {}};
        if (!readKeys(t.value(), timeline.keys, kind)) return false;
        // A list without keys has no last time; its timeline is kept but changes nothing when
        // applied.
        if (!timeline.keys.empty()) stretch(timeline.keys.back().time);
        anim.bones.push_back(std::move(timeline));
      }
    }
    const Json& slots = member(a, "slots");
    for (auto s = slots.begin(); slots.is_object() && s != slots.end(); ++s) {
      SlotTimeline timeline{data_->findSlot(s.key()), {}, {}};
      if (timeline.slot < 0) return failed("animation " + name + ": unknown slot " + s.key());
      if (!s.value().is_object()) return failed("animation " + name + ": bad slot " + s.key());
      for (const Json& k : member(s.value(), "attachment")) {
        // A null or missing name becomes the empty name, which clears the slot from this key on.
        const Json& n = member(k, "name");
        timeline.attachmentKeys.push_back(
            {num(k, "time", 0), n.is_string() ? n.get<std::string>() : ""});
        stretch(timeline.attachmentKeys.back().time);
      }
      for (const Json& k : member(s.value(), "color")) {
        Colour c;
        // Each colour key must give a colour, unlike a slot, which stays white without one.
        if (!hexColour(text(k, "color"), c)) return failed("animation " + name + ": bad colour");
        Key key{num(k, "time", 0), {c.r, c.g, c.b, c.a}, readCurve(k)};
        timeline.colourKeys.push_back(key);
        stretch(key.time);
      }
      anim.slots.push_back(std::move(timeline));
    }
    // Both spellings of the member are read; drawOrder wins when it is there and not null.
    const Json& order =
        member(a, "drawOrder").is_null() ? member(a, "draworder") : member(a, "drawOrder");
    for (const Json& k : order) {
      DrawOrderKey key{num(k, "time", 0), {}};
      // A key without offsets leaves its order empty, and Skeleton::apply takes that as the setup
      // order.
      if (!readDrawOrder(member(k, "offsets"), key.order)) return false;
      stretch(key.time);
      anim.drawOrder.push_back(std::move(key));
    }
    if (!readEventKeys(name, member(a, "events"), anim)) return false;
    data_->animations.push_back(std::move(anim));
    return true;
  }

  // The skeleton's events by name, each with its default values.
  bool readEvents(const Json& events) {
    if (events.is_null()) return true;
    if (!events.is_object()) return failed("events is not an object");
    for (auto e = events.begin(); e != events.end(); ++e) {
      if (!e.value().is_object()) return failed("event " + e.key() + " is not an object");
      // The whole number passes through a float without loss, since a float holds each integer up
      // to LargestNumber exactly. A fraction is cut off.
      data_->events.push_back({e.key(), int(num(e.value(), "int", 0)), num(e.value(), "float", 0),
                               text(e.value(), "string")});
    }
    return true;
  }

  // An animation's event keys: each names an event of the skeleton and takes
  // its values where it gives none.
  bool readEventKeys(const std::string& name, const Json& keys, Animation& anim) {
    for (const Json& k : keys) {
      // The pointer stays good through the loop, because the event list was completed before the
      // animations are read.
      const EventData* event = data_->findEvent(text(k, "name"));
      if (!event) return failed("animation " + name + ": unknown event " + text(k, "name"));
      anim.events.push_back(
          {num(k, "time", 0), event->name, int(num(k, "int", float(event->intValue))),
           num(k, "float", event->floatValue), text(k, "string", event->stringValue)});
      anim.duration = std::fmax(anim.duration, anim.events.back().time);
    }
    // Event keys are sorted, not refused, when out of order. The stable sort keeps events at one
    // time in the order the file gives them.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    return true;
  }

  // Offsets move named slots from their setup place; the others keep their
  // relative order in the gaps.
  bool readDrawOrder(const Json& offsets, std::vector<int>& order) {
    if (!offsets.is_array()) return true;
    int n = int(data_->slots.size());
    // -1 marks a free place. With four slots and slot 2 moved by -2, slot 2 takes place 0 and 0,
    // 1, 3 stay unchanged; filling the gaps gives 2, 0, 1, 3.
    order.assign(size_t(n), -1);
    std::vector<int> unchanged;
    int original = 0;
    for (const Json& o : offsets) {
      int slot = data_->findSlot(text(o, "slot"));
      if (slot < 0) return failed("draw order: unknown slot");
      // Offsets name their slots in setup order, each once.
      if (slot < original) return failed("draw order: slots out of order");
      while (original != slot) unchanged.push_back(original++);
      float offset = num(o, "offset", 0);
      // Limits the offset before it is turned into an int and added, so the place can be worked
      // out without overflow.
      if (!(std::fabs(offset) < float(n))) return failed("draw order: bad offset");
      int place = original + int(offset);
      // The place must lie inside the list and be free, as two slots cannot share one.
      if (place < 0 || place >= n || order[size_t(place)] != -1)
        return failed("draw order: bad offset");
      // Stepping past the moved slot keeps it out of unchanged and makes a second offset for it
      // fail the order test.
      order[size_t(place)] = original++;
    }
    while (original < n) unchanged.push_back(original++);
    // Filled from the back so that unchanged can be emptied from its end. Each moved slot took
    // exactly one place, so there are as many gaps as unchanged slots and back() has an element
    // whenever it is called.
    for (int i = n - 1; i >= 0; --i)
      if (order[size_t(i)] == -1) {
        order[size_t(i)] = unchanged.back();
        unchanged.pop_back();
      }
    return true;
  }

  bool readAnimations(const Json& animations) {
    if (animations.is_null()) return true;
    if (!animations.is_object()) return failed("animations is not an object");
    // The JSON library keeps an object's keys sorted, so the animations are stored in name order,
    // not in the order of the file.
    for (auto a = animations.begin(); a != animations.end(); ++a)
      if (!readAnimation(a.key(), a.value())) return false;
    return true;
  }

  // May be null, which is enough for a skeleton that has no attachments.
  Atlas* atlas_;
  float scale_;
  // The caller's string, which must outlive the reader.
  std::string& error_;
  Handle<SkeletonData> data_;
};

}  // namespace

Handle<SkeletonData> readSkeletonJson(const std::string& json, Atlas* atlas, float scale,
                                      std::string& error) {
  // Needed before the read: Reader takes text left from an earlier call as a failure and would
  // keep it as the reason.
  error.clear();
  // With exceptions turned off, bad syntax gives a discarded value instead of a throw.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  Handle<SkeletonData> data = Reader(atlas, scale, error).read(root);
  if (data) data->atlas = atlas;
  return data;
}

}  // namespace pf
