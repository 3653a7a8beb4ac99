/*
 * Checks the settings file: writing to bytes and reading back, repair of bad values, refusal of
 * damaged data, and when the file on disk is replaced. Most tests call SetDefaults, change a few
 * fields, pass Write's bytes to a second VentConfig and compare the two. Damaged input is made by
 * cutting and splicing the bytes of a valid file, so those tests depend on the order of fields in
 * it. Load and Save work through the fake host's folders, where a database counts only while its
 * .pbd file exists.
 */
#include "vediruvavor/base/vent_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "libkit/byte_stream.h"
#include "fake_host.h"
#include "platform/files.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

class VentConfigTest : public ::testing::Test {
 protected:
  // Creates the .pbd file but returns the path without the extension, the form in which the list
  // holds it.
  std::string Database(const std::string& name) {
    host.Put("db/" + name + ".pbd");
    return host.Under("db/" + name);
  }
  FakeHost host;
};

TEST_F(VentConfigTest, DatabasesAreWrittenLastFirstAndReadBackInThatOrder) {
  vent::VentConfig config;
  config.SetDefaults();
  const std::string a = Database("A"), b = Database("B"), c = Database("C");
  for (const auto& p : {a, b, c}) config.databases.Add(p);
  const auto bytes = config.Write();

  vent::VentConfig back;
  ASSERT_TRUE(back.Read(bytes));
  ASSERT_EQ(back.databases.Count(), 3);
  EXPECT_EQ(back.databases.Path(0), c);
  EXPECT_EQ(back.databases.Path(1), b);
  EXPECT_EQ(back.databases.Path(2), a);
}

TEST_F(VentConfigTest, RoundTripsEveryFieldAndDropsVanishedOrShortDatabases) {
  vent::VentConfig config;
  config.SetDefaults();
  config.lastElementType = 7;
  config.record.leaderFont = 4.0;
  config.record.followHostEdits = 0;
  std::strcpy(config.record.project.organisation, "Org");
  config.record.project.stage = 2;
  // Index 29 is the last of the 30 per-type records that Write stores, so a loop one short would
  // show here.
  config.perType[29].number = 12.7f;
  std::strcpy(config.perType[29].text, "text");
  config.menuPlacement[1] = 40;
  const std::string gone = Database("Gone");
  config.databases.Add(gone);
  // The file is removed after being listed. Write drops the entry from the list in memory as well
  // as from the bytes, as the count right after it shows.
  std::filesystem::remove(gone + ".pbd");
  const auto bytes = config.Write();
  EXPECT_EQ(config.databases.Count(), 0);

  vent::VentConfig back;
  ASSERT_TRUE(back.Read(bytes));
  EXPECT_EQ(back.lastElementType, 7);
  EXPECT_EQ(back.record.leaderFont, 4.0);
  EXPECT_EQ(back.record.followHostEdits, 0);
  EXPECT_STREQ(back.record.project.organisation, "Org");
  EXPECT_EQ(std::int32_t{back.record.project.stage}, 2);
  EXPECT_EQ(back.perType[29].number, 12.7f);  // bit for bit
  EXPECT_STREQ(back.perType[29].text, "text");
  EXPECT_EQ(back.menuPlacement[1], 40);
  EXPECT_STREQ(back.record.project.signatures[1], "Фамилия");
  EXPECT_EQ(back.databases.Count(), 0);
}

TEST_F(VentConfigTest, AnEditorPathWithoutTheProgramNameBecomesTheProgramName) {
  vent::VentConfig config;
  config.SetDefaults();
  std::strcpy(config.editorProgram, "C:\\tools\\other.exe");
  vent::VentConfig back;
  // The directory and name are both discarded on reading, since the path does not name the
  // expected program.
  ASSERT_TRUE(back.Read(config.Write()));
  EXPECT_STREQ(back.editorProgram, "Vediruvavor.exe");
}

