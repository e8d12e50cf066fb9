#pragma once
// Property lists in their XML form: dictionaries, arrays, strings, whole and
// real numbers, booleans, dates (kept as their text) and base64 data. Damaged
// text is refused with a reason, whatever the bytes; it never crashes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class PlistValue {
 public:
  enum class Kind : uint8_t { None, String, Integer, Real, Boolean, Data, Array, Dict };

  static PlistValue makeString(std::string text);
  static PlistValue makeData(std::string bytes);
  static PlistValue makeInteger(int64_t value);
  static PlistValue makeReal(double value);
  static PlistValue makeBoolean(bool value);
  static PlistValue makeArray();
  static PlistValue makeDict();

  Kind kind() const { return kind_; }
  bool isNone() const { return kind_ == Kind::None; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }

  // The text of a string or date, the bytes of data; "" for other kinds.
  const std::string& text() const { return text_; }
  // Whole and real numbers and booleans (1, 0); a string whose whole text is
  // a number, as some editors write them. Anything else gives the fallback.
  double number(double fallback = 0) const;
  bool toNumber(double& out) const;
  // Booleans, and numbers (non-zero is true); anything else the fallback.
  bool boolean(bool fallback = false) const;

  // Entries of an array or dictionary; 0 for other kinds.
  size_t size() const { return items_.size(); }
  // Entry i of an array or dictionary (dictionaries in key order); the None
  // value past the end.
  const PlistValue& at(size_t i) const;
  // Key i of a dictionary; "" past the end or for other kinds.
  const std::string& keyAt(size_t i) const;
  // The entry under key; the None value when absent or when this is not a
  // dictionary.
  const PlistValue& operator[](std::string_view key) const;
  bool has(std::string_view key) const { return !(*this)[key].isNone(); }

  // Building: push adds to an array, set puts into a dictionary (a key given
  // twice keeps the later value). Both do nothing to other kinds.
  void push(PlistValue value);
  void set(std::string key, PlistValue value);

 private:
  size_t lowerBound(std::string_view key) const;

  Kind kind_ = Kind::None;
  std::string text_;
  int64_t integer_ = 0;
  double real_ = 0;
  std::vector<PlistValue> items_;
  std::vector<std::string> keys_;  // dictionaries: sorted, beside items_
};

// Reads a whole document (<plist> holding one value). On failure out is left
// None and error, when given, says why in one line.
bool readPlist(std::string_view text, PlistValue& out, std::string* error = nullptr);

}  // namespace pf
