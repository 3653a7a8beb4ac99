#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace dt::automation {
class IValueArray;
}

// The catalogue library (an outside library of the host) as its clients and our tests see it. The
// stand-in keeps what it was handed so tests can read it through these exports:
//   const dtobject::Log* DtObjectLog()          everything asked of it since the last clear
//   void DtObjectClearLog()
//   void DtObjectAnswerObjects(int answer)      whether QueryObjectByID answers (non-zero: yes)
//   void DtObjectSetParams(reference element, const char* const* texts, int count)
//                                               the parameter values dtobject_GetParams answers
//   void DtObjectSetMarkerTexts(reference object, const char* upper, const char* lower)
//                                               the two label texts symdocGetObjStrings answers for it
//   int DtObjectRefreshMarker(reference object) calls dtobjectRefreshMarker of the construction-symbol
//                                               library when that is loaded; 0 when it is not
//   int DtObjectRebuildExView(reference object, reference document, reference document2)
//                                               calls its symdocRebuildExView likewise (-1 when not loaded)
//   int DtObjectOpenProject()                   calls its OnOpenProject likewise (-1 when not loaded)
// Its exports for the libraries that place catalogue objects keep one record per placed object:
// what dtobject_SetDraftonObject and dtobject_SetPlacement were given is what dtobject_GetNData and
// dtobject_GetParams answer. The record is stored with the object (a binary attribute, type
// 233146601702 of sys/DtObject.lat), so it is saved with the drawing, found again under the object's
// new reference when the drawing is opened, and goes with copies and deletions; the log's `objects`
// mirror what was last stored or read.
// It is installed as libs/plandir/dtobject.dtw; the same code serves the maker's further library
// (partlib.dtw, owner kind 2), which tells itself apart by its name.

