// The main window's frame: its controls, menus and toolbar, the keys of the whole window, hint
// pictures, help and the export to the text editor; and the ports the file session asks through.
#include <cmath>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "qvbedit/program_files.h"
#include "qvb/texts.h"
#include "qvb/writer.h"
#include "qvbedit/redact.h"
#include "qvbedit/text_lists.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {


// One toolbar button: its number counted from 1 and its tooltip. BuildToolbar looks the entry up
// by number, so the order of the table does not matter.
struct ToolPlace {
  int place;
  const char* hint;
};
const ToolPlace kToolPlaces[] = {
    {kTbNew, "Создать"},
    {kTbOpen, "Открыть"},
    {kTbSave, "Сохранить"},
    {kTbNotepad, "Блокнот"},
    {kTbDataTable, "Таблица данных"},
    {kTbRefresh, "Обновить"},
    {kTbAddDatabase, "Добавить внутреннюю базу"},
    {kTbDeleteDatabase, "Удалить внутреннюю базу"},
    {kTbExport, "Экспортировать базу в Microsoft Excel"},
    {kTbImport, "Импортировать базу из Microsoft Excel"},
    {kTbProperties, "Свойства базы"},
    {kTbInfo, "Информация"},
    {kTbAnalyse, "Анализ базы"},
    {kTbSectionHelp, "Справка по текущему разделу"},
    {kTbHelp, "Справочная информация"},
};

// Buttons that start out invisible. The name is also the key in the hidden map, and BindFrame and
// Loaded look buttons up by the same literal, so a rename has to be made there too.
struct HiddenButton {
  const char* name;
  const char* caption;
};
const HiddenButton kHiddenButtons[] = {
    {"FOpen", "Открыть базу"}, {"Save", "Сохранить"},   {"CloseD", "Закрыть"},
    {"Command1", "Свойства"},  {"FInfo", "Информация"}, {"TablCom", "Таблица"},
    {"Command4", "Справка"},   {"Command16", "?"},      {"Command9", ""},
    {"Command10", ""},         {"Excels", ""},          {"OpenXLS", ""},
    {"Command20", "Загрузить базу из Microsoft Excel"},
};

// The order must follow the page builders called in BuildFrame, and also the hint pictures, which
// TabChanged picks by page number.
const char* const kPageCaptions[] = {"Структура ", "Таблица данных ", "Свойства ", "Спецификация "};

CommandButton* Button(TComponent* owner, TWinControl* parent, const char* name, const char* caption, TPlace place,
                      const char* hint = nullptr) {
  auto* button = NewControl<CommandButton>(owner, parent, name, caption, place);
  if (hint != nullptr) button->SetHint(hint);
  return button;
}

}  // namespace

// The window serves the file session as both of its ports, so the session calls back into this
// object for dialogs, messages and loaded views. All controls are built before the Bind methods
// run, because those methods go through the control pointers.
Redact::Redact(CalculatorHook& calculator, std::string tempFolder)
    : Form(nullptr), session_(static_cast<qvb::UiPort&>(*this), static_cast<qvb::ViewsPort&>(*this)) {
  // Keeps the address, so the calculator has to outlive this window.
  editor_.calculator = &calculator;
  editor_.tempFolder = std::move(tempFolder);
  SetName("Redact");
  SetCaption(kMainCaption);
  SetBorderStyle(bsSingle);
  // Lets the form see key presses before the focused control does; MainKeys depends on it.
  SetKeyPreview(true);
  MoveTwips(0, 0, 11895, 9915);
  CentreOn(nullptr);
  BuildFrame();
  BindFrame();
  BindTree();
  BindFields();
  BindDatabases();
  BindParameters();
  BindProperties();
  BindSpecifications();
  // Start-up waits for OnCreate, when the controls exist and their handlers are bound.
  OnCreate = [this](TObject*) { StartUp(); };
}

Redact::~Redact() = default;

