#include "platform/system/settings.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/system/files.h"
#include "platform/system/log.h"

// The file is one JSON object; each key holds its type beside its value, so a
// float of 1.0 reads back as a float, not an int:
//   {"Scale_Ratio": {"type": "float", "value": 1.0}, "SpineIndex": {"type": "int", "value": 1}}
// Keys are written in sorted order, so the file changes only where a value did.

namespace pf {
namespace {

using Json = nlohmann::json;
using Value = std::variant<bool, int, float, std::string>;
using Values = std::map<std::string, Value>;

// JSON has no NaN or infinities; they are written as these words.
std::optional<float> nonFiniteFromWord(const std::string& word) {
  if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (word == "inf") return std::numeric_limits<float>::infinity();
  if (word == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// The shortest decimal that reads back as the same float, so the file says
// 0.8 and not 0.800000011920929.
Json floatToJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  double shortest = std::strtod(text, nullptr);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json entryToJson(const Value& value) {
  struct {
    Json operator()(bool v) const { return {{"type", "bool"}, {"value", v}}; }
    Json operator()(int v) const { return {{"type", "int"}, {"value", v}}; }
    Json operator()(float v) const { return {{"type", "float"}, {"value", floatToJson(v)}}; }
    Json operator()(const std::string& v) const { return {{"type", "string"}, {"value", v}}; }
  } visitor;
  return std::visit(visitor, value);
}

std::optional<Value> intFromJson(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return Value(static_cast<int>(v));
  }
  auto v = value.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return Value(static_cast<int>(v));
}

std::optional<Value> floatFromJson(const Json& value) {
  if (value.is_number()) return Value(static_cast<float>(value.get<double>()));
  if (!value.is_string()) return std::nullopt;
  std::optional<float> word = nonFiniteFromWord(value.get<std::string>());
  if (!word) return std::nullopt;
  return Value(*word);
}

std::optional<Value> entryFromJson(const Json& entry) {
  if (!entry.is_object() || !entry.contains("value")) return std::nullopt;
  auto type = entry.find("type");
  if (type == entry.end() || !type->is_string()) return std::nullopt;
  const Json& value = entry["value"];
  const std::string& name = type->get_ref<const std::string&>();
  if (name == "bool" && value.is_boolean()) return Value(value.get<bool>());
  if (name == "int") return intFromJson(value);
  if (name == "float") return floatFromJson(value);
  if (name == "string" && value.is_string()) return Value(value.get<std::string>());
  return std::nullopt;
}

// False when the text is not a store: not JSON, or any entry of the wrong shape.
bool parseStore(const std::string& text, Values* values) {
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;  // a failed parse is "discarded", not an object
  for (const auto& [key, entry] : document.items()) {
    std::optional<Value> value = entryFromJson(entry);
    if (!value) return false;
    values->emplace(key, std::move(*value));
  }
  return true;
}

std::string serialize(const Values& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) document[key] = entryToJson(value);
  // The file is JSON, which holds only UTF-8: other bytes in a key or a text
  // are saved as U+FFFD rather than losing the whole save.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The damaged file is kept for a look, and the store starts afresh.
void setAside(const std::string& path, const char* what = "damaged") {
  std::string aside = path + ".damaged";
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    logTagged(LogPriority::Error, "settings", "%s is %s; set aside as %s", path.c_str(), what,
              aside.c_str());
  } else {
    logTagged(LogPriority::Error, "settings", "%s is %s and could not be set aside", path.c_str(),
              what);
  }
}

// Bool, int and float read as one another (true is 1, a float is cut toward
// zero); text and numbers never do.
struct AsBool {
  bool fallback;
  bool operator()(bool v) const { return v; }
  bool operator()(int v) const { return v != 0; }
  bool operator()(float v) const { return v != 0.0f; }
  bool operator()(const std::string&) const { return fallback; }
};

struct AsInt {
  int fallback;
  int operator()(bool v) const { return v ? 1 : 0; }
  int operator()(int v) const { return v; }
  int operator()(float v) const {
    // -2^31 and 2^31 are exact as floats; outside them, or NaN, there is no int.
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return fallback;
    return static_cast<int>(v);
  }
  int operator()(const std::string&) const { return fallback; }
};

struct AsFloat {
  float fallback;
  float operator()(bool v) const { return v ? 1.0f : 0.0f; }
  float operator()(int v) const { return static_cast<float>(v); }
  float operator()(float v) const { return v; }
  float operator()(const std::string&) const { return fallback; }
};

}  // namespace

void Settings::open(const std::string& path) {
  values_.clear();
  path_ = path;
  warned_ = false;
  changed_ = true;  // the first flush makes the file
  if (path.empty()) return;
  Files::removeStrayTemporaries(path);
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return;
  if (!S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > MaxFileBytes) {
    setAside(path, S_ISREG(info.st_mode) ? "far larger than a store" : "not a plain file");
    return;
  }
  std::optional<std::string> text = Files::readFile(path, MaxFileBytes);
  if (!text) {
    logTagged(LogPriority::Error, "settings", "%s cannot be read; starting empty", path.c_str());
    return;
  }
  if (!parseStore(*text, &values_)) {
    values_.clear();
    setAside(path);
    return;
  }
  changed_ = false;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  auto found = values_.find(key);
  return found == values_.end() ? fallback : std::visit(AsBool{fallback}, found->second);
}

int Settings::getInt(const std::string& key, int fallback) const {
  auto found = values_.find(key);
  return found == values_.end() ? fallback : std::visit(AsInt{fallback}, found->second);
}

float Settings::getFloat(const std::string& key, float fallback) const {
  auto found = values_.find(key);
  return found == values_.end() ? fallback : std::visit(AsFloat{fallback}, found->second);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string* text = std::get_if<std::string>(&found->second);
  return text ? *text : fallback;
}

void Settings::set(const std::string& key, Value value) {
  auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  changed_ = true;
}

void Settings::setBool(const std::string& key, bool value) { set(key, value); }

void Settings::setInt(const std::string& key, int value) { set(key, value); }

void Settings::setFloat(const std::string& key, float value) { set(key, value); }

void Settings::setString(const std::string& key, const std::string& value) { set(key, value); }

// A store that cannot be saved keeps working from memory; it says so once.
bool Settings::flush() {
  std::string error;
  if (path_.empty()) {
    error = "no settings file was opened";
  } else if (!changed_) {
    return true;  // the file already says this
  } else if (Files::writeAtomically(path_, serialize(values_), &error)) {
    changed_ = false;
    return true;
  }
  if (!warned_) {
    logTagged(LogPriority::Error, "settings", "not saved (%s); values kept in memory",
              error.c_str());
    warned_ = true;
  }
  return false;
}

}  // namespace pf
