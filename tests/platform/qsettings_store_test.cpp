#include "platform/qsettings_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/defaults.h"
#include "files/child_process.h"
#include "files/file_commands.h"
#include "files/file_size_signal.h"
#include "files/project_file.h"
#include "files/project_test_support.h"
#include "files/recent_files.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

// A store of its own in the test-mode settings location, emptied before and after.
class QSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    for (const char* app : {kRecentFilesApp, "Tamrel DNV test"}) {
      QSettings s(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(app));
      s.clear();
      s.sync();
    }
  }
  QSettingsStore store;
};

TEST_F(QSettingsStoreTest, NeverTheUsersSettings) {
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(kRecentFilesApp));
  EXPECT_TRUE(s.fileName().contains(QStringLiteral("/.qttest/"))) << s.fileName().toStdString();
  EXPECT_TRUE(s.fileName().startsWith(QDir::homePath())) << s.fileName().toStdString();
}

TEST_F(QSettingsStoreTest, PathsRoundTrip) {
  const std::vector<std::string> paths = {
      "/home/eng/my projects/Tank A, rev 2.tmr",
      "C:\\Projects\\Tank \"B\", north\\c.tmr",
      "/srv/\xC3\x86r\xC3\xB8 \xE2\x80\x93 tanks/d;e=f.tmr",
      "@at the start, [brackets] and #hash.tmr",
      "  leading and trailing blanks  ",
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    store.SaveSetting(kRecentFilesApp, kRecentFilesSection, RecentFileKey(static_cast<int>(i) + 1),
                      paths[i]);
  }
  QSettingsStore fresh;  // another instance reads what the first wrote through
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(fresh.GetSetting(kRecentFilesApp, kRecentFilesSection,
                               RecentFileKey(static_cast<int>(i) + 1)),
              paths[i]);
  }
  const SettingsStore::Pairs all = fresh.GetAllSettings(kRecentFilesApp, kRecentFilesSection);
  ASSERT_EQ(all.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(all[i].first, RecentFileKey(static_cast<int>(i) + 1));
    EXPECT_EQ(all[i].second, paths[i]);
  }
}

// The store writes the settings file itself: QSettings reads back every
// value as it was written, whatever characters it holds, and the keys of
// other sections stay.
TEST_F(QSettingsStoreTest, QSettingsReadsTheFileAsWritten) {
  const char* app = "Tamrel DNV test";
  const std::vector<std::string> values = {
      "two\nlines\r\tand a tab",
      "a NUL\0"
      "0 and \x01"
      "f"s,
      "\x1F"
      "a\x7F"
      "b",
      "@Invalid()",
      "@Variant(\\0\\0)",
      "@@twice",
      "\xE2\x80\xAE"
      "override and \xF0\x9F\x99\x82",
      "quote \" and backslash \\ and \\x41",
      " ; , = ",
      "",
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    store.SaveSetting(app, "Values", "v" + std::to_string(i), values[i]);
  }
  store.SaveSetting(app, "Other section/sub", "k%ey", "kept");
  store.SaveSetting(app, "", "outside", "any group");
  store.SaveSetting(app, "General", "named", "General");
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(app));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const QVariant v = s.value(QStringLiteral("Values/v%1").arg(i));
    EXPECT_EQ(v.metaType().id(), QMetaType::QString) << i;
    EXPECT_EQ(v.toString().toStdString(), values[i]) << i;
  }
  EXPECT_EQ(s.value(QStringLiteral("Other section/sub/k%ey")).toString(), QStringLiteral("kept"));
  EXPECT_EQ(s.value(QStringLiteral("outside")).toString(), QStringLiteral("any group"));
  EXPECT_EQ(s.value(QStringLiteral("General/named")).toString(), QStringLiteral("General"));
  EXPECT_EQ(s.status(), QSettings::NoError);
}