void Redact::BuildFrame() {
  BuildMenus();
  BuildToolbar();
  NewControl<Label>(this, this, "LabelID", "Идентификатор базы:", {8, 34, 130, 16});
  ComboID = NewControl<ComboBox>(this, this, "ComboID", {140, 32, 300, 21});
  ComboID->SetStyle(csDropDownList);
  // The label counts the type sizes ("Выберите типоразмер базы (Типоразмеров: N)"): it runs over
  // the hint picture's column, and the picture starts under it.
  LabelTyp = NewControl<Label>(this, this, "LabelTyp", "Типоразмер базы", {450, 34, 330, 16});
  CTyp = NewControl<ListBox>(this, this, "CTyp", {450, 52, 180, 96});
  CTyp->Font().SetName("Courier New");
  AddTyp = Button(this, this, "AddTyp", "+", {450, 150, 28, 24}, "Добавить новый типоразмер");
  DelTyp = Button(this, this, "DelTyp", "-", {480, 150, 28, 24}, "Удалить выделенный типоразмер");
  CopyTyp = Button(this, this, "CopyTyp", "=", {510, 150, 28, 24}, "Скопировать типоразмер");
  LabP = NewControl<Label>(this, this, "LabP", "", {545, 155, 80, 16});
  LabP->SetHint("Загружено типоразмеров");
  NewControl<Label>(this, this, "LabelTree2", "Привязка к структуре базы:", {8, 62, 200, 16});
  CTree2 = NewControl<ComboBox>(this, this, "CTree2", {8, 80, 432, 21});
  CTree2->SetStyle(csDropDownList);
  CTree2->SetHint("Привязка к структуре базы");
  Pic = NewControl<PictureBox>(this, this, "Pic", {640, 52, 140, 96});
  Pic->SetHint("Окно подсказки");
  PB = NewControl<ProgressBar>(this, this, "PB", {8, 156, 430, 14});
  PB->SetHint("сохранение/загрузка");
  // Hidden at first; it lies in the left part of the frame, above the tabs.
  PB->SetVisible(false);
  CommonDialog1 = NewComponent<CommonDialog>(this, "CommonDialog1");

  TabS = NewControl<TabStrip>(this, this, "TabS", {0, 178, 787, 455});
  // The sheets are created first, in caption order, and then filled. The index of a sheet is the
  // tab number that SetTab and TabChanged work with.
  TTabSheet* pages[4];
  for (int i = 0; i < 4; ++i) pages[i] = NewTabSheet(this, TabS, "Page" + std::to_string(i), kPageCaptions[i]);
  BuildStructurePage(pages[0]);
  BuildDataPage(pages[1]);
  BuildPropertiesPage(pages[2]);
  BuildSpecificationPage(pages[3]);

  for (const HiddenButton& h : kHiddenButtons) {
    // The hidden buttons share one rectangle, which does no harm while they are invisible. A
    // button that is going to be shown needs a place of its own.
    CommandButton* b = Button(this, this, h.name, h.caption, {600, 150, 180, 24});
    b->SetVisible(false);
    hidden[h.name] = b;
  }
  // The one a person can show (Shift+F12) takes the free room left of the type sizes, clear of the
  // count and of the progress bar.
  hidden["Command20"]->SetBounds(208, 124, 232, 24);
  hidden["FInfo"]->SetHint("Изменение информации и комментариев по базе");
  hidden["Excels"]->SetHint("Сохранить данную базу в формате Microsoft Excel");
  hidden["OpenXLS"]->SetHint("Загрузить базу из Microsoft Excel");
  hidden["Command20"]->SetHint("Загрузить базу из Microsoft Excel");
}

// Menu items call the same methods as the toolbar wherever both offer a command, so a command is
// changed in one place. A caption of "-" makes a separator line, and "&" marks the access key.
void Redact::BuildMenus() {
  MainMenu1 = NewComponent<TMainMenu>(this, "MainMenu1");
  SetMenu(MainMenu1);
  TMenuItem& bar = MainMenu1->Items();
  TMenuItem* file = NewMenu(this, bar, "MFile", "&Файл");
  NewMenu(this, *file, "MNew", "&Создать...", "Ctrl+N")->OnClick = [this](TObject*) { NewFromTemplate(); };
  NewMenu(this, *file, "MOpen", "&Открыть...", "Ctrl+O")->OnClick = [this](TObject*) { OpenFile(); };
  NewMenu(this, *file, "MSave", "Со&хранить", "Ctrl+S")->OnClick = [this](TObject*) { SaveFile(); };
  NewMenu(this, *file, "MSaveAs", "Сохранить &как...")->OnClick = [this](TObject*) { SaveFileAs(); };
  NewMenu(this, *file, "MSep1", "-");
  NewMenu(this, *file, "MExit", "В&ыход")->OnClick = [this](TObject*) { ExitProgram(); };
  TMenuItem* service = NewMenu(this, bar, "MService", "С&ервис");
  NewMenu(this, *service, "NoteP", "&Блокнот", "F3")->OnClick = [this](TObject*) { SendToNotepad(); };
  NewMenu(this, *service, "TDat", "&Таблица данных", "F4")->OnClick = [this](TObject*) { OpenDataTable(); };
  NewMenu(this, *service, "MMObn", "О&бновить", "F5")->OnClick = [this](TObject*) { Refresh(false); };
  NewMenu(this, *service, "MInform", "&Информация")->OnClick = [this](TObject*) { ShowCatalogueInfo(); };
  NewMenu(this, *service, "MSep2", "-");
  // F12 without modifiers belongs to this item; MainKeys handles Shift+F12, just as it does
  // Shift+F3 beside the F3 of the text editor item.
  NewMenu(this, *service, "FAnaliz", "&Анализ структуры", "F12")->OnClick = [this](TObject*) { AnalyseStructure(); };
  NewMenu(this, bar, "FHelp", "&Справка")->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicMain); };
}

