/*
 * Keeps a record for each host view as a row of an attribute in the active document, and mirrors a
 * written record into the view's name. ViewRecordIO does both directions; ReadViewRecord and
 * WriteViewRecord try it, create the attribute if that fails, and try once more. The remaining
 * functions build on them to classify views, mark related ones and derive section records. A read
 * can change the document too, because a view without a row is given one.
 */
#include "vediruvavor/base/view_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::string ViewName(const ViewParams& params) { return std::string(params.name, strnlen(params.name, sizeof params.name)); }

// A text into a fixed field, cut on a character boundary.
template <std::size_t N>
void PutFieldText(char (&field)[N], const std::string& text) {
  platform::PutFixedUtf8(field, N, text);
}

void SetSystemText(ViewRecord& record, const std::string& text) { PutFieldText(record.systemText, text); }

}  // namespace

// `state` and `extra` are results when reading and inputs when writing. On -1 the record has not
// been touched.
int ViewRecordIO(int view, int& state, ViewRecord& record, bool read, std::int32_t& extra) {
  VentHost& host = Host();
  DocAttributes* attrs = host.Attributes();
  ViewParams params{};
  if (!attrs || !host.ReadViewParams(view, params)) return -1;
  if (!attrs->Exists(kViewRecordsAttr)) return -1;
  // In a fragment the sheet reference is 0, so rows there differ by view number alone.
  const std::int32_t sheetRef = host.Document().fragment ? 0 : host.CurrentSheetRef();
  const std::int32_t oldExtra = params.extra;

  const int rows = attrs->RowCount(kViewRecordsAttr);
  int match = -1;
  ViewRecord row{};
  for (int i = 0; i < rows && match < 0; ++i) {
    if (attrs->ReadRow(kViewRecordsAttr, i, &row) && row.viewNumber == view && row.sheetRef == sheetRef) match = i;
  }
  // The state itself is not stored. It is folded into systemKind here, in the caller's record as
  // well, and a later read derives it from the kind again.
  if (!read && state != kWithSystem) record.systemKind = kSystemNone;
  if (match >= 0) {
    if (read) {
      record = row;
      // Reached only for view 0 under sheet reference 0: it reads as having no system, with the
      // host's view name as its text, whatever those two fields of the row hold.
      if (record.viewNumber == 0 && record.sheetRef == 0) {
        SetSystemText(record, ViewName(params));
        record.systemKind = kSystemNone;
      }
      state = record.systemKind != kSystemNone ? kWithSystem : kNoSystem;
    } else {
      record.sheetRef = sheetRef;
      record.viewNumber = view;
      attrs->WriteRow(kViewRecordsAttr, match, &record);
    }
  } else {
    // A read sets only the key, text and kind before the new row is added; the other fields are
    // stored as the caller passed them, so pass a fresh record. kNoRow is reported just this once:
    // the next read finds the added row and reports kNoSystem.
    record.sheetRef = sheetRef;
    record.viewNumber = view;
    if (read) {
      SetSystemText(record, ViewName(params));
      state = kNoRow;
      record.systemKind = kSystemNone;
    }
    attrs->AppendRow(kViewRecordsAttr, &record);
  }
  if (read) {
    extra = oldExtra;
    return 1;
  }
  std::string baseName;
  ViewParams base{};
  // Only a plan's title needs the base view's name. If that view cannot be read the name stays
  // empty, and a title with a system then ends in " - ".
  if (record.sectionFlag == 0 && host.ReadViewParams(record.baseView, base)) baseName = ViewName(base);
  const std::string title = ViewTitle(record, baseName);
  PutFieldText(params.name, title);
  // `params` still holds what was read at the start, so the view's state survives while its name
  // and extra value are replaced.
  params.extra = extra;
  host.WriteViewParams(view, params);
  return 1;
}

bool CreateViewAttr(Dictionary& dic) {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs) return false;
  std::string library = "Vediruvavor.lat";
  if (!FindFile(library)) {
    Host().Error(dic.GetString(ids::kNoAttrLibrary));
    return false;
  }
  // A refusal by the host is passed on without a message; only a missing library file shows one.
  return attrs->Create(kViewRecordsAttr, library);
}

int ReadViewRecord(int view, int& state, ViewRecord& record, Dictionary& dic) {
  std::int32_t extra = 0;
  int result = ViewRecordIO(view, state, record, true, extra);
  // A result of -1 does not tell a missing attribute from a missing view, so creation is tried for
  // both and the second answer stands. Without a document CreateViewAttr answers false and the
  // retry is skipped.
  if (result != 1 && CreateViewAttr(dic)) result = ViewRecordIO(view, state, record, true, extra);
  return result;
}

int WriteViewRecord(int view, int state, ViewRecord& record, Dictionary& dic) {
  ViewParams params{};
  // ViewRecordIO stores `extra` on every write, so the present value is fetched first and handed
  // back unchanged.
  std::int32_t extra = Host().ReadViewParams(view, params) ? params.extra : 0;
  int result = ViewRecordIO(view, state, record, false, extra);
  if (result != 1 && CreateViewAttr(dic)) result = ViewRecordIO(view, state, record, false, extra);
  return result;
}

