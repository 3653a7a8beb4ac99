// The catalogue library's stand-in: command 101 takes a catalogue section's texts and shows nothing;
// QueryObjectByID answers an object that records what it is asked.

#include <memory>
#include <vector>
#include <string>

#include "catalogue_rows.h"
#include "object_store.h"
#include "dtobject/dtobject.h"
#include "hostapi/automation.h"
#include "hostapi/automation_params.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/fragments.h"
#include "hostapi/processes.h"
#include "hostapi/library.h"
#include "hostapi/lib_object.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/backend.h"
#include "ui/driver.h"
#include "ui/requests.h"

#ifndef DTOBJECT_NAME
// A build may define the name beforehand. It is what LIBRARYNAME answers and what opens each trace
// line.
#define DTOBJECT_NAME "dtobject"
#endif

namespace dtobject {
namespace {

// The number of a value item (a variant structure).
constexpr int kVariantNumber = 7;

// One log for the whole module, made on first use. The exports below read and change this single
// instance, and DtObjectLog hands out its address.
Log& TheLog() {
  static Log log;
  return log;
}

// The switch behind QueryObjectByID, on at the start. It is answered by reference so that
// DtObjectAnswerObjects can set it.
bool& AnswerObjects() {
  static bool answer = true;
  return answer;
}

// Answers each call with a fixed 0 or 1 and changes no object. The method's name and integer
// arguments go into the log in the order of the calls; pointers are not recorded, and the
// hot-point calls leave the caller's point as it was.
class RecordingObject final : public dt::IOwnedLibObject {
 public:
  std::int32_t EndEdit() override { return Record("EndEdit", {}, 0); }
  std::int32_t BeginEdit(std::int32_t value) override { return Record("BeginEdit", {value}, 1); }
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override { return Record("HotPointsDone", {a, b}, 1); }
  std::int32_t GetHotPoint(void*, std::int32_t index) override { return Record("GetHotPoint", {index}, 1); }
  std::int32_t SetHotPoint(const void*, std::int32_t index) override { return Record("SetHotPoint", {index}, 1); }
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override {
    // The terminator makes the caller read an empty hint instead of whatever its buffer held
    // before.
    if (text) text[0] = '\0';
    return Record("GetHotPointHint", {index}, 1);
  }
  std::int32_t Refresh(std::int32_t value) override { return Record("Refresh", {value}, 1); }
  void SetEditState(std::int32_t state) override { Record("SetEditState", {state}, 0); }

