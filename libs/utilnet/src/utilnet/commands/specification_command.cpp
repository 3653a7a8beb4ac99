/*
 * Walks the macro objects of each view, builds an item from each one that belongs to this library,
 * and replaces its specification object for each style in its map. For one style SpecDeleteOld
 * runs first, because the leaders it frees are handed to SpecMake for the new object. When
 * SpecMake makes nothing, the freed leaders are deleted. Edit permission and the current view are
 * put back by destructors, so early returns need no clean-up of their own.
 */
#include "utilnet/commands/specification_command.h"

#include <vector>

#include "utilnet/commands/documentation_ids.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/spc_document.h"
#include "hostapi/specification.h"
#include "utilnet/items/base_item.h"
#include "utilnet/items/segment_par.h"
#include "platform/numtext.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

// These two are column types, not positions: SpcColumnOfType turns them into the column numbers of
// a given object.
constexpr int kSpecQuantityColumn = 6;
constexpr int kSpecMassColumn = 8;
constexpr const char* kSpecMassParam = "Масса";
constexpr double kSpecStep = 0.01;

// Withdraws on every way out what this command was given.
struct SpecPermission {
  // Set only when this command obtained the permission itself; a document that already allowed
  // editing keeps its state.
  bool granted = false;
  ~SpecPermission() {
    if (granted) dt::PermitSpcEdit(0);
  }
};

// Whatever the command's walk leaves, the view current before it is current again.
struct SpecViewKept {
  dt::reference view = dt::CurrentView();
  ~SpecViewKept() {
    if (view != 0) dt::MakeViewCurrent(view);
  }
};

// Seventeen significant digits are enough to read back the same double.
std::string SpecNumber(double value) { return platform::Sprintf("%.17g", value); }

// The mass may be held as a real, an integer or text, and text is parsed; a missing parameter or
// another type counts as 0.
double SpecMass(const CBasePar& par) {
  const auto found = par.paramMap.params.find(ShortText(kSpecMassParam));
  if (found == par.paramMap.params.end()) return 0;
  const QvbValue& v = found->second.value;
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const ShortText* t = std::get_if<ShortText>(&v)) return ParseReal(std::string(*t));
  return 0;
}

// The old specification object of the style goes; its position leaders stay for the new one, which
// they are given.
std::vector<dt::reference> SpecDeleteOld(const std::string& library, int style, dt::reference object) {
  const dt::reference old = dt::GetSpcObjForGeom(library, style, object, 1, 1);
  if (old == 0 || !dt::SpcObjectEdit(old)) return {};
  // The leaders are released while the object is still open for editing, before the deletion
  // below, so that they outlive it.
  dt::SpcDropGeometry();
  std::vector<dt::reference> leaders = dt::SpcReleaseLeaders();
  if (const dt::reference closed = dt::SpcObjectEnd()) dt::DeleteObj(closed);
  return leaders;
}

