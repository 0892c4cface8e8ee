#include "files/file_replace.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "files/file_size_signal.h"

namespace tamrel {

namespace fs = std::filesystem;

namespace {

// The old content of a file written in place is kept in memory; a file far
// larger than any the program writes is not written over.
constexpr off_t kMaxOldContent = off_t{256} << 20;

// The links the system itself follows in one path (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

// Names tried beside the target before giving up.
constexpr int kTemporaryNames = 100;

std::string Because(const std::string& why, int error) {
  return why + " (" + std::strerror(error) + ")";
}

[[noreturn]] void Fail(const std::string& why, int error) {
  throw FileReplaceError(Because(why, error));
}

[[noreturn]] void Unreachable(const std::string& why, int error) {
  throw FileUnreachableError(Because(why, error));
}

// The names of a path, in order, without empty names and "."; a path that
// ends in "/" (or "/.") ends in "." all the same: what it names must be a
// folder.
std::deque<std::string> NamesOf(const std::string& path) {
  std::deque<std::string> names;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    std::string name = path.substr(at, end - at);
    if (!name.empty() && name != ".") names.push_back(std::move(name));
    at = end + 1;
  }
  if (!path.empty() && (path.back() == '/' || path.ends_with("/."))) names.emplace_back(".");
  return names;
}

// The system's protection of shared folders (fs.protected_symlinks = 1):
// a link in a sticky folder that every user may write is followed only by
// its owner, or where the folder's owner made it.
bool MayFollow(const struct stat& link, const struct stat& folder) {
  if (link.st_uid == ::geteuid()) return true;
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return link.st_uid == folder.st_uid;
}

// The target of the link open as fd.
std::string LinkTarget(FileReplaceCalls& calls, int fd) {
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = calls.ReadLink(fd, buf.data(), buf.size());
    if (n < 0) Unreachable("a link cannot be read", errno);
    if (static_cast<std::size_t>(n) < buf.size()) {
      return std::string(buf.data(), static_cast<std::size_t>(n));
    }
    if (buf.size() > 65536) Unreachable("a link cannot be read", ENAMETOOLONG);
    buf.resize(buf.size() * 4);
  }
}

FileDescriptor OpenFolder(FileReplaceCalls& calls, int from, const std::string& name) {
  FileDescriptor folder(calls,
                        calls.Open(from, name, O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW, 0));
  if (folder.fd() < 0) Unreachable("a folder on the way cannot be opened", errno);
  return folder;
}

// Writes all of bytes, however few of them each write takes; false with
// errno set on a failure (a write that takes nothing: ENOSPC). `reached`
// counts the bytes written.
bool WriteAll(FileReplaceCalls& calls, int fd, std::string_view bytes, std::size_t& reached) {
  reached = 0;
  while (reached < bytes.size()) {
    const ssize_t written = calls.Write(fd, bytes.data() + reached, bytes.size() - reached);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    reached += static_cast<std::size_t>(written);
  }
  return true;
}

// How a content was written to a file: whole, or not, with the first
// failure's reason and how far the bytes reached.
struct Written {
  bool whole = false;
  int error = 0;
  std::size_t reached = 0;  // bytes written from the start
  bool cutOrGrown = false;  // the file's length was set (it may differ from the old)
};

// The one way the file code writes a content: written from the start of
// the file open as fd, the file cut to `length` where one is given (the
// content's own, or the old file's when the old content is written back
// over only the part a failed write reached), flushed to the disk, and
// closed where `close` (an unnamed file is closed only once it has a
// name). The first failure's reason is kept; a close that fails after a
// good write is a failure of its own.
Written WriteFlushClose(FileReplaceCalls& calls, FileDescriptor& file, std::string_view bytes,
                        std::optional<off_t> length, bool close) {
  Written w;
  w.whole = WriteAll(calls, file.fd(), bytes, w.reached);
  if (w.whole && length) {
    w.cutOrGrown = true;
    w.whole = calls.Truncate(file.fd(), *length) == 0;
  }
  w.whole = w.whole && calls.Sync(file.fd()) == 0;
  if (!w.whole) w.error = errno;
  if (close && !file.Close() && w.whole) {
    w.whole = false;
    w.error = errno;
  }
  return w;
}

