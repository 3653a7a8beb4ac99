/*
 * Turns ventilation elements into sections for the aerodynamic calculation, writes them to the
 * exchange file and passes them on in a host array. MakeElementSections makes one section per call
 * and adds it to one of two lists the caller owns. WriteAerocalcExchange works on its own copies
 * of both lists: it joins the cut-ins, orders the sections, looks for the fan and starts the
 * calculation. Each section enters the file's text and the array in the same step, so both hold
 * the same set.
 */
#include "vediruvavor/documents/aerocalc_exchange.h"

#include <cstring>

#include "vediruvavor/aerocalc/cut_in_join.h"
#include "vediruvavor/aerocalc/element_sections.h"
#include "vediruvavor/aerocalc/exchange_line.h"
#include "vediruvavor/documents/aerocalc_call.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_ids.h"
#include "hostapi/arrays.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/section_attr.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

constexpr double kTolerance = 5.0;   // ends closer than this on each axis meet
constexpr int kSectionStyle = 1;
// The host's own wording when a transition's middle is found in two different places.
constexpr const char* kMidpointMismatch = "Error 133N DocVent";

void DrawSection(const aero::Section& s) {
  DrawSchemeLine({s.X1, s.Y1, s.Z1}, {s.X2, s.Y2, s.Z2}, kSectionStyle);
}

// An id that is not among the loaded materials gives 0, so the materials have to be loaded before
// sections are made.
float MaterialValue(const CDocVent& c, std::int32_t id) {
  const int index = c.FindMaterial(id);
  return index < 0 ? 0.0f : c.materials[static_cast<std::size_t>(index)].value1;
}

// The row of a piece split off a duct is written with the duct's view current, as the host writes
// attribute rows into the current view; the view current before is restored.
void AddSplitPieceRow(const aero::Section& piece) {
  const int previous = Host().CurrentView();
  Host().SetCurrentView(piece.View);
  AddSectionAttrRow(piece.Object, {piece.Number, piece.Part, piece.Type});
  Host().SetCurrentView(previous);
}

}  // namespace

bool MakeElementSections(CDocVent& c, int type, int k, std::int32_t number, std::int32_t object, CElemData record,
                         int view, std::vector<aero::Section>& sections, std::vector<aero::Section>& cutIns,
                         bool draw) {
  const aero::ElementSource element{type, number, object, view, MaterialValue(c, record.materialIndex)};
  bool midpointsDiffer = false;
  const std::optional<aero::Section> section = aero::MakeSection(element, record, k, &midpointsDiffer);
  // Leaves before anything is drawn, stored or written to the element's attribute.
  if (!section) return false;
  // The mismatch is only reported; the section is still stored and used.
  if (midpointsDiffer) Host().Error(kMidpointMismatch);
  if (draw) DrawSection(*section);
  (aero::IsCutIn(type) ? cutIns : sections).push_back(*section);
  AddSectionAttrRow(object, {number, k, type});
  return true;
}

void WriteSectionLine(const aero::Section& section, std::string& text, dt::reference array, bool draw) {
  if (draw) DrawSection(section);
  text += aero::SectionLine(section);
  dt::AddArrayItem(array, -1, &section, sizeof section);
}

bool WriteAerocalcExchange(CDocVent& c, aerocalc::CallAerocalc record, std::vector<aero::Section> sections,
                           std::vector<aero::Section> cutIns, bool draw) {
  // The array and its items live for this call only, whatever way it ends.
  const dt::ScopedArray array(dt::CreateUserArray(sizeof(aero::Section), &ReleaseSectionItem));
  record.Sections = static_cast<std::int32_t>(array.get());
  const std::string path = platform::GetFixedCp1251(record.FileName, sizeof record.FileName);

  aero::JoinCutIns(sections, cutIns, [](const aero::Section& piece) { AddSplitPieceRow(piece); });
  std::string text;
  // Sized after the join, which can split ducts and so change the number of sections; the flags
  // must match the final indexes.
  std::vector<bool> written(sections.size(), false);
  // Complete sections are written in the order the linking visits them, and the flag keeps them
  // out of the next loop. If section 1 of 0, 1 and 2 is incomplete, it is written last.
  aero::LinkByPosition(sections, kTolerance, [&](std::size_t i) {
    if (!aero::IsSectionComplete(sections[i])) return;
    WriteSectionLine(sections[i], text, array.get(), false);
    written[i] = true;
  });
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!written[i]) WriteSectionLine(sections[i], text, array.get(), false);
  }
  // The first radial fan in list order is taken. Without one the record keeps the fan number the
  // caller passed in.
  for (const aero::Section& s : sections) {
    if (!aero::IsRadialFan(s.Type)) continue;
    record.FanNumber = s.Number;
    record.FanObject = s.Object;
    break;
  }

  // Written before the fan is checked, so a system without a fan still leaves its exchange file
  // although the result is false.
  if (!platform::WriteFileAtomic(path, text)) {
    Host().Error(c.Text(ids::kDatabaseNameTooLong) + "\n" + path);
    return false;
  }
  if (record.FanNumber == 0) {
    ErrorMsg(docs::kNoFan);
    return false;
  }
  // Drawn from the array's copies before the calculation runs, so its changes do not show in these
  // lines.
  if (draw) {
    for (int i = 0; i < dt::ArrayCount(array.get()); ++i) {
      aero::Section s;
      if (dt::GetArrayItem(array.get(), i, &s, sizeof s)) DrawSection(s);
    }
  }
  // The record carries the array only as a number, so the call must come before the scoped array
  // ends with this function.
  CallAerocalcDll(&record);
  return true;
}

}  // namespace vent
