#include "appbase/host/host_documents.h"

#include <functional>

#include "appbase/host/obj_walkers.h"
#include "appbase/host/param_values.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;
using dt::automation::IParamStruct;

constexpr int kFragmentKind = 3;
constexpr int kSheetKind = 1;
// The reals of a text placement count only above this.
constexpr double kTextValueFloor = 0.001;
// Item flags of the lines of InsertTextLines.
constexpr int kLinesItemFlags = param::kItemLineFlag;
// Selection kinds of the document's 67.
constexpr int kInsideKind = 1;
constexpr int kMeetsKind = 2;
constexpr int kAnyKind = 3;

std::shared_ptr<IParamStruct> NewStruct(std::int16_t type) {
  const HostDriver& host = GetDraftonObject();
  auto made = host ? host->NewParamStruct(type) : nullptr;
  if (made) made->Init();
  return made;
}

bool CreateDocument(DocumentDriver& document, int kind, const std::string& author, const std::string& comment,
                    const std::string& file, bool hidden, bool save, bool close,
                    const std::function<void(IParamStruct&)>& sheet) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  document = host->NewDocument2D();
  const auto structure = NewStruct(param::kDocument);
  if (!document || !structure) return false;
  structure->SetProperty(1, file);
  structure->SetProperty(2, comment);
  structure->SetProperty(3, author);
  structure->SetProperty(4, std::int32_t{kind});
  structure->SetProperty(5, std::int32_t{hidden ? 0 : 1});
  if (sheet) sheet(*structure);
  if (!document->Create(*structure)) return false;
  if (save) document->SaveAs(file);
  if (close) document->Close();
  return true;
}

reference TextWith(const DocumentDriver& document, double x, double y, double angle, int value1, double value5,
                   double value6, bool zeroSmallValues, const std::vector<std::pair<std::string, int>>& lines) {
  if (!document) return 0;
  const auto placement = NewStruct(param::kTextPlacement);
  if (!placement) return 0;
  placement->SetProperty(1, std::int32_t{value1});
  placement->SetProperty(2, x);
  placement->SetProperty(3, y);
  placement->SetProperty(4, angle);
  if (value5 > kTextValueFloor) placement->SetProperty(5, value5);
  else if (zeroSmallValues) placement->SetProperty(5, 0.0);
  if (value6 > kTextValueFloor) placement->SetProperty(6, value6);
  else if (zeroSmallValues) placement->SetProperty(6, 0.0);
  if (!document->BeginText(*placement)) return 0;
  for (const auto& [text, flags] : lines) {
    const auto line = NewStruct(param::kTextLineItem);
    const auto item = NewStruct(param::kTextFont);
    if (!line || !item) break;
    item->SetProperty(1, text);
    item->SetFlag(flags, true);
    line->SetProperty(2, text);
    line->AddItem(*item);
    document->AddTextLine(*line);
  }
  return document->EndText();
}

reference NewFilledGroup(const DocumentDriver& document, int kind, double x1, double y1, double x2, double y2) {
  if (!document->BeginGroup(0)) return 0;
  const reference group = document->EndGroup();
  if (group) document->SelectByRectangle(group, kind, x1, y1, x2, y2);
  return group;
}

}  // namespace

bool CreateHostDocument(DocumentDriver& document, const std::string& author, const std::string& comment,
                        const std::string& file, bool hidden, bool save, bool close) {
  return CreateDocument(document, kFragmentKind, author, comment, file, hidden, save, close, nullptr);
}

bool CreateHostSheetDocument(DocumentDriver& document, const std::string& author, const std::string& comment,
                             const std::string& file, bool hidden, bool save, bool close,
                             const std::string& layoutLibrary, int layoutNumber, int format1, int format2,
                             bool formatFlag) {
  return CreateDocument(document, kSheetKind, author, comment, file, hidden, save, close, [&](IParamStruct& s) {
    s.SetProperty(8, layoutLibrary);
    s.SetProperty(9, std::int32_t{layoutNumber});
    s.SetProperty(10, std::int32_t{format1});
    s.SetProperty(11, std::int32_t{format2});
    s.SetProperty(12, std::int32_t{formatFlag ? 1 : 0});
  });
}

