#include "vediruvavor/documents/system_scheme.h"

#include <cmath>
#include <cstring>
#include <set>

#include "vediruvavor/base/database_list.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/documents/aerocalc_exchange.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/scheme_element.h"
#include "vediruvavor/documents/scheme_items.h"
#include "vediruvavor/documents/scheme_texts.h"
#include "vediruvavor/documents/section_attr.h"
#include "vediruvavor/documents/sheet_placement.h"
#include "vediruvavor/documents/vec3.h"
#include "vediruvavor/documents/vent_callouts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/api2d.h"
#include "hostapi/curve_styles.h"
#include "hostapi/group_transfer.h"
#include "hostapi/object_extent.h"
#include "hostapi/open_documents.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace vent {
namespace {

constexpr int kTitleText = 6038;                   // the library's title stored with its objects
constexpr const char* kCurveStyles = "ventilation.lcs";
constexpr std::int32_t kInsulationStyle = 5;       // the insulation's style in that library
constexpr int kPlainStyle = dt::kStyleMain;
constexpr double kGrilleCalloutStep = 1.75;        // a grille's callout starts this far (sheet mm) inside it
constexpr int kShowFinished = 2;                   // the host shows what the command made
// Command 115's scheme (its first letter is the Latin C) and the exchange file beside it.
constexpr const char* kExchangeSchemePrefix = "Cхема_системы_для_Aerocalc_";
constexpr const char* kExchangeFilePrefix = "Test_Aerocalc_";
// The system's highest air velocities, as the calculation takes them, stand here in its view record.
static_assert(offsetof(ViewRecord, keptA) == 299);

// The style the library lends for insulated elements; the plain style when it is not found.
int InsulationStyle() {
  std::string path = kCurveStyles;
  if (!FindFile(path)) return kPlainStyle;
  dt::CurveStyleRef ref;
  std::memset(&ref, 0, sizeof ref);
  platform::PutFixedCp1251(ref.library, sizeof ref.library, path);
  ref.number = kInsulationStyle;
  ref.fromLibrary = 1;
  if (!dt::AttachCurveStyleLibrary(ref)) return kPlainStyle;
  const int style = dt::CurveStyleNumber(ref);
  return style > 0 ? style : kPlainStyle;
}

bool OneCalloutPerName(int type) {
  return type == types::kDiffuser || type == types::kRectDamper || type == types::kRoundDamper ||
         type == types::kGrille || type == types::kChamber ||
         (type >= types::kRectFireDamper && type <= types::kRoundSilencer);
}

// The callout rule of the scheme: ducts by their mark, named equipment once per name, fans always.
void SchemeCallout(const SchemeSettings& s, int type, CElemData& r, CalloutNames& names) {
  if (type == types::kGrille) {
    const P3 p = v3::Along(Conn1(r), v3::Dir(Conn1(r), Conn2(r)).value_or(P3{}), kGrilleCalloutStep / s.scale);
    SetAxisPoint(r, p);
  } else if (type >= types::kAxialFan && type <= types::kRoundDuctFan) {
    const P3 p = v3::Along(Conn1(r), v3::Dir(Conn1(r), Conn2(r)).value_or(P3{}), r.length / 2);
    SetAxisPoint(r, p);
  }
  if (OneCalloutPerName(type) && !names.First(r.text1, sizeof r.text1)) return;
  if (type == types::kRectDuct || type == types::kRoundDuct || OneCalloutPerName(type) || type == types::kRadialFan ||
      (type >= types::kAxialFan && type <= types::kRoundDuctFan))
    DrawCallout(s, {}, type, r, kCalloutOnScheme, false, {});
}

// The elements drawn on their axes into the scheme, each a macro object with its record, and their callouts.
dt::reference DrawSchemeItems(CDocVent& c, std::vector<SchemeItem>& items) {
  Frame& frame = c.GetFrame();
  const int insulation = InsulationStyle();
  const SchemeSettings settings = SchemeSettingsOf(frame.Config(), c.scale);
  std::string baseName;
  frame.Config().GetBaseName(baseName);
  const std::string title = c.Text(kTitleText);
  CalloutNames names;
  const dt::reference group = dt::NewGroup(0);
  for (SchemeItem& item : items) {
    CElemData& r = item.record;
    dt::Macro(0);
    const bool drawn = DrawSchemeElement(settings, item.type, r, c.systemKind, item.insulated ? insulation : kPlainStyle);
    const dt::reference object = dt::EndObj();
    if (!drawn) {
      dt::DeleteObj(object);
      continue;
    }
    std::memset(r.baseName, 0, sizeof r.baseName);
    std::memcpy(r.baseName, baseName.data(), std::min(baseName.size(), sizeof r.baseName - 1));
    dt::SetMacroParam(object, &r, sizeof r, kLibraryFile, title, item.type, kMacroWriteFlag);
    SchemeCallout(settings, item.type, r, names);
  }
  dt::EndGroup();
  return group;
}

// The sections of every element, drawn into a macro object per element in the model's view 0; each
// element object's section attribute is made anew. The group of these objects is answered.
dt::reference MakeSectionsOfItems(CDocVent& c, const std::vector<SchemeItem>& items, aerocalc::CallAerocalc& record,
                                  std::vector<aero::Section>& sections, std::vector<aero::Section>& cutIns) {
  const int remembered = Host().CurrentView();
  Host().SetCurrentView(0);
  const dt::reference group = dt::NewGroup(0);
  std::int32_t number = 1;
  for (const SchemeItem& item : items) {
    dt::Macro(0);
    FindSectionAttr(item.object, true);
    for (int k = 1; k <= 3; ++k) {
      if (MakeElementSections(c, item.type, k, number, item.object, item.record, item.view, sections, cutIns, true))
        ++record.SectionCount;
    }
    dt::EndObj();
    ++number;
  }
  dt::EndGroup();
  Host().SetCurrentView(remembered);
  return group;
}

// The exchange of command 115 run from the model: the sheet is chosen from the sections of the elements,
// whose objects then leave the model, and the exchange's own section lines are handed over for the scheme.
struct ExchangeRun {
  bool called = false;  // the calculation was called
  bool handed = false;  // section lines wait for the scheme
};

ExchangeRun ExchangeOfItems(CDocVent& c, const std::vector<SchemeItem>& items, const ViewRecord& system,
                            const std::string& exchangePath, SheetChoice& sheet) {
  aerocalc::CallAerocalc record;
  std::vector<aero::Section> sections, cutIns;
  const dt::reference elements = MakeSectionsOfItems(c, items, record, sections, cutIns);
  sheet = c.ChooseSheetFormat(elements);
  dt::DeleteGroup(elements);
  std::memcpy(record.ViewData, system.keptA, sizeof record.ViewData);
  platform::PutFixedCp1251(record.FileName, sizeof record.FileName, exchangePath);
  const int remembered = Host().CurrentView();
  Host().SetCurrentView(0);
  const dt::reference lines = dt::NewGroup(0);
  ExchangeRun run;
  run.called = WriteAerocalcExchange(c, record, std::move(sections), std::move(cutIns), true);
  dt::EndGroup();
  Host().SetCurrentView(remembered);
  run.handed = dt::HandOverGroup(lines, dt::kTransferMove);
  dt::ClearGroup(lines);
  return run;
}

}  // namespace