// The whole content of an open file of `size` bytes as fstat gave it; it
// may have grown since, up to kMaxOldContent.
std::optional<std::string> ReadAll(FileReplaceCalls& calls, int fd, off_t size, int& error) {
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  char buf[65536];
  for (;;) {
    const ssize_t n = calls.Read(fd, buf, sizeof buf, static_cast<off_t>(content.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    if (n == 0) return content;
    content.append(buf, static_cast<std::size_t>(n));
    if (content.size() > static_cast<std::size_t>(kMaxOldContent)) {
      error = EFBIG;
      return std::nullopt;
    }
  }
}

// The names of a file's extended attributes that the user may see; none
// where the file system has none. Nothing when they cannot be listed.
std::optional<std::vector<std::string>> AttributeNames(FileReplaceCalls& calls, int fd) {
  std::vector<char> buf(1024);
  for (;;) {
    const ssize_t n = calls.ListAttributes(fd, buf.data(), buf.size());
    if (n >= 0) {
      std::vector<std::string> names;
      for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
        names.emplace_back(buf.data() + at);
        at += names.back().size() + 1;
      }
      return names;
    }
    if (errno == ENOTSUP) return std::vector<std::string>{};
    if (errno != ERANGE || buf.size() > (std::size_t{1} << 20)) return std::nullopt;
    buf.resize(buf.size() * 4);
  }
}

std::optional<std::string> AttributeValue(FileReplaceCalls& calls, int fd,
                                          const std::string& name) {
  std::vector<char> buf(1024);
  for (;;) {
    const ssize_t n = calls.GetAttribute(fd, name, buf.data(), buf.size());
    if (n >= 0) return std::string(buf.data(), static_cast<std::size_t>(n));
    if (errno != ERANGE || buf.size() > (std::size_t{1} << 20)) return std::nullopt;
    buf.resize(buf.size() * 4);
  }
}

// Gives the new file the extended attributes of the old one, its access
// list among them, and no others (a folder's default access list gives a
// new file one of its own); false when any cannot be given.
bool CopyAttributes(FileReplaceCalls& calls, int from, int to) {
  const auto names = AttributeNames(calls, from);
  const auto own = AttributeNames(calls, to);
  if (!names || !own) return false;
  for (const std::string& name : *own) {
    if (std::find(names->begin(), names->end(), name) == names->end() &&
        calls.RemoveAttribute(to, name) != 0) {
      return false;
    }
  }
  for (const std::string& name : *names) {
    const auto value = AttributeValue(calls, from, name);
    if (!value || calls.SetAttribute(to, name, value->data(), value->size()) != 0) return false;
  }
  return true;
}

// Makes the new file the old one to its users: owner and group first, then
// the attributes and the mode, which only then widen it from its owner's
// alone. False when it cannot have any of them (a file of another user or
// group, which only its owner's rights could give away).
bool SameFileToItsUsers(FileReplaceCalls& calls, int fd, int oldFd, const struct stat& old) {
  struct stat now {};
  if (calls.Stat(fd, now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      calls.Chown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  if (!CopyAttributes(calls, oldFd, fd) || calls.Stat(fd, now) != 0) return false;
  // After the owner: a change of owner clears the set-id bits.
  if ((now.st_mode & 07777) != (old.st_mode & 07777) &&
      (calls.Chmod(fd, old.st_mode & 07777) != 0 || calls.Stat(fd, now) != 0)) {
    return false;
  }
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The source of the short names beside the target, seeded afresh.
std::mt19937_64 TemporaryNames() {
  std::random_device seed;
  return std::mt19937_64((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
}

std::string TemporaryName(std::mt19937_64& rng) {
  static const char kHex[] = "0123456789abcdef";
  std::string name = ".tamrel-";
  std::uint64_t v = rng();
  for (int i = 0; i < 12; ++i, v >>= 4) name += kHex[v & 0xF];
  return name + ".tmp";
}

// Removes a named new file beside the target. One given to another user in
// a sticky folder is no longer the user's to remove there: it is taken back
// first.
void RemoveTemporary(FileReplaceCalls& calls, int folder, const std::string& temp, bool givenAway) {
  if (calls.Remove(folder, temp) == 0 || !givenAway) return;
  if (calls.ChownAt(folder, temp, ::geteuid(), ::getegid()) == 0) calls.Remove(folder, temp);
}

// A folder that keeps every name made in it (append-only): a file made
// there could never be removed again.
bool FolderKeepsItsNames(FileReplaceCalls& calls, int folder) {
  int flags = 0;
  return calls.FolderFlags(folder, flags) == 0 && (flags & FS_APPEND_FL) != 0;
}

bool NoFileCanBeMadeThere(int error) {
  return error == EACCES || error == EPERM || error == ENAMETOOLONG || error == EROFS;
}

// The file that is there (file, open for reading and writing, and st), or
// none: the content is written over it, the old content kept in memory and
// written back, as far as the new one reached, should the new one fail.
void WriteInPlace(FileReplaceCalls& calls, int folder, const std::string& name,
                  FileDescriptor& file, const struct stat& st, std::string_view bytes) {
  const bool exists = file.fd() >= 0;
  std::string old;
  if (exists) {
    // Refused by its size before any of it is read.
    if (st.st_size > kMaxOldContent) {
      Fail("it is too large to keep its old content while it is written in place", EFBIG);
    }
    int error = 0;
    std::optional<std::string> kept = ReadAll(calls, file.fd(), st.st_size, error);
    if (!kept) Fail("its old content cannot be read to keep it", error);
    old = std::move(*kept);
  } else {
    file = FileDescriptor(
        calls,
        calls.Open(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.fd() < 0) Fail("the file cannot be made", errno);
  }
  const Written w = WriteFlushClose(calls, file, bytes, static_cast<off_t>(bytes.size()), true);
  if (w.whole) {
    if (!exists) calls.Sync(folder);
    return;
  }
  if (!exists) {
    calls.Remove(folder, name);
    Fail("writing failed", w.error);
  }
  // Only what the new content reached was changed; past it, unless the
  // file's length was set, the old bytes are still there.
  const std::size_t changed = w.cutOrGrown ? old.size() : std::min(w.reached, old.size());
  FileDescriptor back(calls, calls.Open(folder, name, O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0));
  const bool restored =
      back.fd() >= 0 && WriteFlushClose(calls, back, std::string_view(old).substr(0, changed),
                                        static_cast<off_t>(old.size()), true)
                            .whole;
  if (!restored) {
    throw FileReplaceError(
        Because("writing failed", w.error) + ", and the old content could not be written back",
        true);
  }
  throw FileReplaceError(Because("writing failed", w.error) + "; the old content was written back");
}

// The new content in a file of its own, unnamed where the file system
// allows (else named `temp`), of the old file's owner, group, attributes
// and mode. Nothing where no file can be made in the folder or the old
// file's users cannot be kept: the file is then written in place.
std::optional<FileDescriptor> NewFile(FileReplaceCalls& calls, int folder, int oldFd,
                                      const struct stat* old, std::string& temp) {
  const mode_t mode = old != nullptr ? 0600 : 0666;  // its owner's alone until it is the old file
  FileDescriptor out(calls, calls.Open(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  temp.clear();
  if (out.fd() < 0) {
    if (NoFileCanBeMadeThere(errno)) return std::nullopt;
    // A file system without unnamed files (EOPNOTSUPP; EISDIR or EINVAL
    // where the system itself has none): a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      Fail("no file can be made beside it", errno);
    }
    std::mt19937_64 rng = TemporaryNames();
    for (int attempt = 0; attempt < kTemporaryNames && out.fd() < 0; ++attempt) {
      temp = TemporaryName(rng);
      out = FileDescriptor(
          calls,
          calls.Open(folder, temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (out.fd() >= 0 || errno == EEXIST) continue;
      if (NoFileCanBeMadeThere(errno)) return std::nullopt;
      Fail("no file can be made beside it", errno);
    }
    if (out.fd() < 0) Fail("no free name beside it", EEXIST);
  }
  if (old != nullptr && !SameFileToItsUsers(calls, out.fd(), oldFd, *old)) {
    const bool givenAway = old->st_uid != ::geteuid();
    out.Close();
    if (!temp.empty()) RemoveTemporary(calls, folder, temp, givenAway);
    return std::nullopt;
  }
  return out;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    calls_ = other.calls_;
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FileDescriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return fd < 0 || calls_->Close(fd) == 0;
}

int FileReplaceCalls::Open(int folder, const std::string& name, int flags, mode_t mode) {
  return ::openat(folder, name.c_str(), flags, mode);
}
ssize_t FileReplaceCalls::Read(int fd, char* data, std::size_t size, off_t offset) {
  return ::pread(fd, data, size, offset);
}
ssize_t FileReplaceCalls::Write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileReplaceCalls::Truncate(int fd, off_t length) {
  return ::ftruncate(fd, length);
}
int FileReplaceCalls::Sync(int fd) {
  return ::fsync(fd);
}
int FileReplaceCalls::Close(int fd) {
  return ::close(fd);
}
int FileReplaceCalls::Stat(int fd, struct stat& st) {
  return ::fstat(fd, &st);
}
ssize_t FileReplaceCalls::ReadLink(int fd, char* target, std::size_t size) {
  return ::readlinkat(fd, "", target, size);
}
int FileReplaceCalls::Chown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}
int FileReplaceCalls::ChownAt(int folder, const std::string& name, uid_t owner, gid_t group) {
  return ::fchownat(folder, name.c_str(), owner, group, AT_SYMLINK_NOFOLLOW);
}
int FileReplaceCalls::Chmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
ssize_t FileReplaceCalls::ListAttributes(int fd, char* names, std::size_t size) {
  return ::flistxattr(fd, names, size);
}
ssize_t FileReplaceCalls::GetAttribute(int fd, const std::string& name, char* value,
                                       std::size_t size) {
  return ::fgetxattr(fd, name.c_str(), value, size);
}
int FileReplaceCalls::SetAttribute(int fd, const std::string& name, const char* value,
                                   std::size_t size) {
  return ::fsetxattr(fd, name.c_str(), value, size, 0);
}
int FileReplaceCalls::RemoveAttribute(int fd, const std::string& name) {
  return ::fremovexattr(fd, name.c_str());
}
int FileReplaceCalls::FolderFlags(int folder, int& flags) {
  return ::ioctl(folder, FS_IOC_GETFLAGS, &flags);
}
int FileReplaceCalls::Link(int fd, int folder, const std::string& name) {
  // Through the process's own view of the descriptor, which needs no
  // privilege; where /proc is not there, by the descriptor itself.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return -1;
  return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH);
}
int FileReplaceCalls::Rename(int folder, const std::string& from, const std::string& to) {
  return ::renameat(folder, from.c_str(), folder, to.c_str());
}
int FileReplaceCalls::Remove(int folder, const std::string& name) {
  return ::unlinkat(folder, name.c_str(), 0);
}

FileReplaceCalls& SystemFileReplaceCalls() {
  static FileReplaceCalls calls;
  return calls;
}

FileLocation LocateFile(const fs::path& path, FileReplaceCalls& calls) {
  const std::string& text = path.native();
  if (text.empty()) throw FileReplaceError("no file named");
  std::deque<std::string> names = NamesOf(text);
  FileDescriptor folder = OpenFolder(calls, AT_FDCWD, text.front() == '/' ? "/" : ".");
  int links = 0;
  while (!names.empty()) {
    const std::string name = std::move(names.front());
    names.pop_front();
    const bool last = names.empty();
    if (name == "." || name == "..") {
      if (last) throw FileReplaceError("it is a folder, not a file");
      if (name == "..") folder = OpenFolder(calls, folder.fd(), name);
      continue;
    }
    FileDescriptor at(calls, calls.Open(folder.fd(), name, O_PATH | O_NOFOLLOW | O_CLOEXEC, 0));
    if (at.fd() < 0) {
      if (errno == ENOENT && last) {
        return FileLocation{std::move(folder), name};
      }
      Unreachable(last ? "it cannot be looked at" : "a folder on the way cannot be opened", errno);
    }
    struct stat st {};
    if (calls.Stat(at.fd(), st) != 0) Unreachable("it cannot be looked at", errno);
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMaxLinks) Fail("its links do not end (a loop of links)", ELOOP);
      struct stat holder {};
      if (calls.Stat(folder.fd(), holder) != 0) Unreachable("a folder cannot be looked at", errno);
      if (!MayFollow(st, holder)) {
        Fail("a link of another user in a sticky folder that all users may write", EACCES);
      }
      const std::string target = LinkTarget(calls, at.fd());
      if (target.empty()) Unreachable("a link leads nowhere", ENOENT);
      std::deque<std::string> more = NamesOf(target);
      names.insert(names.begin(), more.begin(), more.end());
      if (target.front() == '/') folder = OpenFolder(calls, AT_FDCWD, "/");
      if (names.empty()) throw FileReplaceError("it is a folder, not a file");
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (last) throw FileReplaceError("it is a folder, not a file");
      folder = std::move(at);
      continue;
    }
    if (!last) Unreachable("a name on the way is not a folder", ENOTDIR);
    if (!S_ISREG(st.st_mode)) throw FileReplaceError("it is not a file");
    return FileLocation{std::move(folder), name};
  }
  throw FileReplaceError("it is a folder, not a file");
}

void ReplaceFile(const fs::path& path, std::string_view bytes, FileReplaceCalls& calls) {
  ReplaceFile(LocateFile(path, calls), bytes, calls);
}

void ReplaceFile(const FileLocation& at, std::string_view bytes, FileReplaceCalls& calls) {
  MakeFileSizeLimitAWriteError();
  // The folder as walked, open for the calls that need more than a path
  // descriptor (flags, flush); one the user may only search stays a path.
  FileDescriptor readable(calls,
                          calls.Open(at.folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  const int folder = readable.fd() >= 0 ? readable.fd() : at.folder.fd();

  // A file the user may not change is not replaced behind their back.
  FileDescriptor old(calls, calls.Open(folder, at.name,
                                       O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0));
  struct stat st {};
  if (old.fd() < 0 && errno != ENOENT) {
    const int error = errno;
    // A link or a pipe put at the name since it was found.
    if (error == ELOOP || error == ENXIO) Fail("it is not a file", error);
    if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY) {
      Fail("it is read-only", error);
    }
    Fail("it cannot be opened", error);
  }
  const bool exists = old.fd() >= 0;
  if (exists && calls.Stat(old.fd(), st) != 0) Fail("it cannot be looked at", errno);
  if (exists && !S_ISREG(st.st_mode)) throw FileReplaceError("it is not a file");
  const auto inPlace = [&] { WriteInPlace(calls, folder, at.name, old, st, bytes); };
  // A file of several names stays one file under all of them.
  if ((exists && st.st_nlink > 1) || FolderKeepsItsNames(calls, folder)) {
    inPlace();
    return;
  }

  std::string temp;
  std::optional<FileDescriptor> out =
      NewFile(calls, folder, old.fd(), exists ? &st : nullptr, temp);
  if (!out) {
    inPlace();
    return;
  }
  const bool givenAway = exists && st.st_uid != ::geteuid();
  const bool unnamed = temp.empty();
  const Written w = WriteFlushClose(calls, *out, bytes, std::nullopt, !unnamed);
  if (!w.whole) {
    if (!unnamed) RemoveTemporary(calls, folder, temp, givenAway);
    Fail("writing failed", w.error);
  }
  if (unnamed) {
    // Named only now that it is whole: the target's own name where none is
    // there, else a short one that the rename takes away at once.
    std::mt19937_64 rng = TemporaryNames();
    int error = 0;
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
      const std::string name = !exists && attempt == 0 ? at.name : TemporaryName(rng);
      if (calls.Link(out->fd(), folder, name) == 0) {
        if (name != at.name) temp = name;
        error = 0;
        break;
      }
      error = errno;
      if (error != EEXIST) break;
    }
    if (error == 0 && !out->Close()) {
      error = errno;
      calls.Remove(folder, temp.empty() ? at.name : temp);
      Fail("writing failed", error);
    }
    if (error != 0) {
      out->Close();
      if (exists && (error == EPERM || error == EACCES)) {
        inPlace();
        return;
      }
      Fail("the new file cannot take its name", error);
    }
    if (temp.empty()) {
      calls.Sync(folder);
      return;
    }
  }
  if (calls.Rename(folder, temp, at.name) != 0) {
    const int error = errno;
    RemoveTemporary(calls, folder, temp, givenAway);
    // A folder that lets the user write the file but not replace it.
    if (exists && (error == EPERM || error == EACCES)) {
      inPlace();
      return;
    }
    Fail("the new file cannot take its name", error);
  }
  // The new file is whole on disk under its name. Should the folder not
  // take the flush, a crash could at worst bring back the old file, also
  // whole, so that does not make the write a failure.
  calls.Sync(folder);
}

}  // namespace tamrel
