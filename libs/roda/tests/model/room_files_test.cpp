/*
 * Writes small list files in the stored code page, reads them through ReadChoiceLists, writes
 * edits back through WriteChoiceLists and compares the raw bytes. Keys and values are parallel:
 * values[i] is the list under keys_[i], joined into one string by the separator, and on reading it
 * goes in holding the default. The fixture gives each run a folder of its own and clears it before
 * and after each test. The splitting of such strings and the parsing of room specification
 * sections are tested without a file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "roda/rooms/choice_lists.h"
#include "roda/rooms/room_specifications.h"
#include "roda/rooms/string_lists.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

// Lines as a user writes them (UTF-8 here), stored in Windows-1251 with CR LF.
std::string Stored(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += platform::ToCp1251(l) + "\r\n";
  return text;
}

// The file is not created by SetUp: a test that does not call Write works with a missing file.
class RoomFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("roda_room_files_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "vore.pmn").string();
  }
  void TearDown() override {
    // One test takes the write permission away, so it is given back before the folder goes. The
    // overload with an error code is needed because the file may not exist, and the other one
    // would throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec_);
    fs::remove_all(folder_);
  }
  // Binary mode keeps the CR LF of Stored as it is. The stream is a temporary, so the file is
  // flushed and closed before the next statement reads it.
  void Write(const std::vector<std::string>& lines) const { std::ofstream(path_, std::ios::binary) << Stored(lines); }
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
  std::string path_;
  std::error_code ec_;
  // The order fixes the indices: values[0] belongs to MENU 44 and values[1] to MENU 49.
  const std::vector<std::string> keys_{"MENU 44", "MENU 49"};
};

TEST(RoomStringLists, KeepEmptyDropsTheTailAndSkipEmptyNeverYieldsAnEmptyEntry) {
  std::vector<std::string> list{"old"};
  // Each separator closes an entry, so the leading one yields an empty entry. The old content of
  // the list is replaced.
  SplitKeepEmpty("\na\nb\n", list, '\n');
  EXPECT_EQ(list, (std::vector<std::string>{"", "a", "b"}));
  // No separator follows "b", so it is dropped as an unfinished tail.
  SplitKeepEmpty("a\nb", list, '\n');
  EXPECT_EQ(list, (std::vector<std::string>{"a"}));
  // Here the tail "b" counts although nothing closes it, and the empty entry between the
  // separators goes.
  SplitSkipEmpty("a\n\nb", list, '\n');
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  SplitSkipEmpty("\n\n", list, '\n');
  EXPECT_TRUE(list.empty());
}

TEST_F(RoomFilesTest, ListsAreReadFromTheirSectionsAndMissingKeysKeepTheirDefaults) {
  Write({"// lists", "MENU 49", "BEGIN", "  MENUITEM \"Кабинет\"", "\tMENUITEM \"\"", "  MENUITEM  \"WC\" ", "END",
         "MENU 440 is not another key", "BEGIN", "  MENUITEM \"А\"", "END"});
  // Both defaults are replaced, not added to, because both keys find a section.
  std::vector<std::string> values{"\nX\n", "\ndefault\n"};
  std::string error;
  ASSERT_TRUE(ReadChoiceLists(path_, keys_, values, '\n', error));
  // "MENU 440..." begins with "MENU 44": a prefix is a match, as the key lines are compared.
  EXPECT_EQ(values[0], "А\n");
  // The empty item keeps its place as an empty entry between two separators; blanks and tabs
  // around the items do not matter.
  EXPECT_EQ(values[1], "Кабинет\n\nWC\n");
}

TEST_F(RoomFilesTest, ASectionWithoutEndTakesEveryLineToTheEndOfTheFile) {
  // Without an END the MENU 44 line is taken as an item of MENU 49, so that key is not found and
  // its default stays. "MENU 44" and "BEGIN" are shorter than eight characters and become two
  // empty items.
  Write({"MENU 49", "BEGIN", "  MENUITEM \"a\"", "MENU 44", "BEGIN"});
  std::vector<std::string> values{"\nX\n", ""};
  std::string error;
  ASSERT_TRUE(ReadChoiceLists(path_, keys_, values, '\n', error));
  EXPECT_EQ(values[0], "\nX\n");
  // The item text is what follows the first eight characters of the trimmed line.
  EXPECT_EQ(values[1], "a\n\n\n");
}

TEST_F(RoomFilesTest, AMissingFileKeepsTheDefaultsAndSaysWhy) {
  std::vector<std::string> values{"\nX\n", "\nY\n"};
  std::string error;
  EXPECT_FALSE(ReadChoiceLists(path_, keys_, values, '\n', error));
  EXPECT_EQ(values, (std::vector<std::string>{"\nX\n", "\nY\n"}));
  // The message names the file that could not be read.
  EXPECT_NE(error.find(path_), std::string::npos);
  // Writing edits an existing file and does not create one.
  EXPECT_EQ(WriteChoiceLists(path_, keys_, values, '\n', error), ListsWrite::kFailed);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(RoomFilesTest, WritingReplacesOnlyTheItemLinesAndLeavesAnUnchangedFileAlone) {
  Write({"/* comment */", "MENU 49", "BEGIN", "  MENUITEM \"a\"", "END", "tail"});
  std::string error;
  const std::string before = Bytes();
  EXPECT_EQ(WriteChoiceLists(path_, keys_, {"\nignored\n", "a\n"}, '\n', error), ListsWrite::kUnchanged)
      << "MENU 44 is not in the file, so its list is not compared";
  EXPECT_EQ(Bytes(), before);
  // MENU 44 is not in the file, and its list is not added to it either.
  EXPECT_EQ(WriteChoiceLists(path_, keys_, {"", "\nКабинет\nb"}, '\n', error), ListsWrite::kWritten);
  // The text after the last separator is no choice; the empty first one is written.
  EXPECT_EQ(Bytes(), Stored({"/* comment */", "MENU 49", "BEGIN", "  MENUITEM \"\"", "  MENUITEM \"Кабинет\"", "END",
                             "tail"}));
}

