#pragma once
// Where a copy of the report printed as PDF goes. The copy is made in
// memory first; only its finished bytes are written, by the routine that
// replaces a file (files/file_replace.h): into a new file beside the chosen
// one that takes the chosen name only once it is whole on disk, and that
// keeps an earlier file's owner, group, mode, access list, attributes and
// hard links, or else over the earlier file in place. A copy that fails at
// any step leaves no file of its own, and an earlier file of the chosen
// name byte for byte as it was (but where fileMayBeDamaged() says so).

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

#include "files/file_replace.h"

namespace tamrel {

// A print that cannot start or fails.
class PrintFailure : public std::runtime_error {
 public:
  explicit PrintFailure(const std::string& why, bool fileMayBeDamaged = false)
      : std::runtime_error(why), fileMayBeDamaged_(fileMayBeDamaged) {}
  // The PDF was written over an earlier file in place, failed part of the
  // way, and the earlier content could not be written back.
  bool fileMayBeDamaged() const { return fileMayBeDamaged_; }

 private:
  bool fileMayBeDamaged_ = false;
};

// Added to "can't print - <file>" when the earlier PDF file may have been
// left part written.
inline constexpr const char* kDamagedPdfNote =
    "\n\nThe earlier PDF file may now be damaged: the new report could not be written "
    "whole, and the earlier file's content could not be written back.";

class PdfCopyFile {
 public:
  // The file that takes the copies for the file chosen in the print
  // dialog: the chosen file, or the file its symbolic links lead to (which
  // need not exist yet), found once, by the name's bytes as the system
  // names the file (QFile::encodeName), for every copy. Throws PrintFailure
  // when that name cannot take a file: no name, a link another user planted
  // in a shared folder, a loop of links, a folder or anything else that is
  // not a plain file, a folder on the way that is not there.
  explicit PdfCopyFile(const QString& chosen);
  // ... or, where the print dialog found that file already, that file.
  PdfCopyFile(const QString& chosen, std::optional<FileLocation> found);

  // Writes the copy's bytes as the destination's content. Throws
  // PrintFailure when that fails.
  void Write(const QByteArray& pdf, FileReplaceCalls& calls = SystemFileReplaceCalls()) const;

 private:
  FileLocation destination_;
};

}  // namespace tamrel
