/*
 * Keeps the library's settings in an ini file in the configuration folder. Load fills the flags,
 * then the choice of style library, then the style lists read from that library and the attribute
 * type numbers; Save writes the settings back under the same keys, without the style lists. Both
 * go through FilePath, which creates the folder if needed.
 */
#include "boltset/core/config.h"

#include "boltset/core/host_folders.h"
#include "boltset/core/number_text.h"
#include "platform/ini.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace boltset {

// An entry's position is its index in attrNumbers as well, so reordering the entries would attach
// stored numbers to the wrong kind of fastener.
const std::array<AttrKey, kAttrCount> kAttrKeys = {{
    {"Bolt", 142518653349.0},
    {"GaykaO", 272141664880.0},
    {"ShplkO", 92980958714.0},
    {"Shayba", 188553932254.0},
    {"Part", 261922770900.0},
    {"BOLTCB", 127356611172.0},
}};

namespace {

constexpr const char* kSpc = "SpcSetings";
constexpr const char* kAttr = "AttrNumber";

// A whole number, or the default when the key is missing or holds no whole number (letters,
// a damaged line): settings never stop a command.
int ReadWhole(const platform::IniFile& ini, const char* key, int defaultValue) {
  int value = 0;
  const std::string text = ini.ReadString(kSpc, key, "");
  return platform::ParseInt(text, value) ? value : defaultValue;
}

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

std::string TConfig::Folder() {
  const std::string folder = HostFolderPath(kConfigFolderName, kConfigFolder);
  platform::EnsureFolder(folder);
  return folder;
}

std::string TConfig::FilePath() { return platform::JoinPath(Folder(), kConfigFileName); }

bool TConfig::Load() {
  const platform::IniFile ini(FilePath());
  usSet = static_cast<std::uint8_t>(ReadWhole(ini, "usSet", 0));
  // Reading only adds flags: one ticked in the dialog stays set until the object goes.
  if (ReadWhole(ini, "CSPC", 0) != 0) flags |= CSPC;
  if (ReadWhole(ini, "NEWPLACE", 0) != 0) flags |= NEWPLACE;
  // These two flags are on when their keys are missing, unlike CSPC and NEWPLACE, which are off.
  if (ReadWhole(ini, "SHOW", 1) != 0) flags |= SHOW;
  if (ReadWhole(ini, "CREATEPOS", 1) != 0) flags |= CREATEPOS;
  // With usSet at 0 the library and indexes in the file are ignored in favour of the host's own
  // library and fixed indexes.
  if (usSet != 0) {
    LibName = ini.ReadString(kSpc, "LibName", "0");
    IndexStyle = Short(ReadWhole(ini, "IndexStyle", 0));
    IndexStnd = Short(ReadWhole(ini, "IndexStnd", 0));
    IndexPart = Short(ReadWhole(ini, "IndexPart", 0));
  } else {
    LibName = HostFolderPath("", kSystemFolder) + "graphic.lyt";
    IndexStyle = 1;
    IndexStnd = 25;
    IndexPart = 20;
  }
  // A missing library ends the load here: the flags and indexes above have already changed, while
  // the style lists and attribute numbers keep their former values.
  if (!platform::FileExists(LibName)) return false;
  FillStyles(LibName);
  for (int i = 0; i < kAttrCount; ++i) {
    const double fallback = kAttrKeys[i].defaultNumber;
    double number = fallback;
    // An unreadable number falls back to the default of its own key alone.
    if (!StrToFloatDot(ini.ReadString(kAttr, kAttrKeys[i].key, FloatToStrDot(fallback)), number)) number = fallback;
    attrNumbers[i] = number;
  }
  return true;
}

bool TConfig::Save() const {
  platform::IniFile ini(FilePath());
  // The masked bit itself is written, not 1; Load accepts any nonzero value.
  ini.WriteInt(kSpc, "CSPC", flags & CSPC);
  ini.WriteInt(kSpc, "NEWPLACE", flags & NEWPLACE);
  ini.WriteInt(kSpc, "SHOW", flags & SHOW);
  ini.WriteInt(kSpc, "CREATEPOS", flags & CREATEPOS);
  ini.WriteInt(kSpc, "usSet", usSet);
  ini.WriteString(kSpc, "LibName", LibName);
  ini.WriteInt(kSpc, "IndexStyle", IndexStyle);
  ini.WriteInt(kSpc, "IndexStnd", IndexStnd);
  ini.WriteInt(kSpc, "IndexPart", IndexPart);
  for (int i = 0; i < kAttrCount; ++i) ini.WriteString(kAttr, kAttrKeys[i].key, FloatToStrDot(attrNumbers[i]));
  return ini.Save();
}

}  // namespace boltset