// One specification object of style s for the item, named by the leaders; whether it was made.
bool SpecMake(CBaseItem& item, int style, CSpcColArr& columns, const std::string& library,
              const std::vector<dt::reference>& leaders) {
  CBasePar& par = *item.par;
  CPart* section = Settings().FindPart(par.sectionName);
  if (!section || !section->common.FindSpecStyle(style)) return false;
  // A fixed section takes its stored number; otherwise it is looked up by system name and style,
  // and -1 means there is no section to put the object in.
  const int sectionNumber =
      columns.fixedSection ? columns.sectionNumber : columns.FindSection(par.systemName, style, library);
  if (sectionNumber == -1) return false;
  // The old object is already deleted by now, so switching this flag off removes the item's row on
  // the next run.
  if (!par.includeInSpec) return false;
  if (!dt::SpcObjectCreate(library, style, static_cast<std::int16_t>(sectionNumber),
                           static_cast<std::int16_t>(columns.extraNumber), 0.0, 0))
    return false;
  // Closing the new object yields its reference, which the column queries need; it is then opened
  // again to receive its values.
  const dt::reference spc = dt::SpcObjectEnd();
  const int quantityColumn = dt::SpcColumnOfType(spc, kSpecQuantityColumn, 0);
  const int massColumn = dt::SpcColumnOfType(spc, kSpecMassColumn, 1);
  if (!dt::SpcObjectEdit(spc)) return false;
  for (std::size_t i = 0; i < columns.texts.size(); ++i) {
    // Columns count from 1, so texts[0] goes to column 1; with the quantity in column 5, texts[4]
    // is skipped.
    const int column = static_cast<int>(i) + 1;
    if (column == quantityColumn || column == massColumn) continue;
    dt::SpcColumnValue(column, 1, columns.texts[i], dt::kSpcValueText);
  }
  // An element counts as one piece; only a communication is measured, and the kind check is what
  // makes the cast below valid.
  double quantity = 1;
  if (par.GetKind() == kSegmentKind) {
    quantity = CommunicationQuantity(static_cast<const CSegmentPar&>(par), section->common.lengthPercent);
  }
  // Numbers go as numbers: a catalogue's text never reaches these columns.
  if (quantityColumn > 0) dt::SpcColumnValue(quantityColumn, 1, SpecNumber(quantity), dt::kSpcValueReal);
  if (massColumn > 0) dt::SpcColumnValue(massColumn, 1, SpecNumber(SpecMass(par)), dt::kSpcValueReal);
  // This tie to the geometry lets SpecDeleteOld find the object by its item on the next run.
  dt::SpcIncludeReference(item.Object(), dt::kSpcGeometry);
  for (const dt::reference leader : leaders) dt::SpcIncludeReference(leader, dt::kSpcLeader);
  dt::SpcObjectEnd();
  return true;
}

}  // namespace

double CommunicationQuantity(const CSegmentPar& par, double lengthPercent) {
  // For example, 12.5 metres with an allowance of 10 percent give 12.5 * 1.1 = 13.75.
  const double metres = par.manualSpecLength ? par.specLength : par.ActualLength();
  return RoundToStep(metres * (1 + lengthPercent / 100), kSpecStep);
}

bool UpdateSpecification() { return UpdateSpecification(&CreateItem); }

bool UpdateSpecification(const ItemMaker& make) {
  // Without its style library no object could be made again: the drawing's objects stay as they are.
  if (!Settings().CheckSpecStyles()) return false;
  SpecPermission permission;
  if (!dt::SpcEditPermitted()) {
    if (!dt::PermitSpcEdit(1)) {
      LibMessageId(ids::kSpecificationForbidden, ui::MB_ICONERROR);
      return false;
    }
    permission.granted = true;
  }
  const dt::reference views = dt::CreateIterator(dt::VIEW_OBJ, 0);
  if (views == 0) return false;
  const std::string library = Settings().libProp.specStyleFile;
  int count = 0;
  {
    // The inner block ends before the closing message, so the user's view is current again when it
    // appears.
    const SpecViewKept keep;
    for (dt::reference view = dt::MoveIterator(views, dt::kFirstObject); view != 0;
         view = dt::MoveIterator(views, dt::kNextObject)) {
      dt::MakeViewCurrent(view);
      const dt::reference macros = dt::CreateIterator(dt::MACRO_OBJ, view);
      if (macros == 0) continue;
      for (dt::reference object = dt::MoveIterator(macros, dt::kFirstObject); object != 0;
           object = dt::MoveIterator(macros, dt::kNextObject)) {
        const int command = GetObjectCommand(object, -1);
        if (command == -1) continue;
        const auto item = make(command, object);
        if (!item || !item->par || item->Object() == 0) continue;
        for (auto& [style, columns] : item->par->specMap.bySpecStyle) {
          const std::vector<dt::reference> leaders = SpecDeleteOld(library, style, item->Object());
          // Counts specification objects, not items: an item listed under two styles can add 2.
          if (SpecMake(*item, style, columns, library, leaders)) {
            ++count;
          } else {
            // No row of the style any more: its position has nothing to show.
            for (const dt::reference leader : leaders)
              if (dt::ExistObj(leader)) dt::DeleteObj(leader);
          }
        }
      }
      dt::DeleteIterator(macros);
    }
    dt::DeleteIterator(views);
  }
  LibMessage(platform::Sprintf("Обработано %i объектов спецификации", count), ui::MB_ICONINFORMATION);
  return true;
}

}  // namespace utilnet
