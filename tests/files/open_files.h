#pragma once
// What a descriptor the file code hands to its calls stands for, as the
// tests that watch those calls need to know it.

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace tamrel::testing {

inline bool IsFolder(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// The path of what fd is open on, as the system records it ("" when none).
inline std::string PathOfDescriptor(int fd) {
  char buf[4096];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(self.c_str(), buf, sizeof buf);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace tamrel::testing
