/*
 * Writes keys and values through the Reg calls and reads them back, both through the calls and as
 * bytes of the registry file. The fixture moves the root folder into a temporary one, so a test
 * begins without a registry file. Several tests put a handmade file there before their first
 * registry call, which shows how existing content is read and carried through a later write.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "temp_folder.h"

namespace {

class Registry : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetFolder(platform::kRootFolder, root.path()); }
  void TearDown() override { platform::ResetFolders(); }
  TempFolder root;
};

TEST_F(Registry, KeepsAFileAssociation) {
  // An empty value name means the key's default value, which the file writes as "@".
  EXPECT_TRUE(platform::RegSetString("HKCR\\.qvb", "", "QVBedit.Document"));
  EXPECT_TRUE(platform::RegSetString("HKEY_CLASSES_ROOT\\QVBedit.Document\\shell\\open\\command", "",
                                     "\"C:\\Drafton\\QVBedit.exe\" \"%1\""));
  EXPECT_TRUE(platform::RegSetDword("HKCU\\Software\\Drafton\\QVBedit", "Count", 10));

  EXPECT_EQ(platform::RegistryFilePath(), root / "sys/registry.reg");
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(platform::RegistryFilePath(), bytes));
  // The whole file is compared, so its layout is fixed: short roots are written out in full,
  // missing parent keys get sections of their own ahead of their children, lines end in CR LF, and
  // quotes and backslashes in values are escaped. A number is eight hex digits, so 10 becomes
  // 0000000a.
  EXPECT_EQ(bytes,
            "REGEDIT4\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\.qvb]\r\n@=\"QVBedit.Document\"\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\QVBedit.Document]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\QVBedit.Document\\shell]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\QVBedit.Document\\shell\\open]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\QVBedit.Document\\shell\\open\\command]\r\n"
            "@=\"\\\"C:\\\\Drafton\\\\QVBedit.exe\\\" \\\"%1\\\"\"\r\n"
            "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
            "\r\n[HKEY_CURRENT_USER\\Software\\Drafton]\r\n"
            "\r\n[HKEY_CURRENT_USER\\Software\\Drafton\\QVBedit]\r\n"
            "\"Count\"=dword:0000000a\r\n");

  EXPECT_EQ(platform::RegGetString("hkey_classes_root\\.QVB", ""), "QVBedit.Document");
  EXPECT_EQ(platform::RegGetString("HKCR\\qvbedit.document\\SHELL\\open\\command", ""),
            "\"C:\\Drafton\\QVBedit.exe\" \"%1\"");
  EXPECT_EQ(platform::RegGetDword("HKCU\\software\\drafton\\qvbedit", "COUNT"), 10u);
  // A value is answered only as the type it was stored with: the number is not turned into text,
  // nor the text below into a number.
  EXPECT_FALSE(platform::RegGetString("HKCU\\software\\drafton\\qvbedit", "Count").has_value());
  EXPECT_FALSE(platform::RegGetDword("HKCR\\.qvb", "").has_value());
  EXPECT_FALSE(platform::RegGetString("HKCR\\.none", "").has_value());
}

TEST_F(Registry, OverwritesDeletesAndLists) {
  ASSERT_TRUE(platform::RegSetString("HKCU\\Software\\Drafton\\Catview", "Path", "C:\\Catview"));
  // The name differs only in case, so this replaces the first value instead of adding one. The
  // list below still shows the first spelling, "Path".
  ASSERT_TRUE(platform::RegSetString("HKCU\\Software\\Drafton\\Catview", "PATH", "D:\\Catview"));
  ASSERT_TRUE(platform::RegSetDword("HKCU\\Software\\Drafton\\Catview", "Mode", 0xFFFFFFFFu));
  // Creating a deep key creates "Other" on the way, which is why it is listed below.
  ASSERT_TRUE(platform::RegCreateKey("HKCU\\Software\\Drafton\\Other\\Deep"));
  EXPECT_EQ(platform::RegGetString("HKCU\\Software\\Drafton\\Catview", "path"), "D:\\Catview");
  EXPECT_EQ(platform::RegGetDword("HKCU\\Software\\Drafton\\Catview", "mode"), 0xFFFFFFFFu);
  EXPECT_EQ(platform::RegValueNames("HKCU\\Software\\Drafton\\Catview"),
            (std::vector<std::string>{"Path", "Mode"}));
  // Only direct children are listed, so "Deep" does not appear.
  EXPECT_EQ(platform::RegSubKeys("HKCU\\Software\\Drafton"), (std::vector<std::string>{"Catview", "Other"}));
  EXPECT_EQ(platform::RegSubKeys("HKCU"), std::vector<std::string>{"Software"});

  EXPECT_TRUE(platform::RegDeleteValue("HKCU\\Software\\Drafton\\Catview", "PATH"));
  EXPECT_FALSE(platform::RegDeleteValue("HKCU\\Software\\Drafton\\Catview", "Path"));
  // Deleting a key takes everything below it, but its parent "Software" stays.
  EXPECT_TRUE(platform::RegDeleteKey("hkcu\\software\\drafton"));
  EXPECT_FALSE(platform::RegKeyExists("HKCU\\Software\\Drafton\\Other\\Deep"));
  EXPECT_TRUE(platform::RegKeyExists("HKCU\\Software"));
  // A root exists even though nothing was ever written below it.
  EXPECT_TRUE(platform::RegKeyExists("HKLM"));
  EXPECT_FALSE(platform::RegDeleteKey("HKCU\\Software\\Drafton"));
}

TEST_F(Registry, RefusesUnknownRootsAndKeepsTextsIntact) {
  EXPECT_FALSE(platform::RegSetString("Software\\Drafton", "x", "y"));
  EXPECT_FALSE(platform::RegSetString("HKCU", "x", "y"));  // values live below a root
  EXPECT_FALSE(platform::RegCreateKey("HKEY_NOWHERE\\x"));
  EXPECT_FALSE(platform::RegKeyExists(""));
  // Quotes, backslashes, line breaks and Cyrillic survive the file.
  const std::string text = "Строка \"в кавычках\"\\\r\nвторая [x]";
  ASSERT_TRUE(platform::RegSetString("HKCU\\Раздел", "Имя \"1\"", text));
  // The lookup uses lower-case Cyrillic, so case is ignored beyond ASCII. The line break and "[x]"
  // inside the text must not be read as a new line or a key header.
  EXPECT_EQ(platform::RegGetString("HKCU\\раздел", "имя \"1\""), text);
}

TEST_F(Registry, SurvivesADamagedFile) {
  // Each damaged line costs only itself: bad hex digits, a missing closing quote or an unknown
  // root are passed over, and reading goes on with the next good line. The short root name HKCU is
  // accepted in the file as well.
  root.Put("sys/registry.reg",
           platform::ToCp1251("REGEDIT4\r\n[HKCU\\Good]\r\n\"a\"=\"1\"\r\n\"b\"=dword:zz\r\n"
                              "garbage line\r\n\"c\"=\"unterminated\r\n[Bad root]\r\n\"d\"=\"x\"\r\n"
                              "[HKCU\\Good\\Next]\r\n\"e\"=dword:123456789\r\n@=\"ok\"\r\n"));
  EXPECT_EQ(platform::RegGetString("HKCU\\Good", "a"), "1");
  EXPECT_FALSE(platform::RegGetDword("HKCU\\Good", "b").has_value());
  EXPECT_FALSE(platform::RegGetString("HKCU\\Good", "c").has_value());
  EXPECT_FALSE(platform::RegGetDword("HKCU\\Good\\Next", "e").has_value());  // nine digits
  EXPECT_EQ(platform::RegGetString("HKCU\\Good\\Next", ""), "ok");
}

TEST_F(Registry, KeepsEveryByteOfOtherKeysAndBoundsKeyPaths) {
  // Byte 0x98 has no character in Windows-1251; a key named with it keeps its name through a write.
  root.Put("sys/registry.reg", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A\x98" "B]\r\n\"v\"=\"x\x98y\"\r\n");
  // Setting an unrelated value writes the file again, so the odd bytes of the first key must come
  // through that write.
  ASSERT_TRUE(platform::RegSetDword("HKCU\\Other", "n", 1));
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(platform::RegistryFilePath(), bytes));
  // The literal is split after \x98 because a hex escape would otherwise take the "B" as another
  // digit.
  EXPECT_NE(bytes.find("[HKEY_CURRENT_USER\\A\x98" "B]\r\n\"v\"=\"x\x98y\""), std::string::npos) << bytes;

  std::string deep = "HKCU";
  // 512 levels below the root must work, while the 50512 reached by the second loop must be
  // refused.
  for (int i = 0; i < 512; ++i) deep += "\\k";
  EXPECT_TRUE(platform::RegSetString(deep, "", "deepest"));
  for (int i = 0; i < 50000; ++i) deep += "\\k";
  EXPECT_FALSE(platform::RegSetString(deep, "", "too deep"));
  EXPECT_FALSE(platform::RegKeyExists(deep));
  // A single key name may have 255 characters, not 256.
  EXPECT_FALSE(platform::RegCreateKey("HKCU\\" + std::string(256, 'n')));
  EXPECT_TRUE(platform::RegCreateKey("HKCU\\" + std::string(255, 'n')));
}

TEST_F(Registry, FindsKeysOfAnyScriptWithoutCase) {
  // Cyrillic and stray-byte names go through the same index as ASCII ones.
  root.Put("sys/registry.reg", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\\xCA\xEB\xFE\xF7\\\xFF]\r\n\"v\"=\"1\"\r\n");
  EXPECT_TRUE(platform::RegKeyExists("HKCU\\КЛЮЧ"));
  // The file holds Windows-1251 bytes while callers pass UTF-8, so one letter is a single byte in
  // the file and two in this path.
  EXPECT_EQ(platform::RegGetString("HKCU\\ключ\\\xD1\x8F", "v"), "1");
  ASSERT_TRUE(platform::RegSetString("HKCU\\кЛюЧ\\Новый", "n", "x"));
  // The two are the key from the file and the new one; the third spelling of the parent did not
  // create a second parent.
  EXPECT_EQ(platform::RegSubKeys("HKCU\\Ключ").size(), 2u);
  EXPECT_EQ(platform::RegGetString("HKCU\\КЛЮЧ\\НОВЫЙ", "n"), "x");
  // Folded names must be equal exactly when EqualsNoCase says so, or a lookup by folded name would
  // disagree with a direct comparison. The pairs include unequal names and lone bytes that are not
  // valid UTF-8.
  for (const auto& [a, b] : {std::pair{"ЁЛКА", "ёлка"}, {"ab", "abc"}, {"\xFE", "\xFF"}, {"Rizizi.DTW", "rizizi.dtw"}})
    EXPECT_EQ(platform::FoldNoCase(a) == platform::FoldNoCase(b), platform::EqualsNoCase(a, b)) << a << " " << b;
}

}  // namespace