// Adds one toolbar element for each place from 1 to kTbPlaces, gaps included. The number passed to
// ToolbarCommand therefore agrees with the kTb constants; leaving a place out would shift the
// buttons after it.
void Redact::BuildToolbar() {
  ImageList1 = NewComponent<ImageList>(this, "ImageList1");
  Toolbar1 = NewControl<Toolbar>(this, this, "Toolbar1", {0, 0, 787, 28});
  Toolbar1->SetImages(ImageList1);
  for (int place = 1; place <= kTbPlaces; ++place) {
    const ToolPlace* tool = nullptr;
    for (const ToolPlace& t : kToolPlaces)
      if (t.place == place) tool = &t;
    // The database list is tested first because it has no entry in kToolPlaces and would otherwise
    // turn into a separator. A button's picture is named after its place, so place 1 loads
    // "tool1.bmp".
    if (place == kTbDatabaseList) Toolbar1->AddButton(tbsPlaceholder);
    else if (tool == nullptr) Toolbar1->AddButton(tbsSeparator);
    else Toolbar1->AddButton(tbsButton, tool->hint, ImageList1->Add("tool" + std::to_string(place) + ".bmp"));
  }
  // Created without a parent, because the toolbar takes it in through Place below.
  CData = NewControl<ComboBox>(this, nullptr, "CData", {0, 3, 160, 21});
  CData->SetStyle(csDropDownList);
  CData->SetHint("Список всех внутренних баз");
  CData->Font().SetStyle(fsBold);
  // Places count from 1 and Place counts from 0, hence the subtraction.
  Toolbar1->Place(kTbDatabaseList - 1, CData);
}