void GetViewRecord(int view, ViewRecord& record, Dictionary& dic) {
  int state = kNoRow;
  ReadViewRecord(view, state, record, dic);
  // `state` keeps kNoRow when the read fails, so a failed read also ends with no system.
  if (state != kWithSystem) record.systemKind = kSystemNone;
}

int GetViewKind(int& view, int& flag, double& first, double& second, Dictionary& dic) {
  constexpr int kPlanView = 1, kSectionView = 2, kUnknown = 3;
  ViewRecord record{};
  int state = kNoRow;
  // Returning here leaves `flag`, `first` and `second` as the caller set them.
  if (ReadViewRecord(view, state, record, dic) != 1 || state == kNoRow || state == kNoSystem) return 0;
  if (state != kWithSystem) return kUnknown;
  view = record.baseView;
  first = record.firstValue;
  if (record.sectionFlag != 0) {
    second = record.secondValue;
    flag = 0;
    return kSectionView;
  }
  flag = 1;
  return kPlanView;
}

void SetViewState(int view, std::int16_t state) {
  ViewParams params{};
  // The whole parameters are read and written back, so that changing the state keeps the name and
  // extra value.
  if (!Host().ReadViewParams(view, params)) return;
  params.state = state;
  Host().WriteViewParams(view, params);
}

// `mode` takes the record state of the reference view. With kNoSystem the views based on it are
// compared by system; with kWithSystem the section views are compared by their section data. Any
// other mode gives each view state 2.
void MarkViews(int referenceView, int mode, const ViewRecord& reference, Dictionary& dic) {
  constexpr std::int16_t kOther = 2, kOfPlane = 1, kReference = 3;
  constexpr double kSame = 0.05;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    ReadViewRecord(view, state, record, dic);
    std::int16_t mark = kOther;
    if (state == kNoSystem) {
      mark = view == referenceView && mode == 0 ? kOfPlane : kOther;
    } else if (state == kWithSystem && mode == 0) {
      if (record.baseView == referenceView) {
        const bool same = record.systemKind == reference.systemKind && record.systemNumber == reference.systemNumber;
        // With base view 1 and a reference of supply system 2, a view of supply 2 based on view 1
        // gets 3, one of supply 5 based on view 1 gets 1, and a view with another base keeps 2.
        mark = same ? kReference : kOfPlane;
      }
    } else if (state == kWithSystem && mode == 1 && record.sectionFlag != 0) {
      // The gap is taken around the circle, so 359.98 and 0.01 are 0.03 apart and match, where a
      // plain difference would be 359.97.
      const bool same = AngleGap(record.firstValue, reference.firstValue) < kSame &&
                        std::fabs(record.secondValue - reference.secondValue) < kSame &&
                        record.sectionValue == reference.sectionValue && record.sectionFlag == reference.sectionFlag;
      if (same) mark = view == referenceView ? kReference : kOfPlane;
    }
    SetViewState(view, mark);
    // When several views share the reference's system, the last of them in the host's order ends
    // up current.
    if (mark == kReference) Host().SetCurrentView(view);
  }
}

void MarkViewsOfPlane(Dictionary& dic) {
  const int current = Host().CurrentView();
  ViewRecord record{};
  int state = kNoRow;
  if (ReadViewRecord(current, state, record, dic) != 1) return;
  if (record.sectionFlag == 0) {
    const int base = record.baseView;
    ViewRecord baseRecord{};
    int baseState = kNoRow;
    ReadViewRecord(base, baseState, baseRecord, dic);
    // The base view's read gives the mode; the system compared is the current view's own.
    MarkViews(base, baseState, record, dic);
    return;
  }
  MarkViews(current, state, record, dic);
}

bool SectionXReversed(double storedAngle, std::int32_t direction) {
  constexpr double kReversedFrom = 90;
  // The angle is compared as stored, not reduced: with direction 1, 405 counts as reversed
  // although it is the same direction as 45, which does not.
  return direction == -1 || storedAngle >= kReversedFrom;
}

void SetSectionRecord(int view, int baseView, double first, double second, float a, float b, std::int32_t section,
                      Dictionary& dic) {
  ViewRecord record{};
  int state = kNoRow;
  ReadViewRecord(baseView, state, record, dic);
  // A plan's flag 0 becomes 1, and a base view that is itself a section with flag 1 gives 0.
  record.sectionFlag = record.sectionFlag == 1 ? 0 : 1;
  record.baseView = baseView;
  record.firstValue = first;
  record.secondValue = second;
  record.sectionA = a;
  record.sectionB = b;
  record.sectionValue = section;
  // The record still carries the base view's key, which the write replaces with that of `view`.
  // The base view's `state` is passed on, so the new record keeps a system only if the base has
  // one.
  WriteViewRecord(view, state, record, dic);
}

bool ActiveViewIsSection() {
  Frame* f = LoadedFrame();
  if (!f || !f->HasObjects()) return false;
  ViewRecord view{};
  GetViewRecord(Host().CurrentView(), view, f->Dic());
  // GetViewRecord clears only the kind of a view without system, so the flag is tested whether or
  // not the view has one.
  return view.sectionFlag != 0;
}

}  // namespace vent
