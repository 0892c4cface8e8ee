#include "platform/qsettings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

#include "files/file_replace.h"

namespace tamrel {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Text(const QVariant& v) {
  // A value the INI reader took for a list (an unquoted comma written by
  // another program) is joined back into its text.
  if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
  return v.toString().toStdString();
}

QSettings AppSettings(const std::string& app) {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, Q(app));
}

constexpr char kHex[] = "0123456789ABCDEF";

// A group or key name as the INI reader takes it back: letters, digits,
// "_", "-" and "." as they are, "/" (between groups) as "\", any other
// UTF-16 unit as %XX or %UXXXX.
std::string EscapedKey(const QString& key) {
  std::string out;
  for (const QChar qc : key) {
    const char16_t ch = qc.unicode();
    if (ch == u'/') {
      out += '\\';
    } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
               (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
      out += static_cast<char>(ch);
    } else if (ch <= 0xFF) {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 0xF];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(ch >> shift) & 0xF];
    }
  }
  return out;
}

bool IsHexDigit(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

void AppendHexEscape(std::string& out, char16_t ch) {
  out += "\\x";
  bool digits = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const int d = (ch >> shift) & 0xF;
    if (d != 0 || digits || shift == 0) {
      out += kHex[d];
      digits = true;
    }
  }
}

// A text value as the INI reader takes it back: a leading "@" doubled (the
// reader takes "@..." for a typed value), backslash escapes for the
// backslash, the double quote and the control characters, other characters
// as UTF-8; the whole in double quotes where the reader would otherwise
// split it at a comma, end it at a semicolon or drop a blank at either end.
// A hexadecimal escape is followed by no bare hexadecimal digit, which the
// reader would take as part of it.
std::string EscapedValue(const QString& value) {
  const QString text = value.startsWith(u'@') ? u'@' + value : value;
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfHexDigit = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (ch == u';' || ch == u',' || ch == u'=') needsQuotes = true;
    if (escapeNextIfHexDigit && IsHexDigit(ch)) {
      AppendHexEscape(out, ch);
      continue;
    }
    escapeNextIfHexDigit = false;
    switch (ch) {
      case u'\0':
        out += "\\0";
        escapeNextIfHexDigit = true;
        break;
      case u'\a': out += "\\a"; break;
      case u'\b': out += "\\b"; break;
      case u'\f': out += "\\f"; break;
      case u'\n': out += "\\n"; break;
      case u'\r': out += "\\r"; break;
      case u'\t': out += "\\t"; break;
      case u'\v': out += "\\v"; break;
      case u'"':
      case u'\\':
        out += '\\';
        out += static_cast<char>(ch);
        break;
      default:
        if (ch <= 0x1F || ch == 0x7F) {
          AppendHexEscape(out, ch);
          escapeNextIfHexDigit = true;
        } else if (ch < 0x80) {
          out += static_cast<char>(ch);
        } else {
          // A surrogate pair is one character.
          const qsizetype n =
              (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                  ? 2
                  : 1;
          out += text.mid(i, n).toStdString();
          i += n - 1;
        }
    }
  }
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    out = '"' + out + '"';
  }
  return out;
}

// The section header: keys outside any group stand under [General]; a
// group of that very name is written [%General].
std::string SectionHeader(const std::string& section) {
  if (section.empty()) return "[General]";
  if (section == "General") return "[%General]";
  return "[" + EscapedKey(Q(section)) + "]";
}

// Reads the whole settings file of app as QSettings reads it.
QSettingsStore::Sections ReadSections(const std::string& app) {
  QSettingsStore::Sections sections;
  QSettings s = AppSettings(app);
  for (const QString& full : s.allKeys()) {
    const qsizetype slash = full.lastIndexOf(u'/');
    const std::string section = slash < 0 ? std::string() : full.left(slash).toStdString();
    const std::string key = full.mid(slash + 1).toStdString();
    sections[section][key] = Text(s.value(full));
  }
  return sections;
}

// The text of an INI settings file holding sections, as QSettings reads it
// back: the same sections, keys and text values.
std::string SettingsFileText(const QSettingsStore::Sections& sections) {
  std::string text;
  for (const auto& [section, keys] : sections) {
    if (keys.empty()) continue;
    if (!text.empty()) text += '\n';
    text += SectionHeader(section) + '\n';
    for (const auto& [key, value] : keys) {
      text += EscapedKey(Q(key)) + '=' + EscapedValue(Q(value)) + '\n';
    }
  }
  return text;
}

}  // namespace

QSettingsStore::Stamp QSettingsStore::StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          static_cast<long long>(st.st_mtim.tv_sec),
          static_cast<long long>(st.st_mtim.tv_nsec)};
}

QSettingsStore::AppFile& QSettingsStore::Current(const std::string& app) const {
  AppFile& file = apps_[app];
  if (file.path.empty()) file.path = AppSettings(app).fileName().toStdString();
  const Stamp now = StampOf(file.path);
  if (!file.read || !(now == file.stamp)) {
    file.sections = now.exists ? ReadSections(app) : Sections{};
    file.stamp = now;
    file.read = true;
  }
  return file;
}

std::string QSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                       const std::string& key) const {
  const Sections& sections = Current(app).sections;
  const auto s = sections.find(section);
  if (s == sections.end()) return {};
  const auto k = s->second.find(key);
  return k == s->second.end() ? std::string() : k->second;
}

SettingsStore::Pairs QSettingsStore::GetAllSettings(const std::string& app,
                                                    const std::string& section) const {
  const Sections& sections = Current(app).sections;
  const auto s = sections.find(section);
  if (s == sections.end()) return {};
  return Pairs(s->second.begin(), s->second.end());
}

void QSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& value) {
  SaveSettings(app, section, {{key, value}});
}

// The new values go into a copy of what the store holds; the copy is
// written as the whole file, and only once it is on disk does the store
// hold it.
void QSettingsStore::SaveSettings(const std::string& app, const std::string& section,
                                  const Pairs& values) {
  AppFile& file = Current(app);
  Sections changed = file.sections;
  for (const auto& [key, value] : values) changed[section][key] = value;
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error("can't write the settings of " + app + " (" + file.path + "): " + why);
  };
  const QString folder = QFileInfo(Q(file.path)).absolutePath();
  if (!QDir().mkpath(folder)) fail("its folder cannot be made");
  try {
    ReplaceFile(file.path, SettingsFileText(changed));
  } catch (const FileReplaceError& e) {
    fail(e.what());
  }
  file.sections = std::move(changed);
  file.stamp = StampOf(file.path);
}

}  // namespace tamrel
