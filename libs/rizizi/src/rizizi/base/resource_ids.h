#pragma once

// Every number the library is known by, declared once: its command numbers, and the ids of its string
// table (messages, view names, size names, captions), of the pictures of its forms and of its menu.
// Code names the number; the numbers are those the library has always had, so the host, the callers
// of its development entries and the stored parameters (keyed by command) see the same.

namespace rizizi::cmd {

// The commands: the host's menu runs them, the development entries other libraries call run the
// developments, and a development's stored parameters are kept under its command. The menu and the
// development objects come from one table (base/command_table.h).
inline constexpr int kCoordinateExport = 2;  // the coordinates of picked objects to a text file
inline constexpr int kCutCylinder = 3;       // cylindrical branch pipe, type 1
inline constexpr int kCutCone = 4;           // conical branch pipe, type 1
inline constexpr int kSkewCone = 5;          // conical branch pipe, type 2
inline constexpr int kSkewAxisCone = 6;      // conical branch pipe, type 3
inline constexpr int kTee = 7;               // tee, type 1
inline constexpr int kTransition = 8;        // transition piece, round to rectangular
inline constexpr int kElbow = 9;             // compound elbow
inline constexpr int kTee2 = 10;             // tee, type 2
inline constexpr int kCutCylinder2 = 11;     // cylindrical branch pipe, type 2
inline constexpr int kCone = 12;             // conical branch pipe, type 4
inline constexpr int kConfiguration = 200;   // the library's configuration form

}  // namespace rizizi::cmd

