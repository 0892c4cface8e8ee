/*
 * Classifies the file named for PDF output without making or changing anything: PdfOutputPath
 * anchors a relative name in the home folder, then LookAtPdfOutput finds it with LocateFile and
 * reads the kind of name from the result of a non-creating open.
 */
#include "report/pdf_output_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <filesystem>

#include "files/file_replace.h"

namespace tamrel {

QString PdfOutputPath(const QString& typed) {
  if (typed.isEmpty() || !QDir::isRelativePath(typed)) return typed;
  return QDir::homePath() + QDir::separator() + typed;
}

PdfOutputName LookAtPdfOutput(const QString& path, FileLocation* found) {
  if (path.isEmpty()) return PdfOutputName::NoName;
  FileReplaceCalls& calls = SystemFileReplaceCalls();
  FileLocation at;
  try {
    at = LocateFile(std::filesystem::path(QFile::encodeName(path).toStdString()), calls);
  } catch (const FileUnreachableError&) {
    return PdfOutputName::NotWritable;
  } catch (const FileReplaceError&) {
    return PdfOutputName::Refused;
  }
  // No O_CREAT or O_TRUNC, so nothing is made or cut; O_NONBLOCK makes a pipe without a reader
  // fail with ENXIO instead of waiting, and O_NOFOLLOW makes a final link fail with ELOOP.
  const FileDescriptor file(
      calls, calls.Open(at.folder.fd(), at.name,
                        O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  PdfOutputName name = PdfOutputName::New;
  if (file.fd() >= 0) {
    struct stat st {};
    // A device opens without error, so only a plain file counts as Existing.
    if (calls.Stat(file.fd(), st) != 0 || !S_ISREG(st.st_mode)) return PdfOutputName::Refused;
    name = PdfOutputName::Existing;
  } else if (errno == ELOOP || errno == ENXIO) {
    return PdfOutputName::Refused;  // a link or pipe put there
  } else if (errno != ENOENT || ::faccessat(at.folder.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
    return PdfOutputName::NotWritable;
  }
  if (found != nullptr) *found = std::move(at);
  return name;
}

}  // namespace tamrel
