/*
 * Holds the state the document commands share and runs those that make schemes and specifications.
 * The constructor ties the command to the active graphic document and takes the scale of its
 * current view; the helpers build names and paths from the frame's dictionary and configuration.
 * DocumentsOfSystems checks the view, shows the build dialog and then sets systemKind and
 * systemNumber before each call of a builder, which receives this object. It refuses to run while
 * graphicDocument is 0.
 */
#include "vediruvavor/documents/doc_vent.h"

#include <cstdio>
#include <cstring>

#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/documents/floor_plans.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/forms/build_dlgs.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/moves/move_vent.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "vediruvavor/documents/vent_specification.h"
#include "vediruvavor/documents/system_scheme.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

// For the file "a.txt" the folder "C:\" gives "C:\a.txt" and "D:\Work" gives "D:\Work\a.txt". An
// empty or one-character folder leaves just the file name.
std::string JoinProjectFolder(const std::string& folder, const std::string& fileName) {
  if (folder.size() <= 1) return fileName;
  std::string path = folder;
  // A folder that already ends in a separator gets no second one.
  if (folder.size() > 3 && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + fileName;
}

CDocVent::CDocVent(Frame& frame) : CMainVent2(frame) {
  const dt::reference active = dt::ActiveDocument();
  const int type = active ? dt::DocumentType(active) : 0;
  if (!docs::IsGraphicDocumentType(type)) return;
  graphicDocument = active;
  // A fragment is accepted as the document, but its view is not read and the scales stay at 1 and
  // 100.
  if (type == dt::kDocFragment) return;
  dt::ViewRecord view{};
  // When the view cannot be read or its scale is not positive, the defaults stay, so scale is
  // above zero after construction and can be divided by.
  if (const dt::reference current = dt::CurrentView(); current && dt::GetViewParam(current, view) && view.scale > 0) {
    scale = view.scale;
    scale100 = view.scale * 100;
  }
}

// In a destructor the virtual call resolves to this class's own EndCommand, not to one of a
// derived class.
CDocVent::~CDocVent() { EndCommand(); }

void CDocVent::EndCommand() {
  databaseNames.clear();
  databaseMakers.clear();
}

std::string CDocVent::Text(int id) const { return frame_.Dic().GetString(id); }

int CDocVent::SheetStyleNumber() const { return StyleLibraryIsVentilation() ? 100 : 103; }

bool CDocVent::StyleLibraryIsVentilation() const {
  const auto& field = frame_.Config().record.styleLibrary;
  // The name is looked for anywhere in the configured path and without regard to case, so the
  // folder does not matter.
  return platform::ToLowerUtf8(docs::FieldText(field, sizeof field)).find("ventilation.lyt") != std::string::npos;
}

void CDocVent::SystemName(std::string& text, std::int32_t kind, std::int32_t number) const {
  // Returns before the clear, so the caller's text survives. A kind above supply gets no letter:
  // kind 2 with number 3 gives "3".
  if (kind < kSystemExhaust || number < 0) return;  // no system
  text.clear();
  if (kind == kSystemExhaust) text = Text(docs::kExhaustLetter);
  if (kind == kSystemSupply) text = Text(docs::kSupplyLetter);
  text += std::to_string(number);
}

std::string CDocVent::ProjectFilePath(const std::string& fileName) const {
  const auto& folder = frame_.Config().record.project.projectsFolder;
  std::string stored = docs::FieldText(folder, sizeof folder);
  // A folder stored by an earlier run (or typed) may lie anywhere: a run writes under its own.
  if (!platform::InsideRunFolders(stored)) {
    // The folder is created only when the path had to be moved; one already inside the run folders
    // is used without this step.
    stored = platform::KeptInRunFolders(stored);
    platform::EnsureFolder(stored);
  }
  return JoinProjectFolder(stored, fileName);
}

std::string CDocVent::ChamberKindText(int kind) const {
  // The kind is added to the first id, so kind 1 reads text 2533 and a kind outside 0 to 2 would
  // fetch an unrelated text.
  return Text(docs::kConnectionKind + kind) + " " + Text(docs::kConnection);
}

bool CDocVent::SetAirFlowMarks(std::int32_t group, int state, bool highlight) {
  bool found = false;
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, group);
  if (it == 0) return false;
  // The objects are collected before the work starts, because rebuilding an element can put a new
  // object in place of the old one while the iterator is still walking the group.
  std::vector<dt::reference> objects;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    objects.push_back(o);
  dt::DeleteIterator(it);
  for (const dt::reference object : objects) {
    const int type = VentObjectType(object);
    if (type != types::kRectDuct && type != types::kRoundDuct) continue;
    found = true;
    CElemData record = EmptyElemData();
    ElementParamsOfObject(type, object, record, 1);
    dt::reference shown = object;
    // Any other state, such as -1, keeps the stored mark and skips the rebuild; the highlight
    // below then follows the mark the element already has.
    if (state == 0 || state == 1) {
      record.optionFlag = static_cast<std::uint8_t>(state);
      // A rebuild that returns 0 leaves the highlight on the object found at first.
      if (const std::int32_t drawn = RebuildElement(type, object, record, true)) shown = drawn;
    }
    // Runs for every straight duct, so calling with highlight false also switches off what an
    // earlier call lit.
    dt::LightObj(shown, record.optionFlag != 0 && highlight ? 1 : 0);
  }
  return found;
}

