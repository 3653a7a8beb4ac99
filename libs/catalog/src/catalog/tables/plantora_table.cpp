/*
 * Lays out the Plantora plug-in: five sections under commands 1 to 5, then settings command 6,
 * which has no entry among the sections.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kPlantoraCommands[] = {
    {1, "Трубы", "Pipings"},
    {2, "Арматура", "Armatura"},
    {3, "Оборудование", "Equipment"},
    {4, "Детали", "Particular"},
    {5, "Прочие элементы", "OtherElements"},
};

// Command 6 closes the range: in a document 7 and 0 do nothing.
constexpr dt::LibraryMenuItem kPlantoraMenu[] = {
    {0, 1, "Трубы"},
    {0, 2, "Арматура"},
    {0, 3, "Оборудование"},
    {0, 4, "Детали"},
    {0, 5, "Прочие элементы"},
    {0, 6, "Настройка каталога баз"},
};

constexpr std::uint16_t kPlantoraToolbar[] = {1, 2, 3, 4, 5, 0, 6};

}  // namespace

const CatalogTable& PlantoraTable() {
  // checksDocument makes the document test come before the range test, so without a document even
  // command 0 brings the host's message.
  static const CatalogTable table{
      .deliverable = "Plantora",
      .word = "plantora",
      .title = "Каталог: Технологическое оборудование и коммуникации",
      .commands = kPlantoraCommands,
      .settingsCommand = 6,
      .writesViewerSettings = true,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kPlantoraMenu,
      .toolbar = kPlantoraToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
