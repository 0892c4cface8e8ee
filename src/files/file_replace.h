#pragma once
// One routine replaces the content of a file, for the project save and the
// report's PDF print alike, so that a file stays what it was to its users
// and a failure at any step leaves the old file as it was.
//
// The path is first walked once, a name at a time, from a descriptor of
// one folder to the next (LocateFile): the result is the folder that holds
// the file, open, and the file's name in it, as the bytes the system gave;
// every later call works on that folder and that name. Symbolic links are
// followed on the way, in folders and at the end, also to a file that does
// not exist yet; the links stay links, and ".." after a link to a folder is
// the parent of the folder it leads to, as the system resolves it. A link
// is followed only where the system's protection of shared folders
// (fs.protected_symlinks) would follow it, whatever the machine's setting:
// in a sticky folder that every user may write (/tmp), only a link of the
// user's own or of the folder's owner. Another user's link there could
// otherwise make a save or a print write a file of the user's elsewhere.
//
// The new content goes into an unnamed file in the target's folder
// (O_TMPFILE), created readable and writable by its owner only; it is given
// the old file's owner and group, then its access list (ACL) and other
// extended attributes, then its mode; it is written whole and flushed to
// the disk, and only then given a name: the target's own where there was
// no file, else a short name (".tamrel-<hex>.tmp") that is at once renamed
// over the target. Last, the folder is flushed so that the new entry is on
// the disk too. A program ended at any step leaves the old file or the new
// one, whole, and no file of its own, but for the moment between those two
// last calls. Where the file system has no unnamed files the new content is
// written under the short name from the start. A file that did not exist
// gets the mode every new file gets (0666 less the umask, or the folder's
// default access list).
//
// The file is written in place instead, where a new file could not be the
// same file to its users: the file has other names (hard links); no file
// can be made beside it (a folder the user may not write, a path at the
// system's length limit); the folder lets no name be removed (append-only);
// the new file cannot have the old one's owner, group, mode or attributes;
// the folder refuses the rename (a file of another user in a sticky
// folder). The old content is then kept in memory and written back, as far
// as the new one reached, when the new one cannot be written whole; only
// when that fails too does the error say the file may be damaged. A file
// that did not exist is removed again.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamrel {

// A file that cannot be replaced; what() says why, in a few words, with the
// system's reason where it gave one.
class FileReplaceError : public std::runtime_error {
 public:
  explicit FileReplaceError(const std::string& why, bool fileMayBeDamaged = false)
      : std::runtime_error(why), fileMayBeDamaged_(fileMayBeDamaged) {}
  // Written in place, the new content failed part of the way and the old
  // content could not be written back: the file may be neither.
  bool fileMayBeDamaged() const { return fileMayBeDamaged_; }

 private:
  bool fileMayBeDamaged_ = false;
};

// A path that cannot be walked to its end: a folder on the way is missing,
// is not a folder, or may not be searched. No file could be written there,
// as for any name in such a place.
class FileUnreachableError : public FileReplaceError {
 public:
  using FileReplaceError::FileReplaceError;
};

// The system calls through which a file is found and replaced, so that a
// test can make any of them fail. Each returns as the POSIX call it stands
// for (-1 and errno on failure). A folder is a descriptor.
class FileReplaceCalls {
 public:
  virtual ~FileReplaceCalls() = default;
  // openat(2); folder AT_FDCWD for a path of the process.
  virtual int Open(int folder, const std::string& name, int flags, mode_t mode);
  virtual ssize_t Read(int fd, char* data, std::size_t size, off_t offset);  // pread(2)
  virtual ssize_t Write(int fd, const char* data, std::size_t size);
  virtual int Truncate(int fd, off_t length);  // ftruncate(2)
  virtual int Sync(int fd);                    // fsync(2), of a file or a folder
  virtual int Close(int fd);
  virtual int Stat(int fd, struct stat& st);  // fstat(2), also of a link opened O_PATH
  // The target of the link opened (O_PATH | O_NOFOLLOW) as fd: readlinkat(2).
  virtual ssize_t ReadLink(int fd, char* target, std::size_t size);
  virtual int Chown(int fd, uid_t owner, gid_t group);
  // fchownat(2) of a name in a folder, not following a link.
  virtual int ChownAt(int folder, const std::string& name, uid_t owner, gid_t group);
  virtual int Chmod(int fd, mode_t mode);
  // Extended attributes (flistxattr(2), fgetxattr(2), fsetxattr(2),
  // fremovexattr(2)); an access list is the attribute system.posix_acl_access.
  virtual ssize_t ListAttributes(int fd, char* names, std::size_t size);
  virtual ssize_t GetAttribute(int fd, const std::string& name, char* value, std::size_t size);
  virtual int SetAttribute(int fd, const std::string& name, const char* value, std::size_t size);
  virtual int RemoveAttribute(int fd, const std::string& name);
  // The inode flags of a folder (FS_IOC_GETFLAGS: append-only, immutable).
  virtual int FolderFlags(int folder, int& flags);
  // Gives the unnamed file fd (O_TMPFILE) the name in the folder: linkat(2).
  virtual int Link(int fd, int folder, const std::string& name);
  virtual int Rename(int folder, const std::string& from, const std::string& to);  // renameat(2)
  virtual int Remove(int folder, const std::string& name);                         // unlinkat(2)
};

// The calls of the system itself.
FileReplaceCalls& SystemFileReplaceCalls();

// A descriptor of the file code, closed through the calls that opened it at
// the end of its scope.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(FileReplaceCalls& calls, int fd) : calls_(&calls), fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : calls_(other.calls_), fd_(other.fd_) {
    other.fd_ = -1;
  }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  int fd() const { return fd_; }
  // Closes it; false (errno set) when the close reports a failure, which on
  // some file systems is the first word of a failed write.
  bool Close();

 private:
  FileReplaceCalls* calls_ = nullptr;
  int fd_ = -1;
};

// Where a path leads, found once: the folder that holds the file, open, and
// the file's name in that folder (one name, the system's bytes). The file
// need not exist yet.
struct FileLocation {
  FileDescriptor folder;
  std::string name;
};

// Walks path to the file a write to it replaces (see above). Throws
// FileUnreachableError where a folder on the way is missing or out of
// reach, and FileReplaceError where no file may be written there: a link
// the system's protection would not follow, a loop of links (or more than
// the system follows), a folder, a pipe, a device, a socket.
FileLocation LocateFile(const std::filesystem::path& path,
                        FileReplaceCalls& calls = SystemFileReplaceCalls());

// Replaces the content of the file at the location (see above) with bytes.
// A write past the file-size limit fails like any other (see
// files/file_size_signal.h). Throws FileReplaceError when the file cannot
// be replaced; the old file is then as it was, unless fileMayBeDamaged().
void ReplaceFile(const FileLocation& file, std::string_view bytes,
                 FileReplaceCalls& calls = SystemFileReplaceCalls());

// LocateFile, then ReplaceFile.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileReplaceCalls& calls = SystemFileReplaceCalls());

}  // namespace tamrel
