/*
 * Inserts library fragments into a document and gathers objects into macros or groups. The main
 * path builds in a temporary document: BuildMacro inserts and breaks up the fragment, OnObject
 * sorts each walked object into the target macro, and the result travels through the host's buffer
 * to PasteMacro. Build works directly in the caller's document instead and leaves the outcome to
 * the OnSymbol and OnFinish overrides. The walks are steered by shared members such as target,
 * destination, move, style and firstObjectMode, so these must be set before a walk starts.
 * WalkSelectionGroup stands apart and moves a group or the selection into a target.
 */
#include "appbase/host/group_walker.h"

#include "appbase/binding/lib_module.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/object_styles.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;

constexpr int kReadAll = -1;
constexpr int kPointX = 1, kPointY = 2;
constexpr int kVariantDouble = 7;
constexpr int kVariableValue = 1;
constexpr int kPlaceX = 1, kPlaceY = 2, kPlaceScale = 3, kPlaceAngle = 4;
constexpr int kInsertFlag = 1;
constexpr const char* kFragmentRemark = "strRem";

// The three parts are joined as they are, so any separators must come from the parts themselves.
std::string TempFragmentPath() { return GetLibDir() + kTempFragmentFolder + kTempFragmentFile; }

}  // namespace

CGroupWalker::CGroupWalker() {
  // The host may be absent at construction. BuildMacro then creates the missing array and record,
  // and OnObject skips the point values while they are missing.
  if (const HostDriver& host = GetDraftonObject()) {
    valueArray_ = host->NewArray(dt::automation::kValueItemArray);
    valueRecord_ = host->NewParamStruct(param::kVariant);
    if (valueRecord_) valueRecord_->Init();
  }
}

CGroupWalker::~CGroupWalker() {
  valueRecord_.reset();
  valueArray_.reset();
}

// Shapes, fills and macros go into the target macro and return at once. Points and other objects
// fall through to the move step, which puts them into the destination group or, without one,
// deletes them.
bool CGroupWalker::OnObject(const DocumentDriver& document, dt::reference object) {
  // In this mode the walk serves only to find an object: it is noted as the target and nothing is
  // changed. This is the one case that answers false.
  if (firstObjectMode) {
    target = object;
    return false;
  }
  switch (ClassifyObject(document, object)) {
    case ObjectKind::kPrimitive:
      // A negative style keeps the object's own style. Fills are moved without restyling.
      if (style >= 0) RestyleObject(document, object, style, nullptr);
      if (target != 0) document->AddToMacro(target, object);
      return true;
    case ObjectKind::kFill:
      if (target != 0) document->AddToMacro(target, object);
      return true;
    case ObjectKind::kMacro:
      // The target macro can turn up in the walk itself. Without this test it would be added to
      // itself and walked again.
      if (object != target) {
        if (target != 0) document->AddToMacro(target, object);
        // The contents of a nested macro are walked as well, so its shapes are restyled and the
        // points inside it are gathered.
        WalkGroup(document, object, kAnyObject);
      }
      return true;
    case ObjectKind::kPoint: {
      const HostDriver& host = GetDraftonObject();
      const auto point = host ? host->NewParamStruct(param::kPointParams) : nullptr;
      if (point && document->ReadParams(object, *point, kReadAll) && valueArray_ && valueRecord_) {
        // Each point appends two values, x and then y: points (3, 4) and (5, 6) give 3, 4, 5, 6.
        for (const int axis : {kPointX, kPointY}) {
          valueRecord_->SetProperty(kVariantDouble, point->Property(axis));
          valueArray_->Add(-1, *valueRecord_);
        }
      }
      break;
    }
    case ObjectKind::kOther:
      break;
  }
  if (move) {
    if (destination != 0) document->AddToGroup(destination, object);
    else document->DeleteObject(object);
  }
  return true;
}

std::vector<double> CGroupWalker::GatheredValues() const {
  std::vector<double> out;
  if (!valueArray_) return out;
  for (int i = 0; i < valueArray_->Count(); ++i) {
    const auto item = valueArray_->Item(i);
    const auto v = item ? item->Property(kVariantDouble) : dt::automation::PropertyValue{};
    // An item that holds no real counts as 0, so the pairs keep their places: x at even indexes
    // and y at odd ones.
    out.push_back(std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0);
  }
  return out;
}

