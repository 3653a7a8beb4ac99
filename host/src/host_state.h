#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "model/document.h"

namespace host {

// A local coordinate system: view coordinates = origin + rotate(angle) * scale * local.
struct Transform {
  double x = 0, y = 0, angle = 0, scale = 1;
  Pt Apply(Pt p) const;
  double ApplyAngle(double a) const { return a + angle; }
  double ApplyLength(double l) const { return l * scale; }
  Transform Then(const Transform& inner) const;  // this system, then inner inside it
};

struct Group {
  dt::reference ref = 0;
  dt::reference document = 0;
  bool temporary = true;
  std::vector<dt::reference> objects;  // top-level members kept in the document
  std::vector<Object> pending;         // a temporary group's own objects, not in the document
};

// An object under construction between Macro/Hatch/Bezier/Polyline and EndObj.
struct OpenObject {
  int type = 0;
  int style = 1;
  HatchData hatch;
  CurveData curve;
  dt::reference macro = 0;  // the macro's reference, already in the document
};

struct HostArray {
  int itemType = 0;
  int itemSize = 0;
  std::vector<std::vector<std::uint8_t>> items;
};

struct Iterator {
  std::vector<dt::reference> items;
  std::size_t next = 0;
};

// The whole in-memory state of the reference host. One instance per process.
class DT_API State {
 public:
  static State& Get();
  void Reset();  // closes every document and forgets everything (tests)

  dt::reference NewRef() { return ++lastRef_; }

  std::map<dt::reference, std::unique_ptr<Document>> documents;  // in creation order by reference
  dt::reference active = 0;
  Document* Active();
  Document* FindDocument(dt::reference doc);
  // The document holding an object, view or attribute.
  Document* DocumentOf(dt::reference ref);

  // Drawing context of the active document.
  std::vector<Transform> transforms;
  Transform Current() const;
  std::vector<Group*> openGroups;
  std::map<dt::reference, Group> groups;
  std::vector<OpenObject> openObjects;  // macro objects nest; a hatch or curve is innermost
  std::vector<dt::reference> openMacros() const;

  // Adds an object to the active document's current view, inside the open macro and groups; objects of an
  // open temporary group stay in that group.
  dt::reference Add(Object object);
  void Remove(Document& doc, dt::reference object);
  // An object wherever it lives: in a document or in a temporary group.
  Object* FindObject(dt::reference object, Document** doc = nullptr, Group** group = nullptr);
  // Removes an object (and a macro's parts) wherever it lives; false when not found.
  bool Delete(dt::reference object);

  Group* FindGroup(dt::reference group);

  std::map<dt::reference, HostArray> arrays;
  std::map<dt::reference, Iterator> iterators;
  // One step of an iterator: first (restart) or next; items that no longer exist are skipped. 0 at the end,
  // for an unknown iterator or step.
  dt::reference StepIterator(dt::reference iterator, int step, const std::function<bool(dt::reference)>& exists);

  // Title block and technical requirements being edited.
  bool stampOpen = false;
  int stampCell = 0;
  bool demandOpen = false;
  TechnicalDemandData demandDraft;

  int resultCode = 0;
  bool taskAccess = true;
  std::map<std::string, std::string> translations;  // the host's text conversion table

  // Settings the host answers with.
  dt::DimensionSettings dimensionSettings{};
  dt::NewSheetParam newSheet{};
  std::map<int, dt::TextItemFont> textStyles;

  // What was drawn into windows (for forms' previews): window -> group.
  std::map<int, dt::reference> windowDrawings;

 private:
  State();
  dt::reference lastRef_ = 0;
};

}  // namespace host
