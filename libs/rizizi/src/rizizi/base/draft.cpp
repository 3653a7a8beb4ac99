/*
 * Carries what developments share: initial values from the library configuration, parameters kept
 * as a byte record, and the drawing run with its title block, note and material attribute. Draw
 * decides the sequence and calls the virtual methods of the derived class for validity, view
 * parameters and contents. The command number must be set before LoadParams or SaveParams, which
 * do nothing while it is 0. The views array links one run to the next: Draw stores the handles
 * there and Erase uses them to remove the earlier drawing.
 */
#include "rizizi/base/draft.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "hostapi/arrays.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "rizizi/base/command_table.h"
#include "rizizi/base/lib_menu.h"
#include "rizizi/base/param_ranges.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/number_helpers.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "rizizi/base/sheet_helpers.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CDraft::CDraft() {
  dt::ZeroRecord(viewRecord);
  // The block is stored byte for byte, so bytes that no assignment below reaches need a definite
  // value too.
  std::memset(&block, 0, sizeof block);
  block.material = DefaultMaterial();
  block.defaults = DefaultMaterial();
  block.format.type = dt::kDocSheetStandard;
  block.format.sheet.styleNumber = 1;
  block.format.sheet.format.standard = {3, 1, 1};
  block.formatInUse = 1;
  block.defaultInUse = 1;
  std::memset(block.switches, 1, sizeof block.switches);
  block.showAll = 1;
  if (const LibraryConfig* config = CurrentConfig()) {
    // The configured material goes only into defaults; the working material keeps
    // DefaultMaterial().
    block.defaults = config->material;
    block.defaultInUse = config->materialInUse;
    std::memcpy(block.switches, config->switches, sizeof block.switches);
    block.showAll = config->showAll != 0 ? 1 : 0;
    block.format = config->format;
    block.formatInUse = config->formatInUse;
  }
}

CDraft::~CDraft() = default;

std::string CDraft::GetName() const { return GetMenuItemText(command); }

dt::reference CDraft::MakeGroup() {
  // Whatever DrawPreview draws between NewGroup and EndGroup is collected in the group; the base
  // version draws nothing.
  if (!dt::NewGroup(0)) return 0;
  DrawPreview();
  return dt::EndGroup();
}

void CDraft::CopyBase(const CDraft& other) {
  command = other.command;
  std::copy(std::begin(other.views), std::end(other.views), std::begin(views));
}

std::vector<std::uint8_t> CDraft::StoredRecord() const {
  const int extra = GetExtraSize();
  // An extra size of 9 gives 1861 + 9 = 1870 bytes: the block, the buildable flag at offset 1861
  // and 8 own bytes from 1862. With an extra size of 0 the flag is not stored either.
  std::vector<std::uint8_t> bytes(sizeof(DraftBlock) + static_cast<std::size_t>(std::max(extra, 0)));
  std::memcpy(bytes.data(), &block, sizeof block);
  if (extra > 0) {
    bytes[sizeof block] = buildable;
    const auto own = OwnBytes();
    // The smaller size bounds the copy; if the class offers fewer bytes than it declares, the rest
    // stay zero.
    std::memcpy(bytes.data() + sizeof block + 1, own.data(), std::min<std::size_t>(own.size(), extra - 1));
  }
  return bytes;
}

bool CDraft::TakeStoredRecord(std::span<const std::uint8_t> bytes) {
  const int extra = GetExtraSize();
  // The exact length is required before anything is copied, so a refused record leaves the object
  // unchanged.
  if (bytes.size() != sizeof(DraftBlock) + static_cast<std::size_t>(std::max(extra, 0))) return false;
  std::memcpy(&block, bytes.data(), sizeof block);
  if (extra > 0) {
    buildable = bytes[sizeof block];
    const auto own = OwnBytes();
    std::memcpy(own.data(), bytes.data() + sizeof block + 1, std::min<std::size_t>(own.size(), extra - 1));
  }
  return true;
}

