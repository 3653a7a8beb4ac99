/*
 * Holds the command menu and the toolbar lists as constant tables and hands them out as views. A
 * main toolbar button may open a further bar, found by an id made from the button's command.
 */
#include "roda/frame/command_menu.h"

#include <array>

#include "roda/base/ids.h"

namespace roda {
namespace {

constexpr int kTop = 0, kInPopup = 1;
// Each bar is named after the button that opens it, which is the first command of its group.
constexpr int kAxisBar = 1000 + kCmdAxis, kWallEditingBar = 1000 + kCmdExtendWall;

// The order gives the structure: a top entry with command 0 is the title of a popup, and the
// kInPopup entries after it belong to it until the next top entry. Top entries with a command of
// their own run directly.
constexpr std::array<dt::LibraryMenuItem, 19> kMenu{{
    {kTop, 0, "Координационная ось"},
    {kInPopup, kCmdAxis, "Прямая координационная ось"},
    {kInPopup, kCmdConcentricAxis, "Концентрическая координационная ось"},
    {kInPopup, kCmdGrid, "Сетка прямых координационных осей"},
    {kInPopup, kCmdConcentricGrid, "Сетка концентрических/радиальных осей"},
    {kTop, 0, "Редактирование стен"},
    {kInPopup, kCmdExtendWall, "Удлинить/укоротить стену"},
    {kInPopup, kCmdJoinWalls, "Соединить стены"},
    {kInPopup, kCmdBreakWall, "Разорвать стену"},
    {kInPopup, kCmdTrimWall, "Усечь стену"},
    {kTop, kCmdColumn, "Колонна"},
    {kTop, kCmdWall, "Стены"},
    {kTop, kCmdWindow, "Окно"},
    {kTop, kCmdDoor, "Дверь"},
    {kTop, kCmdStair, "Лестница"},
    {kTop, kCmdRoom, "Помещение"},
    {kTop, kCmdStyles, "Стили"},
    {kTop, kCmdRebuild, "Перестроить"},
    {kTop, kCmdSettings, "Настройка"},
}};

// The axis and wall-extending buttons stand for their whole popups; the other nine are the menu's
// direct commands in the same order.
constexpr std::array<std::uint16_t, 11> kMainBar{kCmdAxis,  kCmdExtendWall, kCmdColumn, kCmdWall,
                                                 kCmdWindow, kCmdDoor,      kCmdStair,  kCmdRoom,
                                                 kCmdStyles, kCmdRebuild,   kCmdSettings};
// The sub-bars repeat the popups' commands in menu order, starting with the button's own.
constexpr std::array<std::uint16_t, 4> kAxisList{kCmdAxis, kCmdConcentricAxis, kCmdGrid, kCmdConcentricGrid};
constexpr std::array<std::uint16_t, 4> kWallEditingList{kCmdExtendWall, kCmdJoinWalls, kCmdBreakWall, kCmdTrimWall};

}  // namespace

// The span looks into a static table, so it stays valid as long as the library is loaded.
std::span<const dt::LibraryMenuItem> CommandMenu() { return kMenu; }

std::span<const std::uint16_t> MainToolbar() { return kMainBar; }

std::span<const std::uint16_t> SubToolbar(int id) {
  if (id == kAxisBar) return kAxisList;
  if (id == kWallEditingBar) return kWallEditingList;
  return {};
}

}  // namespace roda
