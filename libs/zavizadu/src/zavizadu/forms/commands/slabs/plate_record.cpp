/*
 * Edits the current slab layout record through the dialog and puts slabs into the drawing, by
 * insertion from the catalogue or by copying a slab already there. EditParams and PlaceSlab share
 * the record, catalogue and placer through SlabObjects(): the dialog run makes the catalogue, and
 * PlaceSlab later asks it for the series and record to insert. An insertion notes its point in
 * lastX and lastY, and copies are measured from that point.
 */
#include "zavizadu/forms/commands/slabs/plate_record.h"

#include "appbase/binding/host_binding.h"
#include "hostapi/automation_params.h"
#include "zavizadu/forms/commands/slabs/dlg_plate.h"
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"
#include "zavizadu/forms/commands/slabs/slab_objects.h"
#include "zavizadu/slabs/slab_placer.h"

namespace zavizadu {
namespace {

namespace param = dt::automation::param;

// Parameter record 126: a copy of an object moved from a base to a target point.
constexpr int kCopyObject = 2;
constexpr int kCopyBaseX = 3, kCopyBaseY = 4, kCopyTargetX = 5, kCopyTargetY = 6;
constexpr int kCopyScale = 7, kCopyAngle = 8, kCopyFlag1 = 9, kCopyFlag2 = 10;
constexpr double kSlabTurn = 90.0;
constexpr int kSpecColumn = 0;
constexpr int kSpecSection = 0;
constexpr int kAttachFlag = 1;

// Returns without copying when the host, the document or the parameter structure is not to be had.
void CopySlab(const CPlateParam& record, double x, double y, std::int32_t slab) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const auto copy = host ? host->NewParamStruct(param::kCopyTransform) : nullptr;
  if (!copy || !document) return;
  copy->Init();
  copy->SetProperty(kCopyAngle, 0.0);
  copy->SetProperty(kCopyScale, 1.0);
  copy->SetProperty(kCopyFlag1, std::int32_t{1});
  copy->SetProperty(kCopyFlag2, std::int32_t{1});
  // The copy shifts by target minus base: with the last insertion at (1000, 0) and a target of
  // (2200, 0) it moves 1200 along x. Copying leaves lastX and lastY alone, so later copies still
  // start from the inserted slab.
  copy->SetProperty(kCopyBaseX, record.lastX);
  copy->SetProperty(kCopyBaseY, record.lastY);
  copy->SetProperty(kCopyTargetX, x);
  copy->SetProperty(kCopyTargetY, y);
  copy->SetProperty(kCopyObject, std::int32_t{slab});
  document->CopyByTransform(*copy);
}

}  // namespace

CPlateParamBase::CPlateParamBase() {
  seriesName.clear();
  ResetLayout();
}

void CPlateParamBase::Assign(const CPlateParam& other) {
  if (&other == this) return;
  // CPlateParamBase adds no fields of its own, so copying the CPlateParam part is enough for a
  // complete backup.
  CPlateParam::operator=(other);
}

// Returns false both when there is no current record and when the user cancels.
bool CPlateLayoutParam::EditParams() {
  SlabLayoutObjects& objects = SlabObjects();
  CPlateLayoutParam* record = objects.record.get();
  if (!record) return false;
  CDlgPlate dialog(*record);
  // Points at a local object, so it has to be cleared again before this method returns.
  objects.dialog = &dialog;
  if (!objects.catalogue) objects.catalogue = std::make_unique<CSlabCatalogue>(CSlabCatalogue::DefaultFolder());
  // Taken before the modal run, because the dialog writes straight into the record.
  const CPlateParamBase backup(*record);
  const bool ok = dialog.DoModalOk();
  if (!ok) record->Assign(backup);
  objects.dialog = nullptr;
  return ok;
}

void CPlateLayoutParam::PlaceSlab(double x, double y, std::int32_t width, std::int32_t* slab) {
  // A non-zero handle asks for a copy of that slab; a null pointer or a handle of 0 leads to an
  // insertion.
  if (slab && *slab != 0) {
    CopySlab(*this, x, y, *slab);
    return;
  }
  SlabLayoutObjects& objects = SlabObjects();
  if (!objects.placer) objects.placer = std::make_unique<CSlabPlacer>();
  lastX = x;
  lastY = y;
  appbase::CGroupWalker& walker = objects.placer->Walker();
  walker.AddReal(static_cast<double>(slabSpan), true);
  walker.AddReal(static_cast<double>(width), false);
  // Without a catalogue the pair is the same "nothing found" answer that GetObjectSpec gives: an
  // empty text and record -1.
  const auto [specification, record] =
      objects.catalogue ? objects.catalogue->GetObjectSpec(width) : std::pair<std::string, std::int32_t>{"", -1};
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const dt::reference made = objects.placer->Insert(document, specification, x, y, angle + kSlabTurn);
  const CSlabSeries* series = objects.catalogue ? objects.catalogue->CurrentSeries() : nullptr;
  if (series) series->PlaceCatalogueObject(document, made, specification, kSpecColumn, kSpecSection, record, level, kAttachFlag);
  if (slab) *slab = 0;
}

}  // namespace zavizadu
