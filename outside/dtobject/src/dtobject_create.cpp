// The catalogue dialog of the stand-in: it reads the dialog's settings, takes the person's choice,
// finds the chosen row in the element's QVB database and answers its values.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dtobject/dtobject.h"
#include "catalogue_rows.h"
#include "hostapi/arrays.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/host.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/backend.h"
#include "ui/driver.h"

namespace dtobject {
namespace {

// The settings header. dtobject_Create writes it first and drops the old copy of it while going
// through the lines, so the saved file carries it once.
constexpr const char* kDlgHeader = "[ObjectDlg]";
// The value of a row the caller's-array form answers as the level, when it is a number.
constexpr std::size_t kCreateLevelValue = 14;

// Its settings beneath the run's own copy of its folder, as its clients write them.
std::string CreateSettingsPath() { return dt::WritableLibsFolder("plandir\\Sys") + "/dtobject.ini"; }

// Opened in binary, so a CRLF ending leaves its '\r' for the loop to strip. A file that cannot be
// opened gives an empty list, not an error: a missing database therefore shows up later as a null
// row from CreatePickRow.
std::vector<std::string> CreateReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::FromCp1251(line));
  }
  return lines;
}

// The first line that starts with "key=" wins, whatever section it stands in. An absent key and a
// key with nothing after the sign both answer an empty text, so callers cannot tell them apart.
std::string CreateValue(const std::vector<std::string>& lines, const std::string& key) {
  for (const auto& l : lines)
    if (l.rfind(key + "=", 0) == 0) return l.substr(key.size() + 1);
  return {};
}

std::string CreateNormal(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// The values of a data row: quoted texts and bare words.
std::vector<std::string> CreateRowValues(const std::string& row) {
  // Position is meaning here, because rows are indexed by column: "M 8" 12 "" gives three values
  // (M 8, 12 and an empty text), and the empty quotes must keep their place.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < row.size()) {
    if (row[i] == ' ' || row[i] == '\t') {
      ++i;
    } else if (row[i] == '"') {
      // A quote that is never closed takes the rest of the line as its value; there is no escape
      // for a quote inside a text.
      const auto close = row.find('"', i + 1);
      out.push_back(row.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
      i = close == std::string::npos ? row.size() : close + 1;
    } else {
      // A bare word ends only at a blank or a tab, so a quote in the middle of one stays part of
      // it.
      const auto end = row.find_first_of(" \t", i);
      out.push_back(row.substr(i, end == std::string::npos ? std::string::npos : end - i));
      i = end == std::string::npos ? row.size() : end;
    }
  }
  return out;
}

}  // namespace

CreateRows CreateReadDatabase(const std::string& path) {
  CreateRows db;
  // Both flags live across lines: a comment may span several lines, and the section holds until
  // the next line that starts with '['.
  bool inData = false, inComment = false;
  for (std::string line : CreateReadLines(path)) {
    if (inComment) {
      const auto end = line.find("*/");
      if (end == std::string::npos) continue;
      line.erase(0, end + 2);
      inComment = false;
    }
    // The line is cut at the comment's opening, so only the text before it counts, even when the
    // comment closes on the same line. The flag stays set only when no closing follows.
    if (const auto open = line.find("/*"); open != std::string::npos) {
      inComment = line.find("*/", open) == std::string::npos;
      line.erase(open);
    }
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line.erase(0, first);
    if (line.front() == '[') {
      // The closing bracket is part of the test, so [DATA_10] does not count as the first section.
      // Any other header ends the reading of rows.
      inData = line.rfind("[DATA_1]", 0) == 0;
      continue;
    }
    if (!inData) continue;
    if (line.rfind("TYPES=", 0) == 0) {
      db.types = line.substr(6);
    } else if (line.rfind("CONTROL_PARAM=A", 0) == 0) {
      // The number after the 15 characters of "CONTROL_PARAM=A" is used directly as a zero-based
      // index: "CONTROL_PARAM=A2" makes row[2], the third value, the control value.
      db.controlIndex = std::atoi(line.c_str() + 15);
    } else if (line.find('=') == std::string::npos || line.front() == '"') {
      // Lines with '=' are taken as settings and skipped, unless they open with a quote: "a=b" 3
      // in quotes is still a row, while a bare a=b 3 is not.
      db.rows.push_back(CreateRowValues(line));
    }
  }
  return db;
}

std::string CreateDatabasePath(const std::string& library) {
  // Without ".lfr" the position is npos and the whole name serves as the stem. A bare "bolts.lfr"
  // gives "bolts/bolts.qvb", and "C:/libs/bolts.lfr" gives "C:/libs/bolts/bolts.qvb".
  const auto lfr = library.find(".lfr");
  const std::string stem = library.substr(0, lfr);
  const auto slash = stem.find_last_of("\\/");
  return stem + (slash == std::string::npos ? "/" + stem : stem.substr(slash)) + ".qvb";
}

