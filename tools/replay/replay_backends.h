#pragma once
#include <string>

namespace replay {

// The Resources folder: the one given, else the one beside the tool or the
// working folder; "" when there is none.
std::string findResources(const std::string& given, const char* argv0);
// A new empty temporary folder for the settings.
std::string freshFolder();
// No window, no sound device; every Java method is present and reports
// its call.
void installBackends(const std::string& resources, const std::string& data);

}  // namespace replay