void Redact::BuildStructurePage(TTabSheet* page) {
  Label1 = NewControl<Label>(this, page, "Label1", kTreeLabelStart, {8, 4, 330, 16});
  Tree = NewControl<TreeView>(this, page, "Tree", {8, 22, 330, 330});
  AddTree = Button(this, page, "AddTree", "Добавить", {8, 358, 64, 24}, "Добавить строку в структуру базы (новый объект)");
  CopyTree = Button(this, page, "CopyTree", "Копия", {74, 358, 64, 24}, "Скопировать объект / строку");
  DelTree = Button(this, page, "DelTree", "Удалить", {140, 358, 64, 24}, "Удалить строку из структуры базы (объект)");
  Command2 = Button(this, page, "Command2", "Вверх", {206, 358, 64, 24}, "Вверх по дереву");
  Command3 = Button(this, page, "Command3", "Вниз", {272, 358, 64, 24}, "Вниз по дереву");
  Analiz = Button(this, page, "Analiz", "Анализ структуры", {8, 386, 160, 24});
  Command5 = Button(this, page, "Command5", "?", {306, 386, 30, 24}, "Справка");

  // The label, tooltip and top of one input row. The boxes below repeat the tops 22, 50, 78 and
  // 106 as literals, so moving a row means changing both.
  struct Field {
    const char* label;
    const char* hint;
    int top;
  };
  const Field fields[] = {
      {"Порядковый номер записи:", "Номер нужен для дальнейшей ссылки на текущую строку", 22},
      {"Ссылка на номер в записи:",
       "Для определения вложенности в существующий каталог (строку); если 0 - вложен в корень", 50},
      {"Вложен в каталог:", "Выберите из списка родительский каталог", 78},
      {"Ссылка на номер базы данных:", nullptr, 106},
  };
  // The two extra pixels bring the label text level with the text inside the taller box.
  for (const Field& f : fields) NewControl<Label>(this, page, "", f.label, {350, f.top + 2, 180, 16});
  TT1 = NewControl<TextBox>(this, page, "TT1", {540, 22, 80, 21});
  TT1->SetHint(fields[0].hint);
  TT2 = NewControl<TextBox>(this, page, "TT2", {540, 50, 80, 21});
  TT2->SetHint(fields[1].hint);
  CTree = NewControl<ComboBox>(this, page, "CTree", {540, 78, 230, 21});
  CTree->SetStyle(csDropDownList);
  CTree->SetHint(fields[2].hint);
  // Unlike CTree, this box is not restricted to its list, so a number can be typed as well.
  // DatabaseLinkChanged and StoreDatabaseLink deal with typed text, ChooseDatabaseLink with a pick
  // from the list.
  TT3 = NewControl<ComboBox>(this, page, "TT3", {540, 106, 80, 21});

  FVid = NewControl<Frame>(this, page, "FVid", " Виды ", {350, 134, 420, 92});
  NewControl<Label>(this, FVid, "LNormal", "Обычный", {6, 22, 70, 16})->SetHint("Обычная отрисвка объекта");
  NewControl<Label>(this, FVid, "LSimple", "Упрощённый", {6, 58, 70, 16})->SetHint("Упрощённая отрисвка объекта");
  const char* const viewHints[] = {"Обозначение по ГОСТ", "Вид сверху", "Вид спереди", "Вид сзади", "Вид слева",
                                   "Вид справа"};
  // Box 0 stands apart in column 6; boxes 1 to 5 fill the upper row and 6 to 10 the lower one. Box
  // 8 gets column (8 - 1) % 5 = 2, so its left edge is 80 + 48 * 2 = 176 and its top 52.
  for (int i = 0; i <= 10; ++i) {
    const int column = i == 0 ? 6 : (i - 1) % 5;
    const int top = i >= 6 ? 52 : 16;
    // The index given here comes back in V.ForEach and selects the entry of the row's views, so it
    // must not be renumbered for the sake of layout.
    CheckBox* box = V.Add(this, FVid, i, {80 + 48 * column, top, 44, 30});
    box->graphical = true;
    box->picture = "view" + std::to_string(i) + ".bmp";
    // The two rows share their hints: boxes 3 and 8 both take entry 3, and box 0 takes entry 0.
    box->SetHint(viewHints[i == 0 ? 0 : (i - 1) % 5 + 1]);
  }
  LTypO = NewControl<Label>(this, page, "LTypO", "Типоразмеры выбранного объекта:", {350, 232, 420, 16});
  ListTyp = NewControl<ListBox>(this, page, "ListTyp", {350, 250, 420, 130});
}

void Redact::BuildDataPage(TTabSheet* page) {
  MM = NewControl<FlexGrid>(this, page, "MM", {8, 8, 500, 400});
  NewControl<Label>(this, page, "", "Наименование параметра:", {520, 8, 250, 16});
  TT4 = NewControl<TextBox>(this, page, "TT4", {520, 26, 250, 21});
  NewControl<Label>(this, page, "", "Значение параметра:", {520, 54, 250, 16});
  TT7 = NewControl<TextBox>(this, page, "TT7", {520, 72, 220, 21});
  OpenSur = Button(this, page, "OpenSur", "*", {746, 72, 24, 21}, "Размножить значение по всем типоразмерам");
  AddZn = Button(this, page, "AddZn", "+", {520, 100, 28, 24}, "Добавить новый параметр");
  CopyZn = Button(this, page, "CopyZn", "=", {550, 100, 28, 24}, "Скопировать параметр");
  DelZn = Button(this, page, "DelZn", "-", {580, 100, 28, 24}, "Удалить параметр");
  NewControl<Label>(this, page, "", "Формат значения:", {520, 132, 250, 16});
  CRR2 = NewControl<ComboBox>(this, page, "CRR2", {520, 150, 250, 21});
  CRR2->SetStyle(csDropDownList);
  for (const char* f : {"Целое число", "Дробное число", "Строка"}) CRR2->AddItem(f);
  // Empty until MainKeys writes the editing time into it.
  LTime = NewControl<Label>(this, page, "LTime", "", {520, 180, 250, 16});
  // No member keeps this button; BindFrame finds it by name, as it does Command18 and Command19 on
  // the next two pages.
  Button(this, page, "Command17", "?", {740, 380, 30, 24}, "Справка");
}

