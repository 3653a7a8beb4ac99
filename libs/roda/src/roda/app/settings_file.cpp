/*
 * Turns the library's settings into one flat run of bytes and back. The data carries no names or
 * tags, so WriteSettings and ReadSettings have to agree on the order and width of each item; a
 * change to one needs the same change in the other. The helpers load each item aside and hand it
 * over when it is complete, which keeps a broken item from leaving half its values behind.
 */
#include "roda/app/settings_file.h"

#include "roda/app/library_settings.h"
#include "libkit/archive.h"

namespace roda {
namespace {

// Loads into a copy, so a failed Load leaves the record as it was; what passes from the copy to
// the record is up to CopyParams.
template <class Record>
bool LoadRecord(libkit::ArchiveReader& in, Record& record) {
  Record copy = record;
  if (!copy.Load(in)) return false;
  record.CopyParams(copy);
  return true;
}

// Stores nothing until the whole list is read. The two dialog coordinates share one call and so
// change together or not at all.
bool LoadInts(libkit::ArchiveReader& in, std::initializer_list<std::int32_t*> fields) {
  std::vector<std::int32_t> values(fields.size());
  for (auto& v : values) {
    if (!in.Int(v)) return false;
  }
  auto it = values.begin();
  for (std::int32_t* f : fields) *f = *it++;
  return true;
}

bool LoadNames(libkit::ArchiveReader& in, std::vector<std::string>& names) {
  std::uint32_t count = 0;
  if (!in.Count(count)) return false;
  std::vector<std::string> read;
  // The list grows with the names really read and takes no memory from the stored count, so a
  // count larger than the data ends at the first failing Text.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    if (!in.Text(name)) return false;
    read.push_back(std::move(name));
  }
  names = std::move(read);
  return true;
}

}  // namespace

std::vector<std::uint8_t> WriteSettings(LibrarySettings& app) {
  libkit::ArchiveWriter out;
  app.axeDefaults.Serialize(out);
  app.meshDefaults.Serialize(out);
  app.wallDefaults.Serialize(out);
  app.poleDefaults.Serialize(out);
  app.slotDefaults.Serialize(out);
  app.doorDefaults.Serialize(out);
  app.ladderDefaults.Serialize(out);
  // The count goes first because LoadNames needs it to know where the names end.
  out.Count(static_cast<std::uint32_t>(app.hatchNames.size()));
  for (const auto& name : app.hatchNames) out.Text(name);
  const RebuildSettings& r = app.rebuildSettings;
  // Same order as the LoadInts list in ReadSettings; swapping two values here would exchange the
  // choices without any error.
  for (std::int32_t v : {r.wallBaseLineMode, r.wallDrawMode, r.columnDrawMode, r.stairView, r.wallThin, r.columnThin,
                         r.stairThin}) {
    out.Int(v);
  }
  out.Int(app.rebuildAfterPlacing);
  out.Int(app.roomDialogX);
  out.Int(app.roomDialogY);
  out.Int(app.rebuildAfterHotPoints);
  out.Int(app.rebuildAfterWallEditing);
  return out.Data();
}

int ReadSettings(LibrarySettings& app, const std::vector<std::uint8_t>& data) {
  libkit::ArchiveReader in(data);
  RebuildSettings& r = app.rebuildSettings;
  // A braced list is evaluated from left to right, which keeps the loads in file order. Each load
  // is attempted, even after one has failed.
  const bool steps[kSettingsItems] = {
      LoadRecord(in, app.axeDefaults),
      LoadRecord(in, app.meshDefaults),
      LoadRecord(in, app.wallDefaults),
      LoadRecord(in, app.poleDefaults),
      LoadRecord(in, app.slotDefaults),
      LoadRecord(in, app.doorDefaults),
      LoadRecord(in, app.ladderDefaults),
      LoadNames(in, app.hatchNames),
      LoadInts(in, {&r.wallBaseLineMode, &r.wallDrawMode, &r.columnDrawMode, &r.stairView, &r.wallThin,
                    &r.columnThin, &r.stairThin}),
      LoadInts(in, {&app.rebuildAfterPlacing}),
      LoadInts(in, {&app.roomDialogX, &app.roomDialogY}),
      LoadInts(in, {&app.rebuildAfterHotPoints}),
      LoadInts(in, {&app.rebuildAfterWallEditing}),
  };
  // Counts the successes before the first failure: if the ninth item is the first to fail, the
  // result is 8.
  int read = 0;
  while (read < kSettingsItems && steps[read]) ++read;
  return read;
}

}  // namespace roda