int FindOpenDocument(const std::string& file, bool saveAndClose) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return 0;
  const auto iterator = host->NewIterator();
  const auto structure = NewStruct(param::kDocument);
  if (!iterator || !structure || !iterator->Prepare(dt::automation::kOpenDocumentType, 0)) return 0;
  int result = 0;
  for (reference ref = iterator->Step("F"); ref != 0 && result == 0; ref = iterator->Step("N")) {
    const auto document = host->DocumentOf(ref);
    if (!document || !document->ReadParams(ref, *structure, -1)) continue;
    if (TextOf(structure->Property(1)) != file) continue;
    result = ref;
    if (saveAndClose) {
      document->SaveAs(file);
      document->Close();
      result = 2;
    }
  }
  iterator->Delete();
  return result;
}

reference ReactivateDocument(DocumentDriver& document) {
  if (!document) return 0;
  const reference ref = document->Reference();
  const auto structure = NewStruct(param::kDocument);
  if (ref != 0 && structure) document->WriteParams(ref, *structure, 1);
  return ref;
}

int GetDocumentKind(const DocumentDriver& document) {
  const auto structure = NewStruct(param::kDocument);
  if (!document || !structure || !document->ReadParams(document->Reference(), *structure, -1)) return 0;
  return IntOf(structure->Property(4));
}

int GetDocumentKind() { return GetDocumentKind(GetDocument2D()); }

void TouchObject(reference object) {
  const DocumentDriver& document = GetDocument2D();
  if (!document) return;
  document->MoveObject(object, 1.0, 0.0);
  document->MoveObject(object, -1.0, 0.0);
}

int NewHostView(const DocumentDriver& document, const std::string& name, double scale, std::int32_t value5, double x,
                double y, double angle, std::int16_t value6) {
  const auto view = NewStruct(param::kView);
  if (!document || !view) return -1;
  view->SetProperty(1, x);
  view->SetProperty(2, y);
  view->SetProperty(3, angle);
  view->SetProperty(4, scale);
  view->SetProperty(5, value5);
  view->SetProperty(6, std::int32_t{value6});
  view->SetProperty(7, name);
  int number = document->FreeViewNumber();
  if (!document->NewView(*view, number)) return -1;
  return number;
}

double GetSheetScale() {
  const DocumentDriver& document = GetDocument2D();
  if (!document || GetDocumentKind(document) == kFragmentKind) return 1.0;
  const reference view = document->ViewOfNumber(document->CurrentViewNumber(0));
  const auto structure = NewStruct(param::kView);
  if (view == 0 || !structure || !document->ReadParams(view, *structure, -1)) return 1.0;
  return RealOf(structure->Property(4));
}

reference NewRectGroup(const DocumentDriver& document, double x, double y, double halfSize, bool secondSelection) {
  if (!document) return 0;
  const double x1 = x - halfSize, y1 = y - halfSize, x2 = x + halfSize, y2 = y + halfSize;
  const reference group = NewFilledGroup(document, kAnyKind, x1, y1, x2, y2);
  if (group && secondSelection) {
    if (const reference second = NewFilledGroup(document, kInsideKind, x1, y1, x2, y2))
      document->AddToGroup(group, second);
  }
  return group;
}

reference NewRectGroupPair(const DocumentDriver& document, bool noNewGroup) {
  if (!document) return 0;
  constexpr double kHalf = 0.1;
  const reference first = noNewGroup ? 0 : NewFilledGroup(document, kMeetsKind, -kHalf, -kHalf, kHalf, kHalf);
  const reference second = NewFilledGroup(document, kAnyKind, -kHalf, -kHalf, kHalf, kHalf);
  if (second) document->AddToGroup(first, second);
  return first;
}

reference SaveSelectionAsGroup(const DocumentDriver& document, const std::string& name) {
  if (!document || document->GroupHasObjects(0) == 0) return 0;
  document->StoreSelection(0, name);
  return document->NamedGroup(name);
}

void DeleteNamedSelGroup(const DocumentDriver& document) {
  if (!document) return;
  if (const reference group = document->NamedGroup(kNamedSelectionGroup)) document->DissolveGroup(group, 0);
}

