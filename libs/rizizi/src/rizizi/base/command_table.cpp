/*
 * Keeps the fixed list that ties command numbers to menu captions and to functions creating
 * development objects, and looks numbers up in it. CommandTable hands out the list itself, while
 * CommandFactory searches it and stamps the number on the object it creates, because CDraft uses
 * that number to find its stored parameters.
 */
#include "rizizi/base/command_table.h"

#include "rizizi/cone/conic.h"
#include "rizizi/cone/cut_conic.h"
#include "rizizi/cylinder/cut_cyl.h"
#include "rizizi/cylinder_type2/cut_cyl_type2.h"
#include "rizizi/elbow/lead_cons.h"
#include "rizizi/skew_cone/cut_conic_skew.h"
#include "rizizi/skew_cone/skew_axis.h"
#include "rizizi/tee/tee.h"
#include "rizizi/tee2/tee_t2.h"
#include "rizizi/transition/pas_cir_rect.h"

namespace rizizi {
namespace {

// Gives unrelated constructors one plain function signature, so that each can sit in the table as
// a pointer.
template <class Draft>
std::unique_ptr<CDraft> Make() {
  return std::make_unique<Draft>();
}

constexpr const char* kConicalPipes = "Патрубки конические";
constexpr const char* kCylindricalPipes = "Патрубки цилиндрические";
constexpr const char* kTees = "Тройники";

// Captions repeat between groups ("Тип 1" occurs three times), so a row is identified by its
// number.
const CommandEntry kCommands[] = {
    {cmd::kConfiguration, nullptr, "Конфигурация библиотеки...", nullptr},
    {cmd::kCutCone, kConicalPipes, "Тип 1", Make<CCutConic>},
    {cmd::kSkewCone, kConicalPipes, "Тип 2", Make<CCutConicSkew>},
    {cmd::kSkewAxisCone, kConicalPipes, "Тип 3", Make<CCutConSkewAxis>},
    {cmd::kCone, kConicalPipes, "Тип 4", Make<CConic>},
    {cmd::kCutCylinder, kCylindricalPipes, "Тип 1", Make<CCutCyl>},
    {cmd::kCutCylinder2, kCylindricalPipes, "Тип 2", Make<CCutCylType2>},
    {cmd::kTee, kTees, "Тип 1", Make<CTee>},
    {cmd::kTee2, kTees, "Тип 2", Make<CTeeT2>},
    {cmd::kTransition, nullptr, "Патрубок переходный", Make<CPassCirRect>},
    {cmd::kElbow, nullptr, "Отвод составной", Make<CLeadCons>},
    {cmd::kCoordinateExport, nullptr, "Экспорт в текстовый файл", nullptr},
};

}  // namespace

std::span<const CommandEntry> CommandTable() { return kCommands; }

std::unique_ptr<CDraft> CommandFactory(int command) {
  for (const CommandEntry& entry : kCommands) {
    // A row without a maker is passed over, so kConfiguration ends in nullptr just as an unknown
    // number does.
    if (entry.command != command || entry.make == nullptr) continue;
    std::unique_ptr<CDraft> draft = entry.make();
    draft->command = command;
    return draft;
  }
  return nullptr;
}

}  // namespace rizizi
