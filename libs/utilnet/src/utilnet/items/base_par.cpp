/*
 * Fills an item's parameter block from the settings or an archive, moves it, and derives its line
 * styles and view number. Styles pass through two stages: the settings give library styles for a
 * system and line state, and ResolveStyles turns them into document style numbers, which
 * ApplyStyles puts on drawn primitives. The settings are shared, so TakeCurrentSystem follows
 * whatever is current there, while ReloadDisplayStyle looks up the block's own section and system.
 * After a block is read back, one of these two has to run before ApplyStyles.
 */
#include "utilnet/items/base_par.h"

#include "utilnet/commands/line_style_lookup.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "platform/numtext.h"

namespace utilnet {
namespace {

constexpr int kFirstView = 1;
constexpr int kLastView = 10;
// View numbers 1 to 5 are the full projections and 6 to 10 the simplified ones, so 7 is projection
// 2 simplified.
constexpr int kSimplifiedOffset = 5;

constexpr int kFragmentMain = 1, kFragmentAxis = 3, kFragmentSingle = 7;

// The record of an object with its style field, read, restyled and written back.
template <typename Record>
void Restyle(dt::reference object, const CDisplayStyle& styles) {
  // Meant for a freshly drawn primitive, once: a document style number that happens to be 1, 3 or
  // 7 would be mapped again on a second pass.
  Record r{};
  if (!dt::GetObjParam(object, &r, sizeof r, 0)) return;
  const int style = r.style;
  const int to = style == kFragmentMain    ? styles.generatrixStyle
                 : style == kFragmentAxis  ? styles.axisStyle
                 : style == kFragmentSingle ? styles.singleLineStyle
                                            : style;
  // A zero target leaves the primitive in the style it was drawn with, and an unchanged one saves
  // the write.
  if (to == style || to == 0) return;
  r.style = static_cast<std::int16_t>(to);
  dt::SetObjParam(object, &r, sizeof r, 0);
}

}  // namespace

void CBasePar::ApplyStyles(dt::reference object) const {
  switch (dt::ObjectType(object)) {
    case dt::LINESEG_OBJ: Restyle<dt::LineSegParam>(object, documentStyle); break;
    case dt::CIRCLE_OBJ: Restyle<dt::CircleParam>(object, documentStyle); break;
    case dt::ARC_OBJ: Restyle<dt::ArcParam>(object, documentStyle); break;
    default: break;
  }
}

// The order of these calls is the stored format, so moving, adding or dropping one makes existing
// blocks unreadable. The two display styles are not stored; they are derived again from section,
// system and line state.
void CBasePar::Serialize(Archive& ar) {
  paramMap.Serialize(ar);
  specMap.Serialize(ar);
  basePoint.Serialize(ar);
  id.Serialize(ar);
  ar.Text(displayName);
  ar.Text(elementRef);
  ar.FlagByte(includeInSpec);
  ar.FlagByte(backgroundFill);
  ar.Int(lineState);
  ar.Real(angle);
  ar.Text(sectionName);
  ar.Text(systemName);
  ar.FlagByte(simplified);
  ar.Int(projection);
  ar.Text(libraryName);
  ar.Text(elementName);
  ar.Text(controlParam);
}

void CBasePar::ReadDisplayName() {
  elementRef = paramMap.libPath;
  // Needs the elementRef just assigned, since the view number is read from its end.
  ParseViewNumber();
  const auto it = paramMap.params.find(LoadStr(ids::kParamDisplayName));
  const ShortText* text = it == paramMap.params.end() ? nullptr : std::get_if<ShortText>(&it->second.value);
  // A missing parameter, or one that is not a ShortText, gives an empty name.
  displayName = text ? text->str() : std::string();
}

bool CBasePar::TakeCurrentSystem() {
  CPart* part = Settings().CurrentPart();
  CSystemProp* system = Settings().CurrentSystem();
  if (!part || !system) return false;
  sectionName = part->common.name;
  systemName = system->common.name;
  lineState = system->styles.curState;
  libraryStyle = system->GetDisplayStyle(lineState);
  ResolveStyles();
  return true;
}

void CBasePar::NewId() { id = NewGuid(); }

void CBasePar::MoveBy(const coord& offset) { basePoint.pos.Move(offset); }

void CBasePar::RotateAbout(const coord& center, double by) {
  angle += by;
  basePoint.pos.Rotate(center, by);
}

void CBasePar::ScaleAbout(const coord& center, const coord& factors) { basePoint.pos.Scale(center, factors); }

void CBasePar::TransformBy(const coord& offset, const coord& center, const coord& factors, double by) {
  basePoint.pos.Transform(offset, center, factors, by);
}

void CBasePar::MirrorAbout(const coord& a, const coord& b) { basePoint.pos.Mirror(a, b); }

void CBasePar::ResetFromSettings() {
  displayName.clear();
  elementRef.clear();
  includeInSpec = 1;
  backgroundFill = 1;
  CPart* part = Settings().CurrentPart();
  if (CSystemProp* system = Settings().CurrentSystem()) {
    libraryName = system->styles.text1;
    elementName = system->styles.text1;
    controlParam = system->styles.text2;
    lineState = system->styles.curState;
    libraryStyle = system->styles.GetCurrentDisplayStyle();
    systemName = system->common.name;
  }
  basePoint.Reset();
  angle = 0;
  sectionName = part ? part->common.name : std::string();
  simplified = 0;
  projection = 1;
  paramMap.params.clear();
  specMap.bySpecStyle.clear();
  NewId();
  // Resolves the library styles into document numbers, which the assignments above do not do.
  TakeCurrentSystem();
}

// The assignment copies the members of this class alone; fields a derived class adds stay as they
// are.
void CBasePar::Assign(const CBasePar& other) {
  const Guid keepId = id;
  const CDisplayStyle keepLibrary = libraryStyle, keepDocument = documentStyle;
  *this = other;
  id = keepId;
  libraryStyle = keepLibrary;
  documentStyle = keepDocument;
}

CSystemProp* CBasePar::ReloadDisplayStyle() {
  CPart* part = Settings().FindPart(sectionName);
  if (!part) return nullptr;
  const int i = part->FindSystem(systemName);
  if (i < 0) return nullptr;
  // Points into the settings' own vector, so the returned pointer holds only until that list of
  // systems changes.
  CSystemProp* system = &part->systems[static_cast<std::size_t>(i)];
  libraryStyle = system->GetDisplayStyle(lineState);
  ResolveStyles();
  return system;
}

void CBasePar::ResolveStyles() {
  LibStyleRecord& record = Settings().lineStyleLib;
  documentStyle.axisStyle = ResolveStyle(record, libraryStyle.axisStyle);
  documentStyle.generatrixStyle = ResolveStyle(record, libraryStyle.generatrixStyle);
  documentStyle.singleLineStyle = ResolveStyle(record, libraryStyle.singleLineStyle);
}

int CBasePar::ViewNumber() const {
  if (elementRef.size() < 2) return 0;
  // An elementRef ending in "07" gives 7; one shorter than two characters gives 0, which no view
  // uses.
  const std::string tail = elementRef.substr(elementRef.size() - 2);
  int n = 0;
  return platform::ParseInt(tail, n) ? n : platform::ParseLeadingInt(tail);
}

bool CBasePar::IsSimplifiedView() const {
  const int n = ViewNumber();
  return n > kSimplifiedOffset && n <= kLastView;
}

bool CBasePar::SetViewNumber(int n) {
  if (elementRef.size() < 2 || n < kFirstView || n > kLastView) return false;
  // The last two characters are overwritten whatever they hold, so the number is padded to two
  // digits: 7 becomes "07" and 10 stays "10".
  elementRef.replace(elementRef.size() - 2, 2, (n < 10 ? "0" : "") + platform::Sprintf("%i", n));
  return true;
}

// Projection 2 simplified gives 2 + 5 = 7; a sum outside 1 to 10 is refused and elementRef stays
// unchanged.
bool CBasePar::UpdateViewNumber() { return SetViewNumber(projection + (simplified ? kSimplifiedOffset : 0)); }

bool CBasePar::ParseViewNumber() {
  const int n = ViewNumber();
  // A number out of range leaves projection and simplified untouched. Within it, 9 sets simplified
  // and projection 4.
  if (n < kFirstView || n > kLastView) return false;
  if (n > kSimplifiedOffset) {
    simplified = 1;
    projection = n - kSimplifiedOffset;
  } else {
    projection = n;
  }
  return true;
}

double CBasePar::ViewScale(dt::reference object) {
  dt::ViewRecord record{};
  const dt::reference view = object != 0 ? dt::ObjectView(object) : dt::CurrentView();
  // Written as a negated comparison so that a NaN scale also falls back to 1, along with zero and
  // negative ones.
  if (!view || !dt::GetViewParam(view, record) || !(record.scale > 0)) return 1.0;
  return record.scale;
}

}  // namespace utilnet
