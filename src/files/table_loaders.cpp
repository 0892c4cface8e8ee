#include "files/table_loaders.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "calc/sections.h"
#include "files/regular_file.h"

namespace tamrel {

namespace {

std::string IntText(long long v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string ErrorText(const std::string& file, const std::string& problem, int line) {
  std::string text = "Data table " + QuotedNameForMessage(file);
  if (line > 0) text += ", line " + IntText(line);
  return text + ": " + problem;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// Reads the fields of a table text one after the other.
class FieldReader {
 public:
  FieldReader(std::string_view text, const std::string& name) : text_(text), name_(name) {
    // A UTF-8 byte-order mark written by some editors.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  // Skips blanks and line ends before a row; true at the end of the text.
  // The last row must end in a line end, as every row of the shipped
  // tables does: a file cut short after a comma is refused like one cut
  // inside a value.
  bool AtEndBeforeRow() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsBlank(c)) {
        ++pos_;
      } else if (IsLineEnd(c)) {
        SkipLineEnd();
        line_end_after_row_ = true;
      } else {
        row_line_ = line_;
        return false;
      }
    }
    if (rows_ > 0 && !line_end_after_row_) FailNoLineEnd(rows_);
    return true;
  }

  // The row just read is whole: the end of the text after it is checked
  // for its line end.
  void EndRow() {
    ++rows_;
    line_end_after_row_ = line_end_after_field_;
  }

  int RowLine() const { return row_line_; }

  // The next field of row `row` (1-based), the value-th of its `count` values.
  std::string_view Next(int row, int value, int count) {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) {
      Fail("the file ends inside row " + IntText(row) + " after " + IntText(value - 1) + " of " +
               IntText(count) + " values",
           row_line_);
    }
    std::string_view field;
    if (text_[pos_] == '"') {
      const std::size_t start = pos_ + 1;
      std::size_t end = start;
      while (end < text_.size() && text_[end] != '"' && !IsLineEnd(text_[end])) ++end;
      if (end >= text_.size() || text_[end] != '"') {
        Fail(Where(row, value) + " has no closing quote");
      }
      field = text_.substr(start, end - start);
      pos_ = end + 1;
      while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
      if (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
        Fail(Where(row, value) + " has text after its closing quote");
      }
    } else {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
      std::size_t end = pos_;
      while (end > start && IsBlank(text_[end - 1])) --end;
      field = text_.substr(start, end - start);
    }
    // A value ended by the end of the file may have been cut: "138" of a
    // row whose file was cut two bytes short of "1383".
    if (pos_ >= text_.size() && value == count) FailNoLineEnd(row);
    line_end_after_field_ = SkipSeparator();
    return field;
  }

  // The next field read as a single-precision number.
  float NextNumber(int row, int value, int count) {
    const int line = line_;
    std::string_view field = Next(row, value, count);
    if (field.empty()) Fail(Where(row, value) + " is empty where a number is expected", line);
    std::string_view digits = field;
    // from_chars takes no plus sign; accept one before a digit or a point.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '+' && digits[1] != '-') {
      digits.remove_prefix(1);
    }
    float v = 0.0f;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
      Fail(Where(row, value) + " is out of range: " + QuotedForMessage(field), line);
    }
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size() || !std::isfinite(v)) {
      Fail(Where(row, value) + " is not a number: " + QuotedForMessage(field), line);
    }
    return v;
  }

  [[noreturn]] void Fail(const std::string& problem, int line = 0) const {
    throw TableLoadError(name_, problem, line > 0 ? line : line_);
  }

 private:
  static std::string Where(int row, int value) {
    return "value " + IntText(value) + " of row " + IntText(row);
  }

  void SkipLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  // Consumes what ends a field: a comma (with the line end after it when
  // nothing but blanks follows on its line), a line end, or the end of text.
  // True when a line end was consumed.
  bool SkipSeparator() {
    if (pos_ >= text_.size()) return false;
    if (text_[pos_] == ',') {
      ++pos_;
      std::size_t p = pos_;
      while (p < text_.size() && IsBlank(text_[p])) ++p;
      if (p < text_.size() && IsLineEnd(text_[p])) {
        pos_ = p;
        SkipLineEnd();
        return true;
      }
      return false;
    }
    if (IsLineEnd(text_[pos_])) {
      SkipLineEnd();
      return true;
    }
    return false;
  }

  [[noreturn]] void FailNoLineEnd(int row) const {
    Fail("row " + IntText(row) + " has no line end: the file may have been cut short", row_line_);
  }

  std::string_view text_;
  const std::string& name_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int row_line_ = 1;  // line on which the current row began
  int rows_ = 0;      // whole rows read
  bool line_end_after_field_ = false;
  bool line_end_after_row_ = false;
};