// The record is taken over first and its ranges are tested on the object's own fields, which is
// why a failed test has to be followed by ResetParams.
void CDraft::LoadParams() {
  const LibraryConfig* config = CurrentConfig();
  if (!command || !config) return;
  const CFG* record = config->Find(command);
  // A record of another length was stored by another layout: the initial values stay.
  if (record && TakeStoredRecord(record->data) && !ParamsInRange()) ResetParams();
}

// The coefficient k is tested only when the mode is neither 0 nor 1.
bool CDraft::ParamsInRange() const {
  const MaterialPart& m = block.material;
  return Within(m.density, kDensityRange) && Within(m.thickness, kThicknessRange) &&
         (m.mode == 0 || m.mode == 1 || Within(m.k, kUserKRange));
}

void CDraft::ResetParams() {
  // A fresh object of the same command supplies the initial values, so they are not listed a
  // second time here. For a number without a development nothing changes.
  const std::unique_ptr<CDraft> fresh = CommandFactory(command);
  if (!fresh) return;
  const auto from = fresh->OwnBytes();
  const auto to = OwnBytes();
  std::memcpy(to.data(), from.data(), std::min(from.size(), to.size()));
  // Of the shared block only the material is reset; switches and sheet format keep their current
  // values.
  block.material = fresh->block.material;
  buildable = fresh->buildable;
}

void CDraft::SaveParams() {
  LibraryConfig* config = CurrentConfig();
  if (!command || !config) return;
  const std::vector<std::uint8_t> bytes = StoredRecord();
  config->SetBlock(command, static_cast<int>(bytes.size()), bytes.data());
}

void CDraft::FillViewRecord(dt::ViewRecord& record, double x, double y, double scale, int titleId) {
  dt::ZeroRecord(record);
  record.x = x;
  record.y = y;
  record.scale = scale;
  record.angle = 0;
  record.state = 1;
  platform::PutFixedCp1251(record.name, sizeof record.name, LoadLibString(titleId, 128));
}

bool CDraft::Draw() {
  if (!IsValid()) return false;
  const int type = GetActiveDocType();
  sheet = type == dt::kDocSheetStandard || type == dt::kDocSheetUser ? 1 : 0;
  // Must come before the loop, which overwrites the handles Erase needs to find the earlier views.
  Erase(sheet != 0);
  dt::ZeroRecord(viewRecord);
  for (int v = 0; v < kViewCount; ++v) {
    // viewRecord is shared by all views, and a view whose parameters cannot be given is left out
    // without a message.
    if (!HasView(v) || !GetViewParams(v, viewRecord)) continue;
    if (sheet) {
      views[v] = dt::CreateSheetView(viewRecord);
      if (views[v]) {
        DrawView(v);
      } else {
        // A view that fails is reported and the loop goes on, so the other views are still drawn.
        MessageById(ids::kBadViewParams, ui::MB_ICONERROR);
      }
    } else {
      const dt::reference group = dt::NewGroup(1);
      // Outside a sheet the view's place, angle and scale are applied as a coordinate system while
      // drawing, so DrawView can use the same coordinates in both cases.
      dt::Mtr(viewRecord.x, viewRecord.y, viewRecord.angle, viewRecord.scale);
      DrawView(v);
      dt::DeleteMtr();
      dt::EndGroup();
      views[v] = dt::MakeViewObject(group, 0, 0, 0, 0, viewRecord.scale, viewRecord.angle);
      // The group itself goes; its objects now belong to the view's object.
      dt::ClearGroup(group);
    }
  }
  // This only warns: the views are already drawn and Draw still returns true.
  if (!buildable) {
    ui::Application().MessageBox(LoadLibString(ids::kCannotBuild), LoadLibString(ids::kErrorCaption),
                                 ui::MB_ICONWARNING);
  }
  if (sheet) {
    DrawTitleBlock();
    DrawNote();
  }
  return true;
}

