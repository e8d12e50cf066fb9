/*
 * Turns XML property-list text into a tree of PlistValue and implements that tree's typed reads.
 * readPlist has pugixml parse the text, then a Reader checks the document's shape and descends:
 * value picks dict, array or scalar by element name, and the two containers call value again for
 * their entries. The first failure stores its reason in the Reader and comes back as false through
 * the whole chain, so the caller ends with a complete tree or with None. Dictionaries keep their
 * keys sorted, which lookup by binary search relies on.
 */
#include "platform/system/plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <utility>

namespace pf {
namespace {

// Deeper nesting is refused; it also bounds the reader's recursion.
constexpr int MaxDepth = 64;

// Failed lookups refer to this one value, which lives as long as the process, so they can return
// by reference and be chained through absent keys.
const PlistValue& noneValue() {
  static const PlistValue none;
  return none;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool isBlank(std::string_view s) { return trim(s).empty(); }

// A short, printable quote of damaged text for a reason line.
std::string quoted(std::string_view s) {
  constexpr size_t Longest = 40;
  std::string out = "\"";
  for (char c : s.substr(0, Longest)) out += (c >= 32 && c < 127) ? c : '?';
  return out + (s.size() > Longest ? "...\"" : "\"");
}

// from_chars takes no leading plus sign.
std::string_view numberText(std::string_view s) {
  s = trim(s);
  // "+5" loses its plus, but "+-5" keeps it so that from_chars refuses the text instead of reading
  // -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

bool parseReal(std::string_view s, double& out) {
  s = numberText(s);
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, so "1.5x" fails. from_chars accepts "inf" and "nan"; isfinite
  // turns them away. out is untouched on failure.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    return false;
  out = value;
  return true;
}

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Base64 with line breaks anywhere and optional padding.
bool decodeBase64(std::string_view in, std::string& out) {
  uint32_t bitsHeld = 0;
  int bitCount = 0, padding = 0;
  size_t digits = 0;
  for (char c : in) {
    if (isSpace(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    int v = sextet(c);
    // Padding may only end the text: a digit after the first '=' is refused.
    if (v < 0 || padding > 0) return false;
    bitsHeld = (bitsHeld << 6) | uint32_t(v);
    bitCount += 6;
    ++digits;
    // A byte is ready once eight bits are held. After "TW" (19, 22) there are 12 bits, worth 1238;
    // shifting off the 4 spare ones gives 77, 'M', and those 4 stay for the next byte.
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(char((bitsHeld >> bitCount) & 0xFF));
    }
  }
  // A lone leftover digit carries 6 bits, too few for a byte. Padding may be absent, but if given
  // it must complete the last group of four: "TQ" and "TQ==" pass, "TQ=" does not.
  if (padding > 2 || digits % 4 == 1) return false;
  return padding == 0 || (digits + padding) % 4 == 0;
}

// The first element child of parent after the given one (or from the start).
pugi::xml_node firstElement(pugi::xml_node parent, pugi::xml_node after = {}) {
  pugi::xml_node n = after ? after.next_sibling() : parent.first_child();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}

// Walks one parsed document. When a method returns false its out may be partly filled, so callers
// must drop it.
class Reader {
 public:
  bool document(const pugi::xml_document& doc, PlistValue& out);
  const std::string& error() const { return error_; }

 private:
  // The reason is the parts joined.
  template <class... Parts>
  bool fail(const Parts&... parts) {
    error_.clear();
    (error_.append(std::string_view(parts)), ...);
    return false;
  }
  bool value(pugi::xml_node node, int depth, PlistValue& out);
  bool scalar(pugi::xml_node node, PlistValue& out);
  bool textOf(pugi::xml_node node, std::string& out);
  bool onlyElements(pugi::xml_node node);
  bool dict(pugi::xml_node node, int depth, PlistValue& out);
  bool array(pugi::xml_node node, int depth, PlistValue& out);
  bool integer(const std::string& text, PlistValue& out);

  std::string error_;
};

bool Reader::document(const pugi::xml_document& doc, PlistValue& out) {
  if (!onlyElements(doc)) return false;
  pugi::xml_node root = firstElement(doc);
  if (!root || std::strcmp(root.name(), "plist") != 0) return fail("the root is not <plist>");
  if (firstElement(doc, root)) return fail("more than one root element");
  if (!onlyElements(root)) return false;
  pugi::xml_node top = firstElement(root);
  if (!top) return fail("<plist> holds no value");
  if (firstElement(root, top)) return fail("<plist> holds more than one value");
  // The top value is level 1, so 64 levels are read and a value at level 65 is refused.
  return value(top, 1, out);
}

// Containers hold elements, and blanks between them.
bool Reader::onlyElements(pugi::xml_node node) {
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    auto type = n.type();
    // <array> </array> arrives with a blank text node as its only child; it must pass as an empty
    // container.
    if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !isBlank(n.value()))
      return fail("text ", quoted(n.value()), " outside a value");
  }
  return true;
}

bool Reader::textOf(pugi::xml_node node, std::string& out) {
  out.clear();
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element)
      return fail("<", node.name(), "> holds an element <", n.name(), ">");
    // One text can come in several nodes, since CDATA sections and comments split it:
    // "a<![CDATA[b]]>c" is joined to "abc". Nothing is trimmed here, so strings keep their outer
    // blanks.
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
  }
  return true;
}

bool Reader::value(pugi::xml_node node, int depth, PlistValue& out) {
  if (depth > MaxDepth) return fail("values nested deeper than ", std::to_string(MaxDepth));
  const char* name = node.name();
  if (std::strcmp(name, "dict") == 0) return dict(node, depth, out);
  if (std::strcmp(name, "array") == 0) return array(node, depth, out);
  return scalar(node, out);
}

bool Reader::scalar(pugi::xml_node node, PlistValue& out) {
  std::string name = node.name(), text;
  // This runs before the name is checked, so an unknown element with a child is refused for the
  // child, not for its name.
  if (!textOf(node, text)) return false;
  if (name == "string" || name == "date") {
    // A date becomes Kind::String and cannot be told from a string afterwards.
    out = PlistValue::makeString(std::move(text));
  } else if (name == "integer") {
    return integer(text, out);
  } else if (name == "real") {
    double v = 0;
    if (!parseReal(text, v)) return fail("<real> ", quoted(text), " is not a finite number");
    out = PlistValue::makeReal(v);
  } else if (name == "true" || name == "false") {
    if (!isBlank(text)) return fail("<", name, "> holds text ", quoted(text));
    out = PlistValue::makeBoolean(name == "true");
  } else if (name == "data") {
    std::string bytes;
    if (!decodeBase64(text, bytes)) return fail("<data> is not base64");
    out = PlistValue::makeData(std::move(bytes));
  } else {
    return fail("unknown element <", name, ">");
  }
  return true;
}

bool Reader::integer(const std::string& text, PlistValue& out) {
  std::string_view s = numberText(text);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Tested first, because a number beyond 64 bits deserves its own reason: 9223372036854775808,
  // one past the largest, ends here, while "12.5" stops at the dot and fails the next test.
  if (ec == std::errc::result_out_of_range)
    return fail("<integer> ", quoted(text), " is too large");
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    return fail("<integer> ", quoted(text), " is not a whole number");
  out = PlistValue::makeInteger(v);
  return true;
}

bool Reader::dict(pugi::xml_node node, int depth, PlistValue& out) {
  if (!onlyElements(node)) return false;
  std::vector<std::pair<std::string, PlistValue>> entries;
  std::string key;
  // A flag of its own, not a test for empty text, since an empty <key/> is accepted as a key.
  bool keyWaiting = false;
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    if (std::strcmp(n.name(), "key") == 0) {
      if (keyWaiting) return fail("key ", quoted(key), " has no value");
      if (!textOf(n, key)) return false;
      keyWaiting = true;
      continue;
    }
    if (!keyWaiting) return fail("<", n.name(), "> in a dictionary has no key");
    PlistValue item;
    if (!value(n, depth + 1, item)) return false;
    // The key is left moved-from; textOf clears it before the next one is read into it.
    entries.emplace_back(std::move(key), std::move(item));
    keyWaiting = false;
  }
  if (keyWaiting) return fail("key ", quoted(key), " has no value");
  // Sorted once here, so that a large dictionary costs n log n; a key given
  // twice keeps its later value.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  out = PlistValue::makeDict();
  // Keys arrive in ascending order, so set adds each new one at the end and shifts nothing. The
  // stable sort kept equal keys in document order: "a" with 1, then "a" with 2, ends as 2.
  for (auto& [k, v] : entries) out.set(std::move(k), std::move(v));
  return true;
}