TEST_F(QSettingsStoreTest, MissingKeysAndSectionsAreEmpty) {
  EXPECT_EQ(store.GetSetting(kRecentFilesApp, kRecentFilesSection, "RecentFile1"), "");
  EXPECT_TRUE(store.GetAllSettings(kRecentFilesApp, kRecentFilesSection).empty());
  store.SaveSetting("Tamrel DNV test", kRecentFilesSection, "RecentFile1", "/a.tmr");
  store.SaveSetting(kRecentFilesApp, "Other", "RecentFile1", "/b.tmr");
  EXPECT_EQ(store.GetSetting(kRecentFilesApp, kRecentFilesSection, "RecentFile1"), "");
  EXPECT_EQ(store.GetSetting("Tamrel DNV test", kRecentFilesSection, "RecentFile1"), "/a.tmr");
}

// The recent-file list on the real store: open four, save a fifth.
TEST_F(QSettingsStoreTest, RecentFileListOnTheStore) {
  RecentFileMenu menu;
  ShowRecentFiles(store, menu);
  EXPECT_FALSE(menu.mnurecentfile[0].visible);
  for (const char* p : {"/p1.tmr", "/p, 2.tmr", "/p \"3\".tmr", "/p4.tmr"}) {
    AddRecentFileOnOpen(store, menu, p);
    ShowRecentFiles(store, menu);
  }
  AddRecentFileOnSave(store, "/p5.tmr");
  ShowRecentFiles(store, menu);
  EXPECT_EQ(menu.mnurecentfile[1].caption, "1. /p5.tmr");
  EXPECT_EQ(menu.mnurecentfile[2].caption, "2. /p4.tmr");
  EXPECT_EQ(menu.mnurecentfile[3].caption, "3. /p \"3\".tmr");
  EXPECT_EQ(menu.mnurecentfile[4].caption, "4. /p, 2.tmr");
  for (const auto& item : menu.mnurecentfile) EXPECT_TRUE(item.visible);
}

// ---- A failed write of the settings file ----

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

fs::path SettingsFile() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                   QString::fromUtf8(kRecentFilesApp))
      .fileName()
      .toStdString();
}

// A path of the given length in bytes.
std::string LongPath(char letter, std::size_t length) {
  return "/p/" + std::string(length - 7, letter) + ".tmr";
}

// A folder in `top`, made, whose path is at least `length` bytes long.
fs::path LongFolder(const QTemporaryDir& top, std::size_t length) {
  fs::path folder = top.path().toStdString();
  while (folder.string().size() < length) folder /= std::string(200, 'q');
  fs::create_directories(folder);
  return folder;
}

// The list file as an earlier run wrote it.
std::string ListFile(const std::vector<std::string>& paths) {
  std::string text = "[Recent%20Files]\n";
  for (std::size_t i = 0; i < paths.size(); ++i) {
    text += RecentFileKey(static_cast<int>(i) + 1) + "=" + paths[i] + "\n";
  }
  return text;
}

std::vector<std::string> Captions(const RecentFileMenu& menu) {
  std::vector<std::string> captions;
  for (int k = 1; k <= kRecentFileCount; ++k) {
    const RecentFileItem& item = menu.mnurecentfile[static_cast<std::size_t>(k)];
    if (item.visible) captions.push_back(item.caption);
  }
  return captions;
}

std::vector<std::string> CaptionsOf(const std::vector<std::string>& paths) {
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    captions.push_back(std::to_string(i + 1) + ". " + paths[i]);
  }
  return captions;
}

// The recent-file list as the program finds it at its next start.
std::vector<std::string> AtTheNextStart() {
  QSettingsStore fresh;
  RecentFileMenu menu;
  ShowRecentFiles(fresh, menu);
  return Captions(menu);
}

// The File menu's commands as the program runs them, with the real
// settings store; the save dialog answers `chosen`.
struct Program : FileCommandHost {
  std::string chosen;
  std::vector<std::string> messages;
  DesignState ds;
  QSettingsStore store;
  RecentFileMenu menu;
  SavedProject saved;

  Program() {
    SetDefaults(ds);
    ShowRecentFiles(store, menu);
    saved.Take(ds);
  }
  FileCommands Commands() { return FileCommands{ds, *this, store, menu, saved}; }

