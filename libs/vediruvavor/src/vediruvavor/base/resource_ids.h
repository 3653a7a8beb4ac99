#pragma once

// Every number the ventilation library is known by, declared once: its menu and toolbar, its
// commands and the ids of its texts. The numbers are those the host and stored documents know.

#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

inline constexpr unsigned kMenuId = 828;
inline constexpr int kToolBarId = 3001;      // the toolbar's button list
inline constexpr int kToolBarListId = 2001;  // the one-entry list of toolbars
inline constexpr int kButtonPictureBase = 1000;  // picture of a button: base + command

}  // namespace vent

namespace vent::cmd {

inline constexpr int kLibraryConfig = 101;
inline constexpr int kProjectConfig = 102;
inline constexpr int kNewSystem = 103;
inline constexpr int kContinueSystem = 104;
inline constexpr int kChangeLevels = 105;
inline constexpr int kChangeViewPlane = 106;
inline constexpr int kAxonScheme = 107;
inline constexpr int kStoreyPlan = 108;
inline constexpr int kSpecification = 109;
inline constexpr int kDatabaseEditor = 110;
inline constexpr int kMarkElements = 111;
inline constexpr int kMarkLevels = 112;
inline constexpr int kUnwrap = 113;
inline constexpr int kSpecification110 = 114;
inline constexpr int kDocument115 = 115;  // no menu item nor button; the host may still send it
inline constexpr int kEstimate = 116;
inline constexpr int kChangeLevels117 = 117;

inline constexpr int kFirst = kLibraryConfig;
inline constexpr int kLast = kChangeLevels117;

// Numbers outside kFirst..kLast are element commands: the number is the element type.
inline constexpr int kFirstElementType = types::kFirstType;
inline constexpr int kLastElementType = types::kLastType;

}  // namespace vent::cmd

namespace vent::ids {

inline constexpr int kLibraryTitle = 1;  // the library's name, kept outside the dictionary's ids

// --- Messages ---
inline constexpr int kMessageCaption = 454;     // "Сообщение библиотеки"
inline constexpr int kNoStyleLibrary = 567;    // "Не определить библиотеку стилей!"
inline constexpr int kOutOfRange = 556;         // "Значение выходит за границы диапазона:"
inline constexpr int kFile = 623;               // "Файл"
inline constexpr int kAttrLibraryFilter = 663;  // "ДРАФТОН-библиотека типов атрибутов"
inline constexpr int kNoDatabase = 664;         // "Не найдена База Данных!"
inline constexpr int kDamagedConfig = 6090;     // the settings file read as defaults, named after it
inline constexpr int kDatabaseFilter = 665;     // "Проект Базы Данных"
inline constexpr int kNotFound = 666;           // "не найден!"
inline constexpr int kPosition = 667;           // "Должность"
inline constexpr int kSurname = 668;            // "Фамилия"
inline constexpr int kNoAttrLibrary = 669;      // "Библиотека атрибутов не определена!"
inline constexpr int kKindModel = 670;          // "Модель"
inline constexpr int kKindPlan = 671;
inline constexpr int kKindScheme = 672;
inline constexpr int kKindSpecification = 673;
inline constexpr int kDatabaseNameTooLong = 674;
inline constexpr int kNotModel = 675;
inline constexpr int kNotPlan = 676;
inline constexpr int kNotScheme = 677;
inline constexpr int kCapacityCaption = 678;
inline constexpr int kPressureCaption = 679;
inline constexpr int kLitresPerSecond = 680;
inline constexpr int kCubicMetresPerSecond = 681;
inline constexpr int kMmWater = 682;
inline constexpr int kKgfPerM2 = 683;
inline constexpr int kMmMercury = 684;
inline constexpr int kKgfPerCm2 = 685;
inline constexpr int kBar = 686;
inline constexpr int kPascal = 687;
inline constexpr int kCubicMetresPerHour = 688;
inline constexpr int kNoEditor = 625;       // "Не найден редактор Базы данных!"
inline constexpr int kEditorFilter = 640;   // "Редактор БД"
inline constexpr int kMillimetres = 601;
inline constexpr int kPieces = 610;  // "шт."
inline constexpr int kNoSheet = 689;  // "Документ не активизирован или не является листом"
inline constexpr int kExhaust = 2486;  // "вытяжная"
inline constexpr int kSupply = 2487;   // "приточная"
inline constexpr int kAirFlowCaption = 6009;
inline constexpr int kConfigCaption = 6022;  // "Конфигурация библиотеки"
inline constexpr int kDatabaseDialogTitle = 6057;

}  // namespace vent::ids