void Redact::BuildPropertiesPage(TTabSheet* page) {
  NewControl<Label>(this, page, "LGr", "Выберите группу свойств:", {8, 4, 250, 16});
  CGr = NewControl<ListBox>(this, page, "CGr", {8, 22, 250, 136});
  CGr->Font().SetName("Courier New");
  AddGrup = Button(this, page, "AddGrup", "+", {8, 162, 28, 24}, "Добавить новую группу свойств");
  DelGrup = Button(this, page, "DelGrup", "-", {38, 162, 28, 24}, "Удалить группу свойств");
  Command6 = Button(this, page, "Command6", "=", {68, 162, 28, 24}, "Скопировать группу свойств");
  NewControl<Label>(this, page, "LPP", "Список свойств группы:", {270, 4, 500, 16});
  PP = NewControl<FlexGrid>(this, page, "PP", {270, 22, 500, 240});
  Command11 = Button(this, page, "Command11", "+", {270, 266, 28, 24}, "Добавить новое свойство объекта");
  Command12 = Button(this, page, "Command12", "-", {300, 266, 28, 24}, "Удалить свойство объекта");
  Command13 = Button(this, page, "Command13", "=", {330, 266, 28, 24}, "Скопировать свойство объекта");
  NewControl<Label>(this, page, "LTT5", "Наименование:", {8, 196, 250, 16});
  TT5 = NewControl<TextBox>(this, page, "TT5", {8, 214, 250, 21});
  NewControl<Label>(this, page, "LCSTyp", "Привязка к параметру типоразмера:", {8, 240, 250, 16});
  CSTyp = NewControl<ComboBox>(this, page, "CSTyp", {8, 258, 250, 21});
  CSTyp->SetStyle(csDropDownList);
  NewControl<Label>(this, page, "LText1", "Параметризация / № слоя:", {8, 284, 250, 16});
  Text1 = NewControl<TextBox>(this, page, "Text1", {8, 302, 250, 21});
  NewControl<Label>(this, page, "LCRR", "Формат свойства:", {8, 328, 250, 16});
  CRR = NewControl<ComboBox>(this, page, "CRR", {8, 346, 220, 21});
  CRR->SetStyle(csDropDownList);
  ComboList = Button(this, page, "ComboList", "...", {232, 346, 26, 21}, "Включение отображения списка значения");
  // This button and the list text below start hidden, so whatever needs them has to show them.
  ComboList->SetVisible(false);
  TextCombo = NewControl<TextBox>(this, page, "TextCombo", {270, 296, 300, 110});
  TextCombo->SetMultiLine(true);
  TextCombo->SetHint("Список значений для свойства");
  TextCombo->SetVisible(false);
  // The font is set on windowed controls, and the cast yields null for a control of another kind,
  // which is then skipped.
  for (TControl* c : std::initializer_list<TControl*>{TT5, CSTyp, Text1, CGr, PP})
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->Font().SetName("Courier New");
  Button(this, page, "Command18", "?", {740, 384, 30, 24}, "Справка");
}

