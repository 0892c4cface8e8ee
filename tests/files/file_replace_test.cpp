// The routine that replaces a file, each of its branches on its own: the
// reasons its errors give, the in-place path's flush and read, a file
// system without attributes, a folder with a default access list, a link
// put at the name after it was found, a mode the file system does not take.

#include "files/file_replace.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "file_attributes.h"
#include "open_files.h"
#include "project_test_support.h"

namespace tamrel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The system's calls, with a hook before some of them: a hook that
// returns true makes the call fail with the errno it set.
struct HookedCalls : FileReplaceCalls {
  std::function<bool(int fd)> beforeSync = [](int) { return false; };
  std::function<bool(int fd)> beforeClose = [](int) { return false; };
  std::function<bool(int fd)> beforeRead = [](int) { return false; };
  std::function<bool(int fd)> beforeList = [](int) { return false; };
  std::function<bool(int folder, int flags)> beforeOpen = [](int, int) { return false; };
  bool chmodDoesNothing = false;
  int reads = 0;
  int folderSyncs = 0;
  int writtenFd = -1;  // the descriptor of the last write

  int Open(int folder, const std::string& name, int flags, mode_t mode) override {
    return beforeOpen(folder, flags) ? -1 : FileReplaceCalls::Open(folder, name, flags, mode);
  }
  ssize_t Read(int fd, char* data, std::size_t size, off_t offset) override {
    ++reads;
    return beforeRead(fd) ? -1 : FileReplaceCalls::Read(fd, data, size, offset);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    writtenFd = fd;
    return FileReplaceCalls::Write(fd, data, size);
  }
  int Sync(int fd) override {
    if (testing::IsFolder(fd)) ++folderSyncs;
    return beforeSync(fd) ? -1 : FileReplaceCalls::Sync(fd);
  }
  int Close(int fd) override {
    const bool fails = beforeClose(fd);
    const int closed = FileReplaceCalls::Close(fd);
    return fails ? -1 : closed;
  }
  ssize_t ListAttributes(int fd, char* names, std::size_t size) override {
    return beforeList(fd) ? -1 : FileReplaceCalls::ListAttributes(fd, names, size);
  }
  int Chmod(int fd, mode_t mode) override {
    return chmodDoesNothing ? 0 : FileReplaceCalls::Chmod(fd, mode);
  }
};

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string ErrorOf(const std::function<void()>& replace, bool* damaged = nullptr) {
  try {
    replace();
  } catch (const FileReplaceError& e) {
    if (damaged != nullptr) *damaged = e.fileMayBeDamaged();
    return e.what();
  }
  return "(no error)";
}

// A file with a second name (hard link): it is written in place.
std::string HardLinkedFile(const TempDir& dir, const std::string& content) {
  const std::string path = dir.File("p.tmr");
  WriteBytes(path, content);
  std::filesystem::create_hard_link(path, dir.File("second name.tmr"));
  return path;
}

// The reasons an error carries are the system's own for the step that
// failed.
TEST(FileReplace, AnErrorSaysTheSystemsReasonForTheStepThatFailed) {
  TempDir dir;
  // A name longer than a name may be: too long, not read-only.
  const std::string tooLong = dir.File(std::string(NAME_MAX + 1, 'n'));
  std::string why = ErrorOf([&] { ReplaceFile(tooLong, "x"); });
  EXPECT_NE(why.find(std::strerror(ENAMETOOLONG)), std::string::npos) << why;
  EXPECT_EQ(why.find("read-only"), std::string::npos) << why;

  // A close that fails after the whole content was written in place: its
  // own reason, not one left over from before it.
  const std::string path = HardLinkedFile(dir, "the old content");
  HookedCalls closeFails;
  closeFails.beforeClose = [&](int fd) {
    if (fd != closeFails.writtenFd) return false;
    closeFails.writtenFd = -1;  // once
    errno = EIO;
    return true;
  };
  why = ErrorOf([&] { ReplaceFile(path, "the new content", closeFails); });
  EXPECT_NE(why.find(std::strerror(EIO)), std::string::npos) << why;
  EXPECT_EQ(ReadBytes(path), "the old content");
}

// A file too large to keep in memory while it is written in place is
// refused by its size before any of it is read.
TEST(FileReplace, AFileTooLargeToWriteInPlaceIsRefusedBeforeItIsRead) {
  TempDir dir;
  const std::string path = HardLinkedFile(dir, "");
  ASSERT_EQ(::truncate(path.c_str(), off_t{300} << 20), 0);  // 300 MiB, sparse
  HookedCalls calls;
  const std::string why = ErrorOf([&] { ReplaceFile(path, "new", calls); });
  EXPECT_NE(why.find("too large"), std::string::npos) << why;
  EXPECT_NE(why.find(std::strerror(EFBIG)), std::string::npos) << why;
  EXPECT_EQ(calls.reads, 0);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{300} << 20);
}

