#pragma once
// The system's file calls, of which the n-th ends the process with SIGKILL
// before it is made: a program killed at that step of a save or a print,
// as a user's kill or a power cut would end it. Run in a child process.

#include <signal.h>
#include <unistd.h>

#include <string>

#include "files/file_replace.h"

namespace tamrel::testing {

class KilledAtCall : public FileReplaceCalls {
 public:
  explicit KilledAtCall(int killAt) : killAt_(killAt) {}

  int Open(int folder, const std::string& name, int flags, mode_t mode) override {
    Step();
    return FileReplaceCalls::Open(folder, name, flags, mode);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    Step();
    // A few bytes at a time, so that a kill can land in the middle.
    return FileReplaceCalls::Write(fd, data, size < 4096 ? size : 4096);
  }
  int Truncate(int fd, off_t length) override {
    Step();
    return FileReplaceCalls::Truncate(fd, length);
  }
  int Sync(int fd) override {
    Step();
    return FileReplaceCalls::Sync(fd);
  }
  int Close(int fd) override {
    Step();
    return FileReplaceCalls::Close(fd);
  }
  int Chown(int fd, uid_t owner, gid_t group) override {
    Step();
    return FileReplaceCalls::Chown(fd, owner, group);
  }
  int Chmod(int fd, mode_t mode) override {
    Step();
    return FileReplaceCalls::Chmod(fd, mode);
  }
  int SetAttribute(int fd, const std::string& name, const char* value, std::size_t size) override {
    Step();
    return FileReplaceCalls::SetAttribute(fd, name, value, size);
  }
  int Link(int fd, int folder, const std::string& name) override {
    Step();
    return FileReplaceCalls::Link(fd, folder, name);
  }
  int Rename(int folder, const std::string& from, const std::string& to) override {
    Step();
    return FileReplaceCalls::Rename(folder, from, to);
  }
  int Remove(int folder, const std::string& name) override {
    Step();
    return FileReplaceCalls::Remove(folder, name);
  }

 private:
  void Step() {
    if (++calls_ == killAt_) ::kill(::getpid(), SIGKILL);
  }
  int killAt_;
  int calls_ = 0;
};

}  // namespace tamrel::testing
