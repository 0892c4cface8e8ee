#pragma once
// The file named for the print's PDF output, looked at before anything
// opens it by its name: opening a pipe for writing waits for a reader,
// opening a device has effects of its own, a file opened through a symbolic
// link to a file not yet there is made at the link's target, and a link
// another user planted in a shared folder leads elsewhere.

#include <QString>

#include "files/file_replace.h"

namespace tamrel {

enum class PdfOutputName {
  NoName,       // nothing typed
  Refused,      // no PDF may be written there: a link the system's protection
                // would not follow, a loop of links, or a folder, pipe, device
                // or socket at the end
  NotWritable,  // a folder on the way missing or out of reach, a file or a
                // folder the user may not write
  New,          // no file there yet; one can be made
  Existing,     // a file the user may write is there
};

// The path the printer writes for the name in the print dialog's file box:
// a relative name is in the home folder, as Qt's print dialog takes it.
QString PdfOutputPath(const QString& typed);

// What is at the PDF output file `path`, found as the print finds it
// (files/file_replace.h, LocateFile), by the bytes of the name as the system
// names files. Nothing is made or changed: an existing file is opened for
// appending without blocking and closed again, a missing one is looked for
// in a folder the user may write. Where it is New or Existing, `found`
// (when given) is where it was found.
PdfOutputName LookAtPdfOutput(const QString& path, FileLocation* found = nullptr);

}  // namespace tamrel
