// The file named for the PDF output in Qt's real print dialog, answered as a
// user would on an X server: a name at which no PDF can be written (a pipe,
// a device, a socket, a folder, also behind links, and a loop of links) is
// refused with the program's message, the dialog stays open and nothing
// waits or is made; a link prints at the file it leads to and stays a link;
// a plain new or existing file prints as before. Nothing of the folder but
// the PDF itself is changed. And the paper chosen in the dialog's
// Properties: a landscape page or Letter prints the portrait A4 page
// scaled to it.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "files/test_users.h"
#include "gui_support.h"
#include "platform/formula_text.h"
#include "report/printer_dialog.h"
#include "report_support.h"

namespace tamrel {

namespace {

namespace fs = std::filesystem;

// Opens the pipes given for reading once `after` has passed and it has not
// been stopped: a writer waiting in open() for a reader goes on, so that a
// test which would wait for ever ends, and sees that it waited.
class PipeWatchdog {
 public:
  PipeWatchdog(std::vector<std::string> pipes, std::chrono::seconds after)
      : pipes_(std::move(pipes)), thread_([this, after] { Watch(after); }) {}
  ~PipeWatchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (const int fd : opened_) ::close(fd);
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  bool Fired() const { return fired_; }

 private:
  void Watch(std::chrono::seconds after) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, after, [this] { return stopped_; })) return;
    fired_ = true;
    for (const std::string& pipe : pipes_) {
      const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) opened_.push_back(fd);
    }
  }

  std::vector<std::string> pipes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::atomic<bool> fired_{false};
  std::vector<int> opened_;
  std::thread thread_;
};

// Runs what the user does once the present poll has returned: a window it
// opens (a message, a question) runs an event loop of its own, in which the
// polling timer fires only once its poll has returned.
void Later(std::function<void()> act, QObject* window) {
  QTimer::singleShot(0, window, std::move(act));
}

// Chooses Qt's PDF output in the print dialog and types `name` into its
// file box.
void ChoosePdfFile(QPrintDialog* dialog, const QString& name) {
  if (auto* list = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
    list->setCurrentIndex(list->findText(QStringLiteral("Print to File (PDF)")));
  }
  if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
    box->selectAll();
    QTest::keyClicks(box, name);
  }
}

// The user at the print dialog: chooses Qt's PDF output, types the name
// into the file box and presses Return; answers every message box as one
// who goes along (Yes where it asks, else OK); and presses Escape when the
// dialog is there again after a message, or still there a while after
// Return with none.
class UserAtTheDialog {
 public:
  UserAtTheDialog(QString name, QString screenshot)
      : name_(std::move(name)), screenshot_(std::move(screenshot)) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
    timer_.start(20);
  }
  bool shown = false;
  QStringList messages;     // the texts of the message boxes, in order
  bool stayedOpen = false;  // the dialog was there again after a message
  QString nameWhenBack;     // the file box then
  bool silent = false;      // still there long after Return, with no message
  bool pictured = false;
  // Run as a message box is first seen, before it is answered.
  std::function<void()> beforeAnswer = [] {};

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (answered_ == box) return;  // answered, not yet closed
      answered_ = box;
      if (!screenshot_.isEmpty() && messages.isEmpty()) {
        QApplication::processEvents();
        pictured = QApplication::primaryScreen()->grabWindow(0).save(screenshot_);
      }
      messages.push_back(box->text());
      beforeAnswer();
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      QAbstractButton* answer = yes != nullptr ? yes : box->button(QMessageBox::Ok);
      Later([box, answer] { answer != nullptr ? answer->click() : box->reject(); }, box);
      return;
    }
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr) return;
    if (!shown) {
      shown = true;
      ChoosePdfFile(dialog, name_);
      Later([dialog] { QTest::keyClick(dialog, Qt::Key_Return); }, dialog);
      return;
    }
    if (escaped_) return;
    // The dialog is back once the call that showed the message has
    // returned, and with it the box: while it runs, the box closed but not
    // yet gone, the dialog may be the active window already, in the midst
    // of its OK.
    if (answered_ != nullptr) return;
    if (!messages.isEmpty()) {
      stayedOpen = true;
      if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        nameWhenBack = box->text();
      }
    } else if (++pollsAfterReturn_ > kPatience) {
      silent = true;
    } else {
      return;
    }
    escaped_ = true;
    Later([dialog] { QTest::keyClick(dialog, Qt::Key_Escape); }, dialog);
  }

  static constexpr int kPatience = 100;  // polls of 20 ms
  QString name_;
  QString screenshot_;
  int pollsAfterReturn_ = 0;
  QPointer<QMessageBox> answered_;
  bool escaped_ = false;
  QTimer timer_;
};

