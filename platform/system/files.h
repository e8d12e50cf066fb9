#pragma once
// Resource lookup by name along search paths, and the one writable folder.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class Files {
 public:
  // Search paths are tried in order; relative ones are taken from the base.
  void setBase(std::string base) { base_ = std::move(base); }
  const std::string& base() const { return base_; }
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& searchPaths() const { return paths_; }

  // Full path of an existing resource, or empty. A name holding "..", an
  // absolute path or a NUL finds nothing.
  std::string fullPath(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;

  void setWritableFolder(std::string folder) { writable_ = std::move(folder); }
  const std::string& writableFolder() const { return writable_; }
  std::string writablePath(const std::string& fileName) const;

  // Writes by way of a temporary file and a rename, so a reader sees the old
  // file or the new one, never a part.
  static bool writeAtomically(const std::string& path, const std::string& bytes,
                              std::string* error = nullptr);
  // The bytes of a regular file of at most maxBytes; nothing for anything
  // else (a folder, a FIFO, a device) or a larger file.
  static std::optional<std::string> readFile(const std::string& path, size_t maxBytes = size_t(1)
                                                                                        << 30);
  // Deletes what killed writers of the file at path left behind.
  static void removeStrayTemporaries(const std::string& path);

 private:
  std::string base_;
  std::vector<std::string> paths_;
  std::string writable_;
};

}  // namespace pf