std::string ValueText(double v) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  return std::string(buf, res.ptr);
}

// The names of a profile table's columns, by its number of columns.
const char* ColumnName(int columns, int col) {
  static const char* const kFlat[] = {"H", "tw"};
  static const char* const kAngleOrTee[] = {"H", "B", "tw", "tf"};
  static const char* const kBulb[] = {"H", "tw", "c", "r", "A"};
  switch (columns) {
    case 2: return kFlat[col - 1];
    case 4: return kAngleOrTee[col - 1];
    case 5: return kBulb[col - 1];
    default: return nullptr;
  }
}

// Why a profile row cannot describe its section; empty when it can. Every
// dimension is greater than 0. An L or T (H, B, tw, tf) has a web (tf less
// than H) and a flange standing out of it (B greater than tw). A bulb flat
// (H, tw, c, r, A) is taken as the angle of the same area with B = tw + c -
// 0.45 r and tf = (A - H tw) / (B - tw), as the section routine takes it:
// its bulb stands out of the web, and its area lies between the web's H tw
// and the H B of the rectangle around it, so that tf is greater than 0 and
// less than H. A damaged number (a digit lost, one too many) falls outside.
std::string ProfileRowProblem(const ProfileTable& t, int row) {
  const auto& r = t.cell[static_cast<std::size_t>(row)];
  const auto named = [&](int col) {
    const char* name = ColumnName(t.columns, col);
    return (name != nullptr ? std::string(name) : "value " + IntText(col)) + " = " +
           ValueText(r[static_cast<std::size_t>(col)]);
  };
  for (int col = 1; col <= t.columns; ++col) {
    if (!(r[static_cast<std::size_t>(col)] > 0.0f)) return named(col) + " is not greater than 0";
  }
  if (t.columns == 4) {
    if (!(r[4] < r[1])) return named(4) + " is not less than " + named(1);
    if (!(r[2] > r[3])) return named(2) + " is not greater than " + named(3);
  } else if (t.columns == 5) {
    const double H = r[1], tw = r[2];
    const BulbFlatAngle angle = BulbFlatAsAngle(H, tw, r[3], r[4], r[5]);
    const double B = angle.B;
    // B and tf are kept as singles.
    if (!(static_cast<float>(B) > r[2])) {
      return "the bulb does not stand out of the web: c - 0.45 r = " + ValueText(B - tw) +
             " is not greater than 0";
    }
    const float tf = static_cast<float>(angle.tf);
    if (!(tf > 0.0f)) {
      return named(5) + " is not more than the web's area H tw = " + ValueText(H * tw);
    }
    if (!(tf < r[1])) {
      return named(5) + " is not less than H B = " + ValueText(H * B) +
             ", the area of the rectangle around the section";
    }
  }
  return {};
}

// Why a grade cannot describe a steel; empty when it can: each yield
// strength fy1..fy7 is greater than 0. The last grade stands for a yield
// strength typed by the user; its values are not looked up.
std::string GradeProblem(const MaterialTable& m, int grade) {
  const auto& r = m.mattab[static_cast<std::size_t>(grade)];
  for (int k = 1; k <= 7; ++k) {
    const float fy = r[static_cast<std::size_t>(2 * k - 1)];
    if (!(fy > 0.0f)) {
      return "fy" + IntText(k) + " = " + ValueText(fy) + " is not greater than 0";
    }
  }
  return {};
}

// The largest table holds 61 rows of five numbers, a few kilobytes of text;
// a file of a megabyte is no table, whatever its blanks.
constexpr std::size_t kMaxTableFileSize = std::size_t{1} << 20;

std::string ReadWholeFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::string text;
  switch (ReadRegularFile(path, kMaxTableFileSize, text)) {
    case FileReadFault::None: return text;
    case FileReadFault::NotFound: throw TableLoadError(name, "the file is missing");
    case FileReadFault::Folder:
      throw TableLoadError(name, "the file cannot be read (it is a directory)");
    case FileReadFault::NotAFile:
      throw TableLoadError(name,
                           "the file cannot be read (it is not a regular file but a pipe, a "
                           "device or a socket)");
    case FileReadFault::CannotOpen: break;
    case FileReadFault::TooLarge:
      throw TableLoadError(name, "the file is larger than any data table can be (over 1 MiB)");
    case FileReadFault::CannotRead: throw TableLoadError(name, "the file cannot be read");
  }
  throw TableLoadError(name, "the file cannot be opened for reading");
}

std::string RowCapacityProblem(int capacity) {
  return "more than " + IntText(capacity) + " rows; the table holds " + IntText(capacity);
}