bool CGroupWalker::CopyToBuffer(const DocumentDriver& document, dt::reference& group, dt::reference object) {
  if (!document || !document->BeginGroup(0)) return false;
  // Opening and closing at once makes an empty group, which then takes the object, since the
  // buffer copy works on a group.
  group = document->EndGroup();
  document->AddToGroup(group, object);
  return document->CopyToBuffer(group, kBufferCopy);
}

dt::reference CGroupWalker::PasteMacro(const DocumentDriver& document, dt::reference& group, double x, double y,
                                       double angle, bool place) {
  if (!document) return 0;
  group = document->PasteBuffer();
  // The target may still name an object of the temporary document. Clearing it makes the result 0
  // when the pasted group yields no macro.
  target = 0;
  firstObjectMode = true;
  if (group != 0) WalkGroup(document, group, kMacroObject);
  // The mode must be switched off again, or the next walk would only note an object instead of
  // sorting.
  firstObjectMode = false;
  destination = 0;
  // Without `place` the pasted group is neither fixed nor moved; the caller gets it through
  // `group` and finishes the work.
  if (place && target != 0) {
    document->FixGroup(group);
    document->SetMacroPlacement(target, x, y, angle, kPlaceAt);
  }
  return target;
}

bool CGroupWalker::BuildMacro(const DocumentDriver& document, dt::reference& reference, const std::string& fragment,
                              double scale, std::int16_t newStyle, bool closeAfter) {
  const HostDriver& host = GetDraftonObject();
  if (!document || !host) return false;
  // The style stays in the member and is read by OnObject during the walk below.
  style = newStyle;
  reference = 0;
  const auto insertion = document->FragmentInsertion();
  const auto definition = insertion ? insertion->Define(fragment, kFragmentRemark, kInsertFlag) : nullptr;
  const auto placement = host->NewParamStruct(param::kFragmentPlacement);
  if (definition && placement) {
    placement->Init();
    placement->SetProperty(kPlaceX, 0.0);
    placement->SetProperty(kPlaceY, 0.0);
    placement->SetProperty(kPlaceAngle, 0.0);
    placement->SetProperty(kPlaceScale, scale);
    reference = insertion->Insert(*definition, kInsertFlag, *placement);
  }
  // A fragment named but not inserted (no such file) builds nothing: an empty macro would stand in the
  // drawing for it.
  if (!fragment.empty() && reference == 0) {
    if (closeAfter) document->Close();
    return false;
  }
  if (reference != 0) {
    if (const auto variables = document->Variables(reference)) {
      const auto item = host->NewParamStruct(param::kFragmentVariable);
      for (int i = 0; item && i < variables->Count(); ++i) {
        if (!variables->Read(i, *item)) continue;
        // Values are matched to variables by index. With three variables and the values 10 and 20,
        // the third variable keeps what it had.
        if (static_cast<std::size_t>(i) < values.size()) item->SetProperty(kVariableValue, values[static_cast<std::size_t>(i)]);
        variables->Replace(i, *item);
      }
      document->SetVariables(reference, *variables, 0);
    }
    // The variables are set while the insert is still one object; only then is it broken up, so
    // that the walk meets its separate parts.
    document->BreakUp(reference);
  }
  document->BeginGroup(0);
  // This empty group receives the points and other objects that OnObject does not put into the
  // macro, when `move` is on.
  destination = document->EndGroup();
  if (!valueArray_) valueArray_ = host->NewArray(dt::automation::kValueItemArray);
  if (!valueRecord_) {
    valueRecord_ = host->NewParamStruct(param::kVariant);
    if (valueRecord_) valueRecord_->Init();
  }
  // Points left from an earlier build would otherwise be mixed with the new ones.
  if (valueArray_ && valueArray_->Count() > 0) valueArray_->Clear();
  // The macro is created empty and filled by the walk through `target`, so both must be ready
  // before WalkGroup.
  document->BeginMacro(0);
  target = document->EndText();
  firstObjectMode = false;
  WalkGroup(document, 0, kAnyObject);
  // From here `reference` names the group copied to the buffer and no longer the inserted
  // fragment.
  const bool copied = CopyToBuffer(document, reference, target);
  return closeAfter ? document->Close() : copied;
}