// What a folder holds, by name: "file", "empty file", "folder", "pipe",
// "socket", "link to <target>" (as the link reads), "other".
QMap<QString, QString> Holdings(const QString& folder) {
  QMap<QString, QString> held;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.toStdString())) {
    const fs::path& p = entry.path();
    QString what = QStringLiteral("other");
    switch (fs::symlink_status(p).type()) {
      case fs::file_type::symlink:
        what = QStringLiteral("link to ") + QString::fromStdString(fs::read_symlink(p).string());
        break;
      case fs::file_type::regular:
        what = fs::file_size(p) == 0 ? QStringLiteral("empty file") : QStringLiteral("file");
        break;
      case fs::file_type::directory: what = QStringLiteral("folder"); break;
      case fs::file_type::fifo: what = QStringLiteral("pipe"); break;
      case fs::file_type::socket: what = QStringLiteral("socket"); break;
      default: break;
    }
    held.insert(QString::fromStdString(p.filename().string()), what);
  }
  return held;
}

// The pipes among them, as paths.
std::vector<std::string> PipesIn(const QString& folder) {
  std::vector<std::string> pipes;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.toStdString())) {
    if (fs::symlink_status(entry.path()).type() == fs::file_type::fifo) {
      pipes.push_back(entry.path().string());
    }
  }
  return pipes;
}