 private:
  // Static, because the calls are kept in the shared log and not in the object.
  static std::int32_t Record(const char* method, std::vector<std::int32_t> arguments, std::int32_t answer) {
    TheLog().objectCalls.push_back({method, std::move(arguments)});
    return answer;
  }
};

// Every query gets this same static object. That works because it has no state of its own; calls
// made for different host objects land in one list.
RecordingObject& TheObject() {
  static RecordingObject object;
  return object;
}

// What is known of an object: the data stored with it (which the log then mirrors), else what this
// run was told of a reference the host keeps no data on.
const PlacedObject* KnownObject(dt::reference object) {
  // Stored data goes before the log: each lookup loads it again and overwrites the log's entry.
  // The pointer answered leads into the log, so it must not be used after DtObjectClearLog.
  auto& objects = TheLog().objects;
  if (auto stored = LoadPlacedObject(object)) return &(objects[object] = std::move(*stored));
  const auto it = objects.find(object);
  return it == objects.end() ? nullptr : &it->second;
}

// Changes what is known of an object (a new record for one not known yet) and stores it with the object.
template <typename Change>
bool ChangeObject(dt::reference object, bool create, Change change) {
  // This lookup also refreshes the log's entry from the stored data, so the change below lands on
  // the current record and the fields it does not touch survive. Without it, setting one parameter
  // after the log was cleared would store an otherwise empty record.
  const PlacedObject* known = KnownObject(object);
  if (!known && !create) return false;
  PlacedObject& placed = TheLog().objects[object];
  change(placed);
  // The result is not passed on: an object the host keeps no data on is still known through the
  // log for this run.
  StorePlacedObject(object, placed);
  return true;
}

// A macro the library takes over names it as its library unless it names a library already.
void TakeOverMacro(void* host, void* document, dt::reference object, const std::string& name) {
  auto* root = static_cast<dt::automation::IDraftonRoot*>(host);
  auto* doc = static_cast<dt::automation::IDocument2D*>(document);
  // Anything but a macro in a live document is left alone, so callers may pass any object, or null
  // for host and document.
  if (!root || !doc || doc->ObjectType(object) != dt::automation::kMacroObjectType) return;
  const auto record = root->NewParamStruct(dt::automation::param::kUserParams);
  if (!record) return;
  // An answer of 0 means there is no block to respect. Otherwise a library text that is not empty
  // stops the take-over, this library's own included, so a second call changes nothing.
  if (doc->ReadUserParams(object, *record) != 0) {
    const auto library = record->Property(1);
    const auto* text = std::get_if<std::string>(&library);
    if (text && !text->empty()) return;
  }
  record->Init();
  // OwnMacroBlock in the object store compares this very text to recognise the library's macros;
  // only then does the record get its copy in the block.
  record->SetProperty(1, std::string(kOwnLibraryText));
  record->SetProperty(2, name);
  record->SetProperty(3, std::int32_t{0});
  doc->StoreUserParams(object, *record, false, false, false);
}

// The numbers of a host array of values, in order (an item without one counts 0).
std::vector<double> ArrayNumbers(const dt::automation::IValueArray& array) {
  // One number per item keeps the positions: 3.5, a text and 7.0 give 3.5, 0 and 7.0. Only a value
  // held as double counts, so an integer also gives 0.
  std::vector<double> numbers;
  for (int i = 0; i < array.Count(); ++i) {
    const auto item = array.Item(i);
    const auto value = item ? item->Property(kVariantNumber) : dt::automation::PropertyValue{};
    numbers.push_back(std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0);
  }
  return numbers;
}

void Trace(const std::string& line) { ui::TheDriver().Trace(std::string(DTOBJECT_NAME) + ": " + line); }

// The catalogue window stays the person's to use or close: a script uses it by answering its
// "dtobject" request as the very next step; any other next step (or none) closed it unused.
bool PersonChoosesElement() {
  const ui::Driver& driver = ui::TheDriver();
  // The two addresses are compared as Backend pointers. When the driver is not the backend in use
  // there is no script to consult, and the window is always offered.
  if (static_cast<const ui::Backend*>(&driver) != &ui::CurrentBackend()) return true;
  const auto* next = driver.NextStep();
  return next && next->contains("request") && (*next)["request"] == "dtobject";
}

// After a hand-over the person may place one element of a catalogue: the answer names the library
// ("<lib>.lfr|<element>", optionally "|<control value>" choosing the row), a pick gives the insertion
// point. The element's fragment becomes a macro the library owns, whose parameters are the row.
void PlaceChosenElement(const HandOver& handOver) {
  const auto root = dt::automation::CreateDraftonObject();
  const auto document = root ? root->ActiveDocument2D() : nullptr;
  if (!document || !PersonChoosesElement()) return;
  ui::DtobjectRequest request;
  // The third handed text preselects the element; the first one becomes the cursor's title further
  // down.
  if (handOver.texts.size() > 2) request.element = handOver.texts[2];
  const auto answer = ui::CurrentBackend().AskDtobject(request);
  if (!answer) return;
  const CreateAnswer chosen = CreateSplitAnswer(*answer);
  const std::string& handed = chosen.library;
  const std::string& element = chosen.element;
  const std::string library = CreateLibraryFile(handed);
  const CreateRows db = CreateReadDatabase(platform::ResolvePath(CreateDatabasePath(library)));
  const std::vector<std::string>* row = CreatePickRow(db, chosen.control);
  // Checked before the cursor is shown, so nobody is asked for a point when there is nothing to
  // place.
  if (!row || element.empty()) {
    Trace("no rows in the catalogue of " + library);
    return;
  }
  dt::RequestInfo cursor;
  cursor.title = handOver.texts.empty() ? std::string() : handOver.texts[0];
  cursor.prompt = "Укажите точку вставки объекта";
  double x = 0, y = 0;
  // Any end of the cursor other than a pick leaves the document untouched, because the macro is
  // opened only afterwards.
  if (dt::Cursor(cursor, x, y, nullptr) != dt::kCommandPick) return;
  if (!document->BeginObject()) return;
  const bool drawn = dt::InsertFragment(library + "|" + element, x, y, 1.0, 0.0);
  // Runs whether or not the fragment was drawn: the macro opened by BeginObject has to be closed
  // in either case, and only the closing gives its reference.
  const dt::reference object = document->EndText();
  if (!drawn) {
    // An element without a fragment leaves no empty macro behind.
    if (object != 0) document->DeleteObject(object);
    Trace("no fragment " + element + " in " + library);
    return;
  }
  if (object == 0) return;
  PlacedObject& placed = TheLog().objects[object];
  // The name keeps the library as the person gave it, while the resolved file path served only for
  // reading and inserting.
  placed.name = handed + "|" + element;
  placed.libraryPath = handed;
  placed.dataSection = 1;
  // The order is x, y, angle, scale, the same as in dtobject_SetPlacement.
  placed.placement = {x, y, 0.0, 1.0};
  placed.params = *row;
  // The fourth number is what dtobject_GetParams answers as its value. A row whose value 14 is
  // "2.7" gives 2.7; one without a number there gives 0.
  placed.reals[3] = CreateRowLevel(*row);  // its mounting height, as the placing libraries give it
  TakeOverMacro(root.get(), document.get(), object, placed.name);
  StorePlacedObject(object, placed);  // after the take-over: the macro's own block keeps it too
  Trace("placed " + placed.name + " as object " + std::to_string(object));
}

}  // namespace
}  // namespace dtobject

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return DTOBJECT_NAME; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return 0; }

