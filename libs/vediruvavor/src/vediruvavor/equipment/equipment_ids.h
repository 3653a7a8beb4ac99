#pragma once

#include "vediruvavor/dbfiles/element_types.h"

// Context menus and shared limits of the fans.
namespace vent::equip {

inline constexpr int kMenuParamsOnly = 847;    // "Параметры"
inline constexpr int kMenuParamsAnchor = 848;  // + "Сменить точку привязки"
inline constexpr int kMenuAngleOn = 859;       // + "Включить угол"
inline constexpr int kMenuAngleOff = 860;      // + "Отключить угол"
inline constexpr int kMenuSideViews = 871;     // + the four side views
inline constexpr int kMenuNoAnchorAngleOn = 916;
inline constexpr int kMenuNoAnchorAngleOff = 917;

// Texts of the specification lines.
inline constexpr int kTextWithMotor = 1828;         // "в комплекте с электродвигателем"
inline constexpr int kTextKw = 1829;                // "кВт"
inline constexpr int kTextRpm = 1830;               // "об/мин"
inline constexpr int kTextWithIsolators = 1831;     // "и виброизоляторами"
inline constexpr int kTextWithMotorA = 5008;        // "в комплекте с"
inline constexpr int kTextWithMotorB = 5009;        // "электродвигателем"

// Texts of the message when no fan fits the duty point.
inline constexpr int kTextNoFanFound = 1824;        // "Не найдены вентиляторы с заданными параметрами!"
inline constexpr int kTextChangeConditions = 1863;  // "Изменить условия выбора!"
inline constexpr int kTextNearestRange = 1838;      // "Ближайший диапазон значений при выборе по"
inline constexpr int kTextByFlow = 1840;            // "производительности:"
inline constexpr int kTextByPressure = 1839;        // "полному давлению:"
inline constexpr int kTextFlowWord = 1841;          // "производительность"
inline constexpr int kTextPressureWord = 1842;      // "полное давление"

// A motor below this power is no motor: the specification leaves the motor part out.
inline constexpr double kNoPower = 0.001;

}  // namespace vent::equip