dt::reference CGroupWalker::InsertViaTempFragment(const DocumentDriver& document, const std::string& fragment,
                                                  double x, double y, double angle, double scale, bool place,
                                                  std::int16_t newStyle) {
  DocumentDriver temp;
  if (!document || !CreateHostDocument(temp, "", "", TempFragmentPath(), false, false, false)) return 0;
  dt::reference built = 0;
  // The temporary document is closed inside BuildMacro. The paste still works because the macro is
  // taken from the buffer.
  if (!BuildMacro(temp, built, fragment, scale, newStyle, true)) return 0;
  dt::reference group = 0;
  return PasteMacro(document, group, x, y, angle, place);
}

dt::reference CGroupWalker::MeasureViaTempFragment(const DocumentDriver& document, dt::reference& reference,
                                                   const std::string& fragment, double x, double y, double angle,
                                                   double scale, double& width, double& height, bool divideByScale,
                                                   bool place, std::int16_t newStyle) {
  DocumentDriver temp;
  if (!document || !CreateHostDocument(temp, "", "", TempFragmentPath(), false, false, false)) return 0;
  // The document is kept open here, because the macro must be measured in it before it is closed.
  if (!BuildMacro(temp, reference, fragment, scale, newStyle, false)) {
    temp->Close();
    return 0;
  }
  // This must come before PasteMacro, which points `target` at the pasted macro in the other
  // document.
  GetObjectSize(temp, target, width, height, false);
  // Dividing gives the size at scale 1: a width of 50 at scale 2 becomes 25. A scale of 0 leaves
  // the size as measured.
  if (divideByScale && scale != 0) {
    width /= scale;
    height /= scale;
  }
  temp->Close();
  return PasteMacro(document, reference, x, y, angle, place);
}

dt::reference CGroupWalker::InsertCatalogueObject(const DocumentDriver& document, const std::string& specification,
                                                  double x, double y, double angle, double scale, int place,
                                                  int newStyle) {
  const auto first = specification.find('|');
  const auto last = specification.rfind('|');
  // A text of the library alone names no element: nothing would be built but an empty macro.
  if (first == std::string::npos || last + 1 >= specification.size()) return 0;
  // Only the library and the last part are kept: "lib|folder|item" becomes "lib|item". With a
  // single bar the text stays the same.
  const std::string fragment = specification.substr(0, first) + "|" + specification.substr(last + 1);
  return InsertViaTempFragment(document, fragment, x, y, angle, scale, place != 0, static_cast<std::int16_t>(newStyle));
}

dt::reference CGroupWalker::Build(const DocumentDriver& document, const std::string& fragment, double x, double y,
                                  double angle, double scale, int flag) {
  if (!document) return 0;
  const dt::reference inserted = InsertWorkingObject(document, fragment, scale);
  if (inserted == 0) return 0;
  // GatheredValues must hold the points of this symbol alone when OnSymbol and OnFinish run.
  if (valueArray_ && valueArray_->Count() > 0) valueArray_->Clear();
  // Only the points are gathered: nothing of the symbol moves or goes.
  const bool wasMoving = move;
  const dt::reference wasTarget = target;
  move = false;
  target = 0;
  firstObjectMode = false;
  WalkGroup(document, inserted, kAnyObject);
  // The caller's settings are put back before the overrides run, so these see the walker as it was
  // configured.
  move = wasMoving;
  target = wasTarget;
  dt::reference group = 0;
  // An override can refuse the symbol here; the result is then 0 and OnFinish is not called.
  if (!OnSymbol(document, group, inserted)) return 0;
  return OnFinish(document, group, x, y, angle, flag);
}

