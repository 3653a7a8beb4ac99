// Dialog 100 "Выбор профиля".
#include "girdex/forms/size_dialog.h"

#include <cstdio>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/dialogs.h"
#include "hostapi/messages.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "ui/message_map.h"
#include "ui/panel.h"
#include "ui/owl/validators.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// The sortaments in the order the list shows them: title id, GOST, quality code, execution 2.
struct Sortament {
  int title;
  int gost;
  // 0 means the sortament has no quality of its own; SelectSortament then leaves the block's
  // quality code alone.
  int quality;
  // Matters for kGost8240 alone, which is listed twice and told apart by this flag.
  bool execution2;
};
// The title must be unique, since SelectSortament finds the entry again by its text. A GOST may
// repeat as long as quality or execution2 differs.
constexpr Sortament kSortaments[] = {
    {101, kGost8509, 0, false},  {102, kGost8510, 0, false},  {103, kGost19771, 2, false},
    {104, kGost19771, 1, false}, {105, kGost19772, 2, false}, {106, kGost19772, 1, false},
    {107, kGost8239, 0, false},  {108, kGost8240, 0, false},  {109, kGost8240, 0, true},
    {110, kGost8278, 2, false},  {111, kGost8278, 1, false},
};
// Bits of Profile::options that hide whole kinds from the list. They combine: 0x05 hides angles
// and I-beams and still offers channels.
constexpr std::uint8_t kNoAngles = 0x01, kNoChannels = 0x02, kNoBeams = 0x04;
// Neither a minus nor a comma can be typed, so a criterion is not negative and its decimal
// separator is a point.
constexpr const char* kNumberChars = "0123456789.";

bool Offered(const Sortament& s, std::uint8_t options) {
  const int kind = ProfileKind(s.gost);
  return !((kind == kKindAngle && (options & kNoAngles)) || (kind == kKindIBeam && (options & kNoBeams)) ||
           (kind == kKindChannel && (options & kNoChannels)));
}