// Carries no texts, so it only leaves a trace; the catalogue is reached through LIBRARYCOMMAND.
DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { dtobject::Trace("command " + std::to_string(command)); });
}

DT_LIBRARY_EXPORT void LIBRARYCOMMAND(unsigned command, dt::automation::IParamStruct* parameters) {
  dt::Guarded("LIBRARYCOMMAND", [&] {
    dtobject::HandOver handOver{command, {}};
    // Without parameters the hand-over is still recorded and traced, just with no texts.
    const auto values = parameters ? parameters->Values() : nullptr;
    for (int i = 0; values && i < values->Count(); ++i) {
      const auto value = values->Item(i)->Property(2);
      const auto* text = std::get_if<std::string>(&value);
      // An item that holds no text adds an empty one, because later steps pick the title and the
      // element by position.
      handOver.texts.push_back(text ? *text : std::string());
    }
    std::string line = "command " + std::to_string(command) + ":";
    for (const auto& t : handOver.texts) line += " \"" + t + "\"";
    dtobject::Trace(line);
    // Recorded before the placing starts, so the log has the hand-over even when the person
    // cancels.
    dtobject::TheLog().handOvers.push_back(handOver);
    if (command == dtobject::kCatalogueCommand) dtobject::PlaceChosenElement(handOver);
  });
}

DT_LIBRARY_EXPORT dt::IOwnedLibObject* QueryObjectByID(std::int32_t id, dt::reference object) {
  // The query is logged first, so it is seen even when the switch makes the answer null.
  dtobject::TheLog().queries.emplace_back(id, object);
  return dtobject::AnswerObjects() ? &dtobject::TheObject() : nullptr;
}

// This is the live log, not a snapshot: later calls show through the same pointer, which stays
// valid after a clearing.
DT_LIBRARY_EXPORT const dtobject::Log* DtObjectLog() { return &dtobject::TheLog(); }