// Unlike BuildMacro, this keeps the insert whole, at the origin with angle 0, and treats an empty
// fragment name as a failure.
dt::reference CGroupWalker::InsertWorkingObject(const DocumentDriver& document, const std::string& fragment,
                                                double scale) {
  const HostDriver& host = GetDraftonObject();
  if (!document || !host || fragment.empty()) return 0;
  const auto insertion = document->FragmentInsertion();
  const auto definition = insertion ? insertion->Define(fragment, kFragmentRemark, kInsertFlag) : nullptr;
  const auto placement = host->NewParamStruct(param::kFragmentPlacement);
  if (!definition || !placement) return 0;
  placement->Init();
  placement->SetProperty(kPlaceX, 0.0);
  placement->SetProperty(kPlaceY, 0.0);
  placement->SetProperty(kPlaceAngle, 0.0);
  placement->SetProperty(kPlaceScale, scale);
  const dt::reference inserted = insertion->Insert(*definition, kInsertFlag, *placement);
  if (inserted == 0 || values.empty()) return inserted;
  if (const auto variables = document->Variables(inserted)) {
    const auto item = host->NewParamStruct(param::kFragmentVariable);
    // The loop ends with the shorter of the two lists, so variables without a value are not
    // touched.
    for (int i = 0; item && i < variables->Count() && static_cast<std::size_t>(i) < values.size(); ++i) {
      if (!variables->Read(i, *item)) continue;
      item->SetProperty(kVariableValue, values[static_cast<std::size_t>(i)]);
      variables->Replace(i, *item);
    }
    document->SetVariables(inserted, *variables, 0);
  }
  return inserted;
}

bool CGroupWalker::OnSymbol(const DocumentDriver& /*document*/, dt::reference& group, dt::reference inserted) {
  group = inserted;
  return true;
}

// The base ignores the position, so the symbol stays at the origin where it was inserted. An
// override that wants it at x, y and angle has to move it.
dt::reference CGroupWalker::OnFinish(const DocumentDriver& /*document*/, dt::reference& group, double /*x*/,
                                     double /*y*/, double /*angle*/, int /*flag*/) {
  return group;
}

// The order of the calls matters, since the values are given to the fragment's variables by index.
// Clearing first starts a new list.
void CGroupWalker::AddReal(double value, bool clearFirst) {
  if (clearFirst) values.clear();
  values.push_back(value);
}

int WalkSelectionGroup(const DocumentDriver& document, dt::reference& group, bool fromSelection,
                       dt::reference& target, bool addToGroup, bool releaseAfter, int style,
                       const std::string& groupName) {
  if (!document) return 0;
  // A target that no longer exists is replaced by a new empty one, a group or a macro to suit
  // addToGroup, and handed back through the reference.
  if (!document->Exists(target)) {
    if (addToGroup) {
      document->BeginGroup(0);
      target = document->EndGroup();
    } else {
      document->BeginMacro(0);
      target = document->EndText();
    }
  }
  const HostDriver& host = GetDraftonObject();
  const auto iterator = host ? host->NewIterator() : nullptr;
  if (!iterator) return 0;
  bool fromStoredSelection = false;
  if (fromSelection && group == 0) {
    const std::string name = groupName.empty() ? kNamedSelectionGroup : groupName;
    if (groupName.empty()) {
      // Only the default name is cleared of a group left from an earlier call; a group under a
      // name the caller chose is not dissolved.
      if (const dt::reference left = document->NamedGroup(name)) document->DissolveGroup(left, 0);
    }
    if (document->GroupHasObjects(0) == 0) return 0;
    document->StoreSelection(0, name);
    group = document->NamedGroup(name);
    fromStoredSelection = true;
  }
  if (!iterator->Prepare(kAnyObject, group)) return 0;
  int count = 0;
  for (dt::reference ref = iterator->Step("F"); ref != 0; ref = iterator->Step("N")) {
    if (!document->Exists(ref)) continue;
    // Here 0 also means no restyling, whereas OnObject restyles from 0 upwards.
    if (style > 0) RestyleObject(document, ref, style, nullptr);
    if (addToGroup) document->AddToGroup(target, ref);
    else document->AddToMacro(target, ref);
    ++count;
  }
  // The iterator is given up before the group it walks is dissolved.
  iterator->Delete();
  if (releaseAfter) {
    document->DissolveGroup(group, 0);
    // Only a group stored here from the selection is deleted as well; a group passed in by the
    // caller is just dissolved.
    if (fromStoredSelection) document->DeleteObject(group);
  }
  return count;
}

}  // namespace appbase