// The chosen library as a file of this machine: as given when it exists, else in the libraries' folder.
std::string CreateLibraryFile(const std::string& library) {
  if (std::string real = platform::ResolvePath(library); !real.empty()) return real;
  if (platform::IsAbsolutePath(library)) return library;
  // Only a relative name is tried beneath the libraries' folder. When nothing is found there
  // either, the unresolved path is still answered, so that the caller's trace can name what it
  // looked for.
  const std::string inLibs = dt::FullPathOf(dt::kFolderLibs, library);
  const std::string real = platform::ResolvePath(inLibs);
  return real.empty() ? inLibs : real;
}

double CreateRowLevel(const std::vector<std::string>& row) {
  // Short rows are common input, not an error: fewer than 15 values means level 0.
  if (row.size() <= kCreateLevelValue) return 0;
  char* end = nullptr;
  const std::string& value = row[kCreateLevelValue];
  const double parsed = std::strtod(value.c_str(), &end);
  // The number must fill the whole value: "12" gives 12, while "12 mm" stops at the blank and
  // gives 0.
  return end && *end == '\0' && !value.empty() ? parsed : 0;
}

// The row whose control value is asked (the first row when none is, or none matches).
const std::vector<std::string>* CreatePickRow(const CreateRows& db, const std::string& control) {
  // The answer points into db.rows, so the caller must keep db alive and unchanged for as long as
  // it uses the row.
  if (db.rows.empty()) return nullptr;
  if (db.controlIndex >= 0 && !control.empty()) {
    // The comparison is of exact text, the first match wins, and rows too short to have the
    // control column are passed over.
    for (const auto& r : db.rows)
      if (static_cast<int>(r.size()) > db.controlIndex && r[static_cast<std::size_t>(db.controlIndex)] == control)
        return &r;
  }
  return &db.rows.front();
}

CreateAnswer CreateSplitAnswer(const std::string& answer) {
  const auto bar = answer.find('|');
  CreateAnswer parts{answer.substr(0, bar), answer.substr(bar + 1), {}};
  // For "a.lfr|Bolt|M8" the element is at first "Bolt|M8". The control value "M8" is copied out
  // before the erase cuts the element to "Bolt"; the other order would lose it.
  if (const auto second = parts.element.find('|'); second != std::string::npos) {
    parts.control = parts.element.substr(second + 1);
    parts.element.erase(second);
  }
  return parts;
}

namespace {

// The form with the caller's own array: any library may be named; the chosen row's values are
// appended to the array, the text is "<library file>|<element>" and the level the row's value 14
// when it is a number (0 otherwise).
int CreateIntoArray(dt::reference array, double* level, std::string* text) {
  ui::DtobjectRequest request;
  const auto answer = ui::CurrentBackend().AskDtobject(request);
  if (!answer) return 0;
  const CreateAnswer chosen = CreateSplitAnswer(*answer);
  const std::string library = CreateLibraryFile(chosen.library);
  const CreateRows db = CreateReadDatabase(platform::ResolvePath(CreateDatabasePath(library)));
  const std::vector<std::string>* row = CreatePickRow(db, chosen.control);
  if (!row) {
    ui::TheDriver().Trace("dtobject: no rows in the catalogue of " + library);
    return 0;
  }
  char record[kCatalogValueSize];
  // The longer of the two decides: values beyond the type string are still handed over, and types
  // beyond the row get empty texts.
  const std::size_t count = std::max(db.types.size(), row->size());
  for (std::size_t i = 0; i < count; ++i) {
    // Zeroing the record each time clears the previous value's tail, and with the copy limited to
    // one byte less than the room, it also keeps the text terminated.
    std::memset(record, 0, sizeof record);
    const std::string value = i < row->size() ? (*row)[i] : std::string();
    std::strncpy(record + kCatalogValueTextAt, value.c_str(), kCatalogValueSize - kCatalogValueTextAt - 1);
    if (!dt::AddArrayItem(array, -1, record, kCatalogValueSize)) return 0;
  }
  // Level and text are written only after every record has gone into the array.
  if (level) *level = CreateRowLevel(*row);
  *text = library + "|" + chosen.element;
  ui::TheDriver().Trace("dtobject: chose " + *text);
  return 1;
}

}  // namespace
}  // namespace dtobject