// Forgets calls, marker texts and records held only here. Data stored with the objects is
// untouched and comes back at the next lookup; the answering switch keeps its setting.
DT_LIBRARY_EXPORT void DtObjectClearLog() { dtobject::TheLog() = {}; }

DT_LIBRARY_EXPORT void DtObjectAnswerObjects(int answer) { dtobject::AnswerObjects() = answer != 0; }

DT_LIBRARY_EXPORT void DtObjectSetParams(dt::reference element, const char* const* texts, int count) {
  // Creates a record when the object is not known yet. A null list leaves the object with no
  // parameters, and a null entry becomes an empty text so that those after it keep their index.
  dtobject::ChangeObject(element, true, [&](dtobject::PlacedObject& placed) {
    placed.params.clear();
    for (int i = 0; texts && i < count; ++i) placed.params.emplace_back(texts[i] ? texts[i] : "");
  });
}

DT_LIBRARY_EXPORT int dtobject_SetDraftonObject(void* host, void* document, dt::reference object, const char* name,
                                                const char* libraryPath, int dataSection, int kind, double r1,
                                                double r2, double r3, double r4, const char* t1, const char* t2,
                                                const char* t3, int f1, int f2,
                                                const std::vector<std::string>* columns,
                                                const char* columnTypes,
                                                const dt::automation::IValueArray* points) {
  // Reference 0 names no object and is refused before anything is recorded.
  if (object == 0) return 0;
  return dt::Guarded("dtobject_SetDraftonObject", 0, [&] {
    // Taken over first, so that the macro's own block keeps the record too.
    dtobject::TakeOverMacro(host, document, object, name ? name : "");
    dtobject::ChangeObject(object, true, [&](dtobject::PlacedObject& placed) {
      placed.name = name ? name : "";
      placed.libraryPath = libraryPath ? libraryPath : "";
      placed.dataSection = dataSection;
      placed.kind = kind;
      placed.reals = {r1, r2, r3, r4};
      placed.texts = {t1 ? t1 : "", t2 ? t2 : "", t3 ? t3 : ""};
      placed.flags = {f1, f2};
      // Null columns, types or points leave the earlier values in place, unlike the name, path and
      // texts above, which a null empties. The placement is not touched here either.
      if (columns) placed.params = *columns;
      if (columnTypes) placed.columnTypes = columnTypes;
      if (points) placed.points = dtobject::ArrayNumbers(*points);
    });
    dtobject::Trace("object " + std::to_string(object) + " \"" + (libraryPath ? libraryPath : "") + "\"");
    return 1;
  });
}

DT_LIBRARY_EXPORT int dtobject_SetPlacement(void*, void*, dt::reference object, double x, double y, double angle,
                                            double scale) {
  return dt::Guarded("dtobject_SetPlacement", 0, [&] {
    // Needs an object that is already known, for example through dtobject_SetDraftonObject; for
    // others it answers 0 and creates nothing.
    return dtobject::ChangeObject(object, false,
                                  [&](dtobject::PlacedObject& placed) { placed.placement = {x, y, angle, scale}; })
               ? 1
               : 0;
  });
}

DT_LIBRARY_EXPORT int dtobject_SetParamValue(void*, void*, dt::reference object, int index, const char* text) {
  // The index counts from 1, so 0 and negative numbers are refused before the subtraction below.
  if (index < 1) return 0;
  return dt::Guarded("dtobject_SetParamValue", 0, [&] {
    return dtobject::ChangeObject(object, false,
                                  [&](dtobject::PlacedObject& placed) {
                                    auto& params = placed.params;
                                    // Grows the list when needed: index 5 on two parameters gives
                                    // five, the third and fourth empty. A list that is long enough
                                    // keeps its length.
                                    if (params.size() < static_cast<std::size_t>(index))
                                      params.resize(static_cast<std::size_t>(index));
                                    params[static_cast<std::size_t>(index) - 1] = text ? text : "";
                                  })
               ? 1
               : 0;
  });
}