void Redact::BuildSpecificationPage(TTabSheet* page) {
  NewControl<Label>(this, page, "LSp", "Выберите спецификацию:", {8, 4, 250, 16});
  CSp = NewControl<ListBox>(this, page, "CSp", {8, 22, 250, 110});
  CSp->Font().SetName("Courier New");
  AddSpec = Button(this, page, "AddSpec", "+", {8, 136, 28, 24}, "Добавить новую спецификацию");
  CopySpec = Button(this, page, "CopySpec", "=", {38, 136, 28, 24}, "Скопировать спецификацию");
  DelSpec = Button(this, page, "DelSpec", "-", {68, 136, 28, 24}, "Удалить спецификацию");
  // Entry i here belongs to entry i of targets, so the two lists must keep the same order. The
  // targets are addresses of the members, because the members receive their controls in the loop.
  const std::pair<const char*, const char*> boxes[] = {
      {"LibName", "Библиотека:"}, {"SP3", "№ спецификации:"}, {"SP1", "Номер раздела:"}, {"SP2", "Номер подраздела:"}};
  TextBox** targets[] = {&LibName, &SP3, &SP1, &SP2};
  for (int i = 0; i < 4; ++i) {
    // Rows are 26 pixels apart, with the label 2 pixels below the top of its box: for i = 2 the
    // label is at 220 and the box at 218.
    NewControl<Label>(this, page, std::string("L") + boxes[i].first, boxes[i].second, {8, 168 + 26 * i, 110, 16});
    *targets[i] = NewControl<TextBox>(this, page, boxes[i].first, {120, 166 + 26 * i, 138, 21});
    (*targets[i])->SetEnabled(false);
  }
  NewControl<Label>(this, page, "LSSS", "Список расположения данных по графам спецификации:", {270, 4, 500, 16});
  SSS = NewControl<FlexGrid>(this, page, "SSS", {270, 22, 500, 250});
  // A frame for one cell of the grid, hidden at first. The controls made with FrSp as parent are
  // placed relative to it and appear and vanish with it.
  FrSp = NewControl<Frame>(this, page, "FrSp", "Описание ячейки", {270, 278, 460, 100});
  FrSp->SetVisible(false);
  OchYach = Button(this, FrSp, "OchYach", "Очистить содержимое ячейки", {8, 18, 200, 24});
  CStyp2 = NewControl<ComboBox>(this, FrSp, "CStyp2", {8, 48, 200, 21});
  CStyp2->SetStyle(csDropDownList);
  CStyp2->Font().SetName("Courier New");
  auto* plus = NewControl<Label>(this, FrSp, "Label2", "+", {214, 46, 16, 24});
  plus->Font().SetStyle(fsBold);
  Text2 = NewControl<TextBox>(this, FrSp, "Text2", {234, 48, 120, 21});
  Text2->SetHint("Дополнительный текст");
  Command21 = Button(this, FrSp, "Command21", "Добавить", {360, 46, 90, 24}, "Добавить данные для спецификации");
  Button(this, page, "Command19", "?", {740, 384, 30, 24}, "Справка");
}

// Connects the frame's controls to their methods and must run after BuildFrame. The tree, field,
// database, parameter, property and specification handlers are bound by the other Bind methods.
void Redact::BindFrame() {
  Toolbar1->ButtonClick = [this](int button) { ToolbarCommand(button); };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { MainKeys(key, shift); };
  TabS->TabClick = [this](int) { TabChanged(); };
  ComboID->OnClick = [this](TObject*) { ChooseIdentifier(); };
  ComboID->GotFocus = [this](TObject*) { ShowHint(kHintToolbar); };
  CData->OnClick = [this](TObject*) { ShowDatabase(); };
  // These buttons call the session directly and set neither openRequest nor saveInPlace, so the
  // session finds the flags as the last command left them.
  hidden["FOpen"]->OnClick = [this](TObject*) { session_.ReadCatalogue(); };
  hidden["Save"]->OnClick = [this](TObject*) { session_.WriteCatalogue(); };
  hidden["CloseD"]->OnClick = [this](TObject*) { CloseProgram(); };
  hidden["Excels"]->OnClick = [this](TObject*) { ExportToSpreadsheet(); };
  hidden["OpenXLS"]->OnClick = [this](TObject*) { ImportFromSpreadsheet(); };
  hidden["Command20"]->OnClick = [this](TObject*) { ConvertSpreadsheetToText(); };
  hidden["FInfo"]->OnClick = [this](TObject*) { ShowCatalogueInfo(); };
  hidden["Command4"]->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicMain); };
  hidden["Command16"]->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicBases); };
  Command5->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicTree); };
  // The three buttons must exist under these names by now, since the cast result is used at once.
  // The topic is captured as "topic = topic" because C++17 does not let a lambda capture a
  // structured binding by its plain name.
  for (auto [name, topic] : {std::pair{"Command17", kTopicData}, std::pair{"Command18", kTopicProperties},
                             std::pair{"Command19", kTopicSpecification}})
    dynamic_cast<CommandButton*>(FindComponent(name))->OnClick = [this, topic = topic](TObject*) {
      ShowHelpTopic(editor_.helpFile, topic);
    };
  Analiz->OnClick = [this](TObject*) { AnalyseStructure(); };
  // The question is asked here when the window is closed from its own frame. ExitProgram has
  // already asked before it calls CloseProgram, and closing_ records that. Setting cancel to 1
  // keeps the window open.
  QueryUnload = [this](int& cancel, int mode) {
    if (mode == vbFormControlMenu && !closing_ && !ConfirmExit()) cancel = 1;
  };
  OnUnload = [this](int&) {
    // The program ends with its main window.
    if (info.Loaded()) info.Get()->Unload();
    // The analysis window is modeless and may never have been opened, hence the test before it is
    // unloaded.
    if (analysis.Loaded()) analysis.Get()->Unload();
  };
}

