/*
 * Shared row helpers for the report body, all drawing on a ReportPage and laying rows out along
 * the DesignState's ypos and its column positions (xhead, xlab, xeq, xval). Value rows step ypos
 * down before printing, so a section is a run of calls that each leave ypos on the row just
 * printed.
 */
#include "report/report_common.h"

namespace tamrel {

void Heading(DesignState& ds, ReportPage& page, double x, std::string_view text) {
  page.SetPos(x, ds.ypos);
  page.SetItalic(true);
  page.SetBold(true);
  page.SetUnderline(true);
  page.Print(text);
  page.SetItalic(false);
  page.SetBold(false);
  page.SetUnderline(false);
}

void PrintValueEndingAt(ReportPage& page, double right, const std::string& value,
                        std::string_view unit) {
  // Only the number is right-aligned: with right = 50 and a value 6 units wide it starts at 44,
  // and the unit runs past 50.
  page.SetCurrentX(right - page.TextWidth(value));
  if (unit.empty()) {
    page.Print(value);
  } else {
    std::string text = value;
    text += ' ';
    text += unit;
    page.Print(text);
  }
}

void ValueRow(DesignState& ds, ReportPage& page, std::string_view label, std::string_view symbol,
              const std::string& value, std::string_view unit) {
  ds.ypos = ds.ypos + 1;
  page.SetPos(ds.xhead, ds.ypos);
  page.Print(label);
  if (!symbol.empty()) {
    page.SetCurrentX(ds.xlab);
    page.Print(symbol);
    page.SetCurrentX(ds.xeq);
    page.Print("=");
  }
  PrintValueEndingAt(page, ds.xval, value, unit);
}

void PrintInField(ReportPage& page, double x, double y, double right, const std::string& text,
                  bool lineEnd) {
  constexpr double kFieldPad = 0.5;
  const double points = page.FontSize();
  const double ascent = page.TextAscent();
  const double room = right - kFieldPad - x;
  double width = page.TextWidth(text);
  // Text widths follow the font size closely but not exactly (hinting):
  // a few steps bring the text inside.
  for (int step = 0; step < 4 && room > 0 && width > room; ++step) {
    // The font shrinks by room over width: room 30 and width 40 give 0.75 of the size, and the
    // text is measured again.
    page.SetFontSize(page.FontSize() * room / width);
    width = page.TextWidth(text);
  }
  // The smaller font's ascent is less, so the text moves down by the difference and shares the
  // full-size baseline.
  page.SetPos(x, y + (ascent - page.TextAscent()));
  if (lineEnd) {
    page.PrintLine(text);
  } else {
    page.Print(text);
  }
  // The size is restored so callers see the font unchanged.
  page.SetFontSize(points);
}

void SectionEndRule(const DesignState& ds, ReportPage& page) {
  page.Line(ds.xmargin, ds.ypos, BodyRight(ds), ds.ypos);
}

}  // namespace tamrel
