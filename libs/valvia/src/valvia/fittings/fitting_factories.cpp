/*
 * Supplies the fittings' context menus and the functions that create their elements. Small helpers
 * build single menu entries, the menu builders string them into flat lists, and AddFittingMenus
 * stores each list under its resource id. The factories take no arguments, so variants of one
 * class, such as concentric and eccentric reducers, get a function each with the variant fixed
 * inside.
 */
#include "valvia/fittings/fitting_factories.h"

#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/bend.h"
#include "valvia/fittings/bend01.h"
#include "valvia/fittings/bend30753.h"
#include "valvia/fittings/flange.h"
#include "valvia/fittings/flange_plug.h"
#include "valvia/fittings/gasket.h"
#include "valvia/fittings/plug.h"
#include "valvia/fittings/reducer.h"

namespace valvia {
namespace {

constexpr int kFitEdit = 30;
constexpr int kFitFlip = 44;

MenuItem FitEdit() { return {0, kFitEdit, "Параметры элемента..."}; }
MenuItem FitFlip() { return {0, kFitFlip, "Изменить направление"}; }
// A popup has no command of its own, so its command is 0. The level 1 entries that follow it in
// the list form its contents, which makes the order of the list significant.
MenuItem FitPopup(const char* caption) { return {0, 0, caption}; }
// Command numbers keep their meaning across the builders: 1 main view, 2 with section, 3 top, 5
// left, 7 right, 21 and 22 the base points. A new menu should reuse them.
MenuItem FitItem(int command, const char* caption) { return {1, command, caption}; }

std::vector<MenuItem> PlugMenu() {
  return {FitEdit(), FitPopup("Вид"), FitItem(1, "Главный вид"), FitItem(2, "Главный вид / разрез")};
}

// A reducer's menu: the direction item and the top view for the eccentric ones, the base points where
// the view has two.
std::vector<MenuItem> ReducerMenu(bool eccentric, bool bases) {
  // With both flags off the list has five entries: edit, the view popup and views 1, 2 and 7. With
  // both on it has ten, gaining the direction item, the top view and the three base point entries.
  std::vector<MenuItem> items{FitEdit()};
  if (eccentric) items.push_back(FitFlip());
  items.push_back(FitPopup("Вид"));
  items.push_back(FitItem(1, "Главный вид"));
  items.push_back(FitItem(2, "Главный вид / разрез"));
  if (eccentric) items.push_back(FitItem(3, "Вид сверху"));
  items.push_back(FitItem(7, "Вид справа"));
  if (bases) {
    items.push_back(FitPopup("Привязка"));
    items.push_back(FitItem(21, "Точка 1"));
    items.push_back(FitItem(22, "Точка 2"));
  }
  return items;
}

std::vector<MenuItem> ProkMenu(bool bases) {
  std::vector<MenuItem> items{FitEdit(),          FitPopup("Вид"),
                              FitItem(1, "Главный вид"), FitItem(3, "Вид сверху"),
                              FitItem(2, "Главный вид / разрез"), FitItem(4, "Главный вид / сечение")};
  // The base point popup and its two items are added together or not at all, so a view without a
  // choice of points shows no empty popup.
  if (bases) {
    items.push_back(FitPopup("Привязка"));
    items.push_back(FitItem(21, "Точка 1"));
    items.push_back(FitItem(22, "Точка 2"));
  }
  return items;
}

std::vector<MenuItem> FlangePlugMenu() {
  return {FitEdit(), FitPopup("Вид"), FitItem(1, "Главный вид"), FitItem(5, "Вид слева"), FitItem(7, "Вид справа"),
          FitItem(2, "Главный вид / разрез")};
}

std::vector<MenuItem> FlangeMenu() {
  return {FitEdit(),          FitPopup("Вид"),        FitItem(1, "Главный вид"), FitItem(2, "Главный вид / разрез"),
          FitItem(7, "Вид справа"), FitItem(5, "Вид слева"), FitPopup("Привязка"), FitItem(21, "Точка 1"),
          FitItem(22, "Точка 2")};
}

std::vector<MenuItem> OtvodMenu() {
  return {FitEdit(),          FitFlip(),          FitPopup("Вид"),        FitItem(1, "Главный вид"),
          FitItem(5, "Вид слева"), FitItem(2, "Главный вид / разрез"), FitPopup("Привязка"), FitItem(21, "Точка 1"),
          FitItem(22, "Точка 2")};
}

}  // namespace

std::unique_ptr<CElement> MakePlug() { return std::make_unique<CPlug>(); }
std::unique_ptr<CElement> MakePlug01() { return std::make_unique<CPlug_01>(); }
// The argument selects the kind of reducer: 1 concentric, 2 eccentric. The same values serve both
// standards.
std::unique_ptr<CElement> MakeReducerConc() { return NewReducer(1); }
std::unique_ptr<CElement> MakeReducerEcc() { return NewReducer(2); }
std::unique_ptr<CElement> MakeReducer01Conc() { return NewReducer_01(1); }
std::unique_ptr<CElement> MakeReducer01Ecc() { return NewReducer_01(2); }
std::unique_ptr<CElement> MakeProk() { return NewProk(); }
std::unique_ptr<CElement> MakeFlngPlug() { return std::make_unique<CFlngPlug>(); }
std::unique_ptr<CElement> MakeFpi() { return std::make_unique<CFpi>(); }
// The three flange standards share one creating function and differ only in the constant passed.
std::unique_ptr<CElement> MakeFlange820() { return NewFlange(kStandard820); }
std::unique_ptr<CElement> MakeFlange821() { return NewFlange(kStandard821); }
std::unique_ptr<CElement> MakeFlange822() { return NewFlange(kStandard822); }
std::unique_ptr<CElement> MakeOtvod() { return NewOtvod(); }
std::unique_ptr<CElement> MakeOtvod01() { return NewOtvod01(); }
std::unique_ptr<CElement> MakeOtvod30753() { return NewOtvod30753(); }

// Assignment through the map's index replaces a list already stored under the same id, so these
// ids must not clash with menus other code adds. Running it again only stores the same lists anew.
void AddFittingMenus(std::map<int, std::vector<MenuItem>>& menus) {
  menus[ids::kPlugMenu] = PlugMenu();
  menus[ids::kPlug01Menu] = PlugMenu();
  menus[ids::kReducerMenuConc] = ReducerMenu(false, true);
  // The concentric reducer's right view uses the next id, with the base points left out. For
  // eccentric reducers the two ids have constants of their own, and there the one without base
  // points comes first, 4709 before 4710.
  menus[ids::kReducerMenuConc + 1] = ReducerMenu(false, false);
  menus[ids::kReducerMenuEccSide] = ReducerMenu(true, false);
  menus[ids::kReducerMenuEcc] = ReducerMenu(true, true);
  menus[ids::kReducer01MenuConc] = ReducerMenu(false, true);
  menus[ids::kReducer01MenuConc + 1] = ReducerMenu(false, false);
  menus[ids::kReducer01MenuEccSide] = ReducerMenu(true, false);
  menus[ids::kReducer01MenuEcc] = ReducerMenu(true, true);
  // The gasket follows the same pattern: the full menu first, then a top view menu without the
  // base points.
  menus[ids::kProkMenu] = ProkMenu(true);
  menus[ids::kProkMenuTop] = ProkMenu(false);
  menus[ids::kFlngPlugMenu] = FlangePlugMenu();
  menus[ids::kFpiMenu] = FlangePlugMenu();
  menus[ids::kFlangeMenu] = FlangeMenu();
  menus[ids::kOtvodMenu] = OtvodMenu();
  menus[ids::kOtvod01Menu] = OtvodMenu();
}

}  // namespace valvia