bool Link(const QString& target, const QString& link) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool Pipe(const QString& path) {
  return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool Socket(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

bool OldFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write("an earlier file\n") == 16;
}

// The PDF file that the printable names lead to.
constexpr const char* kReport = "report.pdf";

// A name typed in the dialog's file box and what stands there beforehand,
// made in the folder; it returns the name to type (empty where it could
// not be made).
struct NameCase {
  const char* what;
  std::function<QString(const QDir&)> make;
  bool refused;
};

const std::vector<NameCase>& NameCases() {
  static const std::vector<NameCase> cases = {
      {"new file", [](const QDir& d) { return d.filePath(kReport); }, false},
      {"existing file",
       [](const QDir& d) { return OldFile(d.filePath(kReport)) ? d.filePath(kReport) : QString(); },
       false},
      {"link to a missing file",
       [](const QDir& d) {
         return Link(kReport, d.filePath("link.pdf")) ? d.filePath("link.pdf") : QString();
       },
       false},
      {"links to a missing file",
       [](const QDir& d) {
         return Link("mid.pdf", d.filePath("link.pdf")) && Link(kReport, d.filePath("mid.pdf"))
                    ? d.filePath("link.pdf")
                    : QString();
       },
       false},
      {"link to an existing file",
       [](const QDir& d) {
         return OldFile(d.filePath(kReport)) && Link(d.filePath(kReport), d.filePath("link.pdf"))
                    ? d.filePath("link.pdf")
                    : QString();
       },
       false},
      {"pipe",
       [](const QDir& d) { return Pipe(d.filePath(kReport)) ? d.filePath(kReport) : QString(); },
       true},
      {"link to a pipe",
       [](const QDir& d) {
         return Pipe(d.filePath("pipe")) && Link("pipe", d.filePath("link.pdf"))
                    ? d.filePath("link.pdf")
                    : QString();
       },
       true},
      {"folder", [](const QDir& d) { return d.mkdir(kReport) ? d.filePath(kReport) : QString(); },
       true},
      {"link to a folder",
       [](const QDir& d) {
         return d.mkdir("sub") && Link("sub", d.filePath("link.pdf")) ? d.filePath("link.pdf")
                                                                      : QString();
       },
       true},
      {"device", [](const QDir&) { return QStringLiteral("/dev/null"); }, true},
      {"link to a device",
       [](const QDir& d) {
         return Link("/dev/null", d.filePath("link.pdf")) ? d.filePath("link.pdf") : QString();
       },
       true},
      {"socket",
       [](const QDir& d) { return Socket(d.filePath(kReport)) ? d.filePath(kReport) : QString(); },
       true},
      {"loop of links",
       [](const QDir& d) {
         return Link("loop.pdf", d.filePath("link.pdf")) && Link("link.pdf", d.filePath("loop.pdf"))
                    ? d.filePath("link.pdf")
                    : QString();
       },
       true},
  };
  return cases;
}

// The user at the print dialog choosing the paper: chooses Qt's PDF output
// and types the name into the file box; where a paper or orientation is
// to be chosen, opens Properties, picks it there as a user does (the paper
// from the page-size list, the orientation by its option button) and
// presses OK; then prints with Return. A message box, which should not
// come, is noted and answered with OK.
class UserChoosingThePaper {
 public:
  UserChoosingThePaper(QString name, QString paper, QString orientation)
      : name_(std::move(name)), paper_(std::move(paper)), orientation_(std::move(orientation)) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
    timer_.start(20);
  }
  bool shown = false;
  bool chosen = false;  // the paper and orientation were found and picked
  QStringList messages;

 private:
  enum class Step { Start, Properties, Print, Done };

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (answered_ == box) return;
      answered_ = box;
      messages.push_back(box->text());
      Later([box] { box->accept(); }, box);
      return;
    }
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
      if (step_ == Step::Start) {
        shown = true;
        ChoosePdfFile(dialog, name_);
        auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        if (paper_.isEmpty() && orientation_.isEmpty()) {
          chosen = true;
          step_ = Step::Print;
        } else if (properties != nullptr) {
          // Back once the click, which runs the properties dialog, has
          // returned.
          step_ = Step::Properties;
          Later(
              [this, properties] {
                QTest::mouseClick(properties, Qt::LeftButton);
                step_ = Step::Print;
              },
              dialog);
          return;
        }
      }
      if (step_ != Step::Print) return;
      step_ = Step::Done;
      Later([dialog] { QTest::keyClick(dialog, Qt::Key_Return); }, dialog);
      return;
    }
    // The printer's properties: the page size list and the orientation's
    // option buttons.
    auto* properties = qobject_cast<QDialog*>(modal);
    // Clicked as a user does, once the window system has shown and
    // activated it.
    if (properties == nullptr || step_ != Step::Properties || answered_ == properties ||
        !properties->isActiveWindow()) {
      return;
    }
    answered_ = properties;
    bool found = true;
    if (!paper_.isEmpty()) {
      auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
      const int index = sizes != nullptr ? sizes->findText(paper_, Qt::MatchStartsWith) : -1;
      if (index >= 0) {
        sizes->setCurrentIndex(index);
      } else {
        found = false;
      }
    }
    if (!orientation_.isEmpty()) {
      QRadioButton* option = nullptr;
      for (QRadioButton* button : properties->findChildren<QRadioButton*>()) {
        if (button->text().remove('&') == orientation_) option = button;
      }
      if (option != nullptr) {
        // On its button or label, as the style lays them out: the
        // button's middle may lie past a short label.
        QStyleOptionButton look;
        look.initFrom(option);
        look.text = option->text();
        const QRect where =
            option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &look, option);
        QTest::mouseClick(option, Qt::LeftButton, {}, where.center());
        found = option->isChecked();
      } else {
        found = false;
      }
    }
    chosen = found;
    auto* buttons = properties->findChild<QDialogButtonBox*>();
    QAbstractButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    Later([properties, ok] { ok != nullptr ? ok->click() : properties->reject(); }, properties);
  }

  QString name_;
  QString paper_;
  QString orientation_;
  Step step_ = Step::Start;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

// The report host of the tests with Qt's print dialog.
class QtDialogReportHost : public testing::FakeReportHost {
 public:
  QtPrinterDialogService qtDialog;
  PrinterDialogService& PrinterDialog() override { return qtDialog; }
};

// The shipped project printed through Qt's dialog by the user who types
// `name` into its file box; the PDF written is kept.
struct PrintThroughTheDialog {
  explicit PrintThroughTheDialog(const QString& name, const QString& screenshot = QString())
      : user(name, screenshot) {
    host.keepPdf = true;
  }
  void Print() { PrintReport(ds, host); }

  DesignState ds = testing::ShippedProject();
  QtDialogReportHost host;
  UserAtTheDialog user;
};

