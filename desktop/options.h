#pragma once
// The desktop host's command line, and the folders it plays from.
#include <string>

namespace desktop {

struct Options {
  bool verbose = false;
  std::string resources;   // empty: looked for
  std::string data;        // empty: the user's data folder
  std::string executable;  // argv[0]
};

enum class Parsed { Run, Help, Error };

// On Error, error holds one line that says what was wrong.
Parsed parseOptions(int argc, char** argv, Options& options, std::string& error);
// What --help prints.
std::string usage();

// The Resources folder: the one named by --resources, else one beside the
// executable (../Resources from build/, or Resources in its own folder), else
// Resources in the current folder. Empty, with the reason, when none is.
std::string findResources(const Options& options, std::string& error);

// The writable folder: --data, else $XDG_DATA_HOME/quendrel, else
// ~/.local/share/quendrel.
std::string dataFolder(const Options& options);
// Makes the folder if need be and tries a write in it.
bool makeWritable(const std::string& folder, std::string& error);

}  // namespace desktop
