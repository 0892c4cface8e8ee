#include "report/pdf_copy_file.h"

#include <QFile>
#include <filesystem>
#include <string_view>

namespace tamrel {

PdfCopyFile::PdfCopyFile(const QString& chosen) {
  if (chosen.isEmpty()) throw PrintFailure("no PDF file chosen");
  try {
    // The path as the system names it. It is not cleaned: ".." after a link
    // to a folder is the link's parent folder to the system, not the folder
    // that holds the link.
    destination_ = LocateFile(std::filesystem::path(QFile::encodeName(chosen).toStdString()));
  } catch (const FileReplaceError& e) {
    throw PrintFailure(std::string("the PDF file: ") + e.what());
  }
}

PdfCopyFile::PdfCopyFile(const QString& chosen, std::optional<FileLocation> found) {
  if (!found) {
    *this = PdfCopyFile(chosen);
    return;
  }
  destination_ = std::move(*found);
}

void PdfCopyFile::Write(const QByteArray& pdf, FileReplaceCalls& calls) const {
  try {
    ReplaceFile(destination_,
                std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), calls);
  } catch (const FileReplaceError& e) {
    throw PrintFailure(std::string("the PDF file: ") + e.what(), e.fileMayBeDamaged());
  }
}

}  // namespace tamrel
