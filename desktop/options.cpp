/*
 * Turns the command line into Options and works out from them which folders the game reads and
 * writes. parseOptions leaves a folder that was not named empty, and findResources and dataFolder
 * take an empty field as the sign to look for a default, so they belong after it. A refused
 * option, a missing Resources folder or a failed write comes back with a line in error.
 * makeWritable is the one function here that changes the disk.
 */
#include "desktop/options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace desktop {

namespace {

// The error_code overload does not throw: a path that cannot be examined counts as no folder.
bool isFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// "--name VALUE" or "--name=VALUE"; advances i past what it used.
bool takeValue(int argc, char** argv, int& i, std::string_view name, std::string& value,
               std::string& error) {
  std::string_view arg = argv[i];
  // For "--data=/tmp" the '=' stands at index 6 and the value starts at 7. "--data=" gives an
  // empty value, which later reads as not given.
  if (arg.size() > name.size() && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
  } else if (i + 1 < argc) {
    value = argv[++i];
  } else {
    error = std::string(name) + " needs a folder";
    return false;
  }
  return true;
}

// Matches "--data" and "--data=x" but not "--database", where no '=' follows the name.
bool named(std::string_view arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                         arg[name.size()] == '=');
}

fs::path executableFolder(const Options& options) {
  std::error_code ec;
  // The link names the program file even when argv[0] is a bare name found through PATH; argv[0]
  // serves only when the link cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(options.executable, ec);
  return exe.parent_path();
}

}  // namespace

Parsed parseOptions(int argc, char** argv, Options& options, std::string& error) {
  options.executable = argc > 0 ? argv[0] : "quendrel";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Help ends the parse at once: a bad option after it goes unreported, one before it is an
    // error first.
    if (arg == "--help" || arg == "-h") return Parsed::Help;
    if (arg == "--verbose" || arg == "-v") {
      options.verbose = true;
    } else if (named(arg, "--resources")) {
      if (!takeValue(argc, argv, i, "--resources", options.resources, error)) return Parsed::Error;
    } else if (named(arg, "--data")) {
      if (!takeValue(argc, argv, i, "--data", options.data, error)) return Parsed::Error;
    } else {
      error = "unknown option " + std::string(arg);
      return Parsed::Error;
    }
  }
  return Parsed::Run;
}

std::string usage() {
  return "Usage: quendrel [--verbose] [--resources DIR] [--data DIR]\n"
         "Plays Quendrel in a window. The mouse is the finger, Escape is the back key.\n"
         "\n"
         "  --resources DIR  the game's Resources folder (default: the one beside the\n"
         "                   program, else ./Resources)\n"
         "  --data DIR       where settings are kept (default: $XDG_DATA_HOME/quendrel,\n"
         "                   else ~/.local/share/quendrel)\n"
         "  --verbose, -v    show the game's debug lines\n"
         "  --help, -h       show this and stop\n";
}

std::string findResources(const Options& options, std::string& error) {
  if (!options.resources.empty()) {
    if (isFolder(options.resources)) return fs::absolute(options.resources).lexically_normal();
    error = "no Resources folder at " + options.resources;
    return "";
  }
  fs::path exe = executableFolder(options);
  // For /opt/q/build/quendrel the order is /opt/q/Resources, /opt/q/build/Resources, then the
  // current folder; the first that exists wins.
  for (const fs::path& p :
       {exe.parent_path() / "Resources", exe / "Resources", fs::current_path() / "Resources"}) {
    if (isFolder(p)) return p.lexically_normal();
  }
  error = "no Resources folder beside the program or here (give one with --resources DIR)";
  return "";
}

std::string dataFolder(const Options& options) {
  if (!options.data.empty()) return fs::absolute(options.data).lexically_normal();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "quendrel").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local/share/quendrel").string();
}

bool makeWritable(const std::string& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A folder that already exists sets no error, so ec is tested and not the returned bool.
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::path probe = fs::path(folder) / ".write-test";
  // The temporary stream closes the file at the end of this statement, before the remove below.
  bool wrote = bool(std::ofstream(probe) << "ok");
  fs::remove(probe, ec);
  if (!wrote) error = "cannot write there";
  return wrote;
}

}  // namespace desktop
