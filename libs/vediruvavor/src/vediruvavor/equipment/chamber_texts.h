#pragma once

// The chamber's texts of the library's string table.
namespace vent::equip {

inline constexpr int kTextBack = 2528;             // "сзади"
inline constexpr int kTextSide = 2529;             // "слева или справа"
inline constexpr int kTextTop = 2530;              // "сверху или снизу"
inline constexpr int kTextInletWidth = 2535;
inline constexpr int kTextInletHeight = 2536;
inline constexpr int kTextInletDiameter = 2537;
inline constexpr int kTextOutletWidth = 2538;
inline constexpr int kTextOutletHeight = 2539;
inline constexpr int kTextOutletDiameter = 2540;
inline constexpr int kTextBodyLength = 2541;
inline constexpr int kTextBodyWidth = 2542;
inline constexpr int kTextBodyHeight = 2543;
inline constexpr int kTextNoChamber = 2544;        // "Не найдена расширительная камера заданного исполнения!"
inline constexpr int kTextBodyMaterial = 2545;
inline constexpr int kTextChamberMass = 2546;
inline constexpr int kTextForOneChamber = 2547;    // "для одной расширительной камеры"
inline constexpr int kTextChamberFlow = 2548;
inline constexpr int kTextClosestFlowRange = 2496; // "Ближайший диапазон значений по расходу воздуха"
inline constexpr int kTextChangeChoice = 2498;     // "Изменить условия выбора!"

// The text of a chamber text id; nullptr for another id.
const char* ChamberText(int id);

}  // namespace vent::equip