bool Reader::array(pugi::xml_node node, int depth, PlistValue& out) {
  if (!onlyElements(node)) return false;
  // The kind must be set before the loop, as push ignores values on anything but an array.
  out = PlistValue::makeArray();
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    PlistValue item;
    if (!value(n, depth + 1, item)) return false;
    out.push(std::move(item));
  }
  return true;
}

}  // namespace

// --- values ---------------------------------------------------------------------

PlistValue PlistValue::makeString(std::string text) {
  PlistValue v;
  v.kind_ = Kind::String;
  v.text_ = std::move(text);
  return v;
}

// The bytes share text_ with strings; only the kind tells the two apart.
PlistValue PlistValue::makeData(std::string bytes) {
  PlistValue v = makeString(std::move(bytes));
  v.kind_ = Kind::Data;
  return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
  PlistValue v;
  v.kind_ = Kind::Integer;
  v.integer_ = value;
  return v;
}

PlistValue PlistValue::makeReal(double value) {
  PlistValue v;
  v.kind_ = Kind::Real;
  v.real_ = value;
  return v;
}

// Held as 1 or 0 in integer_, which toNumber reads for integers and booleans alike.
PlistValue PlistValue::makeBoolean(bool value) {
  PlistValue v = makeInteger(value ? 1 : 0);
  v.kind_ = Kind::Boolean;
  return v;
}