void Redact::ShowHint(int picture) { Pic->LoadPicture(HintPicture(picture)); }

// For handlers that may also run while the window fills its own controls, as ShowTreeRow does with
// the refresh flag set.
void Redact::ShowHintUnlessRefreshing(int picture) {
  if (!Document().refresh) ShowHint(picture);
}

// The numbers are the places laid out by BuildToolbar, counted from 1. A number without a case
// falls through to the default and runs nothing.
void Redact::ToolbarCommand(int button) {
  ShowHintUnlessRefreshing(kHintToolbar);
  switch (button) {
    case kTbNew: NewFromTemplate(); break;
    case kTbOpen: OpenFile(); break;
    case kTbSave: SaveFile(); break;
    case kTbNotepad: SendToNotepad(); break;
    case kTbDataTable: OpenDataTable(); break;
    case kTbRefresh: Refresh(true); break;
    case kTbAddDatabase: AddDatabase(); break;
    case kTbDeleteDatabase: DeleteDatabase(); break;
    case kTbProperties: OpenDatabaseProperties(); break;
    case kTbExport: ExportToSpreadsheet(); break;
    case kTbImport: ImportFromSpreadsheet(); break;
    case kTbInfo: ShowCatalogueInfo(); break;
    case kTbSectionHelp: ShowHelpTopic(editor_.helpFile, kTopicBases); break;
    case kTbHelp: ShowHelpTopic(editor_.helpFile, kTopicMain); break;
    // "Анализ базы" runs nothing.
    default: break;
  }
}

void Redact::MainKeys(WORD& key, TShiftState shift) {
  // Compares the whole set of modifiers, so Ctrl+Shift+F3 does not count as Shift+F3.
  const bool shiftAlone = shift == TShiftState(ssShift);
  if (key == VK_F1 && shift.Empty()) {
    ShowHelpTopic(editor_.helpFile, "");
  } else if (key == VK_F8 && shift.Empty()) {
    // The cast gives null when the focus is on something other than a text box, so OpenPopup may
    // be called without a target.
    OpenPopup(kPopupVariables, false, false, dynamic_cast<TextBox*>(FocusedControl()));
  } else if (key == VK_F12 && shiftAlone) {
    hidden["Command20"]->SetVisible(true);
  } else if (key == VK_F3 && shiftAlone && TT7->Text() == kCodeWord) {
    // The editing time as read, without whole days.
    const double days = Model().editingTime;
    // The whole days are dropped and the rest becomes seconds: 2.25 days leave 0.25 * 86400 =
    // 21600, shown as "6:0:0". The remainder is needed because a fraction just below 1 can round
    // up to 86400, which would read as 24 hours. Minutes and seconds are not padded, so 3725
    // seconds give "1:2:5".
    const long seconds = std::lround((days - std::floor(days)) * 86400.0) % 86400;
    LTime->SetCaption(std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
                      std::to_string(seconds % 60));
  }
}

// Tabs count from 0, so the hint pictures of the pages must have consecutive numbers starting at
// kHintPage0, in page order.
void Redact::TabChanged() { ShowHint(kHintPage0 + TabS->Tab()); }

void Redact::ChooseIdentifier() {
  ShowHint(kHintToolbar);
  Model().databaseId = IdentifierOf(ComboID->Text());
}

