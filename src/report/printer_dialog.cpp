#include "report/printer_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPageRanges>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QVariant>
#include <utility>

#include "files/regular_file.h"
#include "platform/message_service.h"
#include "report/pdf_output_name.h"

namespace tamrel {

namespace {

// The print-engine property under which Qt's CUPS support keeps the job
// options it sends to the print system, as name, value, name, value ...
constexpr auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// The CUPS job option that prints only some pages.
constexpr const char* kPageRanges = "page-ranges";
// The box of Qt's print dialog that holds the file of its PDF output.
constexpr const char* kPdfFileBox = "filename";
// The slot of Qt's print dialog that its OK reaches through the button
// box: Qt's check of the dialog's fields (the file of the PDF output among
// them), which accepts the dialog where they pass.
constexpr const char* kQtCheck = "_q_checkFields";
constexpr const char* kQtCheckSignature = "_q_checkFields()";

MessageService& DesktopMessages() {
  static QtMessageService messages;
  return messages;
}

// Qt's print dialog, whose OK (the button, Return) looks at the file named
// for the PDF output itself, by the bytes of its name, before Qt's check of
// the other fields runs. Qt runs that check on the button box's accepted
// signal and calls accept() only once it passed, so accept() comes too
// late: the dialog takes the button box's connection to the check over.
// Qt's own look at the file (it opens the name for writing, follows every
// link, and takes the name as text) is kept out of it: the file box is
// disabled while Qt's check runs, which Qt reads as "no file to check".
// A dialog not wired that way is left as Qt made it, with a warning.
class PdfNameCheckingDialog : public QPrintDialog {
 public:
  PdfNameCheckingDialog(QPrinter& printer, QWidget* owner, MessageService& messages)
      : QPrintDialog(&printer, owner), messages_(messages) {
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    const char* missing =
        buttons == nullptr                                                 ? "button box"
        : metaObject()->indexOfSlot(kQtCheckSignature) < 0                 ? kQtCheck
        : findChild<QLineEdit*>(QLatin1String(kPdfFileBox)) == nullptr     ? kPdfFileBox
        : !disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr) ? "button box connection"
                                                                           : nullptr;
    if (missing != nullptr) {
      qWarning(
          "The print dialog of this Qt has no %s: the PDF file's name is checked by Qt "
          "alone, which follows every link and waits on a pipe.",
          missing);
      return;
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { CheckThenAccept(); });
  }

  // Where the PDF output's file was found at the OK that closed the
  // dialog, for the name the printer holds; nothing for another name.
  std::optional<FileLocation> TakeChecked(const QString& printerFile) {
    if (!checked_ || printerFile != checkedPath_) return std::nullopt;
    return std::exchange(checked_, std::nullopt);
  }

 private:
  void CheckThenAccept() {
    auto* box = findChild<QLineEdit*>(QLatin1String(kPdfFileBox));
    // The box takes input only while the PDF output is chosen.
    if (box == nullptr || !box->isEnabled()) {
      QMetaObject::invokeMethod(this, kQtCheck);
      return;
    }
    const QString chosen = box->text();
    const QString path = PdfOutputPath(chosen);
    FileLocation found;
    switch (LookAtPdfOutput(path, &found)) {
      case PdfOutputName::NoName:
      case PdfOutputName::NotWritable:
        QMessageBox::warning(this, windowTitle(),
                             QPrintDialog::tr("File %1 is not writable.\nPlease choose a "
                                              "different file name.")
                                 .arg(chosen));
        return;
      case PdfOutputName::Refused:
        messages_.ShowExclamation(this, QString::fromLatin1(kCantPrint) +
                                            QString::fromStdString(NameForMessage(
                                                QDir::toNativeSeparators(chosen).toStdString())));
        return;
      case PdfOutputName::Existing:
        if (QMessageBox::question(
                this, windowTitle(),
                QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(chosen),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
          return;
        }
        break;
      case PdfOutputName::New: break;
    }
    // Qt's check of the rest, and its accept, which hands the printer the
    // name in the box as it was typed.
    const QPointer<QLineEdit> guard(box);
    checked_ = std::move(found);
    checkedPath_ = path;
    box->setEnabled(false);
    QMetaObject::invokeMethod(this, kQtCheck);
    if (guard != nullptr) guard->setEnabled(true);
  }

  MessageService& messages_;
  std::optional<FileLocation> checked_;
  QString checkedPath_;
};

}  // namespace

QtPrinterDialogService::QtPrinterDialogService() : messages_(DesktopMessages()) {}

std::optional<FileLocation> QtPrinterDialogService::TakeCheckedPdfFile() {
  return std::exchange(checked_, std::nullopt);
}

QStringList WithoutPageRange(const QStringList& jobOptions) {
  QStringList kept;
  for (qsizetype i = 0; i + 1 < jobOptions.size(); i += 2) {
    if (jobOptions[i] == QLatin1String(kPageRanges)) continue;
    kept << jobOptions[i] << jobOptions[i + 1];
  }
  return kept;
}

void DropPageRange(QPrinter& printer) {
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges(QPageRanges());
  QPrintEngine* engine = printer.printEngine();
  if (engine == nullptr) return;
  const QVariant options = engine->property(kJobOptions);
  if (!options.isValid()) return;
  const QStringList all = options.toStringList();
  const QStringList kept = WithoutPageRange(all);
  if (kept != all) engine->setProperty(kJobOptions, kept);
}

std::optional<int> QtPrinterDialogService::ShowPrinter(QWidget* owner, QPrinter& printer,
                                                       const QString& pdfFile) {
  // The dialog shows the file of a printer that writes PDF already; for a
  // printer of the print system the file is put into the dialog's file box
  // (naming it on the printer would turn the printer into PDF output).
  if (printer.outputFormat() == QPrinter::PdfFormat && !pdfFile.isEmpty()) {
    printer.setOutputFileName(pdfFile);
  }
  PdfNameCheckingDialog dialog(printer, owner, messages_);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  auto* box = dialog.findChild<QLineEdit*>(QLatin1String(kPdfFileBox));
  if (box != nullptr && !pdfFile.isEmpty()) box->setText(pdfFile);
  // The report is always its one page: no range is offered. Qt's dialog
  // still offers one where the print system can select pages itself
  // (CUPS), and would hand it to the print system, which could leave the
  // page out: the range is dropped after the dialog.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  checked_.reset();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    checked_ = dialog.TakeChecked(printer.outputFileName());
  }
  DropPageRange(printer);
  return printer.copyCount();
}

}  // namespace tamrel