// The print refused with the program's message, the dialog open again
// after it, nothing ended.
void ExpectRefused(const PrintThroughTheDialog& p, const QString& name) {
  QCOMPARE(p.user.messages, QStringList({KeepFormulasTogether("can't print - " + name)}));
  QVERIFY(p.user.stayedOpen);
  QVERIFY(p.host.ended.isEmpty());
}

// The report printed to `name`, with Qt's question whether to replace the
// file there first where `replaced`, and no other message.
void ExpectPrinted(const PrintThroughTheDialog& p, const QString& name, bool replaced) {
  QCOMPARE(p.user.messages.size(), qsizetype(replaced ? 1 : 0));
  if (replaced) QVERIFY(p.user.messages[0].contains("already exists"));
  QCOMPARE(p.host.ended, QStringList({name}));
}

}  // namespace

class PrinterDialogNameTest : public QObject {
  Q_OBJECT

 private slots:
  void nameInTheFileBox_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < NameCases().size(); ++i) {
      QTest::newRow(NameCases()[i].what) << static_cast<int>(i);
    }
  }

  // The Print command through the dialog with the name typed in its file
  // box and Return pressed.
  void nameInTheFileBox() {
    QFETCH(int, index);
    const NameCase& c = NameCases()[static_cast<std::size_t>(index)];
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    const QString name = c.make(dir);
    QVERIFY(!name.isEmpty());
    const QMap<QString, QString> before = Holdings(dir.path());
    // The message over the dialog, as the screen shows it.
    const QString screenshot = QLatin1String(c.what) == QLatin1String("pipe")
                                   ? testing::OutputPath("print_dialog_refused_name.png")
                                   : QString();

    PrintThroughTheDialog p(name, screenshot);
    bool waited = false;
    {
      const PipeWatchdog watchdog(PipesIn(dir.path()), std::chrono::seconds(5));
      p.Print();
      waited = watchdog.Fired();
    }
    QVERIFY(p.user.shown);
    QVERIFY2(!waited, "the print dialog waited for a reader of a pipe");
    QVERIFY(!p.user.silent);
    // The program's own messages after the dialog: none.
    QVERIFY2(p.host.messages.isEmpty(), qPrintable(p.host.messages.join(" | ")));

    QMap<QString, QString> after = before;
    if (c.refused) {
      // The program's message, as its message box shows it.
      ExpectRefused(p, name);
      if (QTest::currentTestFailed()) return;
      if (!screenshot.isEmpty()) QVERIFY(p.user.pictured);
    } else {
      // Only Qt's question whether to replace a file that is there.
      QVERIFY(!p.user.stayedOpen);
      ExpectPrinted(p, name, before.value(kReport) == "file");
      if (QTest::currentTestFailed()) return;
      QCOMPARE(testing::PdfPages(dir.filePath(kReport)), 1);
      // The name is offered again as it was chosen.
      QCOMPARE(p.host.printer.OfferedPdfFile(p.ds.filename), name);
      after.insert(kReport, "file");
    }
    QCOMPARE(Holdings(dir.path()), after);
  }

  // A name in a shared folder (sticky, every user may write, as /tmp) that
  // another user planted as a link to a file of the printing user's (root
  // here, whom the system's protection holds to the same rule): refused
  // with the program's message, the dialog open again, the file byte for
  // byte as it was, nothing made where the link points; whatever the
  // machine's setting of that protection. A link of the folder's owner in
  // the same folder is followed, after Qt's question.
  void aLinkPlantedInASharedFolder_data() {
    QTest::addColumn<int>("setting");   // fs.protected_symlinks
    QTest::addColumn<bool>("planted");  // else the folder owner's link
    QTest::addColumn<bool>("fileThere");
    for (const int setting : {0, 1}) {
      const QByteArray at = " (protected_symlinks " + QByteArray::number(setting) + ")";
      QTest::newRow("another user's link to a file" + at) << setting << true << true;
      QTest::newRow("another user's link to no file yet" + at) << setting << true << false;
      QTest::newRow("the folder owner's link" + at) << setting << false << true;
    }
  }

  void aLinkPlantedInASharedFolder() {
    QFETCH(int, setting);
    QFETCH(bool, planted);
    QFETCH(bool, fileThere);
    const auto planter = testing::UserNamed(testing::kPlanterName);
    if (!planter || !testing::RunningAsRoot()) QSKIP("needs root to make the test users");
    testing::ProtectedSymlinksSetting protection;
    if (!protection.Set(setting) && setting != testing::ProtectedSymlinksSetting::Current()) {
      QSKIP("fs.protected_symlinks cannot be changed here; the row of its setting runs");
    }
    testing::SharedStickyFolder shared;
    QTemporaryDir own;
    QVERIFY(shared.Made() && own.isValid());
    const QString notes = QDir(own.path()).filePath(kReport);
    if (fileThere) QVERIFY(OldFile(notes));
    const QString name = QString::fromStdString(shared.File("report.pdf"));
    if (planted) {
      QVERIFY(testing::LinkAsUser(*planter, notes.toStdString(), name.toStdString()));
    } else {
      QVERIFY(Link(notes, name));
    }
    const QMap<QString, QString> before = Holdings(own.path());

    PrintThroughTheDialog p(name);
    p.Print();
    QVERIFY(p.user.shown);
    QVERIFY2(p.host.messages.isEmpty(), qPrintable(p.host.messages.join(" | ")));
    if (planted) {
      ExpectRefused(p, name);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(p.user.nameWhenBack, name);
      QCOMPARE(Holdings(own.path()), before);
      if (fileThere) {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an earlier file\n"));
      }
    } else {
      ExpectPrinted(p, name, true);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(testing::PdfPages(notes), 1);
    }
    QCOMPARE(Holdings(QString::fromStdString(shared.Path())).keys(), QStringList({"report.pdf"}));
  }

  // A link whose target's name holds a byte of no UTF-8 character: the PDF
  // is written at that very name, by its bytes, and no other file is made;
  // where the target is there already, Qt's question whether to replace it
  // is asked, and it is replaced.
  void aLinkToANameThatIsNotText_data() {
    QTest::addColumn<bool>("targetThere");
    QTest::newRow("no file there yet") << false;
    QTest::newRow("a file there") << true;
  }

  void aLinkToANameThatIsNotText() {
    QFETCH(bool, targetThere);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string folder = QFile::encodeName(tmp.path()).toStdString();
    // Qt removes a folder by decoded names, which cannot name "bad\xff.pdf":
    // the folder's entries are removed by their bytes before it goes.
    struct EmptiedByBytes {
      std::string folder;
      ~EmptiedByBytes() {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
          fs::remove_all(e.path(), ec);
        }
      }
    } emptied{folder};
    const std::string target = folder + "/bad\xff.pdf";
    if (targetThere) {
      std::FILE* f = std::fopen(target.c_str(), "wb");
      QVERIFY(f != nullptr);
      QCOMPARE(std::fputs("an earlier file\n", f) >= 0, true);
      QCOMPARE(std::fclose(f), 0);
    }
    QCOMPARE(::symlink("bad\xff.pdf", (folder + "/inv.pdf").c_str()), 0);
    const QString name = tmp.path() + "/inv.pdf";

    PrintThroughTheDialog p(name);
    p.Print();
    QVERIFY(p.user.shown);
    QVERIFY2(p.host.messages.isEmpty(), qPrintable(p.host.messages.join(" | ")));
    ExpectPrinted(p, name, targetThere);
    if (QTest::currentTestFailed()) return;
    std::vector<std::string> held;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      held.push_back(e.path().filename().string());
    }
    std::sort(held.begin(), held.end());
    QCOMPARE(held, (std::vector<std::string>{"bad\xff.pdf", "inv.pdf"}));
    std::FILE* f = std::fopen(target.c_str(), "rb");
    QVERIFY(f != nullptr);
    char head[5] = {};
    const std::size_t n = std::fread(head, 1, 4, f);
    std::fclose(f);
    QCOMPARE(std::string(head, n), std::string("%PDF"));
    QVERIFY(fs::is_symlink(folder + "/inv.pdf"));
  }

  // The file the question whether to overwrite it was about is the file
  // the PDF is written to: a link pointed elsewhere while the question
  // stands does not move the print.
  void theFileAskedAboutIsTheFileWritten() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    QVERIFY(OldFile(dir.filePath("first.pdf")) && OldFile(dir.filePath("second.pdf")));
    const QString name = dir.filePath("link.pdf");
    QVERIFY(Link("first.pdf", name));
    PrintThroughTheDialog p(name);
    bool moved = false;
    p.user.beforeAnswer = [&] { moved = QFile::remove(name) && Link("second.pdf", name); };
    p.Print();
    QVERIFY(moved);
    ExpectPrinted(p, name, true);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(testing::PdfPages(dir.filePath("first.pdf")), 1);
    QFile second(dir.filePath("second.pdf"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("an earlier file\n"));
  }

  // A link to a file in a folder that is not there: Qt's own check refuses
  // the file the link leads to, and the dialog, open again, shows the name
  // as it was typed. Nothing is made.
  void linkQtCannotWriteThrough() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    const QString name = dir.filePath("link.pdf");
    QVERIFY(Link("missing/report.pdf", name));
    const QMap<QString, QString> before = Holdings(dir.path());

    PrintThroughTheDialog p(name);
    p.Print();
    QVERIFY(p.user.shown);
    QCOMPARE(p.user.messages.size(), qsizetype(1));
    QVERIFY2(p.user.messages[0].contains("is not writable"), qPrintable(p.user.messages[0]));
    QVERIFY(p.user.stayedOpen);
    QCOMPARE(p.user.nameWhenBack, name);
    QVERIFY(p.host.messages.isEmpty());
    QVERIFY(p.host.ended.isEmpty());
    QCOMPARE(Holdings(dir.path()), before);
  }
};