PlistValue PlistValue::makeArray() {
  PlistValue v;
  v.kind_ = Kind::Array;
  return v;
}

PlistValue PlistValue::makeDict() {
  PlistValue v;
  v.kind_ = Kind::Dict;
  return v;
}

bool PlistValue::toNumber(double& out) const {
  switch (kind_) {
    case Kind::Integer:
    case Kind::Boolean:
      // Beyond 2^53 a double cannot hold every whole number: 9007199254740993 comes out as
      // 9007199254740992.
      out = double(integer_);
      return true;
    case Kind::Real:
      out = real_;
      return true;
    case Kind::String:
      return parseReal(text_, out);
    default:
      return false;
  }
}

double PlistValue::number(double fallback) const {
  double v = fallback;
  return toNumber(v) ? v : fallback;
}

bool PlistValue::boolean(bool fallback) const {
  double v = 0;
  // Strings are turned away before toNumber could read them, so the string "1" gives the fallback
  // here although number() returns 1 for it.
  if (kind_ == Kind::String || !toNumber(v)) return fallback;
  return v != 0;
}

const PlistValue& PlistValue::at(size_t i) const {
  return i < items_.size() ? items_[i] : noneValue();
}

const std::string& PlistValue::keyAt(size_t i) const {
  // The None value's text_ serves as a lasting empty string to refer to.
  return i < keys_.size() ? keys_[i] : noneValue().text_;
}

// Index of the first key not less than the given one: with keys "a" and "c", "b" gives 1, which is
// also where it would be inserted. Past the last key it gives the size, so callers check the range
// before comparing.
size_t PlistValue::lowerBound(std::string_view key) const {
  return size_t(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
  if (kind_ != Kind::Dict) return noneValue();
  size_t i = lowerBound(key);
  return i < keys_.size() && keys_[i] == key ? items_[i] : noneValue();
}

void PlistValue::push(PlistValue value) {
  if (kind_ == Kind::Array) items_.push_back(std::move(value));
}

void PlistValue::set(std::string key, PlistValue value) {
  if (kind_ != Kind::Dict) return;
  size_t i = lowerBound(key);
  if (i < keys_.size() && keys_[i] == key) {
    items_[i] = std::move(value);
    return;
  }
  // Both vectors grow at the same index, since items_[i] belongs to keys_[i]. Inserting before the
  // end shifts all later entries.
  keys_.insert(keys_.begin() + ptrdiff_t(i), std::move(key));
  items_.insert(items_.begin() + ptrdiff_t(i), std::move(value));
}

// --- documents ------------------------------------------------------------------

bool readPlist(std::string_view text, PlistValue& out, std::string* error) {
  // Reset first, so that each refusal below leaves None.
  out = PlistValue();
  auto refuse = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // Caught before the XML parser runs, so the reason names the format and not some syntax error.
  if (text.substr(0, 6) == "bplist") return refuse("binary property lists are not read");
  pugi::xml_document doc;
  // parse_ws_pcdata_single keeps blank text that is an element's only child; without it <string>
  // </string> would read as empty instead of one space.
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed)
    return refuse(std::string("XML: ") + parsed.description() + " at byte " +
                  std::to_string(parsed.offset));
  Reader reader;
  // Read into a local value, so a tree left half built by a failure never reaches out.
  PlistValue value;
  if (!reader.document(doc, value)) return refuse(reader.error());
  out = std::move(value);
  return true;
}

}  // namespace pf
