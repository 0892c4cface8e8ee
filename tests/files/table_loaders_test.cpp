/*
 * Tests the loading of the program's data tables: parsing of profile and material text, the row
 * capacity of each table, the error a load raises with its file, line and problem, and the reading
 * of the five files named relative to DesignState::apppath. TempDir gives each test a scratch
 * directory of its own, and Write puts exact bytes into it. Many tests load the shipped tables
 * first, keep a copy of the DesignState, overwrite one file and load again. ExpectTablesAsBefore
 * then checks that the failed load changed no table. Cells and LTable let profile results be
 * compared as plain rows of values.
 */
#include "files/table_loaders.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/checks.h"
#include "calc/defaults.h"
#include "calc/result_tables.h"
#include "files/project_test_support.h"

namespace tamrel {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<float>>;

// A fresh directory under the system's temporary directory, removed at the end.
class TempDir {
 public:
  // The directory name comes from mkdtemp, so tests that run at the same time never share a
  // directory.
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tamrel_tables_XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX of the buffer in place, so it needs the writable data()
    // of a std::string. A failure throws, so no test goes on with a directory that was never made.
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    // The error_code form of remove_all does not throw, so a failed clean-up cannot throw out of a
    // destructor and end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the same directory a second time, and remove it while the first object
  // still used it, so copying is not allowed.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }

  // Binary mode writes the bytes unchanged, which the CR LF, NUL and byte-order-mark cases depend
  // on. ASSERT_NE only leaves this function, not the calling test.
  void Write(const std::string& name, const std::string& text) const {
    std::FILE* f = std::fopen((path_ / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }

 private:
  fs::path path_;
};

// A copy of the L table of a default DesignState, so its column count and capacity are the ones
// the loader checks against.
ProfileTable LTable() {
  return DesignState().lprof;
}

// n valid L rows of heights 101 to 100+n; for example LRows(2) is "101,50,6,6\n102,50,6,6\n". Each
// row ends in a line end.
std::string LRows(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += std::to_string(100 + i) + ",50,6,6\n";
  return text;
}

// Values sit in columns 1 to columns of each cell row, so column 0 is left out. Rows 0 to last are
// taken, and last = -1 gives an empty result.
Rows Cells(const ProfileTable& t) {
  Rows rows;
  for (int r = 0; r <= t.last; ++r) {
    rows.emplace_back(t.cell[r].begin() + 1, t.cell[r].begin() + 1 + t.columns);
  }
  return rows;
}

// The five data tables the program loads at start-up, in that order.
constexpr const char* kTableFiles[] = {kMaterialFile, kBulbFlatFile, kLProfileFile, kTProfileFile,
                                       kFlatbarFile};

// Copies every shipped data table into `dir`.
void CopyShippedTables(const TempDir& dir) {
  // copy_file fails if the target already exists, so this expects a fresh TempDir.
  for (const char* f : kTableFiles) fs::copy_file(fs::path(TAMREL_DATA_DIR) / f, dir.path() / f);
}

// Every table of `ds` holds what it held in `before`.
void ExpectTablesAsBefore(const DesignState& ds, const DesignState& before) {
  EXPECT_EQ(ds.mat.matlast, before.mat.matlast);
  EXPECT_EQ(ds.mat.matname, before.mat.matname);
  EXPECT_EQ(ds.mat.mattab, before.mat.mattab);
  // Pointers to members let one pair of checks cover all four profile tables.
  for (auto table :
       {&DesignState::bfprof, &DesignState::lprof, &DesignState::tprof, &DesignState::fprof}) {
    EXPECT_EQ((ds.*table).last, (before.*table).last);
    EXPECT_EQ((ds.*table).cell, (before.*table).cell);
  }
}

// ---- Profile rows: line ends, split rows, blanks ----

struct ParseCase {
  // Label for SCOPED_TRACE. rows holds the expected value columns, one vector per table row.
  const char* what;
  std::string text;
  Rows rows;
};

TEST(ParseProfileTable, ReadsRowsWhateverTheLineLayout) {
  // 10.5 is exact in single precision, so the cases can compare with EXPECT_EQ.
  const Rows two = {{100, 50, 6, 6}, {150, 90, 10.5f, 12}};
  const ParseCase cases[] = {
      {"empty file", "", {}},
      {"only blank lines", "\n\r\n  \n", {}},
      {"LF", "100,50,6,6\n150,90,10.5,12\n", two},
      {"CR LF", "100,50,6,6\r\n150,90,10.5,12\r\n", two},
      {"blank line at the end", "100,50,6,6\n150,90,10.5,12\n\n", two},
      {"blank CR LF lines and blanks at the end", "100,50,6,6\r\n150,90,10.5,12\r\n  \r\n\r\n",
       two},
      {"row split in place of a comma", "100,50\n6,6\n150\n90\n10.5\n12\n", two},
      {"row split after a comma", "100,50,\n6,6\r\n150,90,10.5,\r\n12\r\n", two},
      {"two rows on one line", "100,50,6,6,150,90,10.5,12\n", two},
      {"blanks around fields", "  100 , 50,\t6 ,6  \n150,  90,10.5,12\n", two},
      {"blank line between rows", "100,50,6,6\n\n150,90,10.5,12\n", two},
      {"quoted numbers", "\"100\",50,6,\"6\"\n150,90,10.5,12\n", two},
      {"exponent and plus sign", "1e2,+50,6,6\n150,90,1.05E1,12\n", two},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "100,50,6,6\n150,90,10.5,12\n",
       two},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh table, so rows left by one case cannot hide a missing row in
    // the next.
    ProfileTable t = LTable();
    ParseProfileTable(c.text, "lprof.dat", t);
    // last is the index of the last row: two rows give 1, and an empty or blank file gives -1.
    EXPECT_EQ(t.last, static_cast<std::int16_t>(c.rows.size()) - 1);
    EXPECT_EQ(Cells(t), c.rows);
  }
}

TEST(ParseProfileTable, StoresSinglePrecisionValuesAsRead) {
  ProfileTable t = DesignState().bfprof;
  ParseProfileTable("370,12.5,53.5,16.5,6779\n", "bfprof.dat", t);
  ASSERT_EQ(t.last, 0);
  EXPECT_EQ(t.cell[0][1], 370.0f);
  EXPECT_EQ(t.cell[0][2], 12.5f);
  EXPECT_EQ(t.cell[0][3], 53.5f);
  EXPECT_EQ(t.cell[0][4], 16.5f);
  EXPECT_EQ(t.cell[0][5], 6779.0f);
  // A decimal value is the nearest single, not a rounded double.
  ProfileTable f = DesignState().fprof;
  // 5.6 and 0.1 have no exact binary form. Equality with 5.6f and 0.1f holds when the text is
  // converted straight to the nearest float.
  ParseProfileTable("5.6,0.1\n", "fprof.dat", f);
  EXPECT_EQ(f.cell[0][1], 5.6f);
  EXPECT_EQ(f.cell[0][2], 0.1f);
}

// ---- Capacities ----

struct CapacityCase {
  const char* what;
  ProfileTable table;
  // Number of rows written to the text. fits tells whether that many rows must load or must be
  // refused.
  int rows;
  bool fits;
};

// The capacities checked here are 41 rows for the L, T and flat-bar tables and 61 for bulb flats.
TEST(ParseProfileTable, HoldsItsCapacityAndFailsOnTheNextRow) {
  const DesignState ds;
  const CapacityCase cases[] = {
      {"L 41", ds.lprof, 41, true},     {"L 42", ds.lprof, 42, false},
      {"T 41", ds.tprof, 41, true},     {"T 42", ds.tprof, 42, false},
      {"flat 41", ds.fprof, 41, true},  {"flat 42", ds.fprof, 42, false},
      {"bulb 61", ds.bfprof, 61, true}, {"bulb 62", ds.bfprof, 62, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Row i: a section of height 100 + i.
    const std::string rest = c.table.columns == 2   ? ",8\n"
                             : c.table.columns == 4 ? ",90,9,12\n"
                                                    : ",8,19,5.5,";
    std::string text;
    // With four columns, row 1 reads "101,90,9,12". With two it reads "101,8". With five it reads
    // "101,8,19,5.5,1071".
    for (int i = 1; i <= c.rows; ++i) {
      const int height = 100 + i;
      text += std::to_string(height) + rest;
      // The bulb area is height*8 + 263, which keeps it 263 above H tw = height*8. For height 101
      // that gives 1071 against 808, so every row passes the section checks and only the row count
      // can fail.
      if (c.table.columns == 5) text += std::to_string(height * 8 + 263) + "\n";
    }
    ProfileTable t = c.table;
    if (c.fits) {
      ParseProfileTable(text, "table.dat", t);
      EXPECT_EQ(t.last, c.rows - 1);
      // The last row's height is 100 + rows; for rows = 41 that is 141.
      EXPECT_EQ(t.cell[c.rows - 1][1], static_cast<float>(100 + c.rows));
    } else {
      try {
        ParseProfileTable(text, "table.dat", t);
        ADD_FAILURE() << "no error";
      } catch (const TableLoadError& e) {
        EXPECT_EQ(e.line(), c.rows);
        EXPECT_NE(e.problem().find("more than " + std::to_string(c.rows - 1) + " rows"),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(ParseProfileTable, ABlankLineAfterAFullTableIsNoExtraRow) {
  ProfileTable t = LTable();
  // 41 rows fill the L table. The blank CR LF and blank lines after them must not count as a 42nd
  // row.
  ParseProfileTable(LRows(41) + "\r\n \n", "lprof.dat", t);
  EXPECT_EQ(t.last, 40);
}

// ---- Failures ----

struct FailCase {
  const char* what;
  std::string text;
  // problem must equal the whole problem text that TableLoadError reports. line is the line it
  // must report.
  const char* problem;  // part of the message
  int line;
};

TEST(ParseProfileTable, ReportsFileProblemAndLine) {
  const FailCase cases[] = {
      {"ends inside the first row", "100,50,6", "the file ends inside row 1 after 3 of 4 values",
       1},
      {"ends inside a later row", "100,50,6,6\n150,90\n",
       "the file ends inside row 2 after 2 of 4 values", 2},
      {"ends after a trailing comma", "100,50,6,6\n150,90,10,\n",
       "the file ends inside row 2 after 3 of 4 values", 2},
      // Every row ends in a line end: without it the last number may have
      // been cut ("12" of "120"), or the rows after it lost.
      {"no line end after the last row", "100,50,6,6\n150,90,10.5,12",
       "row 2 has no line end: the file may have been cut short", 2},
      {"blanks but no line end after the last row", "100,50,6,6\n150,90,10.5,12 \t",
       "row 2 has no line end: the file may have been cut short", 2},
      {"a quoted last value without a line end", "100,50,6,\"6\"",
       "row 1 has no line end: the file may have been cut short", 1},
      {"a comma but no line end after the last row", "100,50,6,6,",
       "row 1 has no line end: the file may have been cut short", 1},
      {"the last row split over lines, without a line end", "100,50,6,6\n150,90\n10.5,12",
       "row 2 has no line end: the file may have been cut short", 2},
      {"a word", "100,50,6,6\n150,ninety,10,12\n", R"(value 2 of row 2 is not a number: "ninety")",
       2},
      {"a decimal comma split", "100,50,6,6\n150,90,10;5,12\n",
       R"(value 3 of row 2 is not a number: "10;5")", 2},
      {"two points", "100,50.0.1,6,6\n", R"(value 2 of row 1 is not a number: "50.0.1")", 1},
      {"number and text", "100,50mm,6,6\n", R"(value 2 of row 1 is not a number: "50mm")", 1},
      {"blank inside a number", "100,5 0,6,6\n", R"(value 2 of row 1 is not a number: "5 0")", 1},
      {"hexadecimal", "100,0x32,6,6\n", R"(value 2 of row 1 is not a number: "0x32")", 1},
      {"infinity", "100,inf,6,6\n", R"(value 2 of row 1 is not a number: "inf")", 1},
      {"nan", "100,50,nan,6\n", R"(value 3 of row 1 is not a number: "nan")", 1},
      {"too large for a single", "100,1e60,6,6\n", R"(value 2 of row 1 is out of range: "1e60")",
       1},
      {"empty value", "100,,6,6\n", "value 2 of row 1 is empty where a number is expected", 1},
      {"blank line inside a row", "100,50\n\n6,6\n",
       "value 3 of row 1 is empty where a number is expected", 2},
      {"missing closing quote", "100,\"50,6,6\n", "value 2 of row 1 has no closing quote", 1},
      {"text after the quote", "100,\"50\"mm,6,6\n",
       "value 2 of row 1 has text after its closing quote", 1},
      // A NUL or another control character is shown; the message goes on after it.
      {"a NUL in a number",
       std::string("100,5\0"
                   "0,6,6\n",
                   12),
       R"(value 2 of row 1 is not a number: "5\00")", 1},
      {"a control character", "100,50\x7f,6,6\n", R"(value 2 of row 1 is not a number: "50\x7F")",
       1},
      // Text that looks like an escape, or a quote, reads as itself.
      {"a backslash and a zero", R"(100,5\0,6,6)", R"(value 2 of row 1 is not a number: "5\\0")",
       1},
      {"a quoted backslash escape", R"(100,"5\x00",6,6)",
       R"(value 2 of row 1 is not a number: "5\\x00")", 1},
      {"a double quote inside a value", "100,5\"0,6,6\n",
       R"(value 2 of row 1 is not a number: "5\"0")", 1},
      // What would hide itself or turn the message around is shown by its code.
      {"a C1 control",
       "100,50\xC2\x9B"
       "2J,6,6\n",
       R"(value 2 of row 1 is not a number: "50\u{9B}2J")", 1},
      {"a right-to-left override", "100,50\xE2\x80\xAE,6,6\n",
       R"(value 2 of row 1 is not a number: "50\u{202E}")", 1},
      {"an isolate",
       "100,\xE2\x81\xA6"
       "50,6,6\n",
       R"(value 2 of row 1 is not a number: "\u{2066}50")", 1},
      // A table is read as it is: a byte that starts no UTF-8 character is
      // shown by its value, whatever it would be in another code page, and
      // so is each byte of a form UTF-8 does not allow.
      {"an 8-bit byte", "100,50\x85,6,6\n", R"(value 2 of row 1 is not a number: "50\x85")", 1},
      {"an overlong right-to-left override", "100,50\xF0\x82\x80\xAE,6,6\n",
       R"(value 2 of row 1 is not a number: "50\xF0\x82\x80\xAE")", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileTable t = LTable();
    try {
      ParseProfileTable(c.text, "lprof.dat", t);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      const std::string msg = e.what();
      // The full message is "Data table \"<name>\", line <n>: <problem>".
      EXPECT_EQ(msg, "Data table \"lprof.dat\", line " + std::to_string(c.line) + ": " + c.problem);
      EXPECT_EQ(e.problem(), c.problem);
      EXPECT_EQ(e.line(), c.line) << msg;
    }
  }
}

TEST(ParseProfileTable, AFailureLeavesTheTableAsItWas) {
  ProfileTable t = LTable();
  // One row is loaded first, so there is something a failed load could damage.
  ParseProfileTable("100,50,6,6\n", "lprof.dat", t);
  EXPECT_THROW(ParseProfileTable(LRows(42), "lprof.dat", t), TableLoadError);
  EXPECT_THROW(ParseProfileTable("120,80,8", "lprof.dat", t), TableLoadError);
  EXPECT_EQ(t.last, 0);
  EXPECT_EQ(t.cell[0][1], 100.0f);
  // A zero in row 1 shows that no part of the 42-row text was written before the error.
  EXPECT_EQ(t.cell[1][1], 0.0f);
}

TEST(ParseProfileTable, ALoadReplacesEveryEarlierRow) {
  ProfileTable t = LTable();
  ParseProfileTable(LRows(3), "lprof.dat", t);
  // A shorter load clears row 1 instead of only lowering last, as cell[1][1] = 0 shows.
  ParseProfileTable("90,90,9,9\n", "lprof.dat", t);
  EXPECT_EQ(t.last, 0);
  EXPECT_EQ(t.cell[1][1], 0.0f);
  // ParseProfileTable takes empty text and leaves last = -1. LoadAllTables, in contrast, refuses a
  // file of no rows, as a later test shows.
  ParseProfileTable("", "lprof.dat", t);
  EXPECT_EQ(t.last, -1);
}

// ---- Material table ----

std::string GradeRow(const std::string& name, int fy) {
  // Gives 14 values per row, the name and 13 numbers; for example GradeRow("A", 1) starts
  // "A,1,16,1,40,". The name goes in as given, so callers add quotes where they want them.
  return name + "," + std::to_string(fy) + ",16,1,40,1,63,1,80,1,100,1,150,1\n";
}

TEST(ParseMaterialTable, NamesMayBeQuotedHoldCommasAndUtf8) {
  MaterialTable m;
  // The text covers a quoted name with a comma and blanks after its closing quote, a quoted UTF-8
  // name, a row split over two lines, an empty quoted name, and an unquoted name with blanks after
  // it.
  ParseMaterialTable(
      "S235,235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
      "\"S355, normalised\" ,355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
      "  \"St\xC3\xA5l 420\",420,16,400,40,390,63,370,80,\r\n"
      "360,100,340,150,330\r\n"
      "\"\",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n"
      "User defined  ,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n\r\n",
      "DNVmat.dat", m);
  // Five grade rows give matlast = 4. The blank line at the end adds none.
  ASSERT_EQ(m.matlast, 4);
  EXPECT_EQ(m.matname[0], "S235");
  EXPECT_EQ(m.matname[1], "S355, normalised");
  EXPECT_EQ(m.matname[2], "St\xC3\xA5l 420");
  EXPECT_EQ(m.matname[3], "");
  EXPECT_EQ(m.matname[4], "User defined");
  // Entry 0 of s355 is a placeholder, so index c matches column c of mattab.
  const float s355[14] = {0, 355, 16, 345, 40, 335, 63, 325, 80, 315, 100, 295, 150, 285};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(m.mattab[1][c], s355[c]) << "column " << c;
  EXPECT_EQ(m.mattab[2][9], 360.0f);
  EXPECT_EQ(m.mattab[2][13], 330.0f);
  EXPECT_EQ(m.mattab[3][13], 13.0f);
  // Columns 0 and 14 stay zero, so values land only in columns 1 to 13.
  EXPECT_EQ(m.mattab[1][0], 0.0f);
  EXPECT_EQ(m.mattab[1][14], 0.0f);
}

TEST(ParseMaterialTable, GradeCountsAndCapacity) {
  struct Case {
    int grades;
    // -1 is an empty table and -2 marks a case that must fail.
    int matlast;  // -2: fails
  };
  const Case cases[] = {{0, -1}, {1, 0}, {6, 5}, {21, 20}, {22, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grades);
    std::string text;
    // Quoted names G0, G1, and so on, with fy = 200 + i. The last grade's name and fy are checked
    // against matlast.
    for (int i = 0; i < c.grades; ++i) text += GradeRow("\"G" + std::to_string(i) + "\"", 200 + i);
    MaterialTable m;
    if (c.matlast == -2) {
      try {
        ParseMaterialTable(text, "DNVmat.dat", m);
        ADD_FAILURE() << "no error";
      } catch (const TableLoadError& e) {
        EXPECT_EQ(e.line(), 22);
        EXPECT_NE(e.problem().find("more than 21 rows"), std::string::npos) << e.what();
      }
    } else {
      ParseMaterialTable(text, "DNVmat.dat", m);
      EXPECT_EQ(m.matlast, c.matlast);
      if (c.grades > 0) {
        EXPECT_EQ(m.matname[c.matlast], "G" + std::to_string(c.matlast));
        EXPECT_EQ(m.mattab[c.matlast][1], static_cast<float>(200 + c.matlast));
      }
    }
  }
}

TEST(ParseMaterialTable, Failures) {
  const FailCase cases[] = {
      {"ends after the name", GradeRow("S235", 235) + "\"S275\"\n",
       "ends inside row 2 after 1 of 14", 2},
      {"ends inside the values", GradeRow("S235", 235) + "S275,275,16,265\n",
       "ends inside row 2 after 4 of 14", 2},
      {"strength not a number", "S235,235,16,2x5,40,215,63,215,80,215,100,195,150,185\n",
       "value 4 of row 1 is not a number: \"2x5\"", 1},
      {"name quote not closed", "\"S235,235,16,225,40,215,63,215,80,215,100,195,150,185\n",
       "value 1 of row 1 has no closing quote", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MaterialTable m;
    try {
      ParseMaterialTable(c.text, "DNVmat.dat", m);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      // The texts here are parts of the problem, so find is used instead of equality.
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
      EXPECT_EQ(e.line(), c.line) << e.what();
    }
  }
}

// ---- Files in the program directory ----

TEST(LoadAllTables, FillsEveryTableFromTheProgramDirectory) {
  DesignState ds;
  ds.apppath = TAMREL_FIXTURE_DIR "/tables/small";
  const fs::path cwd = fs::current_path();
  LoadAllTables(ds);
  EXPECT_EQ(fs::current_path(), cwd);  // the process directory is left alone

  EXPECT_EQ(ds.mat.matlast, 5);  // six grades: grade 5 is the typed-value entry
  EXPECT_EQ(ds.mat.matname[0], "S235");
  EXPECT_EQ(ds.mat.matname[1], "S355, normalised");
  EXPECT_EQ(ds.mat.matname[2], "St\xC3\xA5l S420");
  EXPECT_EQ(ds.mat.matname[5], "User defined");
  EXPECT_EQ(ds.mat.mattab[3][9], 400.0f);  // row split over two lines
  EXPECT_EQ(ds.mat.mattab[3][13], 370.0f);

  EXPECT_EQ(ds.bfprof.last, 1);
  EXPECT_EQ(ds.bfprof.cell[1][3], 62.5f);
  EXPECT_EQ(ds.bfprof.cell[1][5], 11567.0f);
  EXPECT_EQ(ds.lprof.last, 2);
  EXPECT_EQ(Cells(ds.lprof)[1], (std::vector<float>{150, 90, 12, 12}));
  EXPECT_EQ(ds.tprof.last, 1);
  EXPECT_EQ(ds.tprof.cell[0][3], 6.5f);
  EXPECT_EQ(ds.fprof.last, 0);  // one row, split over two lines
  EXPECT_EQ(Cells(ds.fprof)[0], (std::vector<float>{60, 6}));
}

TEST(LoadAllTables, ApppathWithOrWithoutTrailingSeparator) {
  DesignState ds;
  // The same directory with a trailing slash must give the same path to lprof.dat.
  ds.apppath = TAMREL_FIXTURE_DIR "/tables/small/";
  LoadLProfiles(ds);
  EXPECT_EQ(ds.lprof.last, 2);
}

TEST(LoadAllTables, EachLoaderReadsItsOwnFile) {
  TempDir dir;
  // Each file gets a different row count: 2, 1, 4, 3 and 5. A loader that read another loader's
  // file would show the wrong last.
  dir.Write("DNVmat.dat", GradeRow("A", 1) + GradeRow("B", 2));
  dir.Write("bfprof.dat", "200,10,28,8,2566\r\n");
  dir.Write("lprof.dat", LRows(4));
  dir.Write("tprof.dat", "100,100,5.6,8.5\n100,200,9,15\n110,110,5.9,9.2\n");
  dir.Write("fprof.dat", "60,6\n60,8\n80,8\n80,10\n100,8\n");
  DesignState ds;
  ds.apppath = dir.path().string();
  LoadMaterials(ds);
  LoadBulbFlatProfiles(ds);
  LoadLProfiles(ds);
  LoadTProfiles(ds);
  LoadFlatbarProfiles(ds);
  EXPECT_EQ(ds.mat.matlast, 1);
  EXPECT_EQ(ds.bfprof.last, 0);
  EXPECT_EQ(ds.lprof.last, 3);
  EXPECT_EQ(ds.tprof.last, 2);
  EXPECT_EQ(ds.fprof.last, 4);
  EXPECT_EQ(ds.fprof.cell[4][2], 8.0f);
}

TEST(LoadAllTables, AMissingFileIsNamedInStartUpOrder) {
  // The file names in the order LoadAllTables must try them. contents[i] is one valid row for
  // order[i].
  const char* order[] = {"DNVmat.dat", "bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"};
  const std::string contents[] = {GradeRow("A", 1), "200,10,28,8,2566\n", "100,50,6,6\n",
                                  "100,100,5.6,8.5\n", "60,6\n"};
  // With the first k files present, the (k+1)-th is the one reported.
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(order[k]);
    TempDir dir;
    for (int i = 0; i < k; ++i) dir.Write(order[i], contents[i]);
    DesignState ds;
    ds.apppath = dir.path().string();
    try {
      LoadAllTables(ds);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(e.file(), (dir.path() / order[k]).string());
      EXPECT_NE(std::string(e.what()).find(order[k]), std::string::npos) << e.what();
      EXPECT_NE(e.problem().find("missing"), std::string::npos) << e.what();
    }
  }
}

// A table file that holds no row, whatever its blanks, line ends or
// byte-order mark, is refused as damaged, for each of the five tables;
// the table loaded before stays as it was.
TEST(LoadAllTables, ATableFileOfNoRowsIsRefused) {
  // Empty, one LF, blanks with mixed line ends, only a UTF-8 byte-order mark, and that mark
  // followed by blank lines.
  const std::string noRows[] = {"", "\n", "\r\n  \r\n\t\n\n", "\xEF\xBB\xBF",
                                "\xEF\xBB\xBF\r\n \r\n"};
  for (const char* file : kTableFiles) {
    for (const std::string& text : noRows) {
      // The trace names the text by its size because the texts themselves are unprintable.
      SCOPED_TRACE(std::string(file) + ", " + std::to_string(text.size()) + " bytes");
      TempDir dir;
      CopyShippedTables(dir);
      DesignState ds;
      ds.apppath = dir.path().string();
      // A first load from the shipped copies gives the tables that must survive the failed second
      // load.
      LoadAllTables(ds);
      const DesignState before = ds;
      dir.Write(file, text);
      const std::string path = (dir.path() / file).string();
      try {
        LoadAllTables(ds);
        ADD_FAILURE() << "no error";
      } catch (const TableLoadError& e) {
        EXPECT_STREQ(e.what(), ("Data table \"" + path + "\": the file holds no rows").c_str());
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.line(), 0);
      }
      ExpectTablesAsBefore(ds, before);
    }
  }
}

TEST(LoadProfileTable, UnreadableAndFaultyFiles) {
  TempDir dir;
  // A directory stands in for lprof.dat.
  fs::create_directory(dir.path() / "lprof.dat");  // a directory where the file should be
  // Row 2 of short.dat stops after three of four values, so the file ends inside a row.
  dir.Write("short.dat", "100,50,6,6\r\n120,80,8\r\n");
  dir.Write("word.dat", "100,50,6,6\r\n120,80,x,8\r\n");
  // What would block the start or read without end: a pipe, a link to an
  // endless device, a file of blanks larger than any table.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.dat").c_str(), 0644), 0);
  // /dev/zero is a character device, so this link must be refused as not a regular file and never
  // read. The dangling link must be reported as missing.
  fs::create_symlink("/dev/zero", dir.path() / "zero.dat");
  fs::create_symlink("nothing.dat", dir.path() / "dangling.dat");
  // Blanks one byte over 1 MiB. The file holds no row, yet it must be refused for its size.
  dir.Write("huge.dat", std::string((std::size_t{1} << 20) + 1, ' '));
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"lprof.dat", "cannot be read"},    {"nothing.dat", "missing"},
      {"short.dat", "ends inside row 2"}, {"word.dat", "value 3 of row 2 is not a number"},
      {"pipe.dat", "not a regular file"}, {"zero.dat", "not a regular file"},
      {"dangling.dat", "missing"},        {"huge.dat", "larger than any data table can be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // On each failure the default table's last of 0 must stay as it is.
    ProfileTable t = LTable();
    try {
      LoadProfileTable(dir.path() / c.file, t);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_NE(std::string(e.what()).find((dir.path() / c.file).string()), std::string::npos)
          << e.what();
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
    EXPECT_EQ(t.last, 0);  // untouched
  }
}

// A user may edit a table: a row whose values cannot describe its section
// (or a grade of no yield strength) is refused when the tables load, with
// the table and the row named, and the tables stay as they were.
TEST(LoadAllTables, AnEditedRowThatCannotExistIsRefused) {
  struct Case {
    const char* file;
    std::string text;
    const char* problem;
    int line;
  };
  // One edited row per table. Each is valid as text but breaks a rule of its section or, for
  // materials, a yield strength of 0.
  const Case cases[] = {
      {kTProfileFile, "200,90,9,12\n100,5,30,150\n",
       "row 2 describes no section: tf = 150 is not less than H = 100", 2},
      {kLProfileFile, "200,100,10,10\n100,90,10,120\n",
       "row 2 describes no section: tf = 120 is not less than H = 100", 2},
      {kBulbFlatFile, "120,7,17,5,1052\n140,8,19,5.5,138\n140,9,19,5.5,1520\n",
       "row 2 describes no section: A = 138 is not more than the web's area H tw = 1120", 2},
      {kFlatbarFile, "60,6\n60,-8\n", "row 2 describes no section: tw = -8 is not greater than 0",
       2},
      {kMaterialFile,
       GradeRow("S235", 235) + "S275,275,16,265,40,255,63,0,80,235,100,225,150,215\n" +
           GradeRow("\"User defined\"", 0),
       "row 2 (grade \"S275\") describes no steel: fy4 = 0 is not greater than 0", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    CopyShippedTables(dir);
    DesignState ds;
    ds.apppath = dir.path().string();
    LoadAllTables(ds);
    // The copy taken after a good load is what ExpectTablesAsBefore compares with once the edited
    // file is refused.
    const DesignState before = ds;
    dir.Write(c.file, c.text);
    const std::string path = (dir.path() / c.file).string();
    try {
      LoadAllTables(ds);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Data table \"" + path + "\", line " + std::to_string(c.line) + ": " + c.problem);
    }
    ExpectTablesAsBefore(ds, before);
  }
}

// Each kind of row that cannot describe its section, and the rows at the
// edge that still do.
TEST(ParseProfileTable, ARowThatDescribesNoSectionIsRefused) {
  const DesignState ds;
  struct Case {
    const char* what;
    ProfileTable table;
    std::string text;
    const char* problem;  // "": loads
  };
  // A case with an empty problem is an edge row that must still load, such as a flat bar thicker
  // than it is high.
  const Case cases[] = {
      {"L: no thickness", ds.lprof, "100,50,6,6\n100,50,0,6\n",
       "row 2 describes no section: tw = 0 is not greater than 0"},
      {"L: a negative height", ds.lprof, "-100,50,6,6\n",
       "row 1 describes no section: H = -100 is not greater than 0"},
      {"L: a flange as thick as the section is high", ds.lprof, "100,50,6,100\n",
       "row 1 describes no section: tf = 100 is not less than H = 100"},
      {"L: a flange as wide as the web is thick", ds.lprof, "100,6,6,6\n",
       "row 1 describes no section: B = 6 is not greater than tw = 6"},
      {"L: a small angle", ds.lprof, "20,20,3,3\n", ""},
      {"T: no flange width", ds.tprof, "100,0,5.6,8.5\n",
       "row 1 describes no section: B = 0 is not greater than 0"},
      {"T: a flange narrower than the web", ds.tprof, "100,5,30,15\n",
       "row 1 describes no section: B = 5 is not greater than tw = 30"},
      {"flat bar: no height", ds.fprof, "0,8\n",
       "row 1 describes no section: H = 0 is not greater than 0"},
      {"flat bar: thicker than high", ds.fprof, "6,60\n", ""},
      // BF 140x8 with the last digit of its area lost, or one too many.
      {"bulb: the area cut to 138", ds.bfprof, "140,8,19,5.5,138\n",
       "row 1 describes no section: A = 138 is not more than the web's area H tw = 1120"},
      {"bulb: the area of the web alone", ds.bfprof, "140,8,19,5.5,1120\n",
       "row 1 describes no section: A = 1120 is not more than the web's area H tw = 1120"},
      {"bulb: the area 13830", ds.bfprof, "140,8,19,5.5,13830\n",
       "row 1 describes no section: A = 13830 is not less than H B = 3433.5, the area of the "
       "rectangle around the section"},
      {"bulb: no bulb", ds.bfprof, "140,8,1,5.5,1383\n",
       "row 1 describes no section: the bulb does not stand out of the web: c - 0.45 r = -1.475 "
       "is not greater than 0"},
      {"bulb: a row over two lines, no radius", ds.bfprof, "120,7,17,5,1052\n140,8,\n19,0,1383\n",
       "row 2 describes no section: r = 0 is not greater than 0"},
      {"bulb: just above the web's area", ds.bfprof, "140,8,19,5.5,1121\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileTable t = c.table;
    // An empty problem means the text must load into row 0.
    if (*c.problem == '\0') {
      ParseProfileTable(c.text, "table.dat", t);
      EXPECT_EQ(t.last, 0);
      continue;
    }
    try {
      ParseProfileTable(c.text, "table.dat", t);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(e.problem(), c.problem);
    }
    // A refused row leaves last as the default table had it.
    EXPECT_EQ(t.last, c.table.last);
  }
}

// Every shipped table, cut inside the last number of its last row, or of a
// row in the middle with the rows after it gone, is refused: the last row
// has no line end.
TEST(LoadAllTables, AShippedTableCutInsideANumberIsRefused) {
  for (const char* file : kTableFiles) {
    const std::string whole = testing::ReadBytes(fs::path(TAMREL_DATA_DIR) / file);
    // Each shipped file must end in a line end, or a cut could not be placed just before one.
    ASSERT_EQ(whole.back(), '\n') << file;
    std::vector<std::size_t> lineEnds;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (whole[i] == '\n') lineEnds.push_back(i);
    }
    // With at least three line ends the middle row is neither the first nor the last; for three,
    // middle = 1, which is row 2.
    ASSERT_GE(lineEnds.size(), 3u) << file;
    const std::size_t middle = lineEnds.size() / 2;
    // The bytes kept of a row ending at lineEnd: up to the last digit of its
    // last number, which is dropped too when it has more than one ("138" of
    // "1383"); a number of one digit ("0") is cut between it and the line
    // end, where the loader cannot see whether it goes on.
    const auto cutAt = [&](std::size_t lineEnd) {
      // rfind from the line end finds the comma before the last number. For an LF file and
      // "...,1383\n", lineEnd - start = 4, so one byte less is kept and "138" is left. For ",0\n"
      // the difference is 1, so the "0" is kept and only the line end is dropped.
      const std::size_t start = whole.rfind(',', lineEnd) + 1;
      return lineEnd - (lineEnd - start > 1 ? 1 : 0);
    };
    const struct {
      const char* what;
      std::size_t length;
      int row;
    } cuts[] = {{"last row", cutAt(lineEnds.back()), static_cast<int>(lineEnds.size())},
                {"middle row", cutAt(lineEnds[middle]), static_cast<int>(middle) + 1}};
    for (const auto& cut : cuts) {
      SCOPED_TRACE(std::string(file) + ", " + cut.what);
      TempDir dir;
      CopyShippedTables(dir);
      // Only this table is cut. The other four are whole copies, so the error must come from this
      // file.
      dir.Write(file, whole.substr(0, cut.length));
      DesignState ds;
      ds.apppath = dir.path().string();
      try {
        LoadAllTables(ds);
        ADD_FAILURE() << "no error";
      } catch (const TableLoadError& e) {
        EXPECT_EQ(e.file(), (dir.path() / file).string());
        EXPECT_EQ(e.problem(), "row " + std::to_string(cut.row) +
                                   " has no line end: the file may have been cut short");
        EXPECT_EQ(e.line(), cut.row);
      }
    }
  }
}

TEST(TableLoadError, IsARuntimeErrorWithItsMessage) {
  // Without a line number the message has no ", line" part, as with the files that hold no rows.
  const TableLoadError e("/opt/tamrel/lprof.dat", "the file is missing");
  const std::runtime_error& base = e;
  EXPECT_STREQ(base.what(), "Data table \"/opt/tamrel/lprof.dat\": the file is missing");
  const TableLoadError at("fprof.dat", "value 2 of row 3 is empty", 3);
  EXPECT_STREQ(at.what(), "Data table \"fprof.dat\", line 3: value 2 of row 3 is empty");
}

}  // namespace
}  // namespace tamrel
