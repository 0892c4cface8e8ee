/*
 * Records a report page as a list of items in device coordinates and draws them later on a
 * painter. The page measures text with the target device's font metrics, so widths match the
 * output. Text, lines, boxes and pictures are converted to device pixels when they are added,
 * using the scale in force at that moment. SetSheet sets a transform that Replay applies to every
 * item.
 */
#include "report/report_page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/palette_colour.h"
#include "report/grey_painting.h"

namespace tamrel {

namespace {

// Lines of the report: plain, thin and black.
constexpr double kLinePoints = 0.5;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ReportPage::ReportPage(QPaintDevice& device)
    : ReportPage(device, QSize(device.width(), device.height())) {}

// Sizes are clamped to at least one pixel, so the per-unit divisions and the zoom in SetSheet
// never divide by zero. The line width is half a point in pixels: at 600 dpi, 0.5 × 600 / 72 ≈
// 4.2.
ReportPage::ReportPage(QPaintDevice& device, QSize paper)
    : device_(device),
      deviceWidth_(std::max(1, device.width())),
      deviceHeight_(std::max(1, device.height())),
      paperWidth_(std::max(1, paper.width())),
      paperHeight_(std::max(1, paper.height())),
      areaWidth_(deviceWidth_),
      areaHeight_(deviceHeight_),
      pageWidth_(paperWidth_),
      pageHeight_(paperHeight_),
      scaleWidth_(areaWidth_),
      scaleHeight_(areaHeight_),
      lineWidth_(std::max(1.0, kLinePoints * device.logicalDpiX() / 72.0)) {}

bool ReportPage::SetSheet(QSize sheet) {
  // The sheet keeps the paper's margins: its drawing area is the sheet less
  // what the paper has around its drawing area.
  const int width = sheet.width() - (paperWidth_ - deviceWidth_);
  const int height = sheet.height() - (paperHeight_ - deviceHeight_);
  if (sheet.width() < 1 || sheet.height() < 1 || width < 1 || height < 1) return false;
  const double zoom = std::min(static_cast<double>(deviceWidth_) / width,
                               static_cast<double>(deviceHeight_) / height);
  // The zoom is the smaller of the two ratios, so the whole sheet area fits the device area in
  // both directions.
  if (zoom * width < 1 || zoom * height < 1) return false;
  pageWidth_ = sheet.width();
  pageHeight_ = sheet.height();
  areaWidth_ = width;
  areaHeight_ = height;
  sheetTransform_.reset();
  // Only the x offset is set: the sheet is centred across the paper and kept at its top.
  if (width != deviceWidth_ || height != deviceHeight_) {
    sheetTransform_.translate((deviceWidth_ - zoom * width) / 2, 0);
    sheetTransform_.scale(zoom, zoom);
  }
  return true;
}

int ReportPage::Resolution() const {
  return device_.logicalDpiX();
}

void ReportPage::SetScale(double width, double height) {
  scaleWidth_ = width;
  scaleHeight_ = height;
}

// A later SetScale does not move items already added, since they were converted when they were
// drawn.
QPointF ReportPage::ToDevice(double x, double y) const {
  return QPointF(x * DevicePerUnitX(), y * DevicePerUnitY());
}

void ReportPage::SetFontName(const QString& family) {
  family_ = family;
}

void ReportPage::SetFontSize(double points) {
  points_ = points;
}

void ReportPage::SetItalic(bool on) {
  italic_ = on;
}

QFont ReportPage::CurrentFont() const {
  QFont f(family_);
  f.setPointSizeF(points_);
  f.setBold(bold());
  f.setItalic(italic_);
  f.setUnderline(underline());
  return f;
}

// The text is ignored; every line has the font's line spacing.
double ReportPage::TextHeight(std::string_view /*text*/) const {
  return QFontMetricsF(CurrentFont(), &device_).lineSpacing() / DevicePerUnitY();
}

double ReportPage::TextAscent() const {
  return QFontMetricsF(CurrentFont(), &device_).ascent() / DevicePerUnitY();
}

double ReportPage::TextWidth(std::string_view text) const {
  return QFontMetricsF(CurrentFont(), &device_).horizontalAdvance(ToQString(text)) /
         DevicePerUnitX();
}

ReportPage::Item& ReportPage::Add(Item::Kind kind, double x, double y, double width,
                                  double height) {
  // The reference is only valid until the next Add, since the vector may reallocate, so callers
  // fill the item at once.
  Item& item = items_.emplace_back();
  item.kind = kind;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  return item;
}

void ReportPage::Line(double x1, double y1, double x2, double y2) {
  Item& item = Add(Item::Kind::Line, x1, y1, x2 - x1, y2 - y1);
  item.deviceLine = QLineF(ToDevice(x1, y1), ToDevice(x2, y2));
  item.colour = Qt::black;
}

void ReportPage::Box(double x1, double y1, double x2, double y2) {
  Item& item = Add(Item::Kind::Box, x1, y1, x2 - x1, y2 - y1);
  // Normalised so corners given in either order give a positive rectangle.
  item.deviceRect = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
  item.colour = Qt::black;
}

void ReportPage::PaintPicture(double x, double y, double width, double height, const QString& name,
                              PictureDrawing draw) {
  Item& item = Add(Item::Kind::Picture, x, y, width, height);
  item.deviceRect = QRectF(ToDevice(x, y), ToDevice(x + width, y + height));
  item.text = name;
  item.draw = std::move(draw);
}

void ReportPage::Clear() {
  items_.clear();
  MoveHome();
}

void ReportPage::Print(std::string_view text) {
  // An empty text records no item but still advances by its width, which is zero.
  const double width = TextWidth(text);
  if (!text.empty()) {
    Item& item = Add(Item::Kind::Text, CurrentX(), CurrentY(), width, TextHeight(text));
    item.devicePos = ToDevice(CurrentX(), CurrentY());
    item.text = ToQString(text);
    item.font = CurrentFont();
    item.colour = PaletteColour(colour());
  }
  Advance(width);
}

void ReportPage::PrintLine(std::string_view text) {
  Print(text);
  NewLine(TextHeight(text));
}

void ReportPage::Replay(QPainter& painter, Colours colours) const {
  if (colours == Colours::Grey) {
    // Drawn as in colour, each colour turned grey on its way to the device.
    GreyPaintDevice grey(painter);
    // Declared after grey, so greyPainter is destroyed first and finishes before its device goes
    // away.
    QPainter greyPainter(&grey);
    ReplayItems(greyPainter);
    return;
  }
  ReplayItems(painter);
}

void ReportPage::ReplayItems(QPainter& painter) const {
  // The sheet transform is combined with the painter's own transform and undone afterwards, so the
  // caller's painter is left unchanged.
  const bool placed = !sheetTransform_.isIdentity();
  if (placed) {
    painter.save();
    painter.setTransform(sheetTransform_, true);
  }
  QPen pen(Qt::black, lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Text: {
        painter.setFont(item.font);
        painter.setPen(item.colour);
        // The item's position is the top of its text line.
        const double ascent = QFontMetricsF(item.font, painter.device()).ascent();
        painter.drawText(item.devicePos + QPointF(0, ascent), item.text);
        break;
      }
      case Item::Kind::Line:
        painter.setPen(pen);
        painter.drawLine(item.deviceLine);
        break;
      case Item::Kind::Box:
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.deviceRect);
        break;
      case Item::Kind::Picture:
        // A picture without a drawing function is skipped; the clip keeps its drawing inside its
        // rectangle until restore.
        if (item.draw) {
          painter.save();
          painter.setClipRect(item.deviceRect);
          item.draw(painter, item.deviceRect);
          painter.restore();
        }
        break;
    }
  }
  if (placed) painter.restore();
}

}  // namespace tamrel
