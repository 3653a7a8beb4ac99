#pragma once

// Element types, context menus and shared limits of the fans.
namespace vent::equip {

inline constexpr int kRadialFanType = 15;
inline constexpr int kAxialFanType = 23;
inline constexpr int kRoofFanType = 24;
inline constexpr int kRectDuctFanType = 25;
inline constexpr int kRoundDuctFanType = 26;

inline constexpr int kMenuParamsOnly = 847;    // "Параметры"
inline constexpr int kMenuParamsAnchor = 848;  // + "Сменить точку привязки"
inline constexpr int kMenuAngleOn = 859;       // + "Включить угол"
inline constexpr int kMenuAngleOff = 860;      // + "Отключить угол"
inline constexpr int kMenuSideViews = 871;     // + the four side views
inline constexpr int kMenuNoAnchorAngleOn = 916;
inline constexpr int kMenuNoAnchorAngleOff = 917;

// Texts of the specification lines.
inline constexpr int kTextPieces = 610;             // "шт."
inline constexpr int kTextWithMotor = 1828;         // "в комплекте с электродвигателем"
inline constexpr int kTextKw = 1829;                // "кВт"
inline constexpr int kTextRpm = 1830;               // "об/мин"
inline constexpr int kTextWithIsolators = 1831;     // "и виброизоляторами"
inline constexpr int kTextWithMotorA = 5008;        // "в комплекте с"
inline constexpr int kTextWithMotorB = 5009;        // "электродвигателем"

// A motor below this power is no motor: the specification leaves the motor part out.
inline constexpr double kNoPower = 0.001;

}  // namespace vent::equip
