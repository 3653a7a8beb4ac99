/*
 * Keeps the library's settings in an ini file and mirrors them in memory. The Exchange methods
 * work in both directions, filling the members when write is false and storing them when it is
 * true, so a key and its default are usually named once for both. Methods that touch the file call
 * PrepareFile first, so that a path is set. Library paths are stored relative to the host's root
 * folder, which makes rootDir a precondition for exchanging the slots and the board. Library and
 * extract lists are cut at whole entries to fit the ini value buffer.
 */
#include "dadezuvo/settings/cfg_dovozoze.h"

#include <algorithm>
#include <filesystem>

#include "appbase/text/text_fields.h"
#include "appbase/binding/lib_module.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/ini_file.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace dadezuvo {

namespace {

// A single blank is the stored form of "no libraries"; ExchangeSlot compares the text it read with
// it.
constexpr const char* kNoLibraries = " ";
constexpr const char* kDefaultDataSection = "DATA_X";
constexpr std::array<const char*, 4> kCatalogDefaults = {
    "..ЭО\\Щиты, шкафы.lfr$",
    "..ЭО\\Осветительные приборы ОАО АСЗ.lfr$",
    "..ЭО\\Электроустановочные изделия.lfr$",
    "..ЭО\\Графические условные обозначения.lfr$",
};

// The pieces of a text between separators; text after the last separator is kept only when asked.
std::vector<std::string> Split(const std::string& text, char separator, bool keepTail) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Empty pieces between two separators are kept, so "0||x|" gives "0", "" and "x". The triples
  // rely on this: dropping an empty field would shift the ones after it.
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  if (keepTail && start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

bool FileExists(const std::string& path) { return platform::FileExists(path); }

bool FillsTheValueBuffer(const std::string& text) {
  // The size is counted in code page 1251, where a Cyrillic letter takes one byte; in the UTF-8
  // text it takes two, and the list would seem full at half its length.
  return platform::ToCp1251(text).size() >= appbase::kIniValueChars;
}

// A list as it is written: the longest start of whole entries (`per` pieces, each ending in the
// separator) that the value buffer holds, so a read never ends in a cut entry.
std::string WholeEntriesThatFit(const std::string& text, char separator, int per = 1) {
  if (platform::ToCp1251(text).size() <= appbase::kIniValueChars) return text;
  const std::string fit = platform::TruncateUtf8ForCp1251(text, appbase::kIniValueChars);
  std::size_t end = 0;
  int pieces = 0;
  // Only every `per`-th separator ends an entry. With per 3, a text cut to "0|A|x|1|B|" is
  // shortened to "0|A|x|", because the second triple lacks its mark. If not even one entry fits,
  // the result is empty.
  for (std::size_t at = 0; at < fit.size(); ++at)
    if (fit[at] == separator && ++pieces % per == 0) end = at + 1;
  return fit.substr(0, end);
}

// A list as it is read: one that filled the buffer was cut there (a longer value written by hand or
// by another program), and its last entry, not followed by its separator, goes.
std::string WholeEntriesRead(std::string value, char separator) {
  if (!FillsTheValueBuffer(value)) return value;
  // A full value "a$b$c" becomes "a$b$", and one without a separator becomes empty. A value that
  // fills the buffer exactly but ends in its separator loses nothing.
  const std::size_t last = value.rfind(separator);
  value.resize(last == std::string::npos ? 0 : last + 1);
  return value;
}

// The triples "index|section|mark|" whose index names one of the first `files` files.
std::string TriplesOfFiles(const std::string& triples, std::size_t files) {
  const std::vector<std::string> pieces = Split(triples, '|', false);
  std::string kept;
  // The bound k + 2 leaves out an unfinished triple at the end.
  for (std::size_t k = 0; k + 2 < pieces.size(); k += 3) {
    const std::string& index = pieces[k];
    const bool numeric =
        !index.empty() && index.size() <= 6 && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    // With two files, "0|A|x|2|B|y|" keeps only "0|A|x|". The numeric test has to come first:
    // std::stoul throws on a text without digits, and the limit of six digits keeps the number in
    // range.
    if (numeric && std::stoul(index) < files) kept += index + "|" + pieces[k + 1] + "|" + pieces[k + 2] + "|";
  }
  return kept;
}

}  // namespace

void CCfgDovozoze::SetIniPath() { path = appbase::GetLibDir() + kSettingsFile; }

void CCfgDovozoze::PrepareFile() {
  // A path under three characters counts as not set; a longer one, given beforehand, stays in use.
  if (path.size() < 3) SetIniPath();
}

std::string& CCfgDovozoze::CatalogList(const std::string& key) {
  const auto it = std::find(kCatalogKeys.begin(), kCatalogKeys.end(), key);
  // A key that is not in kCatalogKeys gives the first list, so the caller gets a valid reference
  // but may change that list by mistake of key.
  return catalogLists[it == kCatalogKeys.end() ? 0 : it - kCatalogKeys.begin()];
}

// Nothing, or the root folder alone: saved, it would be an empty entry, which reads back as none.
bool CCfgDovozoze::NamesNoFile(std::string path) {
  // The path came in by value, so stripping the root here leaves the caller's string whole.
  appbase::StripRootPath(path, rootDir);
  return path.empty();
}

void CCfgDovozoze::ExchangeSlot(int n, bool write) {
  LibrarySlot& slot = slots[n];
  const std::string digit = std::to_string(n);
  const std::string allKey = "szAllFileLfr_" + digit;
  const std::string curKey = "szCurFileLfr_" + digit;
  const std::string dataKey = "szCurData_" + digit;
  if (write) {
    std::string joined;
    // Each path is a copy, so the root is stripped from the stored text only and the slot keeps
    // its full paths. Two libraries end up as "a.lfr$b.lfr$", each closed by its separator, as the
    // reading side needs: it drops text after the last one.
    for (std::string library : slot.libraries) {
      appbase::StripRootPath(library, rootDir);
      joined += library + "$";
    }
    joined = WholeEntriesThatFit(joined, '$');
    ExchangeText(kConfigSection, allKey, &joined, kNoLibraries, true);
    std::string current = slot.current;
    appbase::StripRootPath(current, rootDir);
    ExchangeText(kConfigSection, curKey, &current, kNoLibraries, true);
    ExchangeText(kConfigSection, dataKey, &slot.dataSection, kDefaultDataSection, true);
    return;
  }
  std::string all;
  ExchangeText(kConfigSection, allKey, &all, kNoLibraries, false);
  slot.libraries.clear();
  // An entry needs at least one character and its separator, so a shorter text holds no library.
  // The list was cleared before this test, and the slot then stays empty.
  if (all.size() >= 2 && all != kNoLibraries) {
    for (std::string piece : Split(all, '$', false)) {
      // Blanks round a name are none of a path's, and the first one's would not read back; a piece of
      // blanks alone is no library (saved, it would read back as no list at all).
      appbase::TrimBlanks(piece);
      appbase::MakeRootPath(piece, rootDir);  // a path with a drive stays
      if (NamesNoFile(piece)) continue;
      slot.libraries.push_back(piece);
    }
  }
  ExchangeText(kConfigSection, curKey, &slot.current, kNoLibraries, false);
  if (NamesNoFile(slot.current)) slot.current.clear();
  // A current file that is missing or under three characters falls back to the first library of
  // the slot. This has to come after the list is read; with an empty list the current file stays
  // as it is.
  if (slot.current.size() < 3 && !slot.libraries.empty()) slot.current = slot.libraries.front();
  appbase::MakeRootPath(slot.current, rootDir);
  ExchangeText(kConfigSection, dataKey, &slot.dataSection, kDefaultDataSection, false);
}

void CCfgDovozoze::ExchangeConfig(bool write) {
  // The slots come first and need rootDir already set, because their paths are stripped of it or
  // joined to it.
  for (int n = 0; n < kLibrarySlots; ++n) ExchangeSlot(n, write);
  ExchangeInt(kConfigSection, "nU", &voltage, "220", write);
  ExchangeBool(kConfigSection, "bOneFaza", &singlePhase, "1", write);
  ExchangeReal(kConfigSection, "nTemperature", &temperature, 2, "25", write);
  ExchangeText(kConfigSection, "sz_T_FACTOR_AIR", &tFactorSection, "[T_FACTOR_AIR]", write);
  ExchangeReal(kConfigSection, "dPercentDistCable", &cableAllowance, 2, "0.25", write);
  ExchangeText(kConfigSection, "szProtectCasing", &protectCasing, "", write);
  ExchangeInt(kConfigSection, "nCountLayerSetCable", &layering, "1", write);
  ExchangeText(kConfigSection, "TYPE_ID_CABLE", &typeIdCable, "ЭО#001#001", write);
  ExchangeText(kConfigSection, "TYPE_ID_LAMP", &typeIdLamp, "ЭО#003#001", write);
  ExchangeText(kConfigSection, "TYPE_ID_MARKING", &typeIdMarking, "ЭО#001#000", write);
  for (std::size_t k = 0; k < kCatalogKeys.size(); ++k) {
    ExchangeText(kCatalogKeys[k], kObjLibsKey, &catalogLists[k], kCatalogDefaults[k], write);
    // The cut entry is removed before the test for an empty list, so a value that filled the
    // buffer without one whole entry also falls back to the default.
    if (!write) catalogLists[k] = WholeEntriesRead(catalogLists[k], '$');
    // A list emptied by hand would open the catalogue with nothing in it: the default comes back.
    if (!write && catalogLists[k].empty()) catalogLists[k] = kCatalogDefaults[k];
  }
}

void CCfgDovozoze::ExchangeParamCalc(bool write) {
  const char* s = kParamCalcSection;
  CParamCalc& r = paramCalc;
  ExchangeInt(s, "nCountX", &r.nCountX, "11", write);
  ExchangeInt(s, "nCountY", &r.nCountY, "9", write);
  ExchangeInt(s, "nCountZ", &r.nCountZ, "7", write);
  ExchangeInt(s, "nCountRow", &r.nCountRow, "5", write);
  ExchangeBool(s, "bShowValue", &r.bShowValue, "1", write);
  ExchangeBool(s, "bSmooth", &r.bSmooth, "1", write);
  ExchangeBool(s, "bShowPnt", &r.bShowPnt, "1", write);
  ExchangeBool(s, "bGrid", &r.bGrid, "1", write);
  ExchangeInt(s, "nScale1", &r.nScale1, "1", write);
  ExchangeInt(s, "nScale2", &r.nScale2, "10", write);
  ExchangeInt(s, "nScale3", &r.nScale3, "1000", write);
  // The three offsets are members of this class and not of CParamCalc. Saving a record through
  // SetParamCalc therefore writes the offsets currently held here as well, so they should be
  // loaded before that.
  ExchangeReal(s, "dK_OffSetBot", &offsetBottom, 2, "0.99", write);
  ExchangeReal(s, "dK_OffSetTop", &offsetTop, 2, "0.95", write);
  ExchangeReal(s, "dK_OffSetWall", &offsetWall, 2, "0.97", write);
  ExchangeBool(s, "bStepSave3D", &r.bStepSave3D, "0", write);
}

void CCfgDovozoze::ExchangeCalcOptions(bool write) {
  const char* s = kCalcOptionsSection;
  CCalcOptions& r = calcOptions;
  ExchangeBool(s, "bCreateDoc", &r.bCreateDoc, "1", write);
  ExchangeBool(s, "bShow3D", &r.bShow3D, "1", write);
  ExchangeText(s, "szScale", &r.szScale, "1:50", write);
  // Blanks are removed on reading only: "1 : 50" in the file becomes "1:50" in memory.
  if (!write) r.szScale.erase(std::remove(r.szScale.begin(), r.szScale.end(), ' '), r.szScale.end());
  ExchangeBool(s, "bTop", &r.bTop, "0", write);
  ExchangeBool(s, "bWall", &r.bWall, "0", write);
  ExchangeBool(s, "bBottom", &r.bBottom, "1", write);
  ExchangeBool(s, "bShowIzoluxOnPlan", &r.bShowIzoluxOnPlan, "1", write);
  ExchangeBool(s, "bShowEOnPlan", &r.bShowEOnPlan, "1", write);
}

// The record is a parameter, so the same keys serve the group settings held here and a record of
// the caller's, which ReadGroupParams fills without changing groupParams. Factors such as "1.10"
// stay text and keep their written form.
void CCfgDovozoze::ExchangeGroup(CGroupParams& r, bool write) {
  const char* s = kGroupSection;
  ExchangeText(s, "dKO1", &r.dKO1, "0.8", write);
  ExchangeText(s, "dKO2", &r.dKO2, "0.8", write);
  ExchangeText(s, "dKO3", &r.dKO3, "0.3", write);
  ExchangeText(s, "dZ", &r.dZ, "1.10", write);
  ExchangeText(s, "dKz", &r.dKz, "1.5", write);
  ExchangeText(s, "dE", &r.dE, "300", write);
  ExchangeBool(s, "bOneRow", &r.bOneRow, "1", write);
  ExchangeBool(s, "bAlong", &r.bAlong, "1", write);
  ExchangeBool(s, "bSetAsGOST", &r.bSetAsGOST, "0", write);
  ExchangeBool(s, "bSpc", &r.bSpc, "1", write);
  ExchangeInt(s, "nAx", &r.nAx, "500", write);
  ExchangeInt(s, "nBy", &r.nBy, "500", write);
  ExchangeInt(s, "nCrow", &r.nCrow, "1500", write);
  ExchangeInt(s, "nDlmp", &r.nDlmp, "0", write);
}

void CCfgDovozoze::ExchangeBoard(bool write) {
  ExchangeText(kBoardSection, "szKindBoard", &boardKind, "", write);
  if (write) {
    appbase::StripRootPath(breakerDatabase, rootDir);
    ExchangeText(kBoardSection, "szFileEdbOnOff", &breakerDatabase, "", true);
    return;
  }
  ExchangeText(kBoardSection, "szFileEdbOnOff", &breakerDatabase,
               "Libs\\Plandir\\ЭО\\Выключатели автоматические.qvb", false);
  // The default is a path relative to the host's root, like the stored ones, so the root is joined
  // on after reading whichever of the two came back.
  appbase::MakeRootPath(breakerDatabase, rootDir);
}

// Works on the record it is given: LoadAll and SaveAll pass the member, ReadCableSettings and
// WriteCableSettings the caller's own.
void CCfgDovozoze::ExchangeCable(CCableSettings& r, bool write) {
  const char* s = kCableSection;
  ExchangeText(s, "szKindBoard", &r.szKindBoard, "", write);
  ExchangeInt(s, "nHsetCable", &r.param.nHsetCable, "2400", write);
  ExchangeReal(s, "nClearCable", &r.param.nClearCable, 2, "0.5", write);
  ExchangeInt(s, "nCountLineCable", &r.param.nCountLineCable, "-1", write);
  ExchangeText(s, "strVarSetCable", &r.param.strVarSetCable, "", write);
  ExchangeBool(s, "nMarkingCommur", &r.nMarkingCommur, "1", write);
}

void CCfgDovozoze::ExchangeAngSteps(bool write) {
  const char* s = kAngStepSection;
  CAngleSteps& r = angleSteps;
  ExchangeBool(s, "bNotUseAngStepObj", &r.bNotUseAngStepObj, "0", write);
  ExchangeInt(s, "nAngStepObj", &r.nAngStepObj, "90", write);
  // The flag has to be exchanged before this test. With the flag on and 90 in the file, the step
  // in memory becomes 0, while nAngStepObjBak still carries its own value. On a write the step
  // reaches the file before it is zeroed here.
  if (r.bNotUseAngStepObj) r.nAngStepObj = 0;
  ExchangeInt(s, "nAngStepObjBak", &r.nAngStepObjBak, "90", write);
  ExchangeBool(s, "bNotUseAngStepLine", &r.bNotUseAngStepLine, "0", write);
  ExchangeInt(s, "nAngStepLine", &r.nAngStepLine, "90", write);
  if (r.bNotUseAngStepLine) r.nAngStepLine = 0;
  ExchangeInt(s, "nAngStepLineBak", &r.nAngStepLineBak, "90", write);
  ExchangeBool(s, "bUseHotPoint", &r.bUseHotPoint, "1", write);
  ExchangeInt(s, "nDimCmm", &r.nDimCmm, "10", write);
}

void CCfgDovozoze::LoadAll() {
  // The root folder comes first because ExchangeConfig and ExchangeBoard build full paths from it.
  // It is looked up only while empty, so a folder set earlier is kept.
  if (rootDir.empty()) appbase::GetHostRootDir(rootDir);
  PrepareFile();
  // The result is not checked: when the file is nowhere to be found, latPath holds the bare file
  // name.
  ResolveLatPath(latPath);
  ExchangeConfig(false);
  ExchangeGroup(groupParams, false);
  ExchangeCalcOptions(false);
  ExchangeBoard(false);
  ExchangeCable(cable, false);
  ExchangeAngSteps(false);
  ExchangeParamCalc(false);
}

void CCfgDovozoze::SaveAll() {
  PrepareFile();
  // Without the root folder the paths could not be shortened for the file, so it is fetched before
  // any section is written.
  if (rootDir.empty()) appbase::GetHostRootDir(rootDir);
  ExchangeConfig(true);
  ExchangeGroup(groupParams, true);
  ExchangeCalcOptions(true);
  ExchangeBoard(true);
  ExchangeCable(cable, true);
  ExchangeAngSteps(true);
  ExchangeParamCalc(true);
}

// Reads the configuration part and the attribute-type path again and leaves the other sections in
// memory alone. It does not fetch rootDir, so LoadAll or SaveAll should have run before.
void CCfgDovozoze::ReloadConfig() {
  PrepareFile();
  ResolveLatPath(latPath);
  ExchangeConfig(false);
}

// Does nothing when write is false; unlike the Set methods it has no record to take over.
void CCfgDovozoze::SaveConfig(bool write) {
  if (!write) return;
  PrepareFile();
  ExchangeConfig(true);
}

// The record replaces the one in memory in either case; write decides only whether the section
// goes to the file too. SetCalcOptions and SetGroupParams work the same way.
void CCfgDovozoze::SetParamCalc(const CParamCalc& record, bool write) {
  paramCalc = record;
  if (write) {
    PrepareFile();
    ExchangeParamCalc(true);
  }
}

void CCfgDovozoze::SetCalcOptions(const CCalcOptions& record, bool write) {
  calcOptions = record;
  if (write) {
    PrepareFile();
    ExchangeCalcOptions(true);
  }
}

void CCfgDovozoze::SetGroupParams(const CGroupParams& record, bool write) {
  groupParams = record;
  if (write) {
    PrepareFile();
    ExchangeGroup(groupParams, true);
  }
}

// Fills the caller's record straight from the file, so changes held in groupParams but not yet
// saved do not show in it.
void CCfgDovozoze::ReadGroupParams(CGroupParams& record) {
  PrepareFile();
  ExchangeGroup(record, false);
}

void CCfgDovozoze::ReadCableSettings(CCableSettings& record) {
  PrepareFile();
  ExchangeCable(record, false);
}

void CCfgDovozoze::WriteCableSettings(CCableSettings& record) {
  PrepareFile();
  ExchangeCable(record, true);
}

bool CCfgDovozoze::LibListContains(const std::string& text, int slot) const {
  if (slot < 0 || slot >= kLibrarySlots) return false;
  const auto& list = slots[slot].libraries;
  // A plain substring search that minds upper and lower case. An empty text is found in every
  // path, so it gives true for a slot with at least one library.
  return std::any_of(list.begin(), list.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

void CCfgDovozoze::WriteLampExtracts(const std::string& file, const std::string& list) {
  PrepareFile();
  // Works on copies, because the exchange takes a pointer to a string it could change. A list too
  // long for the buffer loses its last marks whole, not in the middle of one.
  std::string f = file, l = WholeEntriesThatFit(list, '|');
  ExchangeText(kLampExtractsSection, "strFileLfr", &f, kNothingRemembered, true);
  ExchangeText(kLampExtractsSection, "strList_Marka", &l, kNothingRemembered, true);
}

void CCfgDovozoze::ReadLampExtracts(const std::string& section, std::string& file, std::vector<std::string>& list) {
  PrepareFile();
  ExchangeText(section, "strFileLfr", &file, kNothingRemembered, false);
  // When nothing is remembered, file is left holding kNothingRemembered and the list is untouched,
  // so the caller has to test for that text.
  if (file == kNothingRemembered) return;
  appbase::MakeRootPath(file, rootDir);
  std::string marks;
  ExchangeText(section, "strList_Marka", &marks, kNothingRemembered, false);
  // The marks are appended, so a list that already has entries keeps them. Text after the last
  // separator counts as a mark here, except when the value filled the buffer and was cut.
  for (const std::string& piece : Split(WholeEntriesRead(marks, '|'), '|', true)) list.push_back(piece);
}

bool CCfgDovozoze::HasLampMarks() {
  PrepareFile();
  std::string marks;
  ExchangeText(kLampExtractsSection, "strList_Marka", &marks, kNothingRemembered, false);
  // The marker text is passed as the default, so a missing key and a stored marker both mean that
  // there are no marks.
  return marks != kNothingRemembered;
}

void CCfgDovozoze::WriteCableExtracts(const std::string& files, const std::string& entries) {
  PrepareFile();
  // The files that fit, and only the triples naming one of them.
  std::string f = WholeEntriesThatFit(files, '|');
  std::string e = entries;
  // An index is a position in the file list. Cutting only the end of that list leaves the
  // remaining indices right: if two of three files fit, triples with index 2 go and those with 0
  // and 1 stay. Filtering before the size cut leaves more room for triples that can be used.
  if (f != files) e = TriplesOfFiles(entries, Split(f, '|', false).size());
  e = WholeEntriesThatFit(e, '|', 3);
  ExchangeText(kCableExtractsSection, "strListFileLfr", &f, kNothingRemembered, true);
  ExchangeText(kCableExtractsSection, "strListNFL_DATA_Marka", &e, kNothingRemembered, true);
}

void CCfgDovozoze::ReadCableExtracts(const std::string& section,
                                     std::vector<std::pair<std::string, std::string>>& pairs,
                                     std::vector<std::string>& files, std::vector<std::string>& entries) {
  // The three outputs are emptied before anything is read, so every early return hands back no
  // leftovers from an earlier call.
  pairs.clear();
  files.clear();
  entries.clear();
  PrepareFile();
  std::string fileText, triples;
  ExchangeText(section, "strListFileLfr", &fileText, kNothingRemembered, false);
  if (fileText == kNothingRemembered) return;
  files = Split(WholeEntriesRead(fileText, '|'), '|', true);
  if (files.empty()) return;
  ExchangeText(section, "strListNFL_DATA_Marka", &triples, kNothingRemembered, false);
  const std::vector<std::string> pieces = Split(WholeEntriesRead(triples, '|'), '|', true);
  for (std::size_t k = 0; k + 2 < pieces.size(); k += 3) {
    const std::string& index = pieces[k];
    const bool numeric = !index.empty() && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A hand-edited index that names no listed file is passed over rather than read past the list.
    if (!numeric || index.size() > 6 || std::stoul(index) >= files.size()) continue;
    // With the files "a.lfr|b.lfr|", the triple "1|DATA_X|M1|" gives the entry "b.lfr|DATA_X|"
    // paired with "M1". A second mark of the same section adds another pair but no second entry,
    // so entries lists each file and section once, in order of first use.
    const std::string entry = files[std::stoul(index)] + "|" + pieces[k + 1] + "|";
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
    pairs.emplace_back(entry, pieces[k + 2]);
  }
}

bool CCfgDovozoze::HasCableMarks() {
  PrepareFile();
  std::string triples;
  ExchangeText(kCableExtractsSection, "strListNFL_DATA_Marka", &triples, kNothingRemembered, false);
  // As in HasLampMarks, the marker text as default makes a missing key read as no marks.
  return triples != kNothingRemembered;
}

// Looks in the host's system folder, then in Sys under the library folder and the library folder
// itself, then in the host's folders in turn; the first hit wins. On failure out gets the bare
// file name and the result is false, so out is set either way.
bool CCfgDovozoze::ResolveLatPath(std::string& out) {
  std::string candidate = kLatFile;
  if (appbase::GetHostPath(candidate, appbase::kHostSystemFolder, true)) return out = candidate, true;
  const std::string lib = appbase::GetLibDir();
  for (const std::string& inLib : {lib + "Sys\\" + kLatFile, lib + kLatFile}) {
    // With no library folder known, these two would be looked up relative to the current
    // directory, so they are passed over.
    if (!lib.empty() && FileExists(inLib)) return out = inLib, true;
  }
  for (const int kind : {appbase::kHostSystemFolder, appbase::kHostProgramFolder, appbase::kHostRootFolder,
                         appbase::kHostLibsFolder}) {
    // The lookup works on candidate itself, so each try starts again from the bare file name.
    candidate = kLatFile;
    if (appbase::GetHostPath(candidate, kind, true)) return out = candidate, true;
  }
  out = kLatFile;
  return false;
}

}  // namespace dadezuvo