std::string Printed(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace

// tables is kept by reference and must already be open; ChooseProfileSize opens it before creating
// the dialog.
TSDialog::TSDialog(ui::owl::TWindow* parent, Profile& copy, ProfileTables& tables)
    : LBaseDialog(parent, ids::kDlgProfileSize), copy_(copy), tables_(tables) {
  SetCaption("Выбор профиля");
  SetClientWidth(560);
  SetClientHeight(330);
  kit::Label(this, this, "Сортамент", {8, 8, 0, 0});
  sortaments_ = kit::IdControl<ui::TListBox>(this, this, ids::kIdSortaments, nullptr, {8, 26, 544, 110});
  kit::Label(this, this, "Типоразмер профиля", {8, 144, 0, 0});
  sizes_ = kit::IdControl<ui::TListBox>(this, this, ids::kIdSizes, nullptr, {8, 162, 220, 126});
  // The order is that of the text, not of numbers. The blank-padded columns written by FillSizes
  // help here: "  50" comes before " 100", as a blank sorts before a digit.
  sizes_->Items().SetSorted(true);
  auto* group = kit::IdControl<ui::TGroupBox>(this, this, 101, "Критерии выбора", {236, 144, 200, 144});
  heightLabel_ = kit::Label(this, group, "Полка 1, мм", {8, 24, 0, 0}, ids::kIdHeightLabel);
  height_ = kit::Edit(this, group, ids::kIdHeightFilter, {110, 20, 80, 21});
  widthLabel_ = kit::Label(this, group, "Полка 2, мм", {8, 52, 0, 0}, ids::kIdWidthLabel);
  width_ = kit::Edit(this, group, ids::kIdWidthFilter, {110, 48, 80, 21});
  thicknessLabel_ = kit::Label(this, group, "Толщина, мм", {8, 80, 0, 0}, ids::kIdThicknessLabel);
  thickness_ = kit::Edit(this, group, ids::kIdThicknessFilter, {110, 76, 80, 21});
  kit::Button(this, group, ids::kIdShowAll, "Показать всё", {8, 108, 182, 25});
  picture_ = kit::IdControl<ui::TPanel>(this, this, ids::kIdSortamentPicture, "", {444, 150, 108, 138});
  kit::Button(this, this, 1, "Выбрать", {8, 298, 75, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {91, 298, 75, 25});
  kit::Button(this, this, 9, "Справка", {174, 298, 75, 25});
  for (ui::owl::TEdit* e : {height_, width_, thickness_}) e->SetValidator(new ui::owl::TFilterValidator(kNumberChars));
}

int TSDialog::GetIdTopicHelp() { return ids::kHelpProfileSize; }

// ready_ is false while the edits are filled, and that protects the block. Setting the thickness
// text may already call FillSizes, which would read the still empty height edit into b.height, and
// the next SetText would then show that instead of the member's height.
void TSDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  const ProfileStruct& b = copy_.block;
  thickness_->SetText(Printed("%1.1f", b.thickness));
  height_->SetText(Printed("%2.1f", b.height));
  width_->SetText(Printed("%2.1f", b.width));
  // Taken from the block before FillSizes runs, as that may change its GOST, quality and flags.
  const std::string own = GostTitle(b.gost, QualityCode(b), b.flags & profile_flag::kExecution2);
  for (const Sortament& s : kSortaments) {
    if (!Offered(s, copy_.options)) continue;
    sortaments_->Items().Add(girdex::Text(s.title));
    // The entry just added is the last one, which holds because this list is not sorted. If the
    // member's own sortament is hidden by the options, no line is selected and SelectSortament
    // leaves the block's GOST unchanged.
    if (girdex::Text(s.title) == own) sortaments_->SetItemIndex(sortaments_->Items().Count() - 1);
  }
  ready_ = true;
  FillSizes();
  ConvertLangSource();
}

// Quality does not affect the picture; execution 2 does so for kGost8240 alone.
int SortamentSlide(int gost, bool execution2) {
  switch (gost) {
    case kGost8509: return 138;
    case kGost8510: return 139;
    case kGost19771: return 140;
    case kGost19772: return 141;
    case kGost8239: return 143;
    case kGost8240: return execution2 ? 145 : 144;
    case kGost8278: return 146;
    default: return 0;
  }
}

void TSDialog::DrawPicture() {
  const ProfileStruct& b = copy_.block;
  const int slide = SortamentSlide(b.gost, (b.flags & profile_flag::kExecution2) != 0);
  if (slide != 0) dt::DrawSlide(picture_->Handle(), kLibraryFile, slide);
}

// Writes the selected sortament into the block. The lookup goes by title because hidden entries
// make list indexes differ from those of kSortaments.
void TSDialog::SelectSortament() {
  ProfileStruct& b = copy_.block;
  const int index = sortaments_->ItemIndex();
  if (index < 0) return;
  const std::string title = sortaments_->Items()[index];
  for (const Sortament& s : kSortaments) {
    if (girdex::Text(s.title) != title) continue;
    b.gost = static_cast<std::uint16_t>(s.gost);
    if (s.quality != 0) SetQualityCode(b, s.quality);
    // The other standards leave the execution flag as it is. For this one the bit is both set and
    // cleared, so going back from execution 2 to the plain entry takes effect.
    if (s.gost == kGost8240)
      b.flags = static_cast<std::uint8_t>(s.execution2 ? (b.flags | profile_flag::kExecution2)
                                                       : (b.flags & ~profile_flag::kExecution2));
  }
  DrawPicture();
}

// Rebuilds the size list from the criteria and the selected sortament; the handler for all three
// edits and the sortament list. The criteria are written into the work copy itself, and
// SelectSortament must run before the kind is worked out, because it sets the GOST.
void TSDialog::FillSizes() {
  sizes_->Items().Clear();
  taken_ = false;
  if (!ready_) return;
  ProfileStruct& b = copy_.block;
  b.height = static_cast<float>(kit::EditNumber(*height_));
  b.width = static_cast<float>(kit::EditNumber(*width_));
  b.thickness = thickness_->Enabled() ? static_cast<float>(kit::EditNumber(*thickness_)) : 0.0f;
  SelectSortament();
  const int kind = ProfileKind(b.gost);
  const bool beam = kind == kKindIBeam || kind == kKindChannel;
  heightLabel_->SetCaption(girdex::Text(beam ? 121 : 118));
  widthLabel_->SetCaption(girdex::Text(beam ? 122 : 119));
  const bool rolledBeam = b.gost == kGost8239 || b.gost == kGost8240;
  // For these two standards the third column is the web thickness, so the label changes with it
  // and the thickness edit is switched off.
  thicknessLabel_->SetCaption(girdex::Text(rolledBeam ? 123 : 120));
  thickness_->SetEnabled(!rolledBeam);
  // The thickness must not act as a criterion here, whatever was read from the edit above.
  if (rolledBeam) b.thickness = 0;
  // ReadRow writes its result into its argument, so the loop runs on a separate block and the work
  // copy keeps the criteria.
  ProfileStruct row = b;
  // build is true for the first call and false for the following ones; the loop ends when ReadRow
  // finds no further row.
  for (bool build = true; tables_.ReadRow(row, build); build = false) {
    char text[96];
    // TakeSize parses this text again, so the "x" separators and the order of the columns must
    // agree with it.
    std::snprintf(text, sizeof text, "%4.0f  x %4.0f  x %4.1f", row.height, row.width,
                  rolledBeam ? row.webThickness : row.thickness);
    sizes_->Items().Add(text);
    // Checked after adding, so a very long result stops at 1001 lines.
    if (sizes_->Items().Count() > 1000) break;
  }
  // A first line is preselected, so OK works without a click in the list.
  if (sizes_->Items().Count() > 0) sizes_->SetItemIndex(0);
}

// The final call makes sure the list is rebuilt after all three edits are empty, whether or not
// SetText sent notifications on the way.
void TSDialog::ShowAll() {
  for (ui::owl::TEdit* e : {height_, width_, thickness_}) e->SetText("");
  FillSizes();
}

void TSDialog::TakeSize() {
  if (taken_ || sizes_->ItemIndex() < 0) return;
  taken_ = true;
  // Splits the line at each "x"; sscanf skips the leading blanks. "  50  x   50  x  5.0" gives 50,
  // 50 and 5.
  const std::string text = sizes_->Items()[sizes_->ItemIndex()];
  std::vector<double> parts;
  std::size_t at = 0;
  for (;;) {
    const std::size_t x = text.find('x', at);
    double v = 0;
    std::sscanf(text.substr(at, x == std::string::npos ? std::string::npos : x - at).c_str(), "%lf", &v);
    parts.push_back(v);
    if (x == std::string::npos) break;
    at = x + 1;
  }
  ProfileStruct& b = copy_.block;
  if (parts.size() > 0) b.height = static_cast<float>(parts[0]);
  if (parts.size() > 1) b.width = static_cast<float>(parts[1]);
  // With the edit switched off the third number is a web thickness and must not land in thickness.
  if (parts.size() > 2 && thickness_->Enabled()) b.thickness = static_cast<float>(parts[2]);
  SelectSortament();
  // The list text holds rounded numbers and just three of the values, so the block is read from
  // the table once more, with the chosen numbers in it and a new build.
  tables_.ReadRow(b, true);
}

// With no size in the list there is nothing to take, so a message appears and the dialog stays
// open.
void TSDialog::CmOk() {
  if (sizes_->Items().Count() == 0) {
    dt::Message(girdex::Text(ids::kStrChooseSize));
    return;
  }
  TakeSize();
  LBaseDialog::CmOk();
}

void TSDialog::ConnectTable() {
  static const ui::TMessageMap<TSDialog> table = {
      {ids::kIdHeightFilter, ui::TNotify::Change, &TSDialog::FillSizes},
      {ids::kIdWidthFilter, ui::TNotify::Change, &TSDialog::FillSizes},
      {ids::kIdThicknessFilter, ui::TNotify::Change, &TSDialog::FillSizes},
      {ids::kIdSortaments, ui::TNotify::SelChange, &TSDialog::FillSizes},
      {ids::kIdShowAll, ui::TNotify::Clicked, &TSDialog::ShowAll},
      {ids::kIdSizes, ui::TNotify::DoubleClicked, &TSDialog::TakeSize},
  };
  table.Connect(*this);
}

// False means either that the tables did not open or that the user cancelled; in both cases member
// is not written. tables is declared before dialog and so outlives it.
bool ChooseProfileSize(void* parent, Profile& member) {
  Profile copy;
  copy.Assign(member);
  ProfileTables tables;
  if (!tables.Open()) return false;
  TSDialog dialog(static_cast<ui::owl::TWindow*>(parent), copy, tables);
  if (dialog.Execute() != ui::owl::TDialog::IDOK_CODE) return false;
  member.Assign(copy);
  return true;
}

}  // namespace girdex
