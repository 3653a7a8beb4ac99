#include "girdex/base/records.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/lists/lists.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/documents/detail_document.h"
#include "girdex/joints/unit_factory.h"
#include "girdex/lists/list_document.h"
#include "girdex/members/profile.h"
#include "girdex/progress/gauge.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr const char* kMarksTitle = "Ведомость отправочных марок";
constexpr const char* kMetalTitle = "Выборка металлов";
constexpr const char* kHardwareTitle = "Ведомость метизов";
constexpr const char* kNoListElements = "Документ не содержит элементов, входящих в данную ведомость";
constexpr const char* kNoWorkingFolder = "Не найден путь к рабочей папке %s.\nУкажите рабочую папку";
constexpr const char* kGiveProjectDataFirst =
    "Не заданы общие данные проекта.\nСначала задайте их командой \"Общие данные проекта\" и укажите рабочую "
    "папку: в неё записывается ведомость";
constexpr const char* kHardwareErrors = "Ведомость метизов содержит ошибки, необходимо провести контроль опоры";
constexpr const char* kMarksCode = "ВО";
constexpr const char* kMetalCode = "М";
constexpr const char* kHardwareCode = "ВМ";
constexpr double kListZeroLength = 0.001;

#pragma pack(push, 1)
struct ListStepBoltRow {
  double memberId;
  float diameter;
};
#pragma pack(pop)
static_assert(sizeof(ListStepBoltRow) == 12);

// The owners of the key's attributes over the whole document, each until `visit` returns false or an
// owner no longer exists; false when no iterator could be made.
template <typename Visit>
bool ListWalk(double key, Visit visit) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return false;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (!dt::ExistObj(owner) || !visit(owner, a)) break;
  }
  dt::DeleteAttrIterator(it);
  return true;
}

// The member of a macro as the lists read it: its length with the joints' end modifications.
bool ListMember(dt::reference macro, ProfileStruct& block, float& length) {
  Profile member(macro, false, macro);
  // The lists take members on a line segment only.
  if (member.invalid || dt::ObjectType(member.markingLine) != dt::LINESEG_OBJ) return false;
  if (std::fabs(member.length) < kListZeroLength) {
    member.ReadAllRequests();
  }
  block = member.block;
  length = member.length;
  return true;
}

// The lists are written into the working folder that the drawing's project data name. Before those
// are given the drawing names none (the default folder is no place of this system), and a folder
// named that is gone or out of reach takes no list either: the person is told which, and no list is
// made.
bool ListFolderReady() {
  if (!HasAttr(dt::ActiveDocument(), attr::kWorkingFolder)) {
    dt::Message(kGiveProjectDataFirst);
    return false;
  }
  std::string folder;
  girdex1::_CFG()->GetDirectoryName(folder);
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  if (WritableDocumentPath(folder + kMarksCode).empty()) {
    char text[1024];
    std::snprintf(text, sizeof text, kNoWorkingFolder, folder.c_str());
    dt::Message(text);
    return false;
  }
  return true;
}

}  // namespace

void MarksOrMetalList(int command) {
  const bool marks = command == ids::kCmdMarksList;
  const std::uint32_t total = CountMacroObjectsWithAttr(attr::kLinkId);
  std::vector<DataStruct> markRows;
  std::vector<MetalStruct> metalRows;
  bool started = false, aborted = false;
  ListWalk(attr::kLinkId, [&](dt::reference object, dt::reference) {
    if (!started) {
      GaugeStart(marks ? kMarksTitle : kMetalTitle, total);
      started = true;
    }
    if (dt::ObjectType(object) != dt::MACRO_OBJ) return true;
    ProfileStruct block{};
    float length = 0;
    if (ListMember(object, block, length)) {
      if (marks)
        AddMarkRow(markRows, MakeMarkRow(block, length));
      else
        AddMetalRow(metalRows, MakeMetalRow(block));
    }
    if (GaugeStep(0) == 0) {
      aborted = true;
      return false;
    }
    return true;
  });
  GaugeFinish();
  if (aborted) return;
  if (marks ? markRows.empty() : metalRows.empty()) {
    dt::Error(kNoListElements);
    return;
  }
  if (!ListFolderReady()) return;
  std::string path;
  const dt::reference document =
      CreateListDocument(marks ? kMarksStyle : kMetalStyle, path, marks ? kMarksCode : kMetalCode, 0);
  if (document == 0) return;
  if (marks) {
    for (const DataStruct& row : markRows) WriteMarkRow(row);
  } else {
    for (const MetalStruct& row : metalRows) WriteMetalRow(row);
  }
  SaveOrSay(document, path);
}