  std::optional<std::string> ShowOpenDialog(const std::string&) override { return chosen; }
  std::optional<std::string> ShowSaveDialog(const std::string&, const std::string&) override {
    return chosen;
  }
  void ShowExclamation(const std::string& text) override { messages.push_back(text); }
  SaveAnswer AskSaveChanges(const std::string&) override { return SaveAnswer::No; }
  std::string ProjectNameText() override { return ds.proj; }
  std::string IdentificationText() override { return ds.ident; }
  void ShowDesignState() override {}
  void UnloadSectionDialogs() override {}
  void RecentFilesChanged() override {}
};

// Save As under a new name where the settings file cannot be written: the
// project is saved without a word, the list in memory and in the menu stays
// as it was, and so does the settings file, byte for byte.
int SaveAsKeepsTheList(const std::string& project, const std::string& oldFile,
                       const std::vector<std::string>& oldList) {
  Program program;
  if (Captions(program.menu) != CaptionsOf(oldList)) return testing::kCannotTest;
  program.chosen = project;
  const bool saved = program.Commands().SaveAs();
  const bool kept = Captions(program.menu) == CaptionsOf(oldList) &&
                    program.store.GetSetting(kRecentFilesApp, kRecentFilesSection,
                                             RecentFileKey(1)) == oldList[0] &&
                    ReadBytes(SettingsFile()) == oldFile;
  return saved && program.messages.empty() && program.ds.filename == project && kept
             ? int{testing::kAsExpected}
             : int{testing::kUnexpected};
}

// Under a file-size limit (SIGXFSZ ignored, as the program has it): the
// list of the kind, already longer than the limit, and one that
// fits before the save but not after it, while each key moved on its own
// would still fit.
TEST_F(QSettingsStoreTest, AWriteBeyondTheFileSizeLimitKeepsTheList) {
  QTemporaryDir projects;
  ASSERT_TRUE(projects.isValid());
  DesignState ds;
  SetDefaults(ds);
  const rlim_t limit = std::max<rlim_t>(1024, ProjectFileText(ds).size() + 64);
  const std::size_t keys = ListFile({"", "", "", ""}).size();
  struct Case {
    const char* what;
    std::vector<std::string> list;
    std::size_t projectPath;  // bytes at least
  };
  const Case cases[] = {
      // Longer than the limit before the save and after it.
      {"four long entries and a long new name",
       {LongPath('a', limit / 4), LongPath('b', limit / 4), LongPath('c', limit / 4),
        LongPath('d', limit / 4)},
       limit / 4},
      // 50 bytes under the limit before the save, 50 over it after.
      {"a list that fits until the new name comes first",
       {LongPath('a', 100), LongPath('b', 100), LongPath('c', 100),
        LongPath('d', limit - 50 - keys - 300)},
       limit + 50 - keys - 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The project in folders deep enough for its path's length.
    fs::path folder = projects.path().toStdString();
    while (folder.string().size() + 10 < c.projectPath) {
      folder /=
          std::string(std::min<std::size_t>(200, c.projectPath - folder.string().size()), 'q');
    }
    fs::create_directories(folder);
    const std::string project = (folder / "saved.tmr").string();
    const std::string oldFile = ListFile(c.list);
    fs::create_directories(SettingsFile().parent_path());
    WriteBytes(SettingsFile(), oldFile);
    const int outcome = testing::RunInChild([&] {
      MakeFileSizeLimitAWriteError();
      const rlimit fsize{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &fsize) != 0) return int{testing::kCannotTest};
      return SaveAsKeepsTheList(project, oldFile, c.list);
    });
    EXPECT_EQ(outcome, testing::kAsExpected);
    EXPECT_EQ(ReadBytes(SettingsFile()), oldFile);
    EXPECT_EQ(AtTheNextStart(), CaptionsOf(c.list));
    EXPECT_TRUE(fs::exists(project));
    EXPECT_GE(project.size(), c.projectPath);
  }
}

