#pragma once

// The string ids of the document commands' texts.

namespace vent::docs {

inline constexpr int kNotDefined = 568;            // "Система вентиляции не определена!"
inline constexpr int kSchemeTitle = 583;           // "Аксонометрическая схема"
inline constexpr int kOfSystem = 584;              // "системы вентиляции"
inline constexpr int kAtLevel = 585;               // "на отметке"
inline constexpr int kEquipment = 587;             // "оборудования,"
inline constexpr int kProductsAndMaterials = 588;  // "изделий и материалов"
inline constexpr int kDocumentWord = 589;          // "Документ"
inline constexpr int kOpenInWindow = 590;          // "открыт в одном из окон."
inline constexpr int kOverwrite = 591;             // "Перезаписать его?"
inline constexpr int kBend = 592;
inline constexpr int kTee = 593;
inline constexpr int kTransition = 594;
inline constexpr int kVersion = 595;
inline constexpr int kSymmetric = 596;
inline constexpr int kAsymmetric = 597;
inline constexpr int kDiffuser = 598;
inline constexpr int kDamper = 599;
inline constexpr int kSheetThickness = 600;
inline constexpr int kNoGraphicDocument = 604;     // "Ошибка определения графического документа"
inline constexpr int kSummaryFile = 605;           // "Сводная_спецификация"
inline constexpr int kSystemFile = 606;            // "Спецификация_системы_"
inline constexpr int kNotBuilt = 607;              // "Система вентиляции не построена!"
inline constexpr int kMetres = 609;                // "м.п."
inline constexpr int kSquareMetres = 611;          // "кв.м."
inline constexpr int kNoStyleFile = 612;           // "Не найден файл ДРАФТОН-библиотека оформлений"
inline constexpr int kOnlyInPlan = 618;            // "Изменение высотной отметки выполняется на виде в плане"
inline constexpr int kOnlySelected = 619;
inline constexpr int kNotChanged = 620;            // "Высотная отметка элементов не изменена"
inline constexpr int kChanged = 621;               // "Высотная отметка элементов изменена"
inline constexpr int kPlanTitle = 628;             // "План системы вентиляции"
inline constexpr int kHeightCaption = 629;
inline constexpr int kHeightPrompt = 630;
inline constexpr int kDuct = 634;                  // "Воздуховод"
inline constexpr int kExhaustLetter = 637;         // "В"
inline constexpr int kSupplyLetter = 639;          // "П"
inline constexpr int kStageDesign = 651;           // "П"
inline constexpr int kStageWorking = 652;          // "Р"
inline constexpr int kInsert = 507;                // "Вставка гибкая"
inline constexpr int kCutIn = 2356;                // "Врезка"
inline constexpr int kGrille = 2493;               // "Решетка вентиляционная"
inline constexpr int kChamber = 2525;              // "Расширительная камера"
inline constexpr int kConnection = 2531;           // "присоединение"
inline constexpr int kConnectionKind = 2532;       // 2532 + kind: "Заднее", "Левое/Правое", "Верхнее/Нижнее"
inline constexpr int kFireDamper = 2604;           // "Клапан oгнезадерживающий"
inline constexpr int kSilencer = 2652;             // "Шумоглушитель"
inline constexpr int kSBend = 6004;                // "S-образный отвод"
inline constexpr int kEstimateFile = 6002;         // "Смета"
inline constexpr int kEstimateWritten = 6058;      // the estimate file is formed
inline constexpr int kAlreadyExists = 6059;        // "ужe сущeствуeт."
inline constexpr int kSpecificationWord = 6033;    // "Спецификация"
inline constexpr int kMarkTitleDesignations = 581; // "Простановка обозначений элементам схемы"
inline constexpr int kMarkTitleHeights = 580;      // "Простановка высотных отметок элементам схемы"
inline constexpr int kMarkPrompt = 579;            // "Укажите элемент на аксонометрической схеме"

// The menu of the marking processes on a scheme.
inline constexpr int kMarkMenu = 826;

inline constexpr int kNoElementFound = 617;         // "Элемент системы вентиляции не найден!"
inline constexpr int kNotAllBuilt = 647;            // "Выполнены не все построения!"
inline constexpr int kBackToPlan = 648;             // "Вернуться на горизонтальную плоскость?"

inline constexpr int kNoFan = 1843;                 // "Аэродинамический расчет не производится без вентилятора"
// The floor plans (108).
inline constexpr int kMarksOfSelection = 570;       // "Проставлять у выделенных элементов обозначения?"
inline constexpr int kAirFlowTitle = 571;           // "Расход воздуха"
inline constexpr int kAirFlowPrompt = 572;          // "Укажите прямой воздуховод для обозначения расхода воздуха"
inline constexpr int kFrameFirstPrompt = 573;       // "Укажите начальную точку прямоугольной рамки"
inline constexpr int kFrameSecondPoint = 574;       // "Укажите вторую точку"
inline constexpr int kFrameSecondPrompt = 575;      // "Укажите конечную точку прямоугольной рамки"
inline constexpr int kPlanFilePrefix = 613;         // "План_системы_"
inline constexpr int kPlanFileLevel = 614;          // "_на_отметке_"
inline constexpr int kFrameFirstPoint = 632;        // "Укажите первую точку"
inline constexpr int kMarksInFrame = 633;           // "Проставлять у элементов расход воздуха?"
inline constexpr int kPlansTitle = 6012;            // "План систем вентиляции"
// The menu the air-flow process names; the library has none of that number.
inline constexpr int kAirFlowMenu = 829;

}  // namespace vent::docs