DT_LIBRARY_EXPORT int dtobject_GetParams(void*, dt::reference element, void*, std::vector<std::string>* values,
                                         double* value, std::string* text) {
  return dt::Guarded("dtobject_GetParams", 0, [&] {
    const dtobject::PlacedObject* placed = dtobject::KnownObject(element);
    // An answer of 0 can mean an unknown object or one without parameters; the outputs are left as
    // they were only in the first case.
    if (!placed) return 0;
    if (values) *values = placed->params;
    if (value) *value = placed->reals[3];
    if (text) *text = placed->name;
    return static_cast<int>(placed->params.size());
  });
}

DT_LIBRARY_EXPORT int dtobject_GetNData(void*, dt::reference element, void*) {
  return dt::Guarded("dtobject_GetNData", -1, [&] {
    const dtobject::PlacedObject* placed = dtobject::KnownObject(element);
    // Here -1 stands for an unknown object.
    return placed ? placed->dataSection : -1;
  });
}

DT_LIBRARY_EXPORT void DtObjectSetMarkerTexts(dt::reference object, const char* upper, const char* lower) {
  // Kept in the log alone and not stored with the object, so these texts last until the log is
  // cleared.
  dtobject::TheLog().markerTexts[object] = {upper ? upper : "", lower ? lower : ""};
}

DT_LIBRARY_EXPORT bool symdocGetObjStrings(std::int32_t object, std::string* upper, std::string* lower, bool useId) {
  return dt::Guarded("symdocGetObjStrings", false, [&] {
    auto& log = dtobject::TheLog();
    // Logged before the lookup, so that queries answered with false are recorded as well.
    log.textQueries.emplace_back(object, useId);
    const auto it = log.markerTexts.find(object);
    // Both outputs are required; on false neither is written.
    if (it == log.markerTexts.end() || !upper || !lower) return false;
    *upper = it->second.upper;
    *lower = it->second.lower;
    return true;
  });
}

// The construction-symbol library is found among the loaded modules, never loaded from here.
DT_LIBRARY_EXPORT int DtObjectRefreshMarker(dt::reference object) {
  // Looked up at each call, since the other module may be loaded later. A missing module and a
  // missing export both answer 0.
  const platform::Module symdoc = platform::FindLoadedModule(dtobject::kSymdocModule);
  const auto refresh = symdoc ? symdoc.Function<dtobject::SymdocRefreshMarkerFn>(dtobject::kRefreshMarkerExport) : nullptr;
  if (!refresh) return 0;
  return dt::Guarded(dtobject::kRefreshMarkerExport, false, [&] { return refresh(static_cast<std::int32_t>(object)); })
             ? 1
             : 0;
}

DT_LIBRARY_EXPORT int DtObjectRebuildExView(dt::reference object, dt::reference document, dt::reference document2) {
  const platform::Module symdoc = platform::FindLoadedModule(dtobject::kSymdocModule);
  const auto rebuild = symdoc ? symdoc.Function<dtobject::SymdocRebuildExViewFn>(dtobject::kRebuildExViewExport) : nullptr;
  // Here -1 tells that the module or its export is not there, so nothing was called.
  if (!rebuild) return -1;
  return dt::Guarded(dtobject::kRebuildExViewExport, 0, [&] {
    return rebuild(static_cast<std::int32_t>(object), static_cast<std::int32_t>(document),
                   static_cast<std::int32_t>(document2));
  });
}

DT_LIBRARY_EXPORT int DtObjectOpenProject() {
  const platform::Module symdoc = platform::FindLoadedModule(dtobject::kSymdocModule);
  const auto open = symdoc ? symdoc.Function<dtobject::SymdocOpenProjectFn>(dtobject::kOpenProjectExport) : nullptr;
  // As with the rebuilding, -1 means that no call was made.
  if (!open) return -1;
  return dt::Guarded(dtobject::kOpenProjectExport, 0, [&] { return open(0); });
}
