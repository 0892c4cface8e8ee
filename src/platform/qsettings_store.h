#pragma once
// The per-user settings store on QSettings: the application name is the
// settings file (or registry key) of its own, the section a group in it, so
// on Linux "Tamrel DNV" / "Recent Files" / "RecentFile1" is the key
// RecentFile1 of group [Recent%20Files] in ~/.config/Tamrel DNV.conf.
//
// QSettings reads the file; the store writes it itself, in the INI form
// QSettings reads, through the program's file-replacement routine: the
// whole new file is written beside the old one and renamed over it only
// once it is whole on disk. QSettings' own write was seen to report no
// error where a write failed (a file-size limit, a full disk) and to put
// the cut or emptied file in place of the old one.

#include <sys/types.h>
#include <map>
#include <string>

#include "files/settings_store.h"

namespace tamrel {

class QSettingsStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& app, const std::string& section,
                         const std::string& key) const override;
  // Keys in the order of their names, as QSettings keeps them; "RecentFile1"
  // .. "RecentFile4" sort in the order the list writes them.
  Pairs GetAllSettings(const std::string& app, const std::string& section) const override;
  // Written through at once; throws std::runtime_error when the settings
  // file cannot be written, and the file and every value read from the
  // store are then as they were.
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void SaveSettings(const std::string& app, const std::string& section,
                    const Pairs& values) override;

  // The values of an application's settings file: per section (a group
  // path; "" for keys outside any group) its keys and values.
  using Sections = std::map<std::string, std::map<std::string, std::string>>;

 private:
  // What the store last read or wrote of one application's settings file.
  // It is held in memory and read again only when the file on disk is no
  // longer the one it read or wrote (another instance of the program wrote
  // it): a value that could not be written is never read back.
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSec = 0;
    long long modifiedNsec = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct AppFile {
    std::string path;
    bool read = false;
    Stamp stamp;
    Sections sections;
  };
  // The application's file as it now is on disk (read again when changed).
  AppFile& Current(const std::string& app) const;
  static Stamp StampOf(const std::string& path);

  mutable std::map<std::string, AppFile> apps_;
};

}  // namespace tamrel