void HardwareList() {
  if (!ListFolderReady()) return;
  const std::uint32_t n = CountMacroObjectsWithAttr(attr::kJoint);
  std::vector<DataBolt> bolts;
  bool started = false, go = true, failed = false;
  const bool walked = ListWalk(attr::kJoint, [&](dt::reference object, dt::reference a) {
    if (!started) {
      GaugeStart(kHardwareTitle, static_cast<std::uint32_t>(n * 1.2));
      go = GaugeStep(0) != 0;
      started = true;
    }
    if (!go) return false;
    if (dt::ObjectType(object) == dt::MACRO_OBJ) {
      JointAttrRow row{};
      std::unique_ptr<BaseUnit> unit = dt::ReadAttrRow(a, 0, 0, &row, sizeof row) ? CreateUnitOfType(row.unitType) : nullptr;
      if (unit) {
        const bool loaded = unit->LoadMacroBlock(object);
        unit->macro = object;
        unit->editMode = true;
        // Every joint macro is a joint, a copy too, and holds the members where it stands (a copy
        // carries its source's stored point). A joint whose bolts are unknown (a damaged block,
        // members that cannot be collected there) makes the list say it holds errors.
        if (!loaded || unit->damaged) {
          failed = true;
        } else {
          if (!unit->CollectWhereItStands() || !unit->AddBolts(bolts)) failed = true;
        }
      }
    }
    go = GaugeStep(0) != 0;
    return go;
  });
  if (!walked) return;
  if (!started) {
    dt::Error(kNoListElements);
    return;
  }
  ListWalk(attr::kStepBolt, [&](dt::reference, dt::reference a) {
    ListStepBoltRow row{};
    if (dt::ReadAttrRow(a, 0, 0, &row, sizeof row) && std::isfinite(row.diameter)) {
      DataBolt bolt{};
      bolt.d = row.diameter;
      bolt.count = 1;
      AddBoltRow(bolts, bolt);
    }
    return true;
  });
  if (!go) {
    GaugeFinish();
    return;
  }
  std::string path;
  const dt::reference document = CreateListDocument(kHardwareStyle, path, kHardwareCode, 1);
  if (document == 0) {
    GaugeFinish();
    return;
  }
  std::vector<DiamData> diameters;
  for (const DataBolt& bolt : bolts) WriteBoltRow(bolt, diameters);
  if ((go = GaugeStep(static_cast<std::uint32_t>(n * 1.05)) != 0))
    for (const DiamData& d : diameters) WriteNutRow(d);
  if ((go = GaugeStep(static_cast<std::uint32_t>(n * 1.1)) != 0))
    for (const DiamData& d : diameters) WriteWasherRow(d);
  if ((go = GaugeStep(static_cast<std::uint32_t>(n * 1.15)) != 0))
    for (const DiamData& d : diameters) WriteSpringWasherRow(d);
  go = GaugeStep(static_cast<std::uint32_t>(n * 1.2)) != 0;
  const bool saved = SaveOrSay(document, path);
  dt::CloseDocument(document);
  if (go && saved) dt::OpenDocument(path, false);
  GaugeFinish();
  if (failed) dt::Message(kHardwareErrors);
}

}  // namespace girdex
