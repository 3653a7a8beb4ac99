#pragma once

namespace vent::equip {

// Texts of the air grille and ceiling diffuser dialogs.
inline constexpr int kTextGrille = 2475;             // "Решетка"
inline constexpr int kTextCeiling = 2484;            // "Потолок"
inline constexpr int kTextWall = 2485;               // "Стена"
inline constexpr int kTextNoCutInFor = 2489;
inline constexpr int kTextRoundWord = 2490;
inline constexpr int kTextRectWord = 2491;
inline constexpr int kTextStraightDuct = 2492;
inline constexpr int kTextNoDistributor = 2494;
inline constexpr int kTextPerDistributor = 2497;
inline constexpr int kTextGrilleColumn0 = 2499;      // 2499-2508: the grid titles
inline constexpr int kTextFreeArea = 2505;
inline constexpr int kTextFlowRange = 2506;
inline constexpr int kTextGrilleBodyMaterial = 2507;
inline constexpr int kTextMassKg = 2508;
inline constexpr int kTextExhaustDiffuser = 1555;    // "вытяжной"
inline constexpr int kTextSupplyDiffuser = 1556;     // "приточный"
inline constexpr int kTextNeckDiameter = 6054;
inline constexpr int kTextDataNotFound = 6055;
inline constexpr int kTextFaceDiameter = 649;
inline constexpr int kTextSquareSide = 650;
inline constexpr int kTextDiffuser = 505;            // "Плафон"

// The text of an id of the grille dialogs; nullptr for another id.
const char* GrilleText(int id);

}  // namespace vent::equip