// Builds a file by hand up to its per-type records, with `count` records announced.
std::vector<std::uint8_t> FileWithPerTypeCount(vent::VentConfig& config, std::int32_t count, int written) {
  // The config passed in must have no databases: the search below relies on their count of 0
  // standing right before the per-type count.
  const std::vector<std::uint8_t> full = config.Write();
  // The per-type count (30) follows the database count (0 here): the first such pair of int32.
  for (std::size_t i = 0; i + 4 <= full.size(); ++i) {
    std::int32_t v;
    // Every byte offset is tried, as texts of varying length leave the numbers unaligned; memcpy
    // reads them without an aligned pointer.
    std::memcpy(&v, full.data() + i, 4);
    std::int32_t before;
    if (i >= 4) std::memcpy(&before, full.data() + i - 4, 4);
    if (i >= 4 && before == 0 && v == vent::kPerTypeWritten) {
      // Everything before the old count is kept and the tail is written anew. The announced count
      // and the number of records written are separate, so the two can be made to disagree.
      std::vector<std::uint8_t> out(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(i));
      libkit::ByteWriter w;
      w.Put(count);
      vent::PerTypeDefaults r;
      r.kindCode = 5;
      // Fields are put one at a time in the order of the file. A wrong order or size here would
      // shift all that follows.
      for (int k = 0; k < written; ++k) {
        w.Put(r.kindCode);
        w.Bytes(r.sizes, sizeof r.sizes);
        w.Put(r.byteA);
        w.Bytes(r.numbers, sizeof r.numbers);
        w.Put(r.byteB);
        w.Put(r.byteC);
        w.Put(r.number);
        w.Put(r.number2);
        w.Put(std::int32_t{0});
        w.Put(std::int32_t{0});
      }
      w.Put(std::int32_t{0});  // editor
      w.Put(std::int32_t{0});  // marker
      const std::int32_t placement[5] = {1, -1, -1, -1, -1};
      w.Bytes(placement, sizeof placement);
      out.insert(out.end(), w.Data().begin(), w.Data().end());
      return out;
    }
  }
  // Empty when the pair is not found; a caller should check this before using the bytes.
  return {};
}

TEST_F(VentConfigTest, RecordsBeyondTheLastTypeAreSkippedAndCountsBeyondTheFileAreDamage) {
  vent::VentConfig config;
  config.SetDefaults();
  const auto many = FileWithPerTypeCount(config, 40, 40);
  ASSERT_FALSE(many.empty());
  vent::VentConfig back;
  ASSERT_TRUE(back.Read(many));
  // Slot 30 lies just past the 30 that Write stores and is still filled. The records after it must
  // be read through to their end, or the editor text would start in the middle of one.
  EXPECT_EQ(back.perType[30].kindCode, 5);
  EXPECT_STREQ(back.editorProgram, "Vediruvavor.exe");

  vent::VentConfig lying;
  // A million records are announced and two follow. Read refuses the file and the object is left
  // with its defaults.
  EXPECT_FALSE(lying.Read(FileWithPerTypeCount(config, 1000000, 2)));
  EXPECT_EQ(lying.lastElementType, 1);  // the defaults
}

TEST_F(VentConfigTest, TextsLongerThanTheirFieldAreCutAndLengthsBeyondTheFileAreDamage) {
  vent::VentConfig config;
  config.SetDefaults();
  auto bytes = config.Write();
  // The attribute library's text starts at byte 5: make it 300 characters long.
  std::int32_t oldLength;
  std::memcpy(&oldLength, bytes.data() + 5, 4);
  // Five bytes, the new length, 300 characters, then the old file from after its text: 4 bytes of
  // length put the old text at 9. Read succeeding shows that all 300 were consumed although 254
  // are kept; otherwise the next field would begin among the x's.
  std::vector<std::uint8_t> longer(bytes.begin(), bytes.begin() + 5);
  const std::int32_t n = 300;
  longer.insert(longer.end(), reinterpret_cast<const std::uint8_t*>(&n), reinterpret_cast<const std::uint8_t*>(&n) + 4);
  longer.insert(longer.end(), 300, 'x');
  longer.insert(longer.end(), bytes.begin() + 9 + oldLength, bytes.end());
  vent::VentConfig back;
  ASSERT_TRUE(back.Read(longer));
  EXPECT_EQ(std::strlen(back.record.attrLibrary), 254u);

  std::vector<std::uint8_t> huge(bytes.begin(), bytes.begin() + 5);
  // The length claims 2^30 bytes and the data ends right after it, so it has to be compared with
  // what remains before anything is copied.
  const std::int32_t big = 1 << 30;
  huge.insert(huge.end(), reinterpret_cast<const std::uint8_t*>(&big), reinterpret_cast<const std::uint8_t*>(&big) + 4);
  EXPECT_FALSE(back.Read(huge));
}

