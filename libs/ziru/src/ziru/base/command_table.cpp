#include "ziru/base/command_table.h"

#include <cstring>
#include <vector>

#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flange_ids.h"
#include "ziru/gaskets/gasket_ids.h"
#include "ziru/lifting/lifting_ids.h"
#include "ziru/manholes/manhole_ids.h"
#include "ziru/plugs/plug_ids.h"
#include "platform/codepage.h"
#include "ziru/supports/support_factory.h"

namespace ziru {
namespace {

constexpr const char* kHeads = "ДНИЩА";
constexpr const char* kManholes = "ЛЮКИ";
constexpr const char* kShells = "ОБЕЧАЙКИ";
constexpr const char* kSupports = "ОПОРЫ";
constexpr const char* kFlanges = "ФЛАНЦЫ, ЗАГЛУШКИ, ПРОКЛАДКИ";

constexpr const char* kFlangeText = "Фланцы сосудов и аппаратов ГОСТ 28759.2-90, ГОСТ 28759.3-90, ГОСТ 28759.4-90";
constexpr const char* kEllipticText = "Днища эллиптические ГОСТ 6533-78";
constexpr const char* kLiftingText = "Устройства строповые для сосудов и аппаратов ГОСТ 13716-73";
constexpr const char* kManholeNoPressureText = "Люки сосудов и аппаратов, работающих без давления";
constexpr const char* kManholeText = "Люки сосудов и аппаратов";
constexpr const char* kHorizontalText = "Опоры горизонтальных сосудов и аппаратов";
constexpr const char* kHorizontalPadText = "Опоры с подкладным листом для горизонтальных сосудов и аппаратов";
constexpr const char* kVerticalText = "Опоры вертикальных аппаратов";
constexpr const char* kSuspendedText = "Лапы опорные подвесных вертикальных сосудов и аппаратов";
constexpr const char* kGasketText = "Прокладки сосудов и аппаратов ГОСТ 28759...-90";

constexpr MenuEntry kLibraryMenu[] = {
    {cmd::kConfiguration, "Конфигурация библиотеки...", nullptr},
    {cmd::kEllipticHead, kEllipticText, kHeads},
    {cmd::kConicalHead, "Днища конические ГОСТ 12619-78, ГОСТ 12620-78, ГОСТ 12621-78", kHeads},
    {cmd::kFlatFlangedHead, "Днища плоские отбортованные ГОСТ 12622-78", kHeads},
    {cmd::kFlatHead, "Днища плоские неотбортованные ГОСТ 12623-78", kHeads},
    {cmd::kHemisphericalHead, "Днища полусферические", kHeads},
    {cmd::kTorisphericalHead, "Днища торосферические", kHeads},
    {cmd::kSphericalHead, "Днища сферические неотбортованные", kHeads},
    {cmd::kManholeNoPressure, kManholeNoPressureText, kManholes},
    {cmd::kManhole, kManholeText, kManholes},
    {cmd::kShell, "Обечайки", kShells},
    {cmd::kConicalShell, "Обечайки конические", kShells},
    {cmd::kHorizontalSupport, kHorizontalText, kSupports},
    {cmd::kHorizontalSupportPad, kHorizontalPadText, kSupports},
    {cmd::kVerticalSupport, kVerticalText, kSupports},
    {cmd::kSuspendedLug, kSuspendedText, kSupports},
    {cmd::kSupportLug, "Лапы опорные подвесных сосудов и аппаратов ГОСТ 26296-84", kSupports},
    {cmd::kPlugAtk, "Заглушки фланцевые АТК 24.200.02-90", kFlanges},
    {cmd::kPlugStp, "Заглушки фланцевые СТП 51-13-83", kFlanges},
    {cmd::kFlange28759, kFlangeText, kFlanges},
    {cmd::kGasket, kGasketText, kFlanges},
    {cmd::kLiftingDevice, kLiftingText, nullptr},
};

constexpr MenuEntry kElementMenu[] = {
    {cmd::kFlange28759, kFlangeText, nullptr},
    {cmd::kEllipticHead, kEllipticText, nullptr},
    {cmd::kLiftingDevice, kLiftingText, nullptr},
    {cmd::kManholeNoPressure, kManholeNoPressureText, kManholes},
    {cmd::kManhole, kManholeText, kManholes},
    {cmd::kHorizontalSupport, kHorizontalText, kSupports},
    {cmd::kHorizontalSupportPad, kHorizontalPadText, kSupports},
    {cmd::kVerticalSupport, kVerticalText, kSupports},
    {cmd::kSuspendedLug, kSuspendedText, kSupports},
    {cmd::kGasket, kGasketText, nullptr},
};

bool SameGroup(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

const std::vector<dt::LibraryMenuItem>& HostMenu() {
  static const std::vector<dt::LibraryMenuItem> menu = [] {
    std::vector<dt::LibraryMenuItem> items;
    const char* open = nullptr;
    for (const MenuEntry& entry : kLibraryMenu) {
      if (entry.group != nullptr && !SameGroup(open, entry.group)) items.push_back({0, 0, entry.group});
      open = entry.group;
      items.push_back({entry.group != nullptr ? 1 : 0, entry.command, entry.caption});
    }
    return items;
  }();
  return menu;
}

}  // namespace

std::vector<dt::RequestMenuItem> ContextMenu(int menu) {
  if (auto support = SupportContextMenu(menu); !support.empty()) return support;
  // "Pазрез" and "Pазвертка" begin with a Latin P, as the menus have always had them.
  if (menu == ids::kHeadContextMenu)
    return {{30, "Параметры элемента..."}, {1, "Главный вид"}, {2, "Pазрез"}, {16, "Разрез / размеры"},
            {21, "Точка 1"},               {22, "Точка 2"}};
  if (menu == ids::kFlangeContextMain || menu == ids::kFlangeContextOther) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."},
                                           {1, "Главный вид"},
                                           {2, "Главный вид / разрез"},
                                           {18, "Главный вид / разрез, размеры"},
                                           {7, "Вид справа"},
                                           {5, "Вид слева"},
                                           {16, "Расположение отверстий"},
                                           {17, "Расположение отверстий / размеры"}};
    if (menu == ids::kFlangeContextMain) items.insert(items.end(), {{21, "Точка 1"}, {22, "Точка 2"}});
    return items;
  }
  // The lifting devices' "pазрез" begins with a Latin p, as their menus have always had it.
  if (menu == ids::kTrunnionMenu || menu == ids::kTrunnionLeftMenu) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"},
                                           {5, "Вид слева"}, {2, "Главный вид / pазрез"}, {21, "Точка 1"}};
    if (menu == ids::kTrunnionMenu) items.push_back({22, "Точка 2"});
    return items;
  }
  if (menu == ids::kStampedHookMenu || menu == ids::kHookMenu) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"}, {5, "Вид слева"},
                                           {3, "Вид сверху"}};
    if (menu == ids::kHookMenu) items.push_back({2, "Главный вид / pазрез"});
    items.push_back({21, "Точка 1"});
    return items;
  }
  if (menu == ids::kManholeMainMenu || menu == ids::kManholeTopMenu) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"}, {3, "Вид сверху"},
                                           {21, "Точка 1"}};
    if (menu == ids::kManholeMainMenu) items.push_back({22, "Точка 2"});
    return items;
  }
  if (menu == ids::kPlugContextMain || menu == ids::kPlugContextOther) {
    // "Pазрез" begins with a Latin P, as the menus have always had it.
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."},
                                           {1, "Главный вид"},
                                           {2, "Pазрез"},
                                           {16, "Разрез / размеры"},
                                           {5, "Вид слева"},
                                           {7, "Вид справа"},
                                           {3, "Расположение отверстий"},
                                           {4, "Расположение отверстий / размеры"}};
    if (menu == ids::kPlugContextMain) items.insert(items.end(), {{21, "Точка 1"}, {22, "Точка 2"}});
    return items;
  }
  if (menu == ids::kGasketContextMain || menu == ids::kGasketContextLeft) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"},
                                           {2, "Главный вид / разрез"}, {16, "Главный вид / сечение"}};
    if (menu == ids::kGasketContextMain) items.insert(items.end(), {{5, "Вид слева"}, {21, "Точка 1"}, {22, "Точка 2"}});
    return items;
  }
  if (menu == ids::kConeContextMenu || menu == ids::kConeBlankContextMenu) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"},
                                           {2, "Pазрез"},                 {16, "Разрез / размеры"},
                                           {9, "Pазвертка"},              {10, "Pазвертка / размеры"}};
    if (menu == ids::kConeContextMenu) items.insert(items.end(), {{21, "Точка 1"}, {22, "Точка 2"}});
    return items;
  }
  return {};
}

std::span<const MenuEntry> LibraryMenuEntries() { return kLibraryMenu; }
std::span<const MenuEntry> ElementMenuEntries() { return kElementMenu; }

const dt::LibraryMenuItem* LibraryMenu(int* count) {
  if (count) *count = static_cast<int>(HostMenu().size());
  return HostMenu().data();
}

std::string GetMenuItemText(int menu, int command) {
  std::span<const MenuEntry> entries;
  if (menu == ids::kLibraryTitle) entries = kLibraryMenu;
  else if (menu == ids::kElementMenu) entries = kElementMenu;
  const char* found = nullptr;
  for (const MenuEntry& entry : entries)
    if (entry.command == command) found = entry.caption;
  return found ? platform::TruncateUtf8ForCp1251(found, 128) : std::string();
}

}  // namespace ziru