// In place, the new content is flushed to the disk before the save counts
// as done: a flush that fails is a failed save, and the old content is
// written back. A file that was not there, made in place, is flushed and
// so is its folder.
TEST(FileReplace, AFileWrittenInPlaceIsFlushedAndSoIsTheFolderOfANewOne) {
  TempDir dir;
  const std::string path = HardLinkedFile(dir, "the old content");
  HookedCalls syncFails;
  bool failed = false;
  syncFails.beforeSync = [&](int fd) {
    if (testing::IsFolder(fd) || failed) return false;
    failed = true;  // the flush of the new content; the write-back's passes
    errno = EIO;
    return true;
  };
  bool damaged = true;
  const std::string why =
      ErrorOf([&] { ReplaceFile(path, "the new content", syncFails); }, &damaged);
  EXPECT_NE(why.find(std::strerror(EIO)), std::string::npos) << why;
  EXPECT_FALSE(damaged);
  EXPECT_EQ(ReadBytes(path), "the old content");

  // No file can be made beside it but under its own name: a new file is
  // made in place, then its folder flushed.
  HookedCalls noUnnamedFile;
  noUnnamedFile.beforeOpen = [](int, int flags) {
    if ((flags & O_TMPFILE) != O_TMPFILE) return false;
    errno = EACCES;
    return true;
  };
  const std::string fresh = dir.File("fresh.tmr");
  ReplaceFile(fresh, "content", noUnnamedFile);
  EXPECT_EQ(ReadBytes(fresh), "content");
  EXPECT_EQ(noUnnamedFile.folderSyncs, 1);
}

// An interrupted read of the old content (EINTR) is read again.
TEST(FileReplace, AnInterruptedReadOfTheOldContentIsReadAgain) {
  TempDir dir;
  const std::string path = HardLinkedFile(dir, "the old content");
  HookedCalls calls;
  bool interrupted = false;
  calls.beforeRead = [&](int) {
    if (interrupted) return false;
    interrupted = true;
    errno = EINTR;
    return true;
  };
  ReplaceFile(path, "the new content", calls);
  EXPECT_TRUE(interrupted);
  EXPECT_EQ(ReadBytes(path), "the new content");
  EXPECT_EQ(ReadBytes(dir.File("second name.tmr")), "the new content");
}

// A file system that keeps no extended attributes (listing them gives
// ENOTSUP) replaces a file as any other.
TEST(FileReplace, AFileSystemWithoutAttributesReplacesTheFile) {
  TempDir dir;
  const std::string path = dir.File("p.tmr");
  WriteBytes(path, "the old content");
  const ino_t before = InodeOf(path);
  HookedCalls calls;
  calls.beforeList = [](int) {
    errno = ENOTSUP;
    return true;
  };
  ReplaceFile(path, "the new content", calls);
  EXPECT_EQ(ReadBytes(path), "the new content");
  EXPECT_NE(InodeOf(path), before);  // a new file, not written in place
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.tmr"});
}

// In a folder with a default access list, a new file gets an access list
// of its own; the old file had none, so the new one has none either and
// keeps the old mode.
TEST(FileReplace, AnAccessListInheritedFromTheFolderIsNotKept) {
  TempDir dir;
  const std::string path = dir.File("p.tmr");
  WriteBytes(path, "the old content");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const std::string inherited = testing::AccessList({{testing::kOwnerEntry, 7},
                                                     {testing::kUserEntry, 7, 4321},
                                                     {testing::kGroupEntry, 5},
                                                     {testing::kMaskEntry, 7},
                                                     {testing::kOtherEntry, 5}});
  if (!testing::SetAttribute(dir.path().string(), "system.posix_acl_default", inherited)) {
    GTEST_SKIP() << "no access lists on this file system";
  }
  ASSERT_FALSE(testing::Attribute(path, testing::kAccessListAttribute).has_value());
  ReplaceFile(path, "the new content");
  EXPECT_EQ(ReadBytes(path), "the new content");
  EXPECT_FALSE(testing::Attribute(path, testing::kAccessListAttribute).has_value());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A link put at the name after the file was found (a race with another
// user or program) is not followed: the file it points at stays as it
// was, and the link stays a link.
TEST(FileReplace, ALinkPutAtTheNameAfterItWasFoundIsNotFollowed) {
  TempDir dir;
  const std::string path = dir.File("p.tmr");
  const std::string other = dir.File("other.txt");
  WriteBytes(path, "the old content");
  WriteBytes(other, "someone else's");
  const FileLocation found = LocateFile(path);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::symlink(other.c_str(), path.c_str()), 0);
  const std::string why = ErrorOf([&] { ReplaceFile(found, "the new content"); });
  EXPECT_NE(why.find("not a file"), std::string::npos) << why;
  EXPECT_EQ(ReadBytes(other), "someone else's");
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

// A file system that takes a change of mode without making it (the mode
// is not what was asked): the new file could not be the old one to its
// users, so the file is written in place and keeps its mode.
TEST(FileReplace, AModeTheFileSystemDoesNotTakeWritesInPlace) {
  TempDir dir;
  const std::string path = dir.File("p.tmr");
  WriteBytes(path, "the old content");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  const ino_t before = InodeOf(path);
  HookedCalls calls;
  calls.chmodDoesNothing = true;
  ReplaceFile(path, "the new content", calls);
  EXPECT_EQ(ReadBytes(path), "the new content");
  EXPECT_EQ(InodeOf(path), before);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.tmr"});
}

}  // namespace
}  // namespace tamrel
