/*
 * Checks two readers of the same menu text against one fixture: the flat one returns a list of
 * captions, the tree one keeps submenus as nodes. The fixture writes the text to a temporary file
 * in CP1251, UTF-16 or as it stands, and a reader is built on the path and asked for a menu by its
 * number. Beyond the readers, the tests cover the caption cutting functions and the popup built
 * from a loaded tree, whose command numbers have to lead back to the right phrase.
 */
#include "symdoc/forms/pmn_readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "symdoc/forms/double_edit.h"
#include "platform/codepage.h"

namespace symdoc {
namespace {

// The menus cover one case or more apiece: 36 has scale captions, 37 a grayed item, a separator
// and a submenu followed by another item, 38 nothing, 39 a submenu without items, and 40 a lone
// item that shows where a reader ends up when it runs past the empty ones. The a\tb caption holds
// a backslash and a letter t in the file, not a tab.
constexpr const char* kMenus =
    "MENU 36\r\n"
    "BEGIN\r\n"
    "    MENUITEM \"&1:100|1:100\"\r\n"
    "    MENUITEM \"1:50\"\r\n"
    "END\r\n"
    "MENU 37\r\n"
    "BEGIN\r\n"
    "  MENUITEM \"&w|phrase\", GRAYED\r\n"
    "  MENUITEM SEPARATOR\r\n"
    "  POPUP \"Отметки\"\r\n"
    "  BEGIN\r\n"
    "    MENUITEM \"Низ|Низ балки\"\r\n"
    "    MENUITEM \"a\\tb|second\"\r\n"
    "  END\r\n"
    "  MENUITEM \"УЗ|Уровень земли\"\r\n"
    "END\r\n"
    "MENU 38\r\n"
    "BEGIN\r\n"
    "END\r\n"
    "MENU 39\r\n"
    "BEGIN\r\n"
    "  POPUP \"empty\"\r\n"
    "  BEGIN\r\n"
    "  END\r\n"
    "END\r\n"
    "MENU 40\r\n"
    "BEGIN\r\n"
    "  MENUITEM \"x\"\r\n"
    "END\r\n";

class PmnReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown removes.
    folder_ = std::filesystem::temp_directory_path() / ("symdoc-pmn-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Write(const std::string& bytes) {
    const auto path = folder_ / "graphic.pmn";
    // Binary mode keeps the CR LF pairs and the UTF-16 bytes as given. The temporary stream closes
    // at the end of the statement, so the bytes are in the file before a reader gets the path. The
    // name is fixed, so a second Write replaces the first text.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Utf16(const std::string& utf8, bool mark) {
    std::string out = mark ? std::string("\xFF\xFE", 2) : std::string();
    // The fixture's characters are all in the BMP.
    for (std::size_t i = 0; i < utf8.size();) {
      unsigned char c = static_cast<unsigned char>(utf8[i]);
      unsigned u;
      if (c < 0x80) {
        u = c, i += 1;
      } else {
        // Only one- and two-byte UTF-8 sequences are decoded, so fixture text has to stay below
        // U+0800. "Н" is D0 9D: 0x10 << 6 | 0x1D gives 0x041D, written low byte first as 1D 04.
        u = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F), i += 2;
      }
      out += static_cast<char>(u & 0xFF);
      out += static_cast<char>(u >> 8);
    }
    return out;
  }
  std::filesystem::path folder_;
};

TEST_F(PmnReadersTest, TheFlatReaderStripsScaleItemsOnlyAndEndsAtTheFirstEndAfterAnItem) {
  for (const std::string& bytes : {platform::ToCp1251(kMenus), Utf16(kMenus, false)}) {
    CGraphicParserW reader(Write(bytes));
    std::vector<std::string> items;
    ASSERT_TRUE(reader.Load(&items, kMenuScalesMain));
    EXPECT_EQ(items, (std::vector<std::string>{"1:100", "1:50"}));
    // The submenu's END is the first one after an item, so reading stops there and the "УЗ" item
    // behind it is missing from the list.
    ASSERT_TRUE(reader.Load(&items, kMenuReadyTexts));
    // Captions kept whole; the submenu's own line and the separator give nothing.
    EXPECT_EQ(items, (std::vector<std::string>{"&w|phrase", "Низ|Низ балки", "a\\tb|second"}));
    // An empty menu is passed over: the next menu's items are read.
    ASSERT_TRUE(reader.Load(&items, kMenuChangeNotes));
    EXPECT_EQ(items, std::vector<std::string>{"x"});
    // An unknown number fails and also empties the list, which still held "x" from the load
    // before.
    EXPECT_FALSE(reader.Load(&items, 99));
    EXPECT_TRUE(items.empty());
  }
}

TEST_F(PmnReadersTest, TheFlatReaderNeedsBeginAndKeepsAByteOrderMark) {
  std::vector<std::string> items;
  EXPECT_FALSE(CGraphicParserW(Write("MENU 36\r\n  MENUITEM \"1:1\"\r\nEND\r\n")).Load(&items, 36));
  // The mark stays in the first line, which then does not start with MENU.
  EXPECT_FALSE(CGraphicParserW(Write(Utf16("MENU 36\r\nBEGIN\r\nMENUITEM \"1:1|1:1\"\r\nEND\r\n", true))).Load(&items, 36));
  // Here the mark sits in the blank first line, so the MENU line is clean and is found.
  EXPECT_TRUE(CGraphicParserW(Write(Utf16("\r\nMENU 36\r\nBEGIN\r\nMENUITEM \"1:1|1:1\"\r\nEND\r\n", true))).Load(&items, 36));
  EXPECT_EQ(items, std::vector<std::string>{"1:1"});
  EXPECT_FALSE(CGraphicParserW((folder_ / "missing.pmn").string()).Load(&items, 36));
  EXPECT_FALSE(CGraphicParserW(Write(kMenus)).Load(nullptr, 36));
}

