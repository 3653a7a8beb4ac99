#pragma once

// Every number the library is known by, declared once: its commands (which are also the keys of the
// defaults kept in Valvia.cfg and the command stored with each placed element), its menus, toolbar
// lists, string-table ids and help topics. Code names the number; the numbers are the library's own,
// so stored drawings and configuration files keep meaning the same.

namespace valvia::cmd {

// Elements (the factory creates an element object for each).
inline constexpr int kFlange = 1;           // flat welded flange
inline constexpr int kFlange821 = 2;        // weld-neck flange
inline constexpr int kFlange822 = 3;        // loose flange on a welded ring
inline constexpr int kOtvod = 5;            // steep bend, older standard (not in the menu)
inline constexpr int kValve = 6;            // brass socket shut-off valve
inline constexpr int kReducer1 = 7;         // reducer kind 1, older standard (not in the menu)
inline constexpr int kLatch = 8;            // wedge gate valve
inline constexpr int kSwitch = 9;           // switching device
inline constexpr int kPlug = 10;            // elliptic plug, older standard (not in the menu)
inline constexpr int kTee = 11;             // tee, older standard (not in the menu)
inline constexpr int kPipe3262 = 12;        // steel water-and-gas pipe
inline constexpr int kCock = 18;            // ball valve
inline constexpr int kPipe10704 = 19;       // electric-welded pipe
inline constexpr int kPipe8732 = 20;        // seamless pipe
inline constexpr int kReducer2 = 21;        // reducer kind 2, older standard (not in the menu)
inline constexpr int kPipeS = 22;           // S-bent pipe
inline constexpr int kPipeIncut = 24;       // pipe with a branch incut
inline constexpr int kPipeOtvod = 27;       // pipe with a bend, older standard (not in the menu)
inline constexpr int kProk = 28;            // flat elastic gasket
inline constexpr int kKop = 29;             // check valve
inline constexpr int kFlngPlug = 30;        // flange plug
inline constexpr int kBends = 31;           // double bends
inline constexpr int kO22793 = 32;          // bent elbow
inline constexpr int kFpi = 33;             // flange plug with insert
inline constexpr int kAngles = 34;          // elbows
inline constexpr int kTransition = 35;      // transition piece
inline constexpr int kOtvod01 = 36;         // steep bend, 2001 standard
inline constexpr int kPlug01 = 37;          // elliptic plug, 2001 standard
inline constexpr int kTee01 = 38;           // tee, 2001 standard
inline constexpr int kReducerConc01 = 39;   // concentric reducer, 2001 standard
inline constexpr int kReducerEcc01 = 40;    // eccentric reducer, 2001 standard
inline constexpr int kOtvod30753 = 41;      // steep bend, other 2001 standard
inline constexpr int kPipeOtvod01 = 42;     // pipe with a bend
inline constexpr int kKpp = 43;             // spring safety valve

// Library commands.
inline constexpr int kNewPipeLine = 15;       // build a pipeline
inline constexpr int kContinuePipeLine = 16;  // continue a pipeline
inline constexpr int kPipeLineMode = 23;      // a placement mode inside a pipeline; continues one too
inline constexpr int kConfiguration = 217;    // the configuration dialog (needs no document)
inline constexpr int kChooseElement = 218;    // the element chooser

// Key of the pipeline defaults in the configuration.
inline constexpr int kPipeLineDefaultsKey = kNewPipeLine;

}  // namespace valvia::cmd

namespace valvia::ctx {

// Commands of the placement step's context menus.
inline constexpr int kFirstView = 1;   // 1-14: view k - 1
inline constexpr int kLastView = 14;
inline constexpr int kFirstBase = 21;  // 21-26: base point k - 21
inline constexpr int kLastBase = 26;
inline constexpr int kEditElement = 30;
inline constexpr int kFlipTrend = 44;
// Inside a pipeline.
inline constexpr int kFinishMode = 16;       // back to attaching at connection points
inline constexpr int kPipeByPoints = 23;     // pipes fitted between picked points
inline constexpr int kPlaceElements = 26;    // placement of elements
inline constexpr int kNextBasePoint = 46;
inline constexpr int kPipeLineParams = 47;
inline constexpr int kChooseElement = 218;

}  // namespace valvia::ctx

