#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pf {
namespace {

std::string join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Resource names are relative and stay inside the search paths.
bool isResourceName(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.find('\0') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void setError(std::string* error, const char* step, const std::string& path, int code) {
  if (error) *error = std::string(step) + " " + path + ": " + std::strerror(code);
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes, flushes to the disk and closes; false with errno set on failure.
bool writeTemporary(const std::string& temp, const std::string& bytes) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  bool closed = ::close(fd) == 0;
  if (!ok) errno = saved;
  return ok && closed;
}

// Makes the rename itself survive a power cut. The new file is already in
// place and visible, so a folder that cannot be synced is not a failure.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void Files::addSearchPath(const std::string& path, bool front) {
  if (std::find(paths_.begin(), paths_.end(), path) != paths_.end()) return;
  paths_.insert(front ? paths_.begin() : paths_.end(), path);
}

std::string Files::fullPath(const std::string& name) const {
  if (!isResourceName(name)) return "";
  for (const std::string& path : paths_) {
    std::string folder = !path.empty() && path.front() == '/' ? path : join(base_, path);
    std::string candidate = join(folder, name);
    if (isRegularFile(candidate)) return candidate;
  }
  return "";
}

std::optional<std::string> Files::read(const std::string& name) const {
  std::string path = fullPath(name);
  if (path.empty()) return std::nullopt;
  return readFile(path);
}

std::string Files::writablePath(const std::string& fileName) const {
  if (writable_.empty() || fileName.empty() || fileName.find('/') != std::string::npos ||
      fileName.find("..") != std::string::npos || fileName.find('\0') != std::string::npos) {
    return "";
  }
  return join(writable_, fileName);
}

bool Files::writeAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  if (path.empty()) {
    setError(error, "write", "(no path)", ENOENT);
    return false;
  }
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  if (!writeTemporary(temp, bytes)) {
    setError(error, "write", temp, errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    setError(error, "rename to", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

// The temporary of a write that was killed before its rename is named after
// the writer's process; once that process is gone nobody will finish it.
void Files::removeStrayTemporaries(const std::string& path) {
  std::string folder = folderOf(path);
  std::string prefix = path.substr(path.rfind('/') + 1) + ".tmp-";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) ::unlink(join(folder, name).c_str());
  }
  ::closedir(dir);
}

// Opened without blocking, so that a FIFO or a device at the path is refused
// at once instead of waiting for a writer.
std::optional<std::string> Files::readFile(const std::string& path, size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info;
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<uint64_t>(info.st_size) <= maxBytes) {
    // Read straight into the string, its size and a byte more asked at once:
    // a file that does not grow takes one read and the one that finds its end.
    bytes.emplace(static_cast<size_t>(info.st_size) + 1, '\0');
  }
  size_t have = 0;
  while (bytes) {
    if (have == bytes->size()) bytes->resize(have + 16384);  // it grows while being read
    ssize_t n = ::read(fd, bytes->data() + have, bytes->size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) bytes.reset();
    if (n <= 0) break;
    have += static_cast<size_t>(n);
    if (have > maxBytes) bytes.reset();
  }
  ::close(fd);
  if (bytes) bytes->resize(have);
  return bytes;
}

}  // namespace pf
