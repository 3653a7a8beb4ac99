/*
 * Keeps the library's menu in one constant table and hands it out as a span, so LIBRARYMENU can
 * return a pointer that outlives the call.
 */
#include "boltset/frame/command_menu.h"

#include "boltset/core/resource_ids.h"

namespace boltset {
namespace {

// A row with command id 0 is a group title.
const dt::LibraryMenuItem kMenu[] = {
    {0, cmd::kConfiguration, "Конфигурация библиотеки"},
    {0, 0, "ГАЙКИ"},
    {1, cmd::kNut2038, "Гайки ОСТ 26-2038-96"},
    {1, cmd::kNut2041, "Гайки ОСТ 26-2041-96"},
    {0, 0, "ШПИЛЬКИ"},
    {1, cmd::kStud2039, "Шпильки ОСТ 26-2039-96"},
    {1, cmd::kStud2040, "Шпильки ОСТ 26-2040-96"},
    {0, cmd::kBolt, "Болты ОСТ 26-2037-96"},
    {0, cmd::kWasher2042, "Шайбы ОСТ 26-2042-96"},
    {0, cmd::kJoint, "Крепежный элемент"},
};

}  // namespace

std::span<const dt::LibraryMenuItem> CommandMenu() { return kMenu; }

}  // namespace boltset
