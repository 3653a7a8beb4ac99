/*
 * Carries the Profcat plug-in's data: five sections as commands 1 to 5, and command 6 for the
 * settings, which the menu and toolbar list after them.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kProfcatCommands[] = {
    {1, "Полный каталог профилей", "FullSortament"},
    {2, "Сокращённый сортамент", "BriefSortament"},
    {3, "СТО АСЧМ 20-93", "STOSortament"},
    {4, "Старый сортамент", "OldSortament"},
    {5, "Прокат листовой", "List"},
};

constexpr dt::LibraryMenuItem kProfcatMenu[] = {
    {0, 1, "Полный каталог профилей"},
    {0, 2, "Сокращённый сортамент"},
    {0, 3, "СТО АСЧМ 20-93"},
    {0, 4, "Старый сортамент"},
    {0, 5, "Прокат листовой"},
    {0, 6, "Настройка каталога баз"},
};

// The 0 parts the section buttons from 6 and is not a command.
constexpr std::uint16_t kProfcatToolbar[] = {1, 2, 3, 4, 5, 0, 6};

}  // namespace

const CatalogTable& ProfcatTable() {
  // Command 6 writes the word profcat to Catview.ini and starts the viewer, with no section handed
  // over.
  static const CatalogTable table{
      .deliverable = "Profcat",
      .word = "profcat",
      .title = "Каталог: Сортаменты металлопроката",
      .commands = kProfcatCommands,
      .settingsCommand = 6,
      .writesViewerSettings = true,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kProfcatMenu,
      .toolbar = kProfcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
