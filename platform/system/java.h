#pragma once
// Static calls into the app's Java side. A host without Java fails every
// lookup; the replay tool has every method and reports each call.
#include <string>
#include <vector>

namespace pf {

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // Looks the static method up and calls it with the given string arguments,
  // dropping any result. Returns false when the class or method is missing.
  virtual bool callStatic(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<std::string>& args) = 0;
};

// The bridge of a host with no Java side.
class NoJava final : public JavaBridge {
 public:
  bool callStatic(const std::string&, const std::string&, const std::string&,
                  const std::vector<std::string>&) override {
    return false;
  }
};

}  // namespace pf