// A key on the file's last line holds an empty list; edits to it are written with the lines a list
// needs, so that they read back.
TEST_F(RoomFilesTest, AKeyOnTheLastLineKeepsTheEditsWrittenToIt) {
  for (const std::vector<std::string>& lines : {std::vector<std::string>{"MENU 49"},
                                                std::vector<std::string>{"MENU 44", "BEGIN", "END", "MENU 49"}}) {
    Write(lines);
    std::vector<std::string> values{"\nX\n", "\nY\n"};
    std::string error;
    ASSERT_TRUE(ReadChoiceLists(path_, keys_, values, '\n', error));
    // A key that is found without items gives an empty list, which replaces the default; only a
    // key that is not found keeps it.
    EXPECT_EQ(values[1], "");
    // The first list goes back as it was read, so the second alone makes the difference.
    EXPECT_EQ(WriteChoiceLists(path_, keys_, {values[0], "Кабинет\nWC\n"}, '\n', error), ListsWrite::kWritten);
    values = {"", ""};
    ASSERT_TRUE(ReadChoiceLists(path_, keys_, values, '\n', error));
    EXPECT_EQ(values[1], "Кабинет\nWC\n") << Bytes();
    // Writing back what was just read must compare equal, or each save would rewrite the file.
    EXPECT_EQ(WriteChoiceLists(path_, keys_, values, '\n', error), ListsWrite::kUnchanged);
  }
}

TEST_F(RoomFilesTest, AReadOnlyFileIsReadButNeverWritten) {
  Write({"MENU 49", "BEGIN", "  MENUITEM \"a\"", "END"});
  // Write permission goes for owner, group and others alike; reading still works.
  fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::vector<std::string> values{"", ""};
  std::string error;
  ASSERT_TRUE(ReadChoiceLists(path_, keys_, values, '\n', error));
  EXPECT_EQ(values[1], "a\n");
  const std::string before = Bytes();
  EXPECT_EQ(WriteChoiceLists(path_, keys_, {"", "b\n"}, '\n', error), ListsWrite::kFailed);
  EXPECT_EQ(Bytes(), before);
  EXPECT_FALSE(error.empty());
}

// The parser waits for a header, then FIRST_PART, then SECOND_PART, then columns up to END, and
// passes over a line that is not the awaited one. A section counts only once its END is reached.
TEST(RoomSpecificationSections, SectionsAreReadAsTheirKeywordsAtFixedPlaces) {
  struct Case {
    const char* name;
    // A keyword is looked for at a fixed place after "COLUMN_1=". In "COLUMN_10=NAME" that place
    // holds "=NAME", and in "COLUMN_2=\tNAME" it holds the tab, so neither gives a column and FIRE
    // is left alone.
    std::vector<std::string> lines;
    // The values are the number from the header, the first part, the second part and the columns
    // in file order. A part that is not a number reads as 0, as "FIRST_PART=x" does, while "-3"
    // keeps its sign.
    std::vector<RoomSpecification> expected;
  } cases[] = {
      {"a whole section",
       {"[ROOM_SPECIFICATION_3]", "FIRST_PART=1", "SECOND_PART=0", "COLUMN_1=NUMBER", "COLUMN_2=NAME", "COLUMN_3=S",
        "[END]"},
       {{3, 1, 0, {kSpecColumnNumber, kSpecColumnName, kSpecColumnArea}}}},
      {"blanks go, tabs stay, a two-digit column shifts its keyword",
       {"[ROOM_SPECIFICATION_7]", "FIRST_PART = 2", "SECOND_PART=5", "COLUMN_1 = FIRE", "COLUMN_2=\tNAME",
        "COLUMN_10=NAME", "END"},
       {{7, 2, 5, {kSpecColumnFire}}}},
      {"lines out of order are ignored until the awaited keyword",
       {"ROOM_SPECIFICATION_4", "SECOND_PART=9", "junk", "FIRST_PART=1", "SECOND_PART=2", "END"},
       {{4, 1, 2, {}}}},
      {"a one-line comment goes on to a later closing line",
       {"/* a */ [ROOM_SPECIFICATION_1]", "FIRST_PART=1", "SECOND_PART=1", "END", "*/", "ROOM_SPECIFICATION_2",
        "FIRST_PART=3", "SECOND_PART=4", "COLUMN_1=S", "END"},
       {{2, 3, 4, {kSpecColumnArea}}}},
      {"a blank before the bracket keeps it; a cut section is dropped",
       {" [ROOM_SPECIFICATION_1]", "FIRST_PART=1", "SECOND_PART=1", "END", "ROOM_SPECIFICATION_5", "FIRST_PART=1"},
       {}},
      {"two sections in file order",
       {"ROOM_SPECIFICATION_1", "FIRST_PART=1", "SECOND_PART=1", "END", "ROOM_SPECIFICATION_2", "FIRST_PART=x",
        "SECOND_PART=-3", "END"},
       {{1, 1, 1, {}}, {2, 0, -3, {}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRoomSpecifications(c.lines), c.expected) << c.name;
}

}  // namespace
}  // namespace roda
