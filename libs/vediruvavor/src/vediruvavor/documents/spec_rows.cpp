/*
 * Gathers the elements of the model's system views into specification rows. CollectSpecRows goes
 * through the views and their macro objects, gets each element's record and texts, and passes them
 * to SpecRows::Add, which uses Find to merge equal elements into one row. Fans get their texts
 * from their own classes, other elements from SpecRowTexts. The form decides both which views are
 * read and what counts as an equal row.
 */
#include <cmath>
#include <cstring>
#include <memory>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/quiet_read.h"
#include "vediruvavor/documents/vent_specification.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"

namespace vent {
namespace {

constexpr double kMetreTolerance = 0.01;
constexpr double kShortestDuct = 0.5;  // m: a shorter duct counts as one metre

// Relies on the type numbers from the axial fan to the round duct fan being consecutive; the
// radial fan stands apart from them.
bool IsFan(int type) { return type == types::kRadialFan || (type >= types::kAxialFan && type <= types::kRoundDuctFan); }

// A fan's texts come from its own class, read back from the placed object.
bool FanTexts(int type, std::int32_t object, int form, bool ventilation, CElemData& data, std::string& name,
              std::string& second) {
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return false;
  // The record is filled before the class is known, so it has changed even when the answer is
  // false.
  data = element->ReadFromHost(object, true);
  const bool oneLine = form == kSpecificationForm1;
  if (const auto* f = dynamic_cast<const equip::CVentRad*>(element.get())) {
    f->SpecText(name, second, oneLine, ventilation);
  } else if (const auto* f = dynamic_cast<const equip::CVentOs*>(element.get())) {
    f->SpecText(name, second, oneLine, ventilation);
  } else if (const auto* f = dynamic_cast<const equip::CVentRoof*>(element.get())) {
    f->SpecText(name, second, oneLine, ventilation);
  } else if (const auto* f = dynamic_cast<const equip::CVentCnlX*>(element.get())) {
    f->SpecText(name, second, oneLine, ventilation);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Rounds up to whole metres, but forgives an excess of up to 0.01: 2.005 gives 2, 2.02 gives 3 and
// 0.3 gives 1. The result is never below 1.
int WholeMetres(double metres) {
  if (metres < kShortestDuct) return 1;
  const double whole = std::trunc(metres);
  return static_cast<int>(metres - whole > kMetreTolerance ? whole + 1 : whole);
}

// The position of the matching row, or -1. Names are compared without regard to case, the second
// text exactly and in form 1 only.
int SpecRows::Find(const std::string& name, const std::string& second) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!platform::EqualsNoCase(rows_[i].name, name)) continue;
    // The summary keeps one element type in two materials apart: the whole key is compared over every
    // row, not only the first row of that name.
    if (form_ == kSpecificationForm1 && rows_[i].second != second) continue;
    return static_cast<int>(i);
  }
  return -1;
}

void SpecRows::Add(int type, const CElemData& data, const std::string& name, const std::string& second,
                   const std::string& maker) {
  const int found = Find(name, second);
  const bool duct = docs::IsStraightDuct(type);
  if (found < 0) {
    SpecRow row;
    row.type = type;
    row.name = name;
    row.second = second;
    row.maker = maker;
    // Lengths are divided by 1000 to count ducts in metres; anything else counts in pieces. Ducts
    // of 1250 and 750 with equal texts make one row with quantity 2.
    row.quantity = duct ? static_cast<float>(data.length / 1000) : 1.0f;
    row.mass = data.massPerMetre;
    row.area = data.area;
    rows_.push_back(std::move(row));
    return;
  }
  SpecRow& row = rows_[static_cast<std::size_t>(found)];
  if (duct) {
    row.quantity += static_cast<float>(data.length / 1000);
    // A duct's mass is per metre, so it is replaced and not summed. For other elements the mass of
    // the first one stays.
    row.mass = data.massPerMetre;
  } else {
    row.quantity += 1;
  }
  // Area is a total over the merged elements, for ducts and pieces alike.
  row.area += data.area;
}

// True when at least one element was added. Rows are added to what `rows` already holds.
bool CollectSpecRows(CDocVent& c, std::int32_t kind, std::int32_t number, int form, SpecRows& rows) {
  Frame& frame = c.GetFrame();
  QuietRead quiet(frame);
  const bool ventilation = c.StyleLibraryIsVentilation();
  const int remembered = Host().CurrentView();
  bool any = false;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, frame.Dic()) != 1 || state != kWithSystem) continue;
    // Form 0 lists a single system; the other forms take every view that has one.
    if (form == kSpecificationForm0 && (record.systemKind != kind || record.systemNumber != number)) continue;
    Host().SetCurrentView(view);
    for (const std::int32_t object : docs::MacrosOfView(view)) {
      dt::LightObj(object, 0);
      const int type = VentObjectType(object);
      // Macro objects whose type lies outside the element range are passed over.
      if (type < types::kFirstType || type > types::kLastType) continue;
      // A fresh record for each object keeps values of the previous one from showing through.
      CElemData data = EmptyElemData();
      std::string name, second;
      if (IsFan(type)) {
        if (!FanTexts(type, object, form, ventilation, data, name, second)) continue;
      } else {
        ElementParamsOfObject(type, object, data, 1);
        SpecRowTexts(c, type, data, name, second, form);
      }
      rows.Add(type, data, name, second, c.DatabaseMakerName(docs::FieldText(data.baseName, sizeof data.baseName)));
      any = true;
    }
  }
  // The loop changes the current view, so the one found at the start is put back; an early return
  // from the loop would skip this.
  Host().SetCurrentView(remembered);
  return any;
}

}  // namespace vent