// Writes the current database as lines of text, one for each type size, and opens the file in the
// text editor. A database number of 0 or less gives no columns; the file is then written empty and
// still opened.
void Redact::SendToNotepad() {
  const qvb::Database& db = Model().DatabaseAt(Document().selections.currentDatabase);
  const int columns = Document().selections.currentDatabase > 0 ? db.ParameterCount() : 0;
  std::string text;
  // The first row with an empty column 0 ends the data, the same rule ShowTreeRow follows for type
  // sizes.
  for (int row = 0; columns > 0 && row < qvb::kMaxTypeSizes && !db.Value(row, 0).empty(); ++row) {
    for (int c = 0; c < columns; ++c) {
      const std::string& value = db.Value(row, c);
      // The format of the column decides the form: a text value A followed by a number 5 gives
      // "A",5, with a separator left after the last value too.
      if (db.formats[static_cast<std::size_t>(c)] == qvb::ParamFormat::Text) text += "\"" + value + "\",";
      else text += value + ", ";
    }
    text += "\r\n";
  }
  // Written whole to a file the editor opens, rather than typed into whatever has the focus.
  const std::string folder = editor_.tempFolder.empty() ? std::string(".") : editor_.tempFolder;
  // The folder has to exist before the file is written into it.
  platform::EnsureFolder(folder);
  // The name carries the database number, so sending the same database again replaces its earlier
  // file while other databases keep theirs.
  const std::string path =
      platform::JoinPath(folder, "QVBedit-DATA_" + std::to_string(Document().selections.currentDatabase) + ".txt");
  const auto bytes = qvb::ToFileBytes(text);
  // Text that cannot be converted and a file that cannot be written end alike: a message with the
  // path, and the editor is not started.
  if (!bytes || !platform::WriteFileAtomic(path, *bytes)) {
    MessageBox("Не удалось записать файл " + path, qvb::kProgramTitle, MB_OK);
    return;
  }
  platform::ShellExecute("open", kTextEditor, path, "");
}

// --- ports of the file session ---

std::optional<std::string> Redact::OpenDialog(const qvb::FileDialog& dialog) {
  // OpenDialog and SaveDialog share one dialog object, so filter, name and options are assigned
  // afresh on each call; otherwise the settings of the previous use would carry over. A cancelled
  // dialog returns no value, which is different from an empty name.
  CommonDialog1->filter = dialog.filter;
  CommonDialog1->fileName = dialog.fileName;
  CommonDialog1->options = dialog.fileMustExist ? unsigned(ofFileMustExist) : 0u;
  if (!CommonDialog1->ShowOpen()) return std::nullopt;
  return CommonDialog1->fileName;
}

std::optional<std::string> Redact::SaveDialog(const qvb::FileDialog& dialog) {
  CommonDialog1->filter = dialog.filter;
  CommonDialog1->fileName = dialog.fileName;
  // The dialog adds this extension when the user types a name without one.
  CommonDialog1->defaultExt = "qvb";
  CommonDialog1->options = dialog.overwritePrompt ? unsigned(ofOverwritePrompt) : 0u;
  if (!CommonDialog1->ShowSave()) return std::nullopt;
  return CommonDialog1->fileName;
}

qvb::Answer Redact::AskYesNoCancel(std::string_view text, std::string_view title) {
  switch (MessageBox(std::string(text), std::string(title), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return qvb::Answer::Yes;
    case IDNO: return qvb::Answer::No;
    // Closing the box without choosing counts as Cancel, so an unclear answer is not taken for a
    // No.
    default: return qvb::Answer::Cancel;
  }
}

void Redact::ShowMessage(std::string_view text, std::string_view title) {
  MessageBox(std::string(text), std::string(title), MB_OK);
}

// Empties the database list. Loaded appends to CData without clearing it, so a load that skipped
// this step would list the old databases along with the new ones.
void Redact::Reset() {
  CData->Clear();
  TabS->SetTab(0);
}

// Receives the lists of a catalogue that has been read. The first database is selected before
// Refresh runs, so the refresh already finds a selection in CData.
void Redact::Loaded(const qvb::LoadedViews& views) {
  for (const std::string& entry : views.databases) CData->AddItem(entry);
  CSp->Clear();
  for (const std::string& entry : views.specifications) CSp->AddItem(entry);
  // With no databases there is no entry 0 to select.
  if (CData->ListCount() > 0) CData->SetListIndex(0);
  // Once a catalogue is loaded, the hidden open button is switched off and the save button on.
  hidden["FOpen"]->SetEnabled(false);
  hidden["Save"]->SetEnabled(true);
  Refresh(true);
  SetCaption(views.caption);
}

void Redact::Saved(std::string_view caption) { SetCaption(std::string(caption)); }

}  // namespace qvbedit