void BeginDocObject(const DocumentDriver& document) {
  if (document) document->BeginObject();
}

reference EndDocObject(const DocumentDriver& document) { return document ? document->EndText() : 0; }

void CArrayPlacer::GroupHook(const DocumentDriver& document, reference group) {
  if (!hooks_) return;
  CForwardWalker walker([this](const DocumentDriver& d, reference object) { ObjectHook(d, object); });
  walker.WalkGroup(document, group, kAnyObject);
}

reference CArrayPlacer::Place(const DocumentDriver& document, reference source, double x, double y, double angle,
                              double length1, int count1, double length2, int count2, bool ungrouped) {
  if (!document) return 0;
  reference result = 0;
  if (!ungrouped && document->BeginGroup(0)) result = document->EndGroup();
  const double step1 = count1 > 1 ? length1 / (count1 - 1) : 0.0;
  const double step2 = count2 > 1 ? length2 / (count2 - 1) : 0.0;
  reference row = 0;
  if (document->BeginGroup(0)) row = document->EndGroup();
  document->AddToGroup(row, source);
  if (hooks_) ObjectHook(document, source);
  const auto transform = NewStruct(param::kCopyTransform);
  if (!transform) {
    document->DissolveGroup(row, 0);
    return result;
  }
  transform->SetProperty(7, 1.0);
  transform->SetProperty(8, 0.0);
  transform->SetProperty(9, std::int32_t{1});
  transform->SetProperty(10, std::int32_t{1});
  const auto copyTo = [&](reference what, double tx, double ty) {
    transform->SetProperty(2, std::int32_t{what});
    transform->SetProperty(3, x);
    transform->SetProperty(4, y);
    transform->SetProperty(5, tx);
    transform->SetProperty(6, ty);
    return document->CopyByTransform(*transform);
  };
  double px = x, py = y;
  for (int i = 1; i < count1; ++i) {
    document->PointAlong(px, py, angle, step1);
    if (const reference copy = copyTo(source, px, py)) {
      if (hooks_) ObjectHook(document, copy);
      document->AddToGroup(row, copy);
    }
  }
  if (!ungrouped) document->AddToGroup(result, row);
  px = x;
  py = y;
  for (int j = 1; j < count2; ++j) {
    document->PointAlong(px, py, angle + 90.0, step2);
    const reference copy = copyTo(row, px, py);
    if (!copy) continue;
    GroupHook(document, copy);
    // The copied row stays a group of the result's; left ungrouped it goes at once.
    if (ungrouped) document->DissolveGroup(copy, 0);
    else document->AddToGroup(result, copy);
  }
  if (ungrouped) document->DissolveGroup(row, 0);
  return result;
}

reference CopyObjectArray(const DocumentDriver& document, reference source, double x, double y, double angle,
                          double length1, int count1, double length2, int count2, bool ungrouped) {
  CArrayPlacer placer;
  return placer.Place(document, source, x, y, angle, length1, count1, length2, count2, ungrouped);
}

reference InsertTextAt(const DocumentDriver& document, double x, double y, double angle, const std::string& text,
                       int itemFlags, int value1, double value5, double value6) {
  return TextWith(document, x, y, angle, value1, value5, value6, true, {{text, itemFlags}});
}

reference InsertTextLines(const DocumentDriver& document, double x, double y, double angle,
                          const std::vector<std::string>& lines, int value1, double value5, double value6) {
  std::vector<std::pair<std::string, int>> items;
  for (const std::string& line : lines) items.emplace_back(line, kLinesItemFlags);
  return TextWith(document, x, y, angle, value1, value5, value6, false, items);
}

reference DrawRectangle(const DocumentDriver& document, double x, double y, double angle, double width, double height,
                        int style) {
  const auto rectangle = NewStruct(param::kRectangle);
  if (!document || !rectangle) return 0;
  rectangle->SetProperty(1, x);
  rectangle->SetProperty(2, y);
  rectangle->SetProperty(3, angle);
  rectangle->SetProperty(4, height);
  rectangle->SetProperty(5, width);
  rectangle->SetProperty(6, std::int32_t{style});
  return document->DrawRectangle(*rectangle, 0);
}

}  // namespace appbase