namespace rizizi::ids {

// --- Messages ---
inline constexpr int kTwoCommandsAtOnce = 3001;  // "Одновременное выполнение двух команд ..."
inline constexpr int kNeedSheetOrFragment = 3003;  // "Документ должен быть листом или фрагментом"
inline constexpr int kBadArrayPointer = 3004;  // "Неверный указатель массива"
inline constexpr int kErrorCaption = 4001;     // "Ошибка": the caption of the library's warnings
inline constexpr int kBadViewParams = 4004;    // "Неверные параметры вида"
inline constexpr int kSizeNotPositive = 4005;  // "Значение размера %s должно быть положительным"
inline constexpr int kBadWallThickness = 4006;  // "Недопустимая толщина стенки"
inline constexpr int kCannotBuild = 4007;  // "Построение с заданными параметрами невозможно"
inline constexpr int kObjectTypeRefused = 4008;  // "Данный тип объекта не разрешен"
inline constexpr int kNoMaterialsServer = 4009;  // "Справочник материалов не найден."
inline constexpr int kNoMaterialsInterface = 4010;  // "Не удается получить интерфейс StockrefProvider!"
inline constexpr int kMaterialsDbFailed = 4011;  // "Ошибка подключения к базе данных материалов!"
inline constexpr int kUnitsDbFailed = 4012;  // "Ошибка поключения к базе данных единиц измерения!"
inline constexpr int kAccessManagerFailed = 4013;  // "Ошибка подключения к диспетчеру доступа! "
inline constexpr int kNoObjectInfo = 4015;  // "Не удается получить информацию об объекте!"
inline constexpr int kMaterialWithoutSize = 4017;  // "Выбран материал без указания сортамента ..."
inline constexpr int kTooFewDimensionSteps = 4335;  // "Количество шагов образмеривания кривой ..."
inline constexpr int kSeamCrossesHole = 4805;  // "Стык трубы не должен проходить через отверстие ..."
inline constexpr int kTeeDiameterTooSmallAsk = 5004;  // "Диаметр тройника D вышел за нижнюю границу =2S. Изменить ...?"
inline constexpr int kTeeDiameterTooSmall = 5005;  // "Диаметр тройника D вышел за нижнюю границу =2S."
inline constexpr int kAccuracyBelowDimsAsk = 5006;  // "Точность построения меньше точности простановки ..."

// --- The library ---
inline constexpr int kLibraryTitle = 4333;  // "Библиотека построения разверток"; also the menu id

// --- View names ---
inline constexpr int kMainView = 4030;         // "Главный вид"
inline constexpr int kTopView = 4031;          // "Вид сверху"
inline constexpr int kDevelopmentView = 4032;  // "Развертка"
inline constexpr int kLeftView = 4034;         // "Вид слева"
inline constexpr int kViewA = 5032;            // "Вид А"

// --- Sheet formats, as the configuration form words them ---
inline constexpr int kFormatA0 = 4110;         // "A0" .. "A5" follow at 4111 .. 4115
inline constexpr int kFormatLastStandard = 5;  // the last format with a name of its own (A5)
inline constexpr int kPortrait = 4116;         // "Вертикальный"
inline constexpr int kLandscape = 4117;        // "Горизонтальный"
inline constexpr int kStandardFormat = 4118;   // "Стандартный "
inline constexpr int kUserFormat = 4119;       // "Пользовательский"

// --- Notes ---
inline constexpr int kReferenceSizesNote = 4402;  // "1. *Размеры для справок."

// --- Size names in the "must be positive" message ---
inline constexpr int kSizeA = 4404;  // cut cylinder
inline constexpr int kSizeH = 4405;
inline constexpr int kSizeSmallH = 4406;
inline constexpr int kSizeA2 = 5031;          // cut cylinder, type 2
inline constexpr int kConeSizeSmallD = 4602;  // cut cone and skew cone
inline constexpr int kConeSizeD = 4603;
inline constexpr int kConeSizeH = 4604;
inline constexpr int kConeSizeA = 4605;
inline constexpr int kConeSizeH1 = 4606;
inline constexpr int kConeSizeH2 = 4607;
inline constexpr int kConeSizeC = 4608;
inline constexpr int kFullConeSizeD = 4652;  // full cone
inline constexpr int kFullConeSizeH = 4653;
inline constexpr int kFullConeSizeA = 4654;

// --- Parts of a development, as the detail lists name them ---
inline constexpr int kTeePartWhole = 4801;      // "Тройник"
inline constexpr int kTeePartPipe = 4802;       // "Труба"
inline constexpr int kTeePartBranch = 4803;     // "Патрубок"
inline constexpr int kElbowWhole = 4961;        // "Отвод"
inline constexpr int kElbowHalfSector1 = 4962;  // "Полусектор, поз.1"
inline constexpr int kElbowHalfSector2 = 4963;  // "Полусектор, поз.2"
inline constexpr int kElbowSector = 4964;       // "Сектор, поз.%d"
inline constexpr int kTee2Whole = 5001;         // "Тройник"
inline constexpr int kTee2LeftBranch = 5002;    // "Левый патрубок"
inline constexpr int kTee2RightBranch = 5003;   // "Правый патрубок"

// --- The coordinate export ---
inline constexpr int kPickObject = 4901;        // "Укажите объект"
inline constexpr int kObjectNotHandled = 4902;  // "Указанный объект не обрабатывается"
inline constexpr int kPickOrigin = 4903;        // "Укажите начало координат"
inline constexpr int kPickAxisX = 4904;         // "Укажите направление оси OX"
inline constexpr int kPickAxisY = 4905;         // "Укажите направление оси OY"
inline constexpr int kAxisXUndefined = 4906;    // "Направление оси OX неопределено"
inline constexpr int kAxisYUndefined = 4907;    // "Направление оси OY неопределено"
inline constexpr int kCannotSaveFile = 4908;    // "Невозможно сохранить файл\n%s"
inline constexpr int kExportFileName = 4909;    // "data.txt"
inline constexpr int kExportSaveTitle = 4910;   // (no text: the host's own title)
inline constexpr int kExportFileFilter = 4911;  // "Текстовые файлы (*.txt)|*.txt"
inline constexpr int kNothingPicked = 4913;     // "Не выбрано ни одного объекта"
inline constexpr int kFinishPicking = 4914;  // "Закончить выбор объектов и создать файл"
inline constexpr int kAbortCommand = 4915;  // "Прервать выполнение команды"

// The numeric edits' texts (60001-60003) are declared with the edit: valvia::TValidEdit::kCaptionText ...

// --- Pictures of the forms (bitmap resources) ---
// Cut cylinder, type 1: the Оформление page without curve dimensions, with them between the contour
// lines, from an auxiliary line.
inline constexpr int kPicCutCylNoDims = 4409;
inline constexpr int kPicCutCylDimsBetween = 4410;
inline constexpr int kPicCutCylDimsFromLine = 4411;
// Cut cylinder, type 2: the same three.
inline constexpr int kPicCutCyl2NoDims = 5035;
inline constexpr int kPicCutCyl2DimsBetween = 5036;
inline constexpr int kPicCutCyl2DimsFromLine = 5037;
// Cut cone: geometry without and with the sector; Оформление without dims, dims above, below.
inline constexpr int kPicCutConeGeometry = 4611;
inline constexpr int kPicCutConeSector = 4613;
inline constexpr int kPicCutConeNoDims = 4614;
inline constexpr int kPicCutConeDimsAbove = 4615;
inline constexpr int kPicCutConeDimsBelow = 4616;
// Full cone: the same five.
inline constexpr int kPicConeGeometry = 4661;
inline constexpr int kPicConeSector = 4662;
inline constexpr int kPicConeNoDims = 4663;
inline constexpr int kPicConeDimsAbove = 4664;
inline constexpr int kPicConeDimsBelow = 4665;
// Skew cone: no dims; dims along the development's axis above, below; along X above, below.
inline constexpr int kPicSkewConeNoDims = 4763;
inline constexpr int kPicSkewConeAxisAbove = 4764;
inline constexpr int kPicSkewConeAxisBelow = 4765;
inline constexpr int kPicSkewConeXAbove = 4766;
inline constexpr int kPicSkewConeXBelow = 4767;
// Skew-axis cone: the same five.
inline constexpr int kPicSkewAxisNoDims = 4781;
inline constexpr int kPicSkewAxisAxisAbove = 4782;
inline constexpr int kPicSkewAxisAxisBelow = 4783;
inline constexpr int kPicSkewAxisXAbove = 4784;
inline constexpr int kPicSkewAxisXBelow = 4785;
// Tee, type 1: geometry of the whole tee (two variants), the branch, the pipe.
inline constexpr int kPicTeeVariant1 = 4810;
inline constexpr int kPicTeeVariant2 = 4811;
inline constexpr int kPicTeeBranch = 4812;
inline constexpr int kPicTeePipe = 4813;
// Tee, type 1, Оформление: branch dims between contour lines, from the auxiliary line, none; the
// pipe's hole dims at the curve's points or along OX, each on the whole hole (the half and the
// quarter follow one and two below), none.
inline constexpr int kPicTeeBranchDimsBetween = 4814;
inline constexpr int kPicTeeBranchDimsFromLine = 4815;
inline constexpr int kPicTeeHoleDimsAtPoints = 4818;
inline constexpr int kPicTeeHoleDimsAlongX = 4821;
inline constexpr int kPicTeeBranchNoDims = 4822;
inline constexpr int kPicTeePipeNoDims = 4823;
// Transition piece: without and with curve dimensions.
inline constexpr int kPicTransitionNoDims = 4952;
inline constexpr int kPicTransitionDims = 4953;
// Elbow: a half sector's and a sector's Оформление without dims (with dims from an auxiliary line and
// between the contour lines follow, one and two above).
inline constexpr int kPicElbowHalfSectorNoDims = 4968;
inline constexpr int kPicElbowSectorNoDims = 4971;
// Tee, type 2: geometry of the whole tee, the left branch round or square, the right one; Оформление.
inline constexpr int kPicTee2Whole = 5007;
inline constexpr int kPicTee2LeftRound = 5008;
inline constexpr int kPicTee2LeftSquare = 5009;
inline constexpr int kPicTee2RightRound = 5010;
inline constexpr int kPicTee2RightSquare = 5011;
inline constexpr int kPicTee2NoDims = 5012;
inline constexpr int kPicTee2DimsBetween = 5013;
inline constexpr int kPicTee2DimsOutside = 5014;

}  // namespace rizizi::ids