TEST_F(PmnReadersTest, TheTreeReaderKeepsSubmenusAndCaptionsWhole) {
  CGraphicParser_veska reader(Write(platform::ToCp1251(kMenus)));
  CMenuTextNode root{"root", {}};
  ASSERT_TRUE(reader.Load(&root, kMenuReadyTexts));
  EXPECT_EQ(root.text, "root");
  ASSERT_EQ(root.children.size(), 4u);
  EXPECT_EQ(root.children[0].text, "&w|phrase");
  EXPECT_EQ(root.children[1].text, "SEPARATOR");
  EXPECT_EQ(root.children[2].text, "Отметки");
  ASSERT_EQ(root.children[2].children.size(), 2u);
  EXPECT_EQ(root.children[2].children[0].text, "Низ|Низ балки");
  // The tree reader pairs each END with its BEGIN, so the item behind the submenu belongs to the
  // root again, unlike in the flat list.
  EXPECT_EQ(root.children[3].text, "УЗ|Уровень земли");
  // A submenu without items fails the load.
  EXPECT_FALSE(reader.Load(&root, 39));
  EXPECT_FALSE(CGraphicParser_veska((folder_ / "missing.pmn").string()).Load(&root, 37));
  // The four children of the first load are gone after the failed ones; a caller can't go on using
  // an old tree.
  EXPECT_TRUE(root.children.empty());
}

// Popups nested as deep as a file may hold end the load cleanly; the deepest a menu may nest reads.
TEST_F(PmnReadersTest, TheTreeReaderBoundsTheNesting) {
  const auto nested = [](int depth) {
    std::string text = "MENU 37\r\nBEGIN\r\n";
    for (int i = 0; i < depth; ++i) text += "POPUP \"p\"\r\nBEGIN\r\n";
    text += "MENUITEM \"x\"\r\n";
    // One END more than there are popups, for the BEGIN of the menu itself.
    for (int i = 0; i <= depth; ++i) text += "END\r\n";
    return text;
  };
  CMenuTextNode root{"root", {}};
  // One popup fewer than the limit still loads; a count equal to the limit is already refused.
  EXPECT_TRUE(CGraphicParser_veska(Write(nested(CGraphicParser_veska::kMaxMenuDepth - 1))).Load(&root, 37));
  EXPECT_FALSE(CGraphicParser_veska(Write(nested(CGraphicParser_veska::kMaxMenuDepth))).Load(&root, 37));
  EXPECT_FALSE(CGraphicParser_veska(Write(nested(100000))).Load(&root, 37));
}

TEST(QuotedTextTest, TheTwoReadersCutCaptionsTheirOwnWay) {
  // The tree cut trims blanks inside the quotes and takes a bare word such as SEPARATOR; the flat
  // cut keeps the blanks and gives nothing without quotes.
  EXPECT_EQ(TreeQuotedText("MENUITEM", "MENUITEM \" a|b \", GRAYED"), "a|b");
  EXPECT_EQ(TreeQuotedText("MENUITEM", "MENUITEM SEPARATOR"), "SEPARATOR");
  EXPECT_EQ(TreeQuotedText("MENUITEM", "POPUP \"x\""), "");
  EXPECT_EQ(FlatQuotedText("MENUITEM", "MENUITEM \" a|b \", GRAYED"), " a|b ");
  EXPECT_EQ(FlatQuotedText("MENUITEM", "MENUITEM SEPARATOR"), "");
  EXPECT_EQ(StripItemText("&1:1&00|1:100"), "1:100");
  EXPECT_EQ(StripItemText("&1:50"), "1:50");
}

TEST_F(PmnReadersTest, TheReadyTextPopupNumbersItsEntriesAndFindsThePhrase) {
  CGraphicParser_veska reader(Write(platform::ToCp1251(kMenus)));
  CDoubleEdit edit(nullptr);
  ASSERT_TRUE(reader.Load(&edit.m_root, kMenuReadyTexts));
  edit.BuildMenu(edit.m_root);
  ui::TMenuItem& items = edit.Menu()->Items();
  ASSERT_EQ(items.Count(), 4);
  EXPECT_EQ(items.Items(0)->Caption(), "w");
  // Numbers run depth first and include separators and submenus: w 0, separator 1, submenu 2, its
  // entries 3 and 4, "УЗ" 5. FindReadyText takes this number without the first command added.
  EXPECT_EQ(items.Items(0)->Command(), kReadyTextFirstCommand);
  EXPECT_TRUE(items.Items(1)->IsSeparator());
  // The backslash and t of the file show as two spaces in the caption.
  EXPECT_EQ(items.Items(2)->Items(1)->Caption(), "a  b");
  // The submenu (2) holds two entries: the item after it is 2 + 3.
  EXPECT_EQ(items.Items(3)->Command(), kReadyTextFirstCommand + 5);
  EXPECT_EQ(FindReadyText(edit.m_root, 0), "phrase");
  EXPECT_EQ(FindReadyText(edit.m_root, 4), "second");
  EXPECT_EQ(FindReadyText(edit.m_root, 5), "Уровень земли");
  // Number 1 is the separator, which has no phrase to give.
  EXPECT_EQ(FindReadyText(edit.m_root, 1), "");
}

}  // namespace
}  // namespace symdoc
