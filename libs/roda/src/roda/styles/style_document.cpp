/*
 * Moves styles between a StyleMap and the attributes attached to the active drawing. One set of
 * templates serves the three style kinds; overloads of Declare, RowsOf, Put and ReadStyle, picked
 * by the style's type, supply what differs. Loading walks the drawing's attributes, reads the rows
 * of each into one style and stores it under its name. Saving loads first to compare, and on a
 * difference clears the type and creates the attributes anew. Nothing is cached between calls: the
 * host and the drawing are looked up afresh.
 */
#include "roda/styles/style_document.h"

#include <vector>

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/host/lib_attr.h"
#include "platform/paths.h"
#include "roda/styles/style_rows.h"

namespace roda {
namespace {

constexpr const char* kFirst = "F";
constexpr const char* kNext = "N";
constexpr const char* kNoPassword = "";

// The drawing's own attributes of the type, in creation order.
std::vector<dt::reference> DrawingAttributes(double type) {
  std::vector<dt::reference> found;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const dt::reference drawing = ActiveDrawing();
  const auto iterator = host && drawing ? host->NewIterator() : nullptr;
  if (!iterator) return found;
  if (iterator->PrepareAttributes(drawing, 0, 0, 0, 0, type)) {
    // Reference 0 ends the walk. The references are gathered into a vector so that callers can
    // read or delete attributes after the iterator is gone.
    for (dt::reference a = iterator->StepAttribute(kFirst, nullptr); a != 0; a = iterator->StepAttribute(kNext, nullptr)) {
      found.push_back(a);
    }
  }
  // Runs whether or not PrepareAttributes succeeded; the one earlier return is taken when there is
  // no iterator to release.
  iterator->Delete();
  return found;
}

// The pointer argument is never read: its type alone picks the overload, so the templates can call
// Declare before they have a style. Load and Save each pass their new row through here once,
// before reading into it or creating from it.
void Declare(appbase::CLibAttr& row, const CWallStyle*) { PutWallLayer(-1, {}, "", row); }
void Declare(appbase::CLibAttr& row, const CPoleStyle*) { PutPoleStyle(-1, {}, "", row); }
void Declare(appbase::CLibAttr& row, const CLadderStyle*) { PutLadderStyle(-1, {}, "", row); }

// A wall takes one row per layer, so a wall without layers gives 0 and the loop in Save never
// reaches Create for it.
int RowsOf(const CWallStyle& style) { return style.Count(); }
int RowsOf(const CPoleStyle&) { return 1; }
int RowsOf(const CLadderStyle&) { return 1; }

void Put(appbase::CLibAttr& row, const CWallStyle& style, int i, const std::string& name) {
  PutWallLayer(i, style, name, row);
}
void Put(appbase::CLibAttr& row, const CPoleStyle& style, int, const std::string& name) {
  PutPoleStyle(0, style, name, row);
}
void Put(appbase::CLibAttr& row, const CLadderStyle& style, int, const std::string& name) {
  PutLadderStyle(0, style, name, row);
}

// One attribute into a style; false when no row of it reads as the kind's.
bool ReadStyle(appbase::CLibAttr& row, dt::reference attr, CWallStyle& style, std::string& name) {
  const int rows = row.GetRowCount(attr);
  CWallStyle read;
  read.Resize(rows);
  // Accepted layers are packed to the front: if the middle one of three rows is refused, row 2
  // lands in layer 1 and the final Resize leaves 2 layers.
  int kept = 0;
  for (int i = 0; i < rows; ++i) {
    if (row.ReadRow(attr, i) && GetWallLayer(kept, row, read, name)) ++kept;
  }
  read.Resize(kept);
  style = read;
  return kept > 0;
}

// For the kinds held in a single record. Each row is offered to the same style object, and one
// accepted row is enough for true.
template <class T, class Get>
bool ReadRecord(appbase::CLibAttr& row, dt::reference attr, T& style, std::string& name, Get get) {
  bool any = false;
  const int rows = row.GetRowCount(attr);
  for (int i = 0; i < rows; ++i) {
    if (row.ReadRow(attr, i) && get(row, style, name)) any = true;
  }
  return any;
}

bool ReadStyle(appbase::CLibAttr& row, dt::reference attr, CPoleStyle& style, std::string& name) {
  return ReadRecord(row, attr, style, name, GetPoleStyle);
}
bool ReadStyle(appbase::CLibAttr& row, dt::reference attr, CLadderStyle& style, std::string& name) {
  return ReadRecord(row, attr, style, name, GetLadderStyle);
}

template <class T>
void Load(double type, StyleMap<T>& styles) {
  styles.Clear();
  appbase::CLibAttr row;
  Declare(row, static_cast<const T*>(nullptr));
  for (const dt::reference attr : DrawingAttributes(type)) {
    T style;
    std::string name;
    if (ReadStyle(row, attr, style, name)) styles.Set(name, style);
  }
}

// Flattens both maps in walk order and compares them pair by pair, so order counts as well as
// names and values. The size test spares the copying when the counts differ.
template <class T>
bool SameStyles(const StyleMap<T>& a, const StyleMap<T>& b) {
  if (a.Size() != b.Size()) return false;
  std::vector<std::pair<std::string, T>> first, second;
  a.ForEach([&](const std::string& name, const T& style) { first.emplace_back(name, style); });
  b.ForEach([&](const std::string& name, const T& style) { second.emplace_back(name, style); });
  return first == second;
}

template <class T>
void Save(double type, const std::string& typeLibrary, const StyleMap<T>& styles) {
  // The drawing already holding these styles keeps its attributes as they are: an edit that
  // changes no style changes nothing in the drawing.
  StyleMap<T> held;
  Load(type, held);
  if (SameStyles(held, styles)) return;
  // Must come after the comparison, which reads these same attributes.
  ClearDocumentStyles(type);
  appbase::CLibAttr row;
  Declare(row, static_cast<const T*>(nullptr));
  styles.ForEach([&](const std::string& name, const T& style) {
    // Carries over from row to row: a wall of three layers makes one Create call and two AppendRow
    // calls. If Create gives 0, the style's other rows are skipped and the walk goes on to the
    // next style.
    dt::reference attr = 0;
    for (int i = 0; i < RowsOf(style); ++i) {
      Put(row, style, i, name);
      if (i == 0) {
        attr = row.Create(0, typeLibrary.c_str(), type, "", 0, 0, 0);
      } else if (attr != 0) {
        row.AppendRow(attr, kNoPassword);
      }
    }
  });
}

}  // namespace

dt::reference ActiveDrawing() {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto document = host ? host->ActiveDocument2D() : nullptr;
  return document ? document->Reference() : 0;
}

// Without a host the bare file name comes back unchanged.
std::string AttributeTypeLibrary(const std::string& typeFile) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!host) return typeFile;
  return platform::NormalizePath(host->AttributeTypeFolder(0) + "\\" + typeFile);
}

void LoadDocumentStyles(double type, StyleMap<CWallStyle>& styles) { Load(type, styles); }
void LoadDocumentStyles(double type, StyleMap<CPoleStyle>& styles) { Load(type, styles); }
void LoadDocumentStyles(double type, StyleMap<CLadderStyle>& styles) { Load(type, styles); }

void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CWallStyle>& styles) {
  Save(type, typeLibrary, styles);
}
void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CPoleStyle>& styles) {
  Save(type, typeLibrary, styles);
}
void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CLadderStyle>& styles) {
  Save(type, typeLibrary, styles);
}

void ClearDocumentStyles(double type) {
  const std::vector<dt::reference> attributes = DrawingAttributes(type);
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto manager = host ? host->AttributeObject() : nullptr;
  if (!manager) return;
  for (const dt::reference a : attributes) manager->Delete(0, a, kNoPassword);
}

bool AskReplaceMissingStyle(const std::string& name, const std::string& first) {
  std::string text = LibText(kStrStyleMissing);
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", name}, {"%2", first}}) {
    // Replaces one occurrence of each mark; a text that lacks the mark stays as it is.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return appbase::AskYesNoText(text);
}

}  // namespace roda