bool BuildSystemScheme(CDocVent& c, const ViewRecord& system, int commandNumber) {
  const bool exchange = commandNumber == cmd::kDocument115;
  if (!exchange && commandNumber != cmd::kAxonScheme) return false;
  if (!c.CheckDocKind(kModel, true)) return false;
  Frame& frame = c.GetFrame();
  const dt::reference model = dt::ActiveDocument();
  if (model == 0 || !docs::IsGraphicDocumentType(dt::DocumentType(model))) {
    ErrorMsg(docs::kNoGraphicDocument);
    return false;
  }
  dt::DocumentRecord modelRecord;
  dt::ZeroRecord(modelRecord);
  dt::GetObjParam(model, &modelRecord, sizeof modelRecord, -1);
  const bool fragment = modelRecord.type == dt::kDocFragment;
  std::string systemText;
  c.SystemName(systemText, system.systemKind, system.systemNumber);
  const std::string prefix = exchange ? kExchangeSchemePrefix : c.Text(scheme_ids::kSchemeFilePrefix);
  const std::string path = c.ProjectFilePath(prefix + systemText + (fragment ? ".hfr" : ".hdw"));
  std::string exchangePath;
  if (exchange) {
    c.LoadMaterials();
    exchangePath = platform::ResolvePathForWrite(c.ProjectFilePath(kExchangeFilePrefix + systemText + ".txt"));
    // The calculation is handed the path in a field of fixed size: a longer one is refused whole.
    if (platform::ToCp1251(exchangePath).size() >= aerocalc::kFileNameField) {
      Host().Error(c.Text(ids::kDatabaseNameTooLong) + "\n" + exchangePath);
      return false;
    }
  }
  if (!c.ConfirmReplaceOpenDocument(path)) return false;

  std::vector<SchemeItem> items = CollectSchemeItems(frame, system.systemKind, system.systemNumber);
  if (items.empty()) {
    ErrorMsg(docs::kNotBuilt);
    return false;
  }
  // The catalogue databases the elements came from, as the model's table knows them.
  std::set<std::string> bases;
  for (const SchemeItem& item : items) bases.insert(docs::FieldText(item.record.baseName, sizeof item.record.baseName));
  std::vector<std::pair<std::string, std::string>> basePaths;
  for (const std::string& name : bases) {
    std::string basePath;
    if (!name.empty() && DocBase(name, basePath, true) == 1) basePaths.emplace_back(name, basePath);
  }
  SheetChoice sheet;
  const ExchangeRun run = exchange ? ExchangeOfItems(c, items, system, exchangePath, sheet) : ExchangeRun{};
  dt::ViewRecord view{};
  if (!fragment) {
    dt::GetViewParam(dt::CurrentView(), view);
    view.x = view.y = 0;
    view.number = 0;
    view.state = 1;  // the scheme's view is its current one
  }

  const ConfigRecord& config = frame.Config().record;
  const dt::reference scheme = CreateDocumentOnSheet(c, modelRecord, {});
  if (scheme == 0) return false;
  if (!fragment) dt::CreateSheetView(view);
  dt::reference group = 0;
  if (exchange) {
    // Only what this run handed over: an empty exchange leaves the scheme without lines.
    if (run.handed) group = dt::TakeOverGroup();
    if (group != 0) dt::StoreTmpGroup(group);
  } else {
    group = DrawSchemeItems(c, items);
    sheet = c.ChooseSheetFormat(group);
  }

  // The sheet that holds the scheme, and the shift that puts its centre on the sheet's.
  dt::DocumentRecord record;
  dt::GetObjParam(scheme, &record, sizeof record, -1);
  record.sheet.format.standard.format = static_cast<std::uint8_t>(sheet.format);
  record.sheet.format.standard.orientation = static_cast<std::uint8_t>(sheet.orientation);
  dt::SetObjParam(scheme, &record, sizeof record, -1);
  SchemeShift shift;
  if (group != 0) {
    shift = CentreOnSheet(group, sheet);
    dt::ClearGroup(group);
  }

  c.FillTitleBlock(systemText, TitleKind::kScheme, 0);
  WriteDocKindRow(scheme, kScheme, shift, frame.Dic());
  if (!basePaths.empty() && c.CreateDatabaseTable()) {
    for (auto& [name, basePath] : basePaths) DocBase(name, basePath, false);
  }
  const bool saved = dt::SaveDocument(scheme, platform::ResolvePathForWrite(path));
  // A failed exchange leaves its scheme closed, whatever the documents' visibility.
  if (config.switches[1] == 0 || (exchange && !run.called)) dt::CloseDocument(scheme);
  dt::ShowDocument(kShowFinished);
  if (config.switches[0] != 0 || config.switches[1] == 0) dt::SetActiveDocument(model);
  return saved;
}

}  // namespace vent
