#include "report/pdf_copy_file.h"

#include <QFile>
#include <filesystem>
#include <string_view>

namespace tamrel {

namespace {

// The file a copy for the chosen name is written to, found by the name's
// bytes as the system names files. The path is not cleaned: ".." after a
// link to a folder is the link's parent folder to the system, not the
// folder that holds the link.
FileLocation Locate(const QString& chosen) {
  if (chosen.isEmpty()) throw PrintFailure("no PDF file chosen");
  try {
    return LocateFile(std::filesystem::path(QFile::encodeName(chosen).toStdString()));
  } catch (const FileReplaceError& e) {
    throw PrintFailure(std::string("the PDF file: ") + e.what());
  }
}

}  // namespace

PdfCopyFile::PdfCopyFile(const QString& chosen) : destination_(Locate(chosen)) {}

PdfCopyFile::PdfCopyFile(const QString& chosen, std::optional<FileLocation> found)
    : destination_(found ? std::move(*found) : Locate(chosen)) {}

void PdfCopyFile::Write(const QByteArray& pdf, FileReplaceCalls& calls) const {
  try {
    ReplaceFile(destination_,
                std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), calls);
  } catch (const FileReplaceError& e) {
    throw PrintFailure(std::string("the PDF file: ") + e.what(), e.fileMayBeDamaged());
  }
}

}  // namespace tamrel
