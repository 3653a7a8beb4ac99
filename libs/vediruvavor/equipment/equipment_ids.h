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

// A motor below this power is no motor: the specification leaves the motor part out.
inline constexpr double kNoPower = 0.001;

}  // namespace vent::equip