// A table file of no rows (nothing, or nothing but a byte-order mark,
// blanks and line ends) is as damaged as one cut inside a row: every
// profile the program would look up in it is missing, every grade list
// empty, and a result worked out without them would be shown as if it held.
constexpr const char* kNoRowsProblem = "the file holds no rows";

std::filesystem::path TablePath(const DesignState& ds, const char* file) {
  return std::filesystem::path(ds.apppath) / file;
}

}  // namespace

TableLoadError::TableLoadError(const std::string& file, const std::string& problem, int line)
    : std::runtime_error(ErrorText(file, problem, line)),
      file_(file),
      problem_(problem),
      line_(line) {}

void ParseProfileTable(std::string_view text, const std::string& name, ProfileTable& table) {
  if (table.columns < 1 || table.columns > ProfileTable::kMaxColumns || table.capacity < 0 ||
      table.capacity > ProfileTable::kMaxRows) {
    throw std::invalid_argument("profile table for \"" + name + "\" has no valid shape");
  }
  ProfileTable fresh;
  fresh.capacity = table.capacity;
  fresh.columns = table.columns;

  FieldReader in(text, name);
  int row = 0;
  while (!in.AtEndBeforeRow()) {
    if (row >= fresh.capacity) in.Fail(RowCapacityProblem(fresh.capacity));
    for (int col = 1; col <= fresh.columns; ++col) {
      fresh.cell[row][col] = in.NextNumber(row + 1, col, fresh.columns);
    }
    if (const std::string problem = ProfileRowProblem(fresh, row); !problem.empty()) {
      in.Fail("row " + IntText(row + 1) + " describes no section: " + problem, in.RowLine());
    }
    in.EndRow();
    ++row;
  }
  fresh.last = static_cast<std::int16_t>(row - 1);
  table = fresh;
}

void ParseMaterialTable(std::string_view text, const std::string& name, MaterialTable& table) {
  constexpr int kValues = 13;  // fy1, t1, ..., t6, fy7
  MaterialTable fresh;
  FieldReader in(text, name);
  std::array<int, MaterialTable::kMaxGrades> lines{};
  int row = 0;
  while (!in.AtEndBeforeRow()) {
    if (row >= MaterialTable::kMaxGrades) in.Fail(RowCapacityProblem(MaterialTable::kMaxGrades));
    lines[static_cast<std::size_t>(row)] = in.RowLine();
    fresh.matname[row] = std::string(in.Next(row + 1, 1, kValues + 1));
    for (int col = 1; col <= kValues; ++col) {
      fresh.mattab[row][col] = in.NextNumber(row + 1, col + 1, kValues + 1);
    }
    in.EndRow();
    ++row;
  }
  // Known only now: which grade is the last, the typed-value entry.
  for (int g = 0; g + 1 < row; ++g) {
    if (const std::string problem = GradeProblem(fresh, g); !problem.empty()) {
      in.Fail("row " + IntText(g + 1) + " (grade " + QuotedForMessage(fresh.matname[g]) +
                  ") describes no steel: " + problem,
              lines[static_cast<std::size_t>(g)]);
    }
  }
  fresh.matlast = static_cast<std::int16_t>(row - 1);
  table = std::move(fresh);
}

void LoadProfileTable(const std::filesystem::path& path, ProfileTable& table) {
  ProfileTable loaded = table;
  ParseProfileTable(ReadWholeFile(path), path.string(), loaded);
  if (loaded.last < 0) throw TableLoadError(path.string(), kNoRowsProblem);
  table = loaded;
}

void LoadMaterialTable(const std::filesystem::path& path, MaterialTable& table) {
  MaterialTable loaded;
  ParseMaterialTable(ReadWholeFile(path), path.string(), loaded);
  if (loaded.matlast < 0) throw TableLoadError(path.string(), kNoRowsProblem);
  table = std::move(loaded);
}

void LoadMaterials(DesignState& ds) {
  LoadMaterialTable(TablePath(ds, kMaterialFile), ds.mat);
}
void LoadBulbFlatProfiles(DesignState& ds) {
  LoadProfileTable(TablePath(ds, kBulbFlatFile), ds.bfprof);
}
void LoadLProfiles(DesignState& ds) {
  LoadProfileTable(TablePath(ds, kLProfileFile), ds.lprof);
}
void LoadTProfiles(DesignState& ds) {
  LoadProfileTable(TablePath(ds, kTProfileFile), ds.tprof);
}
void LoadFlatbarProfiles(DesignState& ds) {
  LoadProfileTable(TablePath(ds, kFlatbarFile), ds.fprof);
}

void LoadAllTables(DesignState& ds) {
  LoadMaterials(ds);
  LoadBulbFlatProfiles(ds);
  LoadLProfiles(ds);
  LoadTProfiles(ds);
  LoadFlatbarProfiles(ds);
}

}  // namespace tamrel
