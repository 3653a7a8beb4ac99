/*
 * Ties command numbers to element factories and supplies the menus and toolbars built from them.
 * kElements is the centre: CreateElement takes its factories, and the library menus take its
 * captions in table order. Menus builds the whole set of menus on first use, and MenuResource is
 * the way the text lookup, the library menu and the context menus read it. Toolbars are separate
 * number lists closed by kEnd, which LibraryToolbar joins into one array.
 */
#include "valvia/base/command_table.h"

#include <map>

#include "valvia/base/resource_ids.h"
#include "platform/codepage.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipe/pipe_incut.h"
#include "valvia/fittings/tee.h"
#include "valvia/valves/latch.h"
#include "valvia/valves/valve.h"
#include "valvia/valves/switch.h"
#include "valvia/valves/cock.h"
#include "valvia/valves/kop.h"
#include "valvia/valves/kpp.h"
#include "valvia/valves/valve_ids.h"
#include "valvia/fittings/fitting_factories.h"
#include "valvia/pipebend/pipe_otvod.h"
#include "valvia/pipebend/pipe_otvod01.h"
#include "valvia/pipebend/pipe_bend_strings.h"
#include "valvia/fittings/hp_factories.h"

namespace valvia {
namespace {

// The standard is a template argument because a table factory is called without arguments; each
// standard thus gets a plain function of its own.
template <int Standard>
std::unique_ptr<CElement> MakePipe() {
  return std::make_unique<CPipe>(Standard);
}

std::unique_ptr<CElement> MakePipeIncut() { return std::make_unique<CPipeIncut>(); }
std::unique_ptr<CElement> MakeTee() { return std::make_unique<CTee>(); }
std::unique_ptr<CElement> MakeTee01() { return std::make_unique<CTee_01>(); }
std::unique_ptr<CElement> MakeLatch() { return std::make_unique<CLatch>(); }
std::unique_ptr<CElement> MakeValve() { return std::make_unique<CValve>(); }
std::unique_ptr<CElement> MakeSwitch() { return std::make_unique<CSwitch>(); }
std::unique_ptr<CElement> MakeCock() { return std::make_unique<CCock>(); }
std::unique_ptr<CElement> MakeKop() { return std::make_unique<CKop>(); }
std::unique_ptr<CElement> MakeKpp() { return std::make_unique<CKpp>(); }

// The safety valve's menus: with the direction (main views) and without it.
std::vector<MenuItem> KppMenu(bool trend) {
  // An item is level, command, caption. Level 0 with command 0 titles a popup, and the level 1
  // items after it are its entries.
  std::vector<MenuItem> items{{0, ctx::kEditElement, "Параметры элемента..."}};
  if (trend) items.push_back({0, ctx::kFlipTrend, "Изменить направление"});
  // The view commands run one above the view numbers CKpp accepts, 1 to 8 against 0 to 7, and the
  // base points 21 and 22 stand against indexes 0 and 1. List order is display order, so the
  // numbers need not rise.
  items.insert(items.end(), {{0, 0, "Вид"}, {1, 1, "Главный вид"}, {1, 5, "Вид слева"}, {1, 7, "Вид справа"},
                             {1, 3, "Вид сверху"}, {1, 2, "Главный вид / упрощенно"}, {1, 6, "Вид слева / упрощенно"},
                             {1, 8, "Вид справа / упрощенно"}, {1, 4, "Вид сверху / упрощенно"}, {0, 0, "Привязка"},
                             {1, 21, "Точка 1"}, {1, 22, "Точка 2"}});
  return items;
}

// A tee's three menus: with the direction, without it (at the branch end), and of the top view.
std::vector<MenuItem> TeeMenu(int which) {
  std::vector<MenuItem> items{{0, ctx::kEditElement, "Параметры элемента..."}};
  if (which == 0) items.push_back({0, ctx::kFlipTrend, "Изменить направление"});
  items.insert(items.end(), {{0, 0, "Вид"}, {1, 1, "Главный вид"}, {1, 2, "Главный вид / разрез"}, {1, 3, "Вид сверху"},
                             {0, 0, "Привязка"}, {1, 21, "Точка 1"}});
  // The top view's menu (which = 2) goes from point 1 straight to point 3.
  if (which != 2) items.push_back({1, 22, "Точка 2"});
  items.push_back({1, 23, "Точка 3"});
  return items;
}

// The gate valve's menus: with the direction (5101) and without it (5102, the top views).
std::vector<MenuItem> LatchMenu(bool trend) {
  std::vector<MenuItem> items{{0, ctx::kEditElement, "Параметры элемента..."}};
  if (trend) items.push_back({0, ctx::kFlipTrend, "Изменить направление"});
  // Command 6 is absent because it would stand for view 5, which CLatch::CanView refuses.
  items.insert(items.end(), {{0, 0, "Вид"}, {1, 1, "Главный вид"}, {1, 3, "Вид сверху"}, {1, 5, "Вид слева"},
                             {1, 2, "Главный вид / упрощенно"}, {1, 4, "Вид сверху / упрощенно"},
                             {1, 7, "Вид слева / упрощенно"}, {0, 0, "Привязка"}, {1, 21, "Точка 1"},
                             {1, 22, "Точка 2"}});
  return items;
}

// Row order is the order of the element menus. A command should have one row only: both Caption
// and CreateElement stop at the first match, so a second row would be listed in the menus but
// never made. A null caption hides a row from the menus while CreateElement can still build it.
const ElementEntry kElements[] = {
    {cmd::kPlug01, "Заглушка эллиптическая ГОСТ 17379-2001", MakePlug01},
    {cmd::kFlngPlug, "Заглушка фланцевая ГОСТ 22815-83", MakeFlngPlug},
    {cmd::kFpi, "Заглушка фланцевая со вставкой ГОСТ 22816-83", MakeFpi},
    {cmd::kLatch, "Задвижка клиновая ЗКЛ", MakeLatch},
    {cmd::kKop, "Затвор (клапан) обратный", MakeKop},
    {cmd::kValve, "Клапан (вентиль) запорный муфтовый латунный ВЛ", MakeValve},
    {cmd::kKpp, "Клапан предохранительный пружинный", MakeKpp},
    {cmd::kBends, "Колена двойные ГОСТ 22819-83", MakeBends},
    {cmd::kCock, "Кран шаровой", MakeCock},
    {cmd::kO22793, "Отвод гнутый ГОСТ 22793-83", MakeO22793},
    {cmd::kOtvod01, "Отвод крутоизогнутый ГОСТ 17375-2001", MakeOtvod01},
    {cmd::kOtvod30753, "Отвод крутоизогнутый ГОСТ 30753-2001", MakeOtvod30753},
    {cmd::kSwitch, "Переключающее устройство ПУ", MakeSwitch},
    {cmd::kTransition, "Переход ГОСТ 22826-83", MakeTrasition},
    {cmd::kReducerConc01, "Переход концентрический ГОСТ 17378-2001", MakeReducer01Conc},
    {cmd::kReducerEcc01, "Переход эксцентрический ГОСТ 17378-2001", MakeReducer01Ecc},
    {cmd::kProk, "Прокладка плоская эластичная ГОСТ 15180-86", MakeProk},
    {cmd::kTee01, "Тройник ГОСТ 17376-2001", MakeTee01},
    {cmd::kPipeS, "Труба гнутая S-образная", MakePipe<CPipe::kStandardS>},
    {cmd::kPipeIncut, "Труба с врезкой", MakePipeIncut},
    {cmd::kPipeOtvod01, "Труба с отводом", NewPipeOtvod01},
    {cmd::kPipe3262, "Труба стальная водогазопроводная ГОСТ 3262-75", MakePipe<CPipe::kStandard3262>},
    {cmd::kPipe10704, "Труба стальная электросварная прямошовная ГОСТ 10704-91", MakePipe<CPipe::kStandard10704>},
    {cmd::kPipe8732, "Труба стальная бесшовная горячедеформированная ГОСТ 8732-78", MakePipe<CPipe::kStandard8732>},
    {cmd::kAngles, "Угольники ГОСТ 22820-83", MakeAngles},
    {cmd::kFlange, "Фланец плоский приварной ГОСТ 12820-80", MakeFlange820},
    {cmd::kFlange821, "Фланец приварной встык ГОСТ 12821-80", MakeFlange821},
    {cmd::kFlange822, "Фланец свободный на приварном кольце ГОСТ 12822-80", MakeFlange822},
    // Kept for objects stored by earlier versions: no menu lists them.
    {cmd::kOtvod, nullptr, MakeOtvod},
    {cmd::kReducer1, nullptr, MakeReducerConc},
    {cmd::kPlug, nullptr, MakePlug},
    {cmd::kTee, nullptr, MakeTee},
    {cmd::kReducer2, nullptr, MakeReducerEcc},
    {cmd::kPipeOtvod, nullptr, NewPipeOtvod},
};

// Each command here needs a captioned row in kElements, because the pipes menu takes its texts
// from there through Caption.
constexpr int kPipesMenuOrder[] = {cmd::kPipeS, cmd::kPipeOtvod01, cmd::kPipe3262, cmd::kPipe10704, cmd::kPipe8732};

// An unknown command gives an empty text, but a row without a caption gives null, from which no
// caption string may be built. Call it only for captioned commands.
const char* Caption(int command) {
  for (const ElementEntry& e : kElements) {
    if (e.command == command) return e.caption;
  }
  return "";
}

std::vector<MenuItem> ElementsMenu() {
  std::vector<MenuItem> items;
  for (const ElementEntry& e : kElements) {
    // The null test must come before the item is built, since the caption becomes a string there.
    if (e.caption != nullptr) items.push_back({0, e.command, e.caption});
  }
  return items;
}

std::vector<MenuItem> LibraryMenuItems() {
  std::vector<MenuItem> items{{0, cmd::kConfiguration, "Конфигурация библиотеки..."},
                              {0, cmd::kNewPipeLine, "Построение трубопровода..."},
                              {0, cmd::kContinuePipeLine, "Продолжение построения трубопровода..."},
                              {0, cmd::kChooseElement, "Элементы трубопроводной арматуры..."},
                              {0, 0, "Элементы"}};
  // Items are taken by value so that their level can go from 0 to 1, which puts them under the
  // last title above; the same list at level 0 serves as a menu of its own.
  for (MenuItem item : ElementsMenu()) {
    item.level = 1;
    items.push_back(item);
  }
  return items;
}

// The placement step's menu of a pipe: the element's dialog, the direction, views and base points.
std::vector<MenuItem> PipeContextMenu(bool trend, bool sideView) {
  std::vector<MenuItem> items{{0, ctx::kEditElement, "Параметры элемента..."}};
  if (trend) items.push_back({0, ctx::kFlipTrend, "Изменить направление"});
  items.push_back({0, 0, "Вид"});
  items.push_back({1, 1, "Главный вид"});
  items.push_back({1, 2, "Главный вид / разрез"});
  // Shown before the top view although its command is higher; the S-shaped pipe's menu leaves it
  // out.
  if (sideView) items.push_back({1, 5, "Вид сбоку"});
  items.push_back({1, 3, "Вид сверху"});
  items.push_back({0, 0, "Привязка"});
  items.push_back({1, 21, "Точка 1"});
  items.push_back({1, 22, "Точка 2"});
  return items;
}

// The placement steps of a pipeline: what each offers, by the menu's id.
std::vector<MenuItem> PipeLineMenu(int id) {
  // The shared items are made once, so a command reads the same in each step that offers it.
  // kFinishMode is the exception: its caption depends on the mode being ended, so it is written
  // out in each case.
  const MenuItem flip{0, ctx::kFlipTrend, "Изменить направление элемента"};
  const MenuItem base{0, ctx::kNextBasePoint, "Изменить точку привязки элемента"};
  const MenuItem edit{0, ctx::kEditElement, "Параметры элемента..."};
  const MenuItem params{0, ctx::kPipeLineParams, "Параметры трубопровода..."};
  const MenuItem choose{0, ctx::kChooseElement, "Элементы трубопроводной арматуры..."};
  const MenuItem byPoints{0, ctx::kPipeByPoints, "Построение по двум точкам"};
  const MenuItem place{0, ctx::kPlaceElements, "Расстановка элементов..."};
  switch (id) {
    case ids::kPipeLineMenuFirst:
      return {flip, base, params, choose};
    case ids::kPipeLineMenuDock:
      return {flip, base, edit, params, choose, place};
    case ids::kPipeLineMenuDockPipe:
      return {flip, base, edit, params, choose, byPoints, place};
    case ids::kPipeLineMenuPoints:
      // No flip, base point or element dialog in this step; only the pipeline's own commands, the
      // element choice, the finish and the placement.
      return {params, choose, {0, ctx::kFinishMode, "Закончить построение по двум точкам"}, place};
    case ids::kPipeLineMenuPlacePipe:
      return {flip, base, edit, params, choose, byPoints, {0, ctx::kFinishMode, "Закончить расстановку элементов"}};
    default:
      // Serves kPipeLineMenuPlace and also any id without a case; it differs from the pipe's
      // variant by lacking the two-point command.
      return {flip, base, edit, params, choose, {0, ctx::kFinishMode, "Закончить расстановку элементов"}};
  }
}

const std::map<int, std::vector<MenuItem>>& Menus() {
  // Filled once, on the first call, and constant afterwards. References to its vectors and
  // pointers into its captions therefore stay valid, which MenuResource and LibraryMenu depend on.
  static const std::map<int, std::vector<MenuItem>> menus = [] {
    std::map<int, std::vector<MenuItem>> m;
    m[ids::kLibraryMenu] = LibraryMenuItems();
    m[ids::kAllElementsMenu] = ElementsMenu();
    // The first access creates the empty list, and the items then go in one by one in the order of
    // kPipesMenuOrder.
    for (int command : kPipesMenuOrder) m[ids::kPipesMenu].push_back({0, command, Caption(command)});
    m[ids::kPipeMenuBent] = PipeContextMenu(true, true);
    m[ids::kPipeMenuStraight] = PipeContextMenu(false, true);
    m[ids::kPipeMenuS] = PipeContextMenu(true, false);
    // Needs three consecutive ids from each of the two bases: base + 0 with the direction, base +
    // 1 without it, base + 2 for the top view.
    for (int which = 0; which < 3; ++which) {
      m[ids::kTeeMenu + which] = TeeMenu(which);
      m[ids::kTee01Menu + which] = TeeMenu(which);
    }
    // These add to the same map. A plain assignment to an id already present replaces its menu, so
    // ids must not collide between the groups.
    AddFittingMenus(m);
    AddPipeBendMenus(m);
    AddHpFittingMenus(m);
    m[ids::kLatchMenu] = LatchMenu(true);
    m[ids::kLatchTopMenu] = LatchMenu(false);
    m[ids::kValveMenu] = LatchMenu(true);  // the shut-off valve offers the same views and points
    m[ids::kValveTopMenu] = LatchMenu(false);
    m[ids::kSwitchMenu] = {{0, ctx::kEditElement, "Параметры элемента..."}, {0, ctx::kFlipTrend, "Изменить направление"},
                           {0, 0, "Вид"}, {1, 1, "Главный вид"}, {1, 3, "Вид сверху"}, {0, 0, "Привязка"},
                           {1, 21, "Точка 1"}, {1, 22, "Точка 2"}, {1, 23, "Точка 3"}};
    // No view popup: CCock accepts view 0 alone.
    m[ids::kCockMenu] = {{0, ctx::kEditElement, "Параметры элемента..."}, {0, ctx::kFlipTrend, "Изменить направление"},
                         {0, 0, "Привязка"}, {1, 21, "Точка 1"}, {1, 22, "Точка 2"}};
    m[ids::kKopMenu] = {{0, ctx::kEditElement, "Параметры элемента..."}, {0, 0, "Вид"}, {1, 1, "Главный вид"},
                        {1, 5, "Вид слева"}, {1, 2, "Главный вид / упрощенно"}, {1, 6, "Вид слева / упрощенно"},
                        {0, 0, "Привязка"}, {1, 21, "Точка 1"}, {1, 22, "Точка 2"}};
    m[ids::kKppMenu] = KppMenu(true);
    m[ids::kKppOtherMenu] = KppMenu(false);
    m[ids::kSwitchTopMenu] = {{0, ctx::kEditElement, "Параметры элемента..."}, {0, 0, "Вид"}, {1, 1, "Главный вид"},
                              {1, 3, "Вид сверху"}};
    m[ids::kPipeIncutMenu] = {{0, ctx::kEditElement, "Параметры элемента..."},
                              {0, ctx::kFlipTrend, "Изменить направление"},
                              {0, 0, "Вид"},
                              {1, 1, "Главный вид"},
                              {1, 2, "Главный вид / разрез"},
                              {0, 0, "Привязка"},
                              {1, 21, "Точка 1"},
                              {1, 22, "Точка 2"},
                              {1, 23, "Точка 3"}};
    // A new pipeline step must be added to this list as well as to PipeLineMenu; otherwise
    // MenuResource returns an empty menu for it.
    for (int id : {ids::kPipeLineMenuFirst, ids::kPipeLineMenuDock, ids::kPipeLineMenuDockPipe, ids::kPipeLineMenuPoints,
                   ids::kPipeLineMenuPlacePipe, ids::kPipeLineMenuPlace})
      m[id] = PipeLineMenu(id);
    return m;
  }();
  return menus;
}

// Closes each toolbar list. Zero could not do this job, because LibraryToolbar writes 0 between
// bars.
constexpr std::uint16_t kEnd = 0xFFFF;
// Holds ids of bars, not commands; ToolbarList turns each into its command list.
constexpr std::uint16_t kToolbars[] = {ids::kToolbarLibrary, ids::kToolbarValves, ids::kToolbarFittings, kEnd};
constexpr std::uint16_t kLibraryBar[] = {cmd::kConfiguration, cmd::kNewPipeLine, cmd::kContinuePipeLine,
                                         cmd::kChooseElement, kEnd};
// Plain command numbers in button order, for example 8 for the gate valve, 29 for the check valve,
// 6 for the shut-off valve, 43 for the safety valve and 18 for the ball valve.
constexpr std::uint16_t kValvesBar[] = {37, 30, 33, 8, 29, 6, 43, 18, 9, 28, 1, 2, 3, kEnd};
constexpr std::uint16_t kFittingsBar[] = {31, 32, 36, 41, 35, 39, 40, 38, 22, 24, 42, 12, 19, 20, 34, kEnd};

}  // namespace

std::span<const ElementEntry> ElementTable() { return kElements; }

// Returns null for a command without a row, and also when the factory itself yields nothing, so
// the caller has to test the result.
std::unique_ptr<CElement> CreateElement(int command) {
  for (const ElementEntry& e : kElements) {
    if (e.command != command) continue;
    std::unique_ptr<CElement> element = e.make();
    // Several rows can share a class, as the four CPipe rows do, so the element is told which
    // command it was made for.
    if (element) element->SetCommand(command);
    return element;
  }
  return nullptr;
}

const std::vector<MenuItem>& MenuResource(int id) {
  // The result is a reference, so an unknown id needs an empty list that outlives the call.
  static const std::vector<MenuItem> none;
  const auto it = Menus().find(id);
  return it == Menus().end() ? none : it->second;
}

std::string GetMenuItemText(int menu, int command) {
  // Popup titles carry command 0; without this exit the search would return the first title, such
  // as "Вид".
  if (command == 0) return {};
  for (const MenuItem& item : MenuResource(menu)) {
    // A Cyrillic letter takes two bytes in UTF-8 but one in code page 1251, so a plain cut of the
    // bytes could split a letter.
    if (item.command == command) return platform::TruncateUtf8ForCp1251(item.caption, 127);
  }
  return {};
}

const dt::LibraryMenuItem* LibraryMenu(int* count) {
  // The entries hold raw pointers to captions stored in Menus, so they stay good only while that
  // map is unchanged. The vector is static because the caller gets a pointer to its data.
  static const std::vector<dt::LibraryMenuItem> menu = [] {
    std::vector<dt::LibraryMenuItem> items;
    for (const MenuItem& item : MenuResource(ids::kLibraryMenu))
      items.push_back({item.level, item.command, item.caption.c_str()});
    return items;
  }();
  // The array has no end marker, so a caller that passes null for the count must know the length
  // some other way.
  if (count) *count = static_cast<int>(menu.size());
  return menu.data();
}

// The spans of known ids include the closing kEnd, so a reader has to stop there; an unknown id
// gives an empty span.
std::span<const std::uint16_t> ToolbarList(int id) {
  switch (id) {
    case ids::kToolbars:
      return kToolbars;
    case ids::kToolbarLibrary:
      return kLibraryBar;
    case ids::kToolbarValves:
      return kValvesBar;
    case ids::kToolbarFittings:
      return kFittingsBar;
    default:
      return {};
  }
}

const std::uint16_t* LibraryToolbar(int* count) {
  // Joined once and kept, since the returned pointer refers to this vector. The present lists give
  // 4 + 13 + 15 commands and two separators, 34 entries in all.
  static const std::vector<std::uint16_t> bars = [] {
    std::vector<std::uint16_t> out;
    for (std::uint16_t bar : ToolbarList(ids::kToolbars)) {
      if (bar == kEnd) break;
      // The separator is written before a bar rather than after it, so the array does not begin
      // with 0.
      if (!out.empty()) out.push_back(0);
      for (std::uint16_t command : ToolbarList(bar)) {
        // The bar's own kEnd must not be copied: the result is measured by its count.
        if (command == kEnd) break;
        out.push_back(command);
      }
    }
    return out;
  }();
  if (count) *count = static_cast<int>(bars.size());
  return bars.data();
}

// The host's item puts the command first and the level last, unlike MenuItem, so the fields are
// reordered here. An unknown id gives an empty menu.
std::vector<dt::RequestMenuItem> ContextMenu(int id) {
  std::vector<dt::RequestMenuItem> out;
  // Popups keep their place and level: the host shows "Вид" and "Привязка" as submenus.
  for (const MenuItem& item : MenuResource(id)) out.push_back({item.command, item.caption, item.level});
  return out;
}

}  // namespace valvia
