// A small application library that exercises the host the way the real libraries do: identity, menu,
// a command that draws into a new sheet view, a message box, and a second command that fails politely.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "hostapi/api2d.h"
#include "hostapi/application7.h"
#include "hostapi/automation.h"
#include "hostapi/boundary.h"
#include "hostapi/file_dialogs.h"
#include "hostapi/lib_external_object.h"
#include "hostapi/local_systems.h"
#include "hostapi/library.h"
#include "hostapi/macro_edit.h"
#include "hostapi/selection.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "ui/driver.h"
#include "ui/messagebox.h"

namespace {

const dt::LibraryMenuItem kMenu[] = {
    {0, 1, "Пластина с отверстием"},
    {0, 0, "Проверки"},
    {1, 2, "Кружок по вопросу"},
};
const std::uint16_t kToolbar[] = {1, 0, 2};

// Not on the menu: a command for the tests of files a run writes.
constexpr unsigned kCommandReport = 10;
constexpr const char* kSettingsFile = "Demolib.ini";
// Not on the menu: asks the host, through its newer application object, to run command 2 (the first
// library named) and a command of a library it has not loaded (the second) after this one.
constexpr unsigned kCommandPostLater = 11;
constexpr int kPostedCommand = 2;
constexpr const char* kLibraryTitle = "Демонстрационная библиотека";
// Not on the menu: one bracket with its dimensions drawn in a plain, a turned, a mirrored and a turned
// mirrored frame, as the libraries dimension what they draw in frames of their own.
constexpr unsigned kCommandFrameDimensions = 12;

void PostCommand(const std::string& title) {
  namespace com = dt::com;
  namespace app7 = dt::app7;
  com::IUnknown* root = dt::automation::CreateDraftonObject()->Application();
  void* app = nullptr;
  root->QueryInterface(app7::kIidApplication, &app);
  root->Release();
  auto* application = static_cast<app7::IApplication*>(app);
  com::IUnknown* active = nullptr;
  if (application->ActiveSheet(&active) == com::S_OK) {
    void* sheet = nullptr;
    active->QueryInterface(app7::kIidSheetDocument, &sheet);
    app7::IView* libraries = nullptr;
    static_cast<app7::ISheetDocument*>(sheet)->Libraries(&libraries);
    app7::INamedObject* library = nullptr;
    libraries->Library(title, &library);
    std::int16_t result = 0;
    library->RunCommand(kPostedCommand, 0, 1, &result);
    library->Release();
    libraries->Release();
    static_cast<app7::ISheetDocument*>(sheet)->Release();
    active->Release();
  }
  application->Release();
}

// Writes a report where the user chooses and counts the reports in the library's settings file
// (a bare name: the host's settings folder).
void WriteReport() {
  const int reports = platform::GetPrivateProfileInt("Report", "Count", 0, kSettingsFile) + 1;
  platform::WritePrivateProfileString("Report", "Count", std::to_string(reports), kSettingsFile);
  std::string path = "report.txt";
  if (!dt::SaveFileDialog("Текст (*.txt)|*.txt", "Отчёт", path)) return;
  platform::WriteFileAtomic(path, "reports: " + std::to_string(reports) + "\n");
}

void DrawPlate() {
  dt::ViewRecord view;
  dt::ZeroRecord(view);
  view.x = 150;
  view.y = 150;
  view.scale = 0.5;
  view.state = 1;
  std::strcpy(view.name, "Plate");
  if (!dt::CreateSheetView(view)) return;
  dt::LineSeg(-100, -60, 100, -60, dt::kStyleMain);
  dt::LineSeg(100, -60, 100, 60, dt::kStyleMain);
  dt::LineSeg(100, 60, -100, 60, dt::kStyleMain);
  dt::LineSeg(-100, 60, -100, -60, dt::kStyleMain);
  dt::Circle(0, 0, 30, dt::kStyleMain);
  dt::LineSeg(-40, 0, 40, 0, dt::kStyleAxis);
  dt::LineSeg(0, -40, 0, 40, dt::kStyleAxis);
  dt::LinDimParam dim;
  dim.p1 = {-100, -60};
  dim.p2 = {100, -60};
  dim.orientation = 0;
  dim.dy = -10;
  dt::LinDimension(dim);
  dt::RadDimParam diam;
  diam.centre = {0, 0};
  diam.radius = 30;
  diam.angle = 45;
  diam.text.diameterSign = true;
  dt::DiamDimension(diam);
  if (dt::Hatch(0, 45, 3, 0, 0, 0)) {
    dt::LineSeg(60, 20, 90, 20, 1);
    dt::LineSeg(90, 20, 90, 50, 1);
    dt::LineSeg(90, 50, 60, 50, 1);
    dt::LineSeg(60, 50, 60, 20, 1);
    dt::EndObj();
  }
  dt::Text(-95, 45, 0, 5, 1, 0, "Пластина");
  if (dt::OpenStamp()) {
    dt::StampColumn(1);
    dt::StampText("Пластина");
    dt::StampColumn(3);
    dt::StampText("Сталь 20");
    dt::StampColumn(6);
    dt::StampText("1:2");
    dt::CloseStamp();
  }
  if (dt::OpenTechnicalDemand(0)) {
    dt::AddTechnicalDemandLine("1. *Размеры для справок.", 4096);
    dt::CloseTechnicalDemand();
  }
}

// The bracket in the current frame: a horizontal and a vertical dimension of its legs, a horizontal one
// between points that lie askew, an angle of 50 degrees and its arc's length.
void DrawDimensionedBracket() {
  dt::LineSeg(0, 0, 40, 0, dt::kStyleMain);
  dt::LineSeg(40, 0, 40, 25, dt::kStyleMain);
  dt::LineSeg(0, 0, 30 * std::cos(50 * M_PI / 180), 30 * std::sin(50 * M_PI / 180), dt::kStyleMain);
  const auto linear = [](dt::MathPoint p1, dt::MathPoint p2, int orientation, double dx, double dy) {
    dt::LinDimParam d;
    d.p1 = {p1.x, p1.y};
    d.p2 = {p2.x, p2.y};
    d.orientation = orientation;
    d.dx = dx;
    d.dy = dy;
    dt::LinDimension(d);
  };
  linear({0, 0}, {40, 0}, 0, 0, -10);    // along
  linear({40, 0}, {40, 25}, 1, 10, 0);   // across
  linear({0, 0}, {40, 25}, 0, 0, 35);    // askew
  dt::AngDimParam angle;
  angle.centre = {0, 0};
  angle.p1 = {30, 0};
  angle.p2 = {30 * std::cos(50 * M_PI / 180), 30 * std::sin(50 * M_PI / 180)};
  angle.ang1 = 0;
  angle.ang2 = 50;
  angle.radius = 20;
  dt::AngDimension(angle);
  dt::ArcDimParam arc;
  arc.centre = {0, 0};
  arc.p1 = angle.p1;
  arc.p2 = angle.p2;
  arc.radius = 30;
  dt::ArcDimension(arc);
}

// A new standard sheet (A3, first style) made the active document.
bool CreateSheet() {
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  record.type = dt::kDocSheetStandard;
  record.sheet.styleNumber = 1;
  record.sheet.format.standard = {3, 1, 1};
  return dt::CreateDocument(record);
}

void DrawFrameDimensions() {
  if (!CreateSheet()) return;
  dt::Mtr(40, 60, 0, 1);
  DrawDimensionedBracket();
  dt::DeleteMtr();
  dt::Mtr(150, 60, 30, 1);
  DrawDimensionedBracket();
  dt::DeleteMtr();
  dt::MtrScaled(150, 200, 0, -1, 1);
  DrawDimensionedBracket();
  dt::DeleteMtr();
  dt::MtrScaled(300, 150, 30, -1, 1);
  DrawDimensionedBracket();
  dt::DeleteMtr();
}

void RunCommand(unsigned command) {
  if (command == 1) {
    const int type = dt::DocumentType(dt::ActiveDocument());
    if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser && !CreateSheet()) return;
    DrawPlate();
  } else if (command == 2) {
    // Asks first: the answer comes from whoever drives the run.
    if (ui::MessageBox("Нарисовать кружок?", "Демонстрация", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES) {
      dt::Circle(0, 0, 10, dt::kStyleMain);
    }
  } else if (command == kCommandReport) {
    WriteReport();
  } else if (command == kCommandFrameDimensions) {
    DrawFrameDimensions();
  } else if (command == kCommandPostLater) {
    PostCommand(kLibraryTitle);
    PostCommand("Другая библиотека");
  }
}

// The library object the host tells of edits with its own tools: it says which macro is under edit and
// what is selected, so the host's tests see what a library sees.
class EditNotices final : public dt::ILibExternalObject {
 public:
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override {
    if (!out) return dt::com::E_POINTER;
    if (!dt::com::SameIid(iid, dt::kIidLibExternalObject) && !dt::com::SameIid(iid, dt::com::kIidUnknown)) {
      *out = nullptr;
      return dt::com::E_NOINTERFACE;
    }
    *out = static_cast<dt::ILibExternalObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --count_;
    if (left == 0) delete this;
    return left;
  }
  std::int32_t SelectionChanged() override {
    std::string selected;
    for (const dt::reference o : dt::SelectedObjects()) selected += " " + std::to_string(o);
    ui::TheDriver().Trace("demolib: macro " + std::to_string(dt::MacroUnderEdit()) + " edited, selected" + selected);
    return 1;
  }
  std::int32_t Edited4() override { return 1; }
  std::int32_t Edited5() override { return 1; }
  std::int32_t Edited6() override { return 1; }
  std::int32_t Edited7() override { return 1; }
  std::int32_t Edited8() override { return 1; }
  std::int32_t Edited9() override { return 1; }

 private:
  std::uint32_t count_ = 0;
};

}  // namespace

DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int /*type*/, void** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] {
    if (!out || kind != dt::kLibObjectExternal) return;
    auto* object = new EditNotices();
    object->AddRef();
    *out = static_cast<dt::ILibExternalObject*>(object);
  });
}

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return kLibraryTitle; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return 100; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return bar == 0 && flag == 0 ? 101 : -1; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  *count = static_cast<int>(sizeof kToolbar / sizeof kToolbar[0]);
  return kToolbar;
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { RunCommand(command); });
}