DT_LIBRARY_EXPORT int dtobject_Create(dt::reference* array, double* level, std::string* text) {
  return dt::Guarded("dtobject_Create", 0, [&] {
    if (!array || !text) return 0;
    // A caller that brings an array takes the other route: no settings are read or written, and
    // any library may be named.
    if (*array != 0) return dtobject::CreateIntoArray(*array, level, text);
    const std::string iniPath = dtobject::CreateSettingsPath();
    std::vector<std::string> lines = dtobject::CreateReadLines(iniPath);
    ui::DtobjectRequest request;
    std::string libs = dtobject::CreateValue(lines, "DlgObjLibs");
    // Each name ends with '$', so "a.lfr$b.lfr$" gives two libraries. Empty names between two
    // signs are skipped.
    for (std::size_t from = 0, at; (at = libs.find('$', from)) != std::string::npos; from = at + 1)
      if (at > from) request.libraries.push_back(libs.substr(from, at - from));
    request.element = dtobject::CreateValue(lines, "DlgObjCurElem");
    const auto answer = ui::CurrentBackend().AskDtobject(request);
    if (!answer) return 0;
    const dtobject::CreateAnswer chosen = dtobject::CreateSplitAnswer(*answer);
    const std::string wanted = dtobject::CreateNormal(chosen.library);
    const std::string& rest = chosen.element;
    std::string control = chosen.control;
    int libIndex = -1;
    for (std::size_t i = 0; i < request.libraries.size(); ++i) {
      const std::string offered = dtobject::CreateNormal(request.libraries[i]);
      // The answer may be just the tail of an offered path: "steel/bolts.lfr" fits
      // "C:\libs\steel\bolts.lfr" once both have forward slashes. The first fit wins, and its
      // zero-based index is what goes into DlgObjCurLib.
      if (offered.size() >= wanted.size() && offered.compare(offered.size() - wanted.size(), wanted.size(), wanted) == 0) {
        libIndex = static_cast<int>(i);
        break;
      }
    }
    if (libIndex < 0) {
      ui::TheDriver().Trace("dtobject: no offered library ends with " + wanted);
      return 0;
    }
    // The offered spelling is used from here on; the normalised one served only for comparing.
    const std::string library = request.libraries[static_cast<std::size_t>(libIndex)];
    const std::string dbPath = platform::ResolvePath(dtobject::CreateDatabasePath(library));
    const dtobject::CreateRows db = dtobject::CreateReadDatabase(dbPath);
    // A control value in the answer goes before the one saved in the settings.
    if (control.empty()) control = dtobject::CreateValue(lines, "DlgObjCurControlParam");
    const std::vector<std::string>* row = dtobject::CreatePickRow(db, control);
    if (!row) return 0;
    // Made only after a row is certain, so none of the refusals above leaves a host array behind.
    const dt::reference made = dt::CreateArray(dt::kArrayUserRecords, dtobject::kCatalogValueSize);
    char record[dtobject::kCatalogValueSize];
    // The type string alone sets the number of items here: with 4 characters and a row of 3
    // values, the fourth record has an empty text; values beyond the types are left out.
    for (std::size_t i = 0; i < db.types.size(); ++i) {
      std::memset(record, 0, sizeof record);
      const std::string value = i < row->size() ? (*row)[i] : std::string();
      std::strncpy(record + dtobject::kCatalogValueTextAt, value.c_str(),
                   dtobject::kCatalogValueSize - dtobject::kCatalogValueTextAt - 1);
      dt::AddArrayItem(made, -1, record, dtobject::kCatalogValueSize);
    }
    *array = made;
    if (level) *level = 0;
    *text = library + "|" + rest;
    const std::string controlValue =
        db.controlIndex >= 0 && static_cast<int>(row->size()) > db.controlIndex ? (*row)[static_cast<std::size_t>(db.controlIndex)] : "";
    // The keys it chose go back into its settings.
    std::string written = std::string(dtobject::kDlgHeader) + "\r\n";
    // Only keys already present are changed, in their place; every other line is kept as it was
    // read.
    for (const auto& l : lines) {
      if (l == dtobject::kDlgHeader) continue;
      if (l.rfind("DlgObjCurElem=", 0) == 0) written += "DlgObjCurElem=" + rest;
      else if (l.rfind("DlgObjCurControlParam=", 0) == 0) written += "DlgObjCurControlParam=" + controlValue;
      else if (l.rfind("DlgObjCurLib=", 0) == 0) written += "DlgObjCurLib=" + std::to_string(libIndex);
      else written += l;
      written += "\r\n";
    }
    // Reading decoded the lines from code page 1251, so they are encoded back before saving.
    platform::WriteFileAtomic(iniPath, platform::ToCp1251(written));
    ui::TheDriver().Trace("dtobject: chose " + *text);
    return 1;
  });
}
