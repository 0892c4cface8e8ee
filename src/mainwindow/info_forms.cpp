/*
 * Builds two fixed-size information windows whose content is painted by drawing callbacks, and
 * shows each one on demand. Sizes and places are given in twips and converted to pixels with the
 * dots per inch of the relevant screen. A DrawnPicture paints through its callback and emits
 * clicked on a left release inside itself. In each form, the clicked signal of Picture1 closes the
 * form. ShowInfoForm keeps at most one live form per QPointer, creating and centring it only when
 * the pointer is null.
 */
#include "mainwindow/info_forms.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/desktop.h"
#include "platform/pictures.h"

namespace tamrel {

namespace {

constexpr Qt::WindowFlags kFormFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void SetUpForm(QWidget* form, const char* name, const QString& caption, double widthTwips,
               double heightTwips) {
  form->setObjectName(QString::fromLatin1(name));
  form->setWindowTitle(caption);
  // Closing destroys the form, and the QPointer held by ShowInfoForm then reads null, so the next
  // call builds a fresh form.
  form->setAttribute(Qt::WA_DeleteOnClose);
  // At 96 dots per inch, 5565 twips comes to about 371 pixels.
  const ScreenInfo screen = QueryScreen(form->parentWidget());
  form->setFixedSize(TwipsToPixels(widthTwips, screen.dpiX),
                     TwipsToPixels(heightTwips, screen.dpiY));
}

void PlacePicture(QWidget* picture, double left, double top, double width, double height) {
  // Uses the picture's window, so the picture must already be parented to its form.
  const ScreenInfo screen = QueryScreen(picture->window());
  picture->setGeometry(TwipsToPixels(left, screen.dpiX), TwipsToPixels(top, screen.dpiY),
                       TwipsToPixels(width, screen.dpiX), TwipsToPixels(height, screen.dpiY));
}

}  // namespace

DrawnPicture::DrawnPicture(Draw draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {
  // The background is not erased, so the draw callback must cover the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawnPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  draw_(p, QRectF(rect()));
}

void DrawnPicture::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button, a press that ends outside the picture does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

InfoTamrelForm::InfoTamrelForm(QWidget* owner) : QWidget(owner, kFormFlags) {
  SetUpForm(this, "InfoTAMREL", QStringLiteral("Definition of Cylinder length L"), 5565, 8160);
  Picture1 = new DrawnPicture(DrawCylinderLengthInfo, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  PlacePicture(Picture1, 0, 0, 5565, 8160);
  connect(Picture1, &DrawnPicture::clicked, this, &QWidget::close);
}

InfoUfForm::InfoUfForm(QWidget* owner) : QWidget(owner, kFormFlags) {
  SetUpForm(this, "InfoUF", QStringLiteral("Basic Usage Factor (DNV-OS-C201, Sec 2, Table D1/E1)"),
            7515, 3885);
  // Fills the strip the pictures leave uncovered: 15 twips on the right (7515 − 7500) and 30 at
  // the bottom (3885 − 2160 − 1695).
  setAutoFillBackground(true);
  Picture2 = new DrawnPicture(DrawLoadingConditionsTable, this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  PlacePicture(Picture2, 0, 0, 7500, 2160);
  Picture1 = new DrawnPicture(DrawBasicUsageFactorTable, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // Starts where Picture2's 2160-twip band ends; only this picture closes the form.
  PlacePicture(Picture1, 0, 2160, 7500, 1695);
  connect(Picture1, &DrawnPicture::clicked, this, &QWidget::close);
}

template <class Form>
Form* ShowInfoForm(QPointer<Form>& current, QWidget* owner) {
  // The pointer is null before the first call and after the form has closed.
  if (!current) {
    current = new Form(owner);
    // Centred on the screen by its outer rectangle, with the frame the
    // window manager will put round it, before it is shown.
    CentreBeforeShown(current);
  }
  current->show();
  current->raise();
  current->activateWindow();
  return current;
}

template InfoTamrelForm* ShowInfoForm(QPointer<InfoTamrelForm>&, QWidget*);
template InfoUfForm* ShowInfoForm(QPointer<InfoUfForm>&, QWidget*);

}  // namespace tamrel