TEST_F(VentConfigTest, AShortFileGivesTheDefaultsWrittenBackWhole) {
  const std::string path = host.FullPath(1, "Vediruvavor/Vediruvavor.cfg");
  // Four bytes in all, too few for the fields. Load falls back to the defaults and replaces the
  // file, which is why it can be read afterwards.
  host.Put("kind1/Vediruvavor/Vediruvavor.cfg", "1.0\x07");
  vent::VentConfig config;
  config.Load(path);
  EXPECT_EQ(config.lastElementType, 1);
  EXPECT_EQ(config.record.specStyle, 146);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(path, bytes));
  vent::VentConfig again;
  EXPECT_TRUE(again.Read(bytes));
}

// A file replaced gets a new inode: a save that leaves the inode wrote nothing.
TEST_F(VentConfigTest, TheFileIsWrittenOnlyWhenItChanges) {
  const std::string path = host.FullPath(1, "Vediruvavor/Vediruvavor.cfg");
  // Gives 0 when there is no file, so the check that first is not 0 also proves that Save created
  // one.
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  vent::VentConfig config;
  config.Load(path);  // none yet: the defaults
  ASSERT_TRUE(config.Save(path));
  const auto first = inode();
  ASSERT_NE(first, 0u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(config.Save(path));
  EXPECT_EQ(inode(), first) << "unchanged: not written again";

  vent::VentConfig loaded;
  loaded.Load(path);
  // A config just loaded has to know the file's bytes already; otherwise this first Save would
  // replace an identical file.
  EXPECT_TRUE(loaded.Save(path));
  EXPECT_EQ(inode(), first) << "as read: not written";
  loaded.lastElementType = 9;
  EXPECT_TRUE(loaded.Save(path));
  const auto changed = inode();
  EXPECT_NE(changed, first);
  vent::VentConfig back;
  back.Load(path);
  EXPECT_EQ(back.lastElementType, 9);

  // Nothing in loaded has changed since its last save, so comparing contents alone would skip the
  // write. Save must also notice that the file is missing.
  std::filesystem::remove(path);
  EXPECT_TRUE(loaded.Save(path));
  EXPECT_TRUE(std::filesystem::exists(path)) << "a file gone is written again";
}

TEST_F(VentConfigTest, DefaultsLocateTheirFilesAndChooseTheStylesOfTheStyleLibrary) {
  // The library file has to exist before SetDefaults, which is expected to record its full path.
  const std::string lat = host.Put("kind1/Vediruvavor/Vediruvavor.lat");
  vent::VentConfig config;
  config.SetDefaults();
  EXPECT_EQ(std::string(config.record.attrLibrary), host.FullPath(1, "Vediruvavor/Vediruvavor.lat"));
  EXPECT_STREQ(config.record.styleLibrary, "symdoc_gr.lyt");
  EXPECT_EQ(config.record.secondStyle, 210);
  // The style library is recognised by its file name, here behind a directory and with an
  // upper-case extension. The call sets both style numbers, replacing 210 with 301.
  std::strcpy(config.record.styleLibrary, "C:\\X\\Ventilation.LYT");
  EXPECT_TRUE(config.SetStylesByLibrary());
  EXPECT_EQ(config.record.specStyle, 300);
  EXPECT_EQ(config.record.secondStyle, 301);
}

TEST_F(VentConfigTest, ADatabaseNameOfTwentyCharactersIsRefusedWith674) {
  vent::VentConfig config;
  config.SetDefaults();
  std::string name;
  // With no database chosen the call fails quietly; an error is shown just for a name that is too
  // long.
  EXPECT_FALSE(config.GetBaseName(name));
  EXPECT_TRUE(host.errors.empty());
  // A to S is 19 characters and passes; adding T makes 20 and is refused. The directory before the
  // name does not count towards the length.
  std::strcpy(config.record.project.database, "C:\\db\\ABCDEFGHIJKLMNOPQRS");
  ASSERT_TRUE(config.GetBaseName(name));
  EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS");
  std::strcpy(config.record.project.database, "C:\\db\\ABCDEFGHIJKLMNOPQRST");
  EXPECT_FALSE(config.GetBaseName(name));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Ошибка в имени файла!");
}

}  // namespace