void CDraft::Erase(bool onSheet) {
  for (dt::reference& view : views) {
    // A view may already be gone from the document, so its existence is checked; the handle is
    // cleared in either case.
    if (view && dt::ExistObj(view)) dt::DeleteObj(view);
    view = 0;
  }
  if (onSheet) {
    dt::PrepareTechnicalDemandRemoval(0);
    if (const dt::reference demand = dt::TechnicalDemand()) dt::DeleteObj(demand);
  } else {
    // A fragment is drawn into only when this command created it: everything in it is ours.
    std::vector<dt::reference> all;
    const dt::reference it = dt::CreateIterator(dt::ALL_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject)) {
      // References are gathered first and deleted after the iterator is closed, so the walk never
      // runs over objects being removed.
      all.push_back(o);
    }
    dt::DeleteIterator(it);
    for (dt::reference o : all) dt::DeleteObj(o);
  }
}

void CDraft::DrawNote() {
  if (const dt::reference demand = dt::TechnicalDemand()) dt::DeleteObj(demand);
  const dt::reference places = dt::CreateArray(dt::kArrayRect, 2 * sizeof(dt::MathPoint));
  double w = 0, h = 0;
  const int type = GetSheetSize(w, h);
  const bool sized = (type == dt::kDocSheetStandard || type == dt::kDocSheetUser) && w > 0;
  if (sized && places) {
    // The corners are measured from the right edge: on a sheet 420 wide the note spans x from 230
    // to 410 and y from 70 to 80.
    const dt::MathPoint rect[2] = {{w - 10, 70}, {w - 190, 80}};
    dt::AddArrayItem(places, -1, rect, sizeof rect);
  }
  // Without a known sheet size, 0 is passed in place of the rectangle.
  if (dt::OpenTechnicalDemand(sized ? places : 0)) {
    dt::AddTechnicalDemandLine(LoadLibString(ids::kReferenceSizesNote), 4096);
    dt::CloseTechnicalDemand();
  }
  if (places) dt::DeleteArray(places);
}

std::string MassText(double mass) { return CheckDecimelPart(platform::Format("%g", RoundMass(mass)), true); }

std::string ScaleText(double s) {
  // Zero counts as full size and avoids dividing by zero below. A scale of 2 gives "2:1", 0.04
  // gives "1:25" and 0 gives "1:1".
  if (s == 0) s = 1;
  const std::string text = s > 1 ? platform::Format("%g", s) + ":1" : "1:" + platform::Format("%g", 1 / s);
  return CheckDecimelPart(text, true);
}

void CDraft::WriteTitleBlock(double mass, double scale, bool clearCell2) {
  if (!dt::OpenStamp()) return;
  auto cell = [](int n, const std::string& text) {
    dt::StampColumn(n);
    dt::StampText(text);
  };
  if (clearCell2) cell(2, {});
  const std::string designation = Designation(block.material);
  // An empty designation leaves cell 3 as it is, and a zero density likewise leaves the mass cell
  // alone.
  if (!designation.empty()) cell(3, designation);
  if (block.material.density != 0) cell(5, MassText(mass));
  cell(6, ScaleText(scale));
  cell(8, "1");
  dt::CloseStamp();
}

void CDraft::WriteMaterialAttr() {
  const std::string reference = Reference(block.material);
  // An empty reference returns before the deletion below, so an attribute already in the document
  // stays.
  if (reference.empty() || !dt::ActiveDocument()) return;
  const dt::reference it = dt::CreateAttrIterator(0, kMaterialAttrKey);
  // The attribute found under this key is removed before the new one is created, so repeated runs
  // replace it instead of adding another.
  if (const dt::reference old = dt::MoveAttrIterator(it, dt::kFirstObject)) dt::DeleteAttr(0, old, "");
  dt::DeleteAttrIterator(it);
  const std::string library = FindLibFile("sr_atr.lat");
  // If the library file is not found, its bare name is passed on.
  const dt::reference attr = dt::CreateAttr(0, kMaterialAttrKey, library.empty() ? "sr_atr.lat" : library);
  if (attr) dt::SetAttrValue(attr, 0, 0, platform::TruncateUtf8ForCp1251(reference, 255), "");
}

}  // namespace rizizi
