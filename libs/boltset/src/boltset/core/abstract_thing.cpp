/*
 * Gives a thing its common state and the neutral answers that derived classes override. Create
 * fills the common block with defaults; ReadEditedBlock may then replace the whole block with the
 * bytes stored in the macro under edit, so a class sets its own defaults only when that read
 * fails. Assign copies the common part and CopyOwnPart the rest, both within the one block that
 * GetParamData and GetParamSize describe. Most other methods answer zero, false or an empty
 * result, so a caller can ask a thing about a feature without testing its class first.
 */
#include "boltset/core/abstract_thing.h"

#include <cstring>
#include <utility>
#include <vector>

#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "hostapi/objects.h"

namespace boltset {

TabstractThing::TabstractThing() = default;
TabstractThing::~TabstractThing() = default;

void TabstractThing::Create() {
  // ReadEditedBlock branches on this mode, so Create has to run before it.
  EditMode = HostEditsMacro() ? 1 : 0;
  MacroHandle = 0;
  // Clears the 96 common bytes only. A derived class has to clear its own part itself, as TBolt
  // does by calling ClearOwnPart.
  std::memset(block_, 0, sizeof(CommonBlock));
  AngleOff = 0;
  DrawLevel = 1;
  Common().standalone = 1;
  const TConfig* config = CurrentConfig();
  Common().makeSpc = config != nullptr && config->Has(CSPC) ? 1 : 0;
  Common().innerPart = 0;
}

// False means the block is unchanged and the caller must set its defaults. GetParamSize covers the
// common and the own part, so a stored block of another length, say 184 bytes where a bolt expects
// 248, is refused before a byte is copied.
bool TabstractThing::ReadEditedBlock() {
  if (EditMode == 0) return false;
  const std::int32_t size = GetParamSize();
  if (dt::GetMacroParamSize(0) != size) return false;
  // Read into a copy: a failed read must leave the defaults the class sets next untouched.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (dt::GetMacroParam(0, bytes.data(), size) != size) return false;
  std::memcpy(GetParamData(), bytes.data(), bytes.size());
  double x = 0, y = 0, angle = 0;
  // The placement the host reports replaces the one in the stored bytes. If the host gives none,
  // the stored placement stays and the read still counts as successful.
  if (dt::GetMacroPlacement(0, x, y, angle)) {
    Common().x = x;
    Common().y = y;
    Common().angle = angle;
  }
  return true;
}

// Copies what follows the common block, byte 96 to the end; for a bolt that is 248 - 96 = 152
// bytes. Size is the only thing compared, so the caller must pass a source of the same class. The
// common part is left to Assign.
bool TabstractThing::CopyOwnPart(const TabstractThing& source) {
  // GetParamData and GetParamSize are not const; the source is only read through this reference.
  auto& from = const_cast<TabstractThing&>(source);
  const std::int32_t size = GetParamSize();
  if (from.GetParamSize() != size) return false;
  const std::size_t base = sizeof(CommonBlock);
  std::memcpy(static_cast<std::uint8_t*>(GetParamData()) + base, static_cast<const std::uint8_t*>(from.GetParamData()) + base,
              static_cast<std::size_t>(size) - base);
  return true;
}

// The text moves into a member so that the pointer handed out outlives this call. It stays good
// until the next answer from the same thing replaces HotPointText, or the thing is destroyed.
std::int32_t TabstractThing::AnswerText(std::string text, const char*& out) {
  HotPointText = std::move(text);
  out = HotPointText.c_str();
  return 1;
}

void TabstractThing::CreateFromParam(const fAnyThingParam&) {}
bool TabstractThing::Edit() { return false; }

// Leaves out the own part, DrawLevel and AngleOff. The macro handle is shared afterwards, so a
// working copy acts on the same host macro as its source.
void TabstractThing::Assign(const TabstractThing& source) {
  MacroHandle = source.MacroHandle;
  EditMode = source.EditMode;
  std::memcpy(block_, &source.Common(), sizeof(CommonBlock));
}

// Data and size must agree: the copies above take GetParamSize bytes from here, so a class with an
// own part has to override both together.
void* TabstractThing::GetParamData() { return block_; }
std::int32_t TabstractThing::GetParamSize() { return GetBaseParamSize(); }
std::int32_t TabstractThing::GetBaseParamSize() { return static_cast<std::int32_t>(sizeof(CommonBlock)); }
std::int32_t TabstractThing::Update() { return 0; }
std::int32_t TabstractThing::Recalc() { return 0; }
std::int32_t TabstractThing::StoreParams() { return 0; }
void TabstractThing::WriteExtra(std::uint8_t*&) {}
void TabstractThing::ReadExtra(const std::uint8_t*&) {}
void TabstractThing::SetView(std::int16_t view) { Common().view = view; }
// A zero reference means nothing was drawn; TAssembly tests for it before it turns, moves or adds
// a picture.
void TabstractThing::Draw(dt::reference& group) { group = 0; }
void TabstractThing::DrawOutline(dt::reference& object) { object = 0; }
void TabstractThing::DrawSection(dt::reference& object) { object = 0; }

bool TabstractThing::DrawAxis(dt::reference& object) {
  object = 0;
  return false;
}

bool TabstractThing::SetDiameter(double) { return false; }
void TabstractThing::SetPressure(double value) { Common().pressure = value; }
std::int32_t TabstractThing::SetLength(double) { return 0; }

std::int32_t TabstractThing::SetThickness(double value) {
  Common().thickness = value;
  return 0;
}

std::int32_t TabstractThing::SetHatch(double first, double second) {
  Common().hatchFirst = first;
  Common().hatchSecond = second;
  return 0;
}

bool TabstractThing::MatchesSize(double, double) { return false; }
double TabstractThing::GetHeight() { return 0.0; }
double TabstractThing::GetEndPos() { return 0.0; }
std::int32_t TabstractThing::GetMenuId() { return 0; }
std::int32_t TabstractThing::AdaptToHost(std::int32_t, std::int32_t) { return 0; }

bool TabstractThing::GetChildType(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t& childId,
                                  std::int32_t& second) {
  childId = 0;
  second = 0;
  return false;
}

// The unnamed reference is not written, so a caller has to give it a value beforehand.
void TabstractThing::GetHostPointPlace(std::int32_t, std::int32_t, double& x, double& y, double&, bool& inFront) {
  x = 0.0;
  y = 0.0;
  inFront = true;
}

double TabstractThing::GetHostPointAngle(double, double) { return 0.0; }
bool TabstractThing::GetAttachPoint(double&, double&) { return false; }

void TabstractThing::GetHostPointParams(std::int32_t, std::int32_t, double& diameter, double& further,
                                        double& pressure, double& fourth, double&, double&, std::int32_t& count) {
  diameter = further = pressure = fourth = 0.0;
  count = 0;
}

std::int32_t TabstractThing::GetHostPointView(std::int32_t) { return Common().view; }
std::int32_t TabstractThing::HotPointMoved(double, double, std::int32_t) { return 0; }
std::int32_t TabstractThing::GetHotPointText(std::int32_t, const char*&) { return 0; }
// Zero means there is no such point, and the record is left untouched; TBolt answers 1 for a point
// it has filled in.
std::int32_t TabstractThing::GetHotPoint(HotPointRecord&, std::int32_t) { return 0; }
std::int32_t TabstractThing::SetNearestDiameter(double) { return 0; }
std::int32_t TabstractThing::HotPointsDone(std::int32_t, std::int32_t) { return 0; }
bool TabstractThing::GetGridRow(std::int32_t, std::string&, std::string&, std::string&) { return false; }
bool TabstractThing::GetGridChoices(std::int32_t, const std::string&, std::vector<std::string>&) { return false; }
bool TabstractThing::SetGridValue(std::int32_t, std::int32_t, const std::string&) { return false; }

std::int32_t TabstractThing::GetCaptions(CaptionTexts& texts) {
  texts[kCaptionName] = "Вообще то должно быть название!";
  return 0;
}

// Empties the list instead of leaving it alone, so diameters from a thing asked earlier do not
// linger.
void TabstractThing::GetDiameterList(std::vector<std::string>& list) { list.clear(); }
bool TabstractThing::IsHole() { return false; }
bool TabstractThing::ParseParams(const std::string&) { return false; }
bool TabstractThing::HasSpcObject() { return false; }
std::int32_t TabstractThing::GetSpcObjectCount() { return 0; }
std::int32_t TabstractThing::GetSpcSection() { return 0; }
double TabstractThing::GetSpcAttrType() { return 0.0; }
std::int32_t TabstractThing::FillSpcColumns(std::int32_t) { return 0; }
bool TabstractThing::ReservedOperation(std::int32_t) { return false; }

double TBasePart::SmoothLengthUp() { return 0.0; }
double TBasePart::SmoothLengthDown() { return 0.0; }
double TBasePart::LowerThreadLength() { return 0.0; }
double TBasePart::UpperThreadLength() { return 0.0; }
double TBasePart::SmoothLength() { return 0.0; }
double TBasePart::RemainingLength(double) { return 0.0; }
bool TBasePart::FitLength(double, double, double) { return false; }

// Both outputs are written even without a thread, so the caller reads 0 and 0 and not its old
// values.
void TBasePart::GetThreadSize(double& d, double& pitch) {
  d = 0.0;
  pitch = 0.0;
}

bool TBasePart::ReservedPartOperation() { return false; }
double TBasePart::GetNominalDiameter() { return 0.0; }
double TBasePart::MatchDiameter(double) { return 0.0; }

}  // namespace boltset
