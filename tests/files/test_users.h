#pragma once
// Real users of the machine for the tests of files shared between users:
// one who plants a link in a shared folder, one whose file it points at.
// The tests run as root (as in CI); a user that is missing is made with
// useradd (a system user, no home folder, no login), which needs root.
// A body runs as such a user in a child process of its own that gave up
// root for the user's ids (setresgid, setresuid), where the system treats
// it as that user, its links and files its own.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "child_process.h"

namespace tamrel::testing {

struct TestUser {
  uid_t uid;
  gid_t gid;
};

// The user `name`, made when missing; nothing where it cannot be (not root,
// no useradd).
inline std::optional<TestUser> UserNamed(const std::string& name) {
  if (const passwd* pw = ::getpwnam(name.c_str())) return TestUser{pw->pw_uid, pw->pw_gid};
  if (!RunningAsRoot()) return std::nullopt;
  const std::string command =
      "useradd --system --user-group --no-create-home --shell "
      "/usr/sbin/nologin " +
      name + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  if (const passwd* pw = ::getpwnam(name.c_str())) return TestUser{pw->pw_uid, pw->pw_gid};
  return std::nullopt;
}

// The one who plants links, and the one who saves and prints.
inline constexpr const char* kPlanterName = "tamrel-planter";
inline constexpr const char* kVictimName = "tamrel-victim";

// Becomes the user for good (real, effective and saved ids, no other
// groups); false when that cannot be done.
inline bool BecomeUser(const TestUser& user) {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
         ::setresuid(user.uid, user.uid, user.uid) == 0 && ::geteuid() == user.uid;
}

// Runs body as the user in a child process; kCannotTest where the child
// cannot become the user.
inline int RunAsUser(const TestUser& user, const std::function<int()>& body) {
  return RunInChild([&] { return BecomeUser(user) ? body() : int{kCannotTest}; });
}

// The system's own protection of links in shared folders
// (/proc/sys/fs/protected_symlinks), set for the life of this object and
// put back as it was at its end.
class ProtectedSymlinksSetting {
 public:
  static constexpr const char* kPath = "/proc/sys/fs/protected_symlinks";
  // Test programs that run at the same time take their turns: each holds a
  // lock from before it reads the setting to after it put it back.
  ProtectedSymlinksSetting() {
    lock_ = ::open("/tmp/tamrel-protected-symlinks.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    std::ifstream in(kPath);
    if (!(in >> was_)) was_.clear();
  }
  ~ProtectedSymlinksSetting() {
    if (!was_.empty() && changed_) Write(was_);
    if (lock_ >= 0) ::close(lock_);
  }
  ProtectedSymlinksSetting(const ProtectedSymlinksSetting&) = delete;
  ProtectedSymlinksSetting& operator=(const ProtectedSymlinksSetting&) = delete;

  // The setting now (-1 where it cannot be read).
  static int Current() {
    std::ifstream in(kPath);
    int now = -1;
    return in >> now ? now : -1;
  }

  // Sets it; false where it cannot be set (a read-only /proc/sys, as in
  // some containers). A test then runs with the setting as it is.
  bool Set(int value) {
    if (Current() == value) return true;
    if (was_.empty() || !Write(std::to_string(value))) return false;
    changed_ = true;
    std::ifstream in(kPath);
    int now = -1;
    return static_cast<bool>(in >> now) && now == value;
  }

 private:
  static bool Write(const std::string& value) {
    std::ofstream out(kPath);
    return static_cast<bool>(out << value << '\n') && static_cast<bool>(out.flush());
  }
  std::string was_;
  bool changed_ = false;
  int lock_ = -1;
};

// A fresh folder under /tmp, removed with what it holds at the end.
class TmpFolder {
 public:
  ~TmpFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TmpFolder(const TmpFolder&) = delete;
  TmpFolder& operator=(const TmpFolder&) = delete;
  bool Made() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 protected:
  // Makes /tmp/<prefix>XXXXXX, given to `owner` where there is one, with
  // the permissions `mode`; Made() tells whether all of it was done.
  TmpFolder(const char* prefix, const TestUser* owner, mode_t mode) {
    std::string name = std::string("/tmp/") + prefix + "XXXXXX";
    if (::mkdtemp(name.data()) != nullptr &&
        (owner == nullptr || ::chown(name.c_str(), owner->uid, owner->gid) == 0) &&
        ::chmod(name.c_str(), mode) == 0) {
      path_ = name;
    }
  }

 private:
  std::string path_;
};

// A shared folder as /tmp is one: a fresh folder of root's, sticky, that
// every user may write (mode 1777); removed with what it holds at the end.
class SharedStickyFolder : public TmpFolder {
 public:
  SharedStickyFolder() : TmpFolder("tamrel-shared-", nullptr, 01777) {}
};

// A folder of the user's own (mode 0700), removed at the end.
class OwnFolder : public TmpFolder {
 public:
  explicit OwnFolder(const TestUser& user) : TmpFolder("tamrel-own-", &user, 0700) {}
};

// A link made by the user (in a child process that became the user), so
// that the system records the user as its owner.
inline bool LinkAsUser(const TestUser& user, const std::string& target, const std::string& link) {
  return RunAsUser(user, [&] {
           return ::symlink(target.c_str(), link.c_str()) == 0 ? int{kAsExpected}
                                                               : int{kUnexpected};
         }) == kAsExpected;
}

// A file of the user's with the content.
inline bool FileOfUser(const TestUser& user, const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  if (!(out << content) || !out.flush()) return false;
  out.close();
  return ::chown(path.c_str(), user.uid, user.gid) == 0 && ::chmod(path.c_str(), 0644) == 0;
}

}  // namespace tamrel::testing
