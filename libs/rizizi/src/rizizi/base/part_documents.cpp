/*
 * Lets a form draw each part into a document of its own while one working copy holds the view
 * handles of the current slot. Activate stores the copy's handles in the slot being left and loads
 * those of the slot being entered. Discard takes the form's drawings back, and CloseUnused drops
 * created sheets that stayed empty.
 */
#include "rizizi/base/part_documents.h"

#include <algorithm>

#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/create_document.h"

namespace rizizi {
namespace {

bool IsSheet(int type) { return type == dt::kDocSheetStandard || type == dt::kDocSheetUser; }

}  // namespace

PartDocuments::PartDocuments(CDraft& copy, int slots, NewSheet kind)
    : copy_(copy), kind_(kind), slots_(static_cast<std::size_t>(std::max(slots, 1))) {
  // slots_ has at least one element, so slot 0 exists even for a requested count of zero.
  slots_[0].document = dt::ActiveDocument();
  std::copy(std::begin(copy.views), std::end(copy.views), slots_[0].views.begin());
}

bool PartDocuments::HasDrawing(int slot) const {
  auto drawn = [](dt::reference v) { return v != 0; };
  // The current slot's live handles are in the working copy; its stored array can be stale until
  // KeepViews runs.
  if (slot == current_) return std::any_of(std::begin(copy_.views), std::end(copy_.views), drawn);
  const Slot& s = slots_[Index(slot)];
  return std::any_of(s.views.begin(), s.views.end(), drawn);
}

void PartDocuments::KeepViews() {
  std::copy(std::begin(copy_.views), std::end(copy_.views), slots_[Index(current_)].views.begin());
}

dt::reference PartDocuments::CreateSheet() {
  const DraftBlock& b = copy_.block;
  dt::reference document = 0;
  if (kind_ == NewSheet::kLikeCommand || b.formatInUse) {
    CreateDocument(b.format, b.formatInUse != 0, true, false, document);
    return document;
  }
  // Without a configured format a plain A3 sheet; the host's current sheet settings are not applied.
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  record.type = dt::kDocSheetStandard;
  record.sheet.styleNumber = 1;
  record.sheet.format.standard = {3, 1, 1};
  document = dt::CreateDocument(record);
  if (document) dt::RefreshDocument(2);
  return document;
}

bool PartDocuments::Activate(int slot) {
  if (slot < 0 || Index(slot) >= slots_.size()) return false;
  Slot& target = slots_[Index(slot)];
  if (target.document && !dt::DocumentType(target.document)) {
    // The user closed it meanwhile: what was drawn there is gone with it.
    target = Slot{};
  }
  if (!target.document) {
    if (slot == 0) return false;
    const dt::reference before = dt::ActiveDocument();
    target.document = CreateSheet();
    if (!target.document) {
      if (before) dt::SetActiveDocument(before);
      return false;
    }
    target.created = true;
  }
  // The handles are swapped only after the host has switched documents, so a refusal here leaves
  // current_ and the copy's views as they were.
  if (!dt::SetActiveDocument(target.document)) return false;
  if (slot != current_) {
    KeepViews();
    std::copy(target.views.begin(), target.views.end(), std::begin(copy_.views));
    current_ = slot;
  }
  return true;
}

bool PartDocuments::Close(int slot) {
  Slot& s = slots_[Index(slot)];
  // Slot 0 is never marked created, so the document the form started in is not closed here.
  if (!s.created || !s.document) return true;
  if (dt::DocumentType(s.document) && !dt::CloseDocument(s.document)) return false;
  if (slot == current_) std::fill(std::begin(copy_.views), std::end(copy_.views), 0);
  s = Slot{};
  return true;
}

void PartDocuments::Discard() {
  // Closing the current slot zeroes the copy's handles, so Activate(0) then stores zeros in the
  // emptied slot before it loads the views of slot 0.
  for (int i = 1; i < static_cast<int>(slots_.size()); ++i) Close(i);
  if (!slots_[0].document || !Activate(0)) return;
  // Only what this form drew goes: a sheet the user drew into keeps its technical requirements when
  // nothing was applied.
  if (HasDrawing(0)) copy_.Erase(IsSheet(GetActiveDocType()));
  KeepViews();
}

void PartDocuments::CloseUnused() {
  KeepViews();
  for (int i = 1; i < static_cast<int>(slots_.size()); ++i) {
    if (!HasDrawing(i)) Close(i);
  }
  // When the current slot's sheet was just closed, work returns to slot 0, provided it has a
  // document.
  if (slots_[Index(current_)].document == 0 && slots_[0].document) Activate(0);
}

}  // namespace rizizi
