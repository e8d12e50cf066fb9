#pragma once
// The key-value settings store. A missing key reads its default (false, 0,
// 0.0, ""). A key of another type: bool, int and float read as one another
// (true is 1, a float is cut toward zero); text and numbers read the fallback.
// flush() replaces the file atomically; a damaged file is set aside (as
// "<path>.damaged") when it is opened and the store starts empty; so is
// anything at the path that is not a plain file, or a file over MaxFileBytes. Bytes of a
// key or text that are not UTF-8 are saved as U+FFFD.
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace pf {

class Settings {
 public:
  // Opens the store at path. Without a path (or when the folder cannot be
  // written) values live in memory only and flush() logs once.
  void open(const std::string& path);

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0f) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // Writes only when a value changed since the file was read or last written.
  bool flush();
  // A file larger than this is no store of this game's: it is set aside.
  static constexpr size_t MaxFileBytes = 1 << 20;
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<bool, int, float, std::string>;
  void set(const std::string& key, Value value);
  std::map<std::string, Value> values_;
  std::string path_;
  bool warned_ = false;
  bool changed_ = true;  // since the file was read or last written
};

}  // namespace pf