bool CDocVent::MakeDocument(int command) { return DocumentsOfSystems(command); }

bool CDocVent::MakeStoreyPlan() { return FloorPlans(*this).Run() != 0; }

bool CDocVent::DocumentsOfSystems(int command) {
  if (graphicDocument == 0 || !CheckDocKind(0, true)) return false;
  Dictionary& dic = frame_.Dic();
  ViewRecord record{};
  int state = kNoRow;
  const int view = Host().CurrentView();
  // The current view must belong to a system even when documents for all systems are then chosen
  // in the dialog.
  if (ReadViewRecord(view, state, record, dic) != 1 || state != kWithSystem) {
    Host().Error(Text(docs::kNotDefined));
    return false;
  }
  std::string base;
  frame_.Config().GetBaseName(base);
  if (!ShowBuildDialog(base, static_cast<std::int16_t>(command))) return false;
  // Read after the dialog closes, so a choice it stores in the configuration counts for this run.
  const ConfigRecord& config = frame_.Config().record;
  const bool allSystems = config.switches[0] != 0;
  // With all systems chosen and no pairs there are no rounds, and the result is still true.
  const std::size_t rounds = allSystems ? pairs.size() : 1;
  for (std::size_t i = 0; i < rounds; ++i) {
    ViewRecord system{};
    std::strcpy(system.systemText, Text(docs::kExhaustLetter).c_str());
    if (allSystems) {
      systemKind = pairs[i].first;
      systemNumber = pairs[i].second;
      system.systemKind = systemKind;
      system.systemNumber = systemNumber;
    } else {
      state = kNoRow;
      if (ReadViewRecord(Host().CurrentView(), state, system, dic) != 1 || state != kWithSystem) {
        Host().Error(Text(docs::kNotDefined));
        return false;
      }
      // The builders get the system both through these members and through their arguments, so the
      // members must be set first.
      systemKind = system.systemKind;
      systemNumber = system.systemNumber;
    }
    if (command == cmd::kAxonScheme || command == cmd::kDocument115) {
      BuildSystemScheme(*this, system, command);
    } else if (command == cmd::kSpecification) {
      BuildSpecification(*this, systemKind, systemNumber, kSpecificationForm0);
    } else if (command == cmd::kSpecification110) {
      LoadMaterials();
      BuildSpecification(*this, systemKind, systemNumber, kSpecificationForm1);
      break;  // the summary already covers every system
    }
  }
  return true;
}

}  // namespace vent
