#pragma once

// String ids and help topics of the fitting dialogs.

namespace vent::fit {

inline constexpr int kTextLargerSide = 550;   // "Большая сторона А, мм"
inline constexpr int kTextSmallerSide = 551;  // "Меньшая сторона В, мм"
inline constexpr int kTextRotate = 555;       // "Повернуть"
inline constexpr int kTextLength = 564;       // "Длина L, мм"
inline constexpr int kTextMassKg = 602;       // "Расчетная масса, кг"
inline constexpr int kTextArea = 603;         // "Площадь развертки, м.кв."
inline constexpr int kTextLargerSide1 = 659;  // "Большая сторона А1, мм"
inline constexpr int kTextSmallerSide1 = 660; // "Меньшая сторона В1, мм"
inline constexpr int kTextRadius = 662;       // "Радиус R, мм"
inline constexpr int kTextNotInRanges = 6003; // "Значение не входит в диапазон:"
inline constexpr int kTextBendRadius = 6051;
inline constexpr int kTextMass = 661;         // "Масса, кг"
inline constexpr int kTextMassPerMetre = 6007;
inline constexpr int kTextNotFound = 6056;    // "Элемент не найден!"
inline constexpr int kTextDriveManual = 1606;
inline constexpr int kTextDriveElectric = 1607;
inline constexpr int kTextDrivePneumatic = 1608;
inline constexpr int kTextFlange = 1609;
inline constexpr int kTextNipple = 1610;

inline constexpr int kHelpRoundDuct = 2020;
inline constexpr int kHelpRectDuct = 2015;
inline constexpr int kHelpRoundDamper = 2025;
inline constexpr int kHelpRectDamper = 2024;
inline constexpr int kHelpRoundInsert = 2047;
inline constexpr int kHelpRectInsert = 2046;
inline constexpr int kHelpRectTransition = 2018;
inline constexpr int kHelpCirRectTransition = 2019;
inline constexpr int kHelpRoundBend90 = 2053;
inline constexpr int kHelpRoundBend45 = 2021;
inline constexpr int kHelpRectBend90 = 2052;
inline constexpr int kHelpRectBend45 = 2016;
inline constexpr int kHelpSBend = 2050;
inline constexpr int kHelpRoundTee = 2022;
inline constexpr int kHelpRectTee = 2017;
inline constexpr int kHelpRectCutIn = 2048;
inline constexpr int kHelpRoundCutIn = 2049;

// Mode words of an element dialog.
inline constexpr int kModeTeeCheck = 0;
inline constexpr int kModeEdit = 1;
inline constexpr int kModeFromMenu = 2;
inline constexpr int kModeMeasure = 3;
inline constexpr int kModeConnected = 4;
inline constexpr int kModeViewOnly = 10;

inline constexpr double kSame = 0.1;  // two sizes are equal, or a size is set, by this margin
inline bool SameSize(double a, double b) { return (a > b ? a - b : b - a) < kSame; }

}  // namespace vent::fit