// The paper chosen in the print dialog's Properties: on a landscape page
// and on Letter the report is the portrait A4 page scaled to the paper, at
// one scale in both directions: the same lines of text, no word printed
// over another.
class PrinterDialogPaperTest : public QObject {
  Q_OBJECT

 private slots:
  void paperOfTheProperties_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("landscape") << QString() << QStringLiteral("Landscape") << QSizeF(842, 595);
    QTest::newRow("Letter") << QStringLiteral("Letter") << QString() << QSizeF(612, 792);
  }

  void paperOfTheProperties() {
    QFETCH(QString, paper);
    QFETCH(QString, orientation);
    QFETCH(QSizeF, points);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    DesignState ds = testing::ShippedProject();

    // The portrait A4 page as the dialog offers it, and the other paper.
    QRectF area[2];
    QString pdf[2];
    for (int i = 0; i < 2; ++i) {
      pdf[i] = dir.filePath(i == 0 ? "portrait.pdf" : "chosen.pdf");
      QtDialogReportHost host;
      host.keepPdf = true;
      UserChoosingThePaper user(pdf[i], i == 0 ? QString() : paper,
                                i == 0 ? QString() : orientation);
      PrintReport(ds, host);
      QVERIFY(user.shown);
      QVERIFY(user.chosen);
      QVERIFY2(user.messages.isEmpty(), qPrintable(user.messages.join(" | ")));
      QVERIFY2(host.messages.isEmpty(), qPrintable(host.messages.join(" | ")));
      QCOMPARE(host.ended, QStringList({pdf[i]}));
      area[i] = host.printer.Printer().pageLayout().paintRect(QPageLayout::Point);
    }
    const testing::PdfWordPage portrait = testing::PdfWords(pdf[0]);
    const testing::PdfWordPage page = testing::PdfWords(pdf[1]);
    QVERIFY(std::abs(portrait.size.width() - 595) < 1 &&
            std::abs(portrait.size.height() - 842) < 1);
    QVERIFY2(std::abs(page.size.width() - points.width()) < 1 &&
                 std::abs(page.size.height() - points.height()) < 1,
             qPrintable(QString("%1 x %2").arg(page.size.width()).arg(page.size.height())));
    QVERIFY(portrait.words.size() > 200);
    QCOMPARE(testing::OverprintedWords(page.words), QStringList());
    QCOMPARE(testing::PdfLines(pdf[1]), testing::PdfLines(pdf[0]));
    const QString misplaced = testing::NotThePortraitPageScaled(portrait, area[0], page, area[1]);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    QVERIFY(
        testing::RenderPng(pdf[1], QStringLiteral("print_dialog_") + QTest::currentDataTag(), 60));
  }
};

TAMREL_GUI_TEST(PrinterDialogNameTest);
TAMREL_GUI_TEST(PrinterDialogPaperTest);

}  // namespace tamrel

#include "printer_dialog_xvfb_test.moc"