// A file system of its own, mounted for the test and filled up.
class FullFileSystem {
 public:
  explicit FullFileSystem(const fs::path& at) : at_(at) {
    fs::create_directories(at_);
    mounted_ = ::mount("tamrel-test", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
  }
  ~FullFileSystem() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  // Writes a filler file until no byte more fits, then gives back `room`
  // bytes of it.
  bool Fill(off_t room) const {
    const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    off_t size = 0;
    for (std::size_t chunk : {block.size(), std::size_t{1}}) {
      for (ssize_t n; (n = ::write(fd, block.data(), chunk)) > 0;) size += n;
    }
    const bool full = errno == ENOSPC && size >= room && ::ftruncate(fd, size - room) == 0;
    ::close(fd);
    return full;
  }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// With the settings on a full disk, Save As under a new name saves the
// project elsewhere and keeps the four long entries of the list: on a
// disk with no byte free, and on one with a page free, where the first
// part of the new file fits and the rest does not.
TEST_F(QSettingsStoreTest, AWriteToAFullDiskKeepsTheList) {
  if (!testing::RunningAsRoot()) GTEST_SKIP() << "needs root to mount the full file system";
  QTemporaryDir projects;
  ASSERT_TRUE(projects.isValid());
  const fs::path folder = LongFolder(projects, 1100);
  const std::string project = (folder / "saved.tmr").string();
  const std::vector<std::string> list = {LongPath('a', 1100), LongPath('b', 1100),
                                         LongPath('c', 1100), LongPath('d', 1100)};
  const std::string oldFile = ListFile(list);
  for (const off_t room : {off_t{0}, off_t{4096}}) {
    SCOPED_TRACE(room);
    FullFileSystem disk(SettingsFile().parent_path());
    ASSERT_TRUE(disk.mounted()) << std::strerror(errno);
    WriteBytes(SettingsFile(), oldFile);
    ASSERT_TRUE(disk.Fill(room));
    const int outcome =
        testing::RunInChild([&] { return SaveAsKeepsTheList(project, oldFile, list); });
    EXPECT_EQ(outcome, testing::kAsExpected);
    EXPECT_EQ(ReadBytes(SettingsFile()), oldFile);
    EXPECT_EQ(AtTheNextStart(), CaptionsOf(list));
    EXPECT_TRUE(fs::exists(project));
    // Nothing left beside the settings file.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(SettingsFile().parent_path())) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{SettingsFile().filename().string(), "filler"}));
  }
}

// After a write that failed, the store holds the list as the menu shows
// it: the next change, once the file can be written, moves that list, and
// the name that could not be written stays out of it.
TEST_F(QSettingsStoreTest, AfterAFailedWriteTheListInMemoryIsTheMenus) {
  QTemporaryDir projects;
  ASSERT_TRUE(projects.isValid());
  const fs::path folder = LongFolder(projects, 400);
  const std::string saved = (folder / "saved.tmr").string();
  const std::string opened = (folder / "opened.tmr").string();
  {
    DesignState ds;
    SetDefaults(ds);
    WriteProjectFile(ds, opened);
  }
  const std::vector<std::string> list = {LongPath('a', 400), LongPath('b', 400), LongPath('c', 400),
                                         LongPath('d', 400)};
  fs::create_directories(SettingsFile().parent_path());
  WriteBytes(SettingsFile(), ListFile(list));
  const int outcome = testing::RunInChild([&] {
    MakeFileSizeLimitAWriteError();
    const rlimit fsize{1024, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &fsize) != 0) return int{testing::kCannotTest};
    Program program;
    program.chosen = saved;
    if (!program.Commands().SaveAs()) return int{testing::kUnexpected};
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return int{testing::kCannotTest};
    program.chosen = opened;
    program.Commands().Open();
    return program.messages.empty() &&
                   Captions(program.menu) == CaptionsOf({opened, list[0], list[1], list[2]})
               ? int{testing::kAsExpected}
               : int{testing::kUnexpected};
  });
  EXPECT_EQ(outcome, testing::kAsExpected);
  EXPECT_EQ(AtTheNextStart(), CaptionsOf({opened, list[0], list[1], list[2]}));
}

}  // namespace
}  // namespace tamrel

int main(int argc, char** argv) {
  // Test mode keeps the settings under ~/.qttest; a home folder of its own
  // per process keeps parallel test processes apart as well.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Tamrel test"));
  QCoreApplication::setApplicationName(QStringLiteral("test_platform_settings"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