namespace dtobject {

// The catalogue command the libraries hand a section to (title, settings file, section, section).
// With an active document the person may then place one element: a "dtobject" request answered
// "<lib>.lfr|<element>[|<control value>]" (the library as it stands or in the libraries' folder) and a
// pick; the element's fragment becomes a macro owned by the library, its parameters the chosen row of
// the library's database (DATA_1). A script that does not answer the request as its next step closed
// the window unused.
inline constexpr unsigned kCatalogueCommand = 101;

// Command 101: the texts of the value array's items, in order.
struct HandOver {
  unsigned command = 0;
  std::vector<std::string> texts;
};

// A call of the object QueryObjectByID handed out: its method and arguments.
struct ObjectCall {
  std::string method;
  std::vector<std::int32_t> arguments;
};

// What the libraries told the stand-in about one placed catalogue object.
struct PlacedObject {
  std::string name;
  std::string libraryPath;  // as handed over (relative to the object library)
  std::int32_t dataSection = -1;
  std::int32_t kind = 0;
  std::array<double, 4> reals{};
  std::array<std::string, 3> texts;
  std::array<std::int32_t, 2> flags{};
  std::array<double, 4> placement{};
  std::vector<std::string> params;
  std::string columnTypes;  // one letter per column of params (S text, I integer, F real)
  std::vector<double> points;  // the values of the host array handed with it (its symbol's point coordinates)
};

// The two label texts of an object, as the construction-symbol library asks them.
struct MarkerTexts {
  std::string upper, lower;
};

struct Log {
  std::vector<HandOver> handOvers;
  std::map<dt::reference, MarkerTexts> markerTexts;
  std::vector<std::pair<dt::reference, bool>> textQueries;  // symdocGetObjStrings (object, useId)
  std::vector<std::pair<std::int32_t, dt::reference>> queries;  // QueryObjectByID (id, object)
  std::vector<ObjectCall> objectCalls;
  std::map<dt::reference, PlacedObject> objects;
};

using LogFn = const Log* (*)();
using ClearLogFn = void (*)();
using AnswerObjectsFn = void (*)(int answer);
using SetParamsFn = void (*)(dt::reference element, const char* const* texts, int count);
using SetMarkerTextsFn = void (*)(dt::reference object, const char* upper, const char* lower);
using RefreshMarkerFn = int (*)(dt::reference object);

// The label texts of one of its objects (templates allowed); false for an object it has none for.
using GetObjStringsFn = bool (*)(std::int32_t object, std::string* upper, std::string* lower, bool useId);
// The construction-symbol library's export that redraws the marker linked to the object.
using SymdocRefreshMarkerFn = bool (*)(std::int32_t object);
inline constexpr const char* kSymdocModule = "Symdoc.dtw";
inline constexpr const char* kRefreshMarkerExport = "dtobjectRefreshMarker";
// Its refresh of a detail-element reference's view (the object in the first document, the view in the
// second) and its project notice.
using SymdocRebuildExViewFn = int (*)(std::int32_t object, std::int32_t document, std::int32_t document2);
using SymdocOpenProjectFn = int (*)(int);
inline constexpr const char* kRebuildExViewExport = "symdocRebuildExView";
inline constexpr const char* kOpenProjectExport = "OnOpenProject";
using RebuildExViewFn = int (*)(dt::reference object, dt::reference document, dt::reference document2);
using OpenProjectFn = int (*)();

// The exports the libraries call (the host object and the document are their automation drivers).
// SetDraftonObject: host, document, the placed object, its name, its library path, its data-section
// number, a kind, four reals (size x, size y, height, mounting height in metres), three texts, two flags,
// the catalogue record's column texts (none: the parameters stay as they are) and their kinds, one letter
// a column (none: kept as they are), and a host array of values (the numbers of its items kept; none:
// kept as they are); 1 when taken. A macro without a library reference of its own
// becomes the catalogue library's object, as the library marks the objects it owns.
using SetDraftonObjectFn = int (*)(void* host, void* document, dt::reference object, const char* name,
                                   const char* libraryPath, int dataSection, int kind, double r1, double r2,
                                   double r3, double r4, const char* t1, const char* t2, const char* t3, int f1,
                                   int f2, const std::vector<std::string>* columns, const char* columnTypes,
                                   const dt::automation::IValueArray* points);
// The library text the stand-in stores with the macros it takes over.
inline constexpr const char* kOwnLibraryText = "plandir\\dtobject.dtw";
using SetPlacementFn = int (*)(void* host, void* document, dt::reference object, double x, double y, double angle,
                               double scale);
// The element's parameter values (their count, 0 for an unknown element), a real (its mounting height
// in metres, the last of its four) and a text (its name).
using GetParamsFn = int (*)(void* host, dt::reference element, void* document, std::vector<std::string>* values,
                            double* value, std::string* text);
// The element's data-section number; -1 for an unknown element.
using GetNDataFn = int (*)(void* host, dt::reference element, void* document);

// SetParamValue: parameter `index` (from 1) of a placed object becomes the text (the list grows as
// needed); 1 when taken, 0 for an unknown object or an index below 1.
using SetParamValueFn = int (*)(void* host, void* document, dt::reference object, int index, const char* text);
// The catalogue dialog: with an array reference of 0 it reads [ObjectDlg] of its sys/dtobject.ini,
// lets the person choose (a "dtobject" request, answered "<lib>.lfr|<name>NN", optionally "|<control
// value>" choosing the row), rewrites the keys it chose and answers a new host array of
// kCatalogValueSize-byte records (the text at kCatalogValueTextAt), one per value of the chosen row, and
// the element reference. With a caller's array (a host array of kCatalogValueSize-byte records) it
// offers no list: the answer names any library file (as it stands, or in the libraries' folder); the
// chosen row's values are appended to that array, the text is "<library file>|<name>" and the level
// is the row's value 14 when that is a number, else 0; the settings are left alone.
// Non-zero when something was chosen.
using CreateFn = int (*)(dt::reference* array, double* level, std::string* text);
inline constexpr int kCatalogValueSize = 265;
inline constexpr int kCatalogValueTextAt = 10;

inline constexpr std::int32_t kHandedToHostState = 4;

}  // namespace dtobject
