/*
 * Supplies the message texts and context menus of the pipes with a bend, both as maps keyed by
 * resource id. The texts are built once, on the first call, and handed out by reference; the menus
 * are written into the caller's map and replace whatever it held under the same ids.
 */
#include "valvia/pipebend/pipe_bend_strings.h"

#include "valvia/base/resource_ids.h"
#include "valvia/pipebend/pipe_bend_ids.h"

namespace valvia {
namespace {

// Order carries the nesting: entries starting with 1 belong to the heading before them, so a new
// one must go in behind its own heading.
std::vector<MenuItem> PipeBendMenu(bool direction) {
  std::vector<MenuItem> items{{0, ctx::kEditElement, "Параметры элемента..."}};
  if (direction) items.push_back({0, ctx::kFlipTrend, "Изменить направление"});
  items.insert(items.end(), {{0, 0, "Вид"}, {1, 1, "Главный вид"}, {1, 2, "Главный вид / разрез"}, {0, 0, "Привязка"},
                             {1, 21, "Точка 1"}, {1, 22, "Точка 2"}});
  return items;
}

}  // namespace

const std::map<int, std::string>& PipeBendStrings() {
  static const std::map<int, std::string> table{
      {ids::kPipeOtvodDyLabel, "Проход условный Dу, мм"},
      {ids::kPipeOtvodDLabel, "Наружный диаметр D, мм"},
      {ids::kPipeOtvodNoMatch, "Отвод не поддерживает таких параметров. Продолжить?"},
      {ids::kPipeOtvod01NoMatch, "Параметры трубы и отвода не согласуются. Продолжить?"},
  };
  return table;
}

void AddPipeBendMenus(std::map<int, std::vector<MenuItem>>& menus) {
  menus[ids::kPipeOtvodMenu] = PipeBendMenu(true);
  menus[ids::kPipeOtvod01MenuBent] = PipeBendMenu(true);
  menus[ids::kPipeOtvod01MenuPipe] = PipeBendMenu(false);
}

}  // namespace valvia