namespace valvia::ids {

// --- Menus and toolbars ---
inline constexpr int kLibraryMenu = 222;     // also the title string
inline constexpr int kAllElementsMenu = 3005;
inline constexpr int kPipesMenu = 3008;
inline constexpr int kToolbars = 10000;  // the list of the library's toolbars
inline constexpr int kToolbarLibrary = 10001;
inline constexpr int kToolbarValves = 10002;
inline constexpr int kToolbarFittings = 10003;
inline constexpr int kToolbarButtonBase = 1000;  // bitmap of command N: 1000 + N
inline constexpr int kPipeMenuBent = 4604;       // a pipe with its bend
inline constexpr int kPipeMenuStraight = 4605;   // a straight pipe
inline constexpr int kPipeMenuS = 4611;          // the S-bent pipe
inline constexpr int kPipeIncutMenu = 4612;      // the pipe with a branch incut
inline constexpr int kTeeMenu = 4801;            // 4801-4803: the tee of the 1983 standard
inline constexpr int kTee01Menu = 6501;          // 6501-6503: the tee of the 2001 standard
// Placement steps of a pipeline.
inline constexpr int kPipeLineMenuFirst = 4401;        // the first element
inline constexpr int kPipeLineMenuDock = 4402;         // attaching an element that is no pipe
inline constexpr int kPipeLineMenuDockPipe = 4420;     // attaching a pipe
inline constexpr int kPipeLineMenuPoints = 4421;       // a pipe by points
inline constexpr int kPipeLineMenuPlacePipe = 4422;    // placing a pipe
inline constexpr int kPipeLineMenuPlace = 4423;        // placing an element that is no pipe

// --- The library ---
inline constexpr int kLibraryTitle = 222;  // "Трубопроводная арматура"

// --- Messages ---
inline constexpr int kCannotCreateElement = 3001;  // "Ошибка! Невозможно создать элемент"
inline constexpr int kTwoCommandsAtOnce = 3002;    // "Одновременное выполнение двух команд ..."
inline constexpr int kNoDocument = 3003;           // "Документ не активизирован или не является ..."
inline constexpr int kNotSheetOrFragment = 3004;   // "Ошибка! Документ должен быть листом или фрагментом"
inline constexpr int kBadCommandNumber = 4101;     // "Ошибка! Неверный номер команды"
inline constexpr int kStyleLibraryFilter = 4102;   // "ДРАФТОН-Библиотеки оформлений (*.lyt)|*.lyt|..."
inline constexpr int kSpcStyleNotFound = 4103;     // "Ошибка! Стиль спецификации не найден"
inline constexpr int kBadStyleLibrary = 4104;      // "Ошибка! Неверная библиотека стилей"
inline constexpr int kNameColumnTitle = 4202;      // "Наименование"
inline constexpr int kPickPosLeader = 4301;        // "Укажите позиционную линию-выноску"
inline constexpr int kNotAPosLeader = 4302;        // "Объект не является позиционной линией-выноской"

// --- Pipelines ---
inline constexpr int kNoFreePoints = 4401;         // "Все точки соединения трубопровода исчерпаны"
inline constexpr int kDockNotFitting = 4402;       // "Данный элемент не поддерживает таких параметров соединения..."
inline constexpr int kOneBasePoint = 4403;         // "В данном случае элемент имеет только одну точку привязки"
inline constexpr int kSymmetric = 4404;            // "В данном случае элемент симметричен"
inline constexpr int kParamsNotFitting = 4405;     // "Данный элемент не поддерживает таких параметров трубопровода"
inline constexpr int kCannotAddElement = 4406;     // "Ошибка! Невозможно добавить элемент к трубопроводу"
inline constexpr int kCannotCreatePipeLine = 4407;  // "Ошибка! Невозможно создать трубопровод"
inline constexpr int kPipeLineName = 4409;         // "Трубопровод"
inline constexpr int kNoName = 4410;               // "Без имени"
inline constexpr int kMediumFirst = 4411;          // 4411-4414: the kinds of medium
inline constexpr int kYes = 4415;                  // "Да"
inline constexpr int kNo = 4416;                   // "Нет"
inline constexpr int kNoPipeLines = 4417;          // "Данный документ не содержит трубопроводов"
inline constexpr int kCannotOpenFile = 4418;       // "Ошибка! Невозможно открыть файл"
inline constexpr int kCannotJoin = 4419;           // "Соединение невозможно"
inline constexpr int kPipeLineColumnFirst = 4425;  // 4425-4434: the columns of the pipeline list

// Codes of a pipeline's cursor: free, snapped to a connection point that fits or that does not.
inline constexpr int kCursorFree = 4001;
inline constexpr int kCursorSnappedNotFitting = 4401;
inline constexpr int kCursorSnapped = 4424;

// --- Pipes ---
inline constexpr int kMassHeading = 4602;       // "Масса m, кг"
inline constexpr int kPipe3262Spc = 4603;       // "Труба\nТруба %s x %s ГОСТ 3262-75"
inline constexpr int kPipe8732Caption = 4606;
inline constexpr int kPipe10704Caption = 4607;
inline constexpr int kPipe8732Spc = 4608;
inline constexpr int kPipe10704Spc = 4609;
inline constexpr int kPartsColumnText = 4619;   // "БЧ"
inline constexpr int kSteel8732 = 4620;         // "Б Ст4сп"
inline constexpr int kSteel10704 = 4621;        // "В-Ст3сп"
inline constexpr int kIncutBadL = 4613;         // "Неверный параметр 'Расстояние до врезки L'\nL >= %g"
inline constexpr int kIncutBadLt = 4614;        // "Неверный параметр 'Длина трубы Lт'\nLт >= %g"
inline constexpr int kIncutBadLp = 4615;        // "Неверный параметр 'Длина патрубка Lп'\nLп >= %g"
inline constexpr int kIncutBadAngle = 4616;     // "Неверный параметр 'Угол врезки a'\na >= %g"

// --- Tees ---
inline constexpr int kTeeColumnFirst = 4801;  // 4801-4807: the tee's grid
inline constexpr int kTeeEqual = 4808;        // "равнопроходный"
inline constexpr int kTeeReducing = 4809;     // "переходный"
inline constexpr int kTeeCaption = 4810;      // "Тройник ГОСТ 17376-83"
inline constexpr int kTee01ColumnFirst = 6501;  // 6501, 6503-6506: the 2001 tee's grid
inline constexpr int kTee01Equal = 6508;
inline constexpr int kTee01Reducing = 6509;
inline constexpr int kTee01Caption = 6510;    // "Тройники ГОСТ 17376-2001"

// --- Attribute types of the element kinds ---
inline constexpr int kAttrNameFirst = 30000;     // names 30000-30021
inline constexpr int kAttrDefaultFirst = 30500;  // default numbers 30500-30521
inline constexpr int kAttrEntryCount = 22;

// The numeric edits' texts (60001-60003) are declared with the edit: valvia::TValidEdit::kCaptionText ...

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kChooserPipes = 146;
inline constexpr int kChooserAll = 170;
inline constexpr int kConfigSpc = 160;
inline constexpr int kConfigAttr = 165;
inline constexpr int kConfigOther = 166;
inline constexpr int kPipeS = 143;
inline constexpr int kPipe8732 = 142;
inline constexpr int kPipe10704 = 141;
inline constexpr int kPipe3262 = 110;
inline constexpr int kPipeLineDlg = 120;
inline constexpr int kPipeIncut = 144;
inline constexpr int kTee = 100;
inline constexpr int kRePipeLineDlg = 130;

}  // namespace valvia::help
