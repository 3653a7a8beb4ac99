/*
 * Draws, stores and edits a chain of linear dimensions that share one dimension line, held as
 * points and the sizes between them in the chain's own rotated frame. OnStrain collects clicks and
 * leaves marker points in the drawing; AfterInput turns those marks into points sorted by x, adds
 * their sizes, then builds and stores the group. SaveParams and ReadParams use a flat item list
 * whose length must match the number of points, so edits that remove points shorten it with
 * DropTrailingItems before RedrawEdited. The element pick and hot-point drags keep their progress
 * in ChainState, which is shared by all chains.
 */
#include "symdoc/symbols/dim_chain.h"

#include <algorithm>
#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "libkit/whole_number.h"
#include "appbase/binding/lib_messages.h"
#include "symdoc/base/message_boxes.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kChainPromptProperty = 1;
constexpr double kChainPickRadiusMm = 5;
constexpr int kChainPointStyleProperty = 3;
constexpr int kChainGeometryKind = 1;
// Draw treats a leader whose angle is no larger than this, in either direction, as flat and writes
// it through other settings than a slanted one.
constexpr double kChainLeaderFlat = 0.0001;
constexpr const char* kChainDeleteFailed = "CDimensionChain::DeletePoint failed";
// The order is the stored layout: SaveParams writes and ReadParams reads by these positions, and
// the defaults append one double and six integers to match. Reordering them would make chains
// already stored read wrongly.
enum ChainHeader { kChLineY, kChKind, kChOrientation, kChFlagA, kChFlagB, kChFixed, kChLastLength };

// Folds any nonzero flag to 1, so a flag of 5 is stored as 1; ReadParams turns the item back by
// comparing it with 0.
std::int32_t BoolItem(std::uint8_t v) { return v != 0 ? 1 : 0; }

// -1 when the host mirrored the chain's frame (its y runs the other way in the document), else 1.
double FrameSign(std::int32_t chain) {
  return chain > 0 && dt::GetMacroMirrored(static_cast<dt::reference>(chain)) ? -1 : 1;
}

// Walks the parts of a macro that are linear dimensions.
std::vector<dt::reference> ChainParts(dt::reference macro) {
  // An empty list can mean no host, a macro of 0 or a macro without linear dimensions; callers
  // need not tell these apart.
  std::vector<dt::reference> parts;
  auto& host = appbase::GetDraftonObject();
  const auto it = host && macro != 0 ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(dt::LDIMENSION_OBJ, macro)) return parts;
  for (dt::reference r = it->Step("F"); r != 0; r = it->Step("N")) parts.push_back(r);
  return parts;
}

}  // namespace

// One state for the whole process, created on first use. Whatever a drag or a pick leaves in it is
// seen by the next chain, so AfterInput rearms the pick flag and EndHotPointMove resets the drag
// index.
ChainProcessState& ChainState() {
  static ChainProcessState state;
  return state;
}

// A virtual call made in a constructor runs this class's own ReadParams, which here appends the
// seven header items after those of the base.
CDimensionChainData::CDimensionChainData() {
  typeCode = kCmdDimensionChain;
  ReadParams(kDefaults);
}

// The size given to each gap made by input. A blank textOffsetX means the text has not been moved:
// GetHotPoint then puts its handle midway between the two points.
DimChainSize CDimensionChainData::InputSize() const {
  DimChainSize s;
  s.textOffsetX = kChainBlank;
  s.sizeTag = 1;
  s.startTerminator = defaultStartTerminator;
  s.endTerminator = defaultEndTerminator;
  s.extensionLength = defaultExtensionLength;
  return s;
}

// Rebuilds the chain from a stored macro, or lays out the empty header for kDefaults. The point
// count is not stored as an item; it is derived from the dimensions found in the macro and then
// checked against the length of the item list.
bool CDimensionChainData::ReadParams(std::int32_t object) {
  if (object == kDefaults) {
    if (!CElementData::ReadParams(object)) return false;
    Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 6; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    return true;
  }
  if (!Values()) return false;
  // The number of points is the number of dimensions in the macro, plus one.
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(dt::LDIMENSION_OBJ, object)) return false;
  // Starts at 1 because n dimensions lie between n + 1 points: a macro with two dimensions has
  // three points.
  int p = 1;
  for (dt::reference r = it->Step("F"); r != 0; r = it->Step("N")) ++p;
  if (!CElementData::ReadParams(object)) return false;
  const auto values = Values();
  // A block that does not hold exactly the items of its points is refused, not read askew.
  if (!values || values->Count() != paramBase + kChainItemsPerPoint * p - 2) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  double lineY = 0;
  std::int32_t kind, orient, a, b, fixed, last;
  if (!GetDouble(at(kChLineY), lineY) || !GetInt(at(kChKind), ItemKind::kInteger, kind) ||
      !GetInt(at(kChOrientation), ItemKind::kInteger, orient) || !GetInt(at(kChFlagA), ItemKind::kInteger, a) ||
      !GetInt(at(kChFlagB), ItemKind::kInteger, b) || !GetInt(at(kChFixed), ItemKind::kInteger, fixed) ||
      !GetInt(at(kChLastLength), ItemKind::kInteger, last)) {
    return false;
  }
  // Points, sizes and header values are read into locals and assigned only at the end, so a
  // failure halfway leaves the chain's own fields as they were.
  std::vector<ChainPoint> readPoints(static_cast<std::size_t>(p));
  std::vector<DimChainSize> readSizes;
  for (int k = 0; k < p; ++k) {
    const int base = kChainHeaderItems + kChainItemsPerPoint * k;
    if (!GetDouble(at(base), readPoints[k].x) || !GetDouble(at(base + 1), readPoints[k].y)) return false;
    // The last point has no size after it, so its block ends after x and y. That gives the length
    // tested above: for three points, 7 header items + 2 full blocks of 11 + 2 = 31, which is 11 *
    // 3 - 2.
    if (k == p - 1) break;
    DimChainSize s;
    std::int32_t start, end, length;
    const auto real = [&](int i, double& v) { return GetDouble(at(i), v); };
    if (!GetText(at(base + 2), s.textBefore) || !GetText(at(base + 3), s.textAfter) || !real(base + 4, s.value) ||
        !real(base + 5, s.textOffsetX) || !real(base + 6, s.textOffsetY) ||
        !GetInt(at(base + 7), ItemKind::kInteger, s.sizeTag) || !GetInt(at(base + 8), ItemKind::kShort, start) ||
        !GetInt(at(base + 9), ItemKind::kShort, end) || !GetInt(at(base + 10), ItemKind::kShort, length)) {
      return false;
    }
    s.startTerminator = static_cast<std::int16_t>(start);
    s.endTerminator = static_cast<std::int16_t>(end);
    s.extensionLength = length;
    readSizes.push_back(std::move(s));
  }
  dimensionLineY = lineY, chainKind = kind, orientation = orient, storedFlagA = a != 0, storedFlagB = b != 0;
  fixedExtensionLength = fixed != 0, lastExtensionLength = last;
  points = std::move(readPoints);
  sizes = std::move(readSizes);
  return true;
}

// Writes the header and one block per point in the layout ReadParams expects. The list is only
// lengthened here, never cut, so after points are removed DropTrailingItems must run first or the
// next read refuses the block.
bool CDimensionChainData::SaveParams(std::int32_t object, bool place) {
  const auto values = Values();
  auto at = [this](int i) { return ParamIndex(&i); };
  const int p = static_cast<int>(points.size());
  Put(at(kChLineY), ItemKind::kDouble, dimensionLineY);
  Put(at(kChKind), ItemKind::kInteger, chainKind);
  Put(at(kChOrientation), ItemKind::kInteger, orientation);
  Put(at(kChFlagA), ItemKind::kInteger, BoolItem(storedFlagA));
  Put(at(kChFlagB), ItemKind::kInteger, BoolItem(storedFlagB));
  Put(at(kChFixed), ItemKind::kInteger, BoolItem(fixedExtensionLength));
  Put(at(kChLastLength), ItemKind::kInteger, lastExtensionLength);
  while (values && values->Count() < paramBase + kChainItemsPerPoint * p - 2) Append(ItemKind::kDouble, 0.0);
  // The items appended above are plain doubles that only make room; the Put calls below give each
  // position its real kind and value.
  for (int k = 0; k < p; ++k) {
    const int base = kChainHeaderItems + kChainItemsPerPoint * k;
    Put(at(base), ItemKind::kDouble, points[k].x);
    Put(at(base + 1), ItemKind::kDouble, points[k].y);
    if (k >= p - 1 || k >= static_cast<int>(sizes.size())) continue;
    const DimChainSize& s = sizes[static_cast<std::size_t>(k)];
    Put(at(base + 2), ItemKind::kText, s.textBefore);
    Put(at(base + 3), ItemKind::kText, s.textAfter);
    Put(at(base + 4), ItemKind::kDouble, s.value);
    Put(at(base + 5), ItemKind::kDouble, s.textOffsetX);
    Put(at(base + 6), ItemKind::kDouble, s.textOffsetY);
    Put(at(base + 7), ItemKind::kInteger, s.sizeTag);
    Put(at(base + 8), ItemKind::kShort, std::int32_t{s.startTerminator});
    Put(at(base + 9), ItemKind::kShort, std::int32_t{s.endTerminator});
    Put(at(base + 10), ItemKind::kShort, std::int32_t{static_cast<std::int16_t>(s.extensionLength)});
  }
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CDimensionChain::CDimensionChain() : CElement(std::make_unique<CDimensionChainData>()) {}

// Gives -1 for an index outside the sizes; otherwise the length is worked out from the points and
// the chain kind, not taken from the stored value.
double CDimensionChain::SizeLength(int k) const {
  const auto& d = Chain();
  if (k < 0 || k >= static_cast<int>(d.sizes.size())) return -1;
  return ChainSizeLength(d.points, d.chainKind, k);
}

void CDimensionChain::PreparePrompt(IParamStruct& request, int phase) {
  // With addPointsMode at 1 the sum selects the next string of the table, so the two prompts must
  // stay adjacent there.
  if (phase == 0) request.SetProperty(kChainPromptProperty, TableText(kStrChainBaseLine + addPointsMode));
  if (phase == 1) request.SetProperty(kChainPromptProperty, TableText(kStrChainPoint));
}

// Before there are points to dimension it shows only the infinite line along the chain's
// direction; afterwards it draws one linear dimension for each pair of neighbouring points.
void CDimensionChain::Draw() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return;
  auto& d = Chain();
  const bool fixedFrame = d.orientation == kChainHorizontal || d.orientation == kChainVertical ||
                          d.orientation == kChainAlongElement;
  // A chain with a set direction shows its line right after the first click. A free one waits for
  // step 2, when a second position has given it an angle.
  if ((inputStep == 1 && fixedFrame) || (inputStep == 2 && d.orientation == kChainFree)) {
    if (!d.points.empty()) doc->DrawInfiniteLine(d.points[0].x, d.points[0].y, d.angle * kDegreesPerRadian);
    return;
  }
  const double s = DrawingScale();
  const int p = static_cast<int>(d.points.size());
  const auto record = host->NewParamStruct(param::kLinearDimension);
  if (!record) return;
  for (int k = 0; k + 1 < p && k < static_cast<int>(d.sizes.size()); ++k) {
    const ChainPoint a = d.points[k], b = d.points[k + 1];
    // Input refuses repeated clicks, but a hot-point drag can still put one point on another; such
    // a pair has no length and gets no dimension.
    if (std::fabs(a.x - b.x) <= kChainSamePoint && std::fabs(a.y - b.y) <= kChainSamePoint) continue;
    const DimChainSize& size = d.sizes[static_cast<std::size_t>(k)];
    const auto settings = record->Part(dt::automation::kDimensionSettingsPart);
    const auto geometry = record->Part(dt::automation::kDimensionGeometryPart);
    const auto text = record->Part(dt::automation::kDimensionTextPart);
    if (!settings || !geometry || !text) return;
    settings->Init();
    geometry->Init();
    text->Init();
    text->SetHostValue(false);
    const auto item = host->NewParamStruct(param::kDimensionTextItem);
    if (const auto items = text->TextItems(); items && item) {
      item->SetProperty(1, SizeNumberText(size, ChainSizeLength(d.points, d.chainKind, k)));
      items->Add(-1, *item);
    }
    settings->SetProperty(1, std::int32_t{0});
    // 1 for every dimension but the last: with four points, k = 0 and 1 give 1 and k = 2 gives 0.
    settings->SetProperty(2, std::int32_t{k < p - 2 ? 1 : 0});
    settings->SetProperty(3, std::int32_t{size.startTerminator});
    settings->SetProperty(4, std::int32_t{size.endTerminator});
    settings->SetProperty(5, std::int32_t{0});
    settings->SetProperty(6, std::int32_t{0});
    settings->SetProperty(param::kDimensionTerminatorCodes, std::int32_t{1});
    // A blank length means the text needs no leader. Lengths come in document units and are
    // multiplied by the scale to get millimetres on paper.
    const TextLeaderShape leader = ChainTextLeader(size, a.x, b.x, s, d.orientation);
    if (leader.length != kChainBlank) {
      if (std::fabs(leader.angle) <= kChainLeaderFlat) {
        settings->SetProperty(6, std::int32_t{1});
        settings->SetProperty(5, libkit::WholeOr0<std::int32_t>(leader.length * s));
      } else {
        settings->SetProperty(7, std::int32_t{leader.side});
        settings->SetProperty(9, libkit::WholeOr0<std::int32_t>(leader.length * s));
        settings->SetProperty(8, leader.angle);
      }
    }
    // Two neighbouring dimensions meet at one point, so the second extension line of size k takes
    // the length held by size k + 1. With three points, size 0 uses that of size 1, and size 1,
    // having no successor, uses lastExtensionLength.
    const int next = k + 1;
    const std::int32_t secondLength = next < static_cast<int>(d.sizes.size()) && next < p - 1
                                          ? d.sizes[static_cast<std::size_t>(next)].extensionLength
                                          : d.lastExtensionLength;
    const bool fixed = d.fixedExtensionLength != 0;
    const ExtensionEnd e1 = ChainExtension(d.dimensionLineY, a.y, size.extensionLength, s, fixed);
    const ExtensionEnd e2 = ChainExtension(d.dimensionLineY, b.y, secondLength, s, fixed);
    geometry->SetProperty(1, a.x);
    geometry->SetProperty(2, e1.y);
    geometry->SetProperty(3, b.x);
    geometry->SetProperty(4, e2.y);
    geometry->SetProperty(8, std::int32_t{kChainGeometryKind});
    geometry->SetProperty(5, 0.0);
    geometry->SetProperty(6, e1.toLine);
    doc->DrawDimension(*record);
    if (host->Call15() == 10) host->ResetResult();
  }
}

// Takes the input one click at a time, with inputStep telling what the next click means: 0 the
// reference point (or the chain to extend), 1 the first new point, 2 and up the further ones.
// Moves only turn a free chain and refresh the phantom.
int CDimensionChain::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  auto& doc = appbase::GetDocument2D();
  if (!doc) return 1;
  auto& d = Chain();
  auto& state = ChainState();
  const auto show = [&] {
    const dt::reference shown = BuildGroup(true, false, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  if (dynamic != 0) {
    if (inputStep == 2 && d.orientation == kChainFree && !addPointsMode) {
      d.angle = AngleOf({*px - d.x, *py - d.y});
      show();
    }
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  // Dividing by the scale turns paper millimetres into document units: at a scale of 0.5 the 5 mm
  // radius spans 10 units.
  const double radius = kChainPickRadiusMm / DrawingScale();
  // For a chain along an element, the first click picks that element and is not a point, so
  // inputStep stays 0 and the next click starts the chain. The flag is dropped before the pick, so
  // a miss is not asked again but falls back to a horizontal chain.
  if (inputStep == 0 && state.orientationPickPending && d.orientation == kChainAlongElement && !addPointsMode) {
    state.orientationPickPending = false;
    const dt::reference picked = doc->ObjectAtPoint(*px, *py, radius);
    double normal = 0;
    if (picked != 0 && CurveNormalAt(nullptr, picked, *px, *py, normal, nullptr) != kNormalNone) {
      // The normal turned by a quarter turn is the tangent, which is the direction the chain runs
      // in.
      d.angle = normal + M_PI / 2;
    } else {
      d.orientation = kChainHorizontal;
    }
    return 1;
  }
  if (inputStep == 0) {
    skipDraw = 0;
    if (info) PreparePrompt(*info, 1);
    if (addPointsMode) {
      // The step advances only if an object is hit and SetObject accepts it; otherwise the next
      // click tries again.
      const dt::reference picked = doc->ObjectAtPoint(*px, *py, radius);
      if (picked != 0 && SetObject(picked)) {
        // The picked chain stands alone in the selection: the host shows it as the one being added to.
        doc->DissolveGroup(0, 1);
        doc->AddToGroup(0, picked);
        inputStep = 1;
      }
      return 1;
    }
    inputStep = 1;
    // Held in points only for the time of the input: AfterInput copies it as the reference of the
    // dimension line and clears the list before the real points go in.
    d.points.push_back({*px, *py});
    if (d.orientation == kChainHorizontal) d.angle = 0;
    if (d.orientation == kChainVertical) d.angle = M_PI / 2;
    if (d.orientation != kChainFree) show();
    return 1;
  }
  // A point given twice would make a size of no length and no part: the click is ignored.
  const auto same = [&](double x, double y) {
    return std::fabs(x - *px) <= kChainSamePoint && std::fabs(y - *py) <= kChainSamePoint;
  };
  for (const ChainPoint& q : inputClicks_) {
    if (same(q.x, q.y)) return 1;
  }
  if (addPointsMode) {
    // Existing points are kept in the chain's frame, so they are turned into the document before
    // comparing. With origin (10, 20), an angle of 90 degrees and no mirror, point (5, 2) lies at
    // (8, 25).
    const double c = std::cos(d.angle), sn = std::sin(d.angle), m = FrameSign(d.obj);
    for (const ChainPoint& q : d.points) {
      if (same(d.x + q.x * c - m * q.y * sn, d.y + q.x * sn + m * q.y * c)) return 1;
    }
  }
  if (inputStep == 1 && !addPointsMode) d.SetPoint(px, py);
  // A point given without a move before it turns an arbitrary chain as the move would have.
  if (inputStep == 2 && d.orientation == kChainFree && !addPointsMode) d.angle = AngleOf({*px - d.x, *py - d.y});
  // The mark carries the point's coordinates to AfterInput, which reads them back from the
  // drawing; inputClicks_ serves only the test for repeated clicks.
  const dt::reference mark = doc->DrawPoint(*px, *py, kInputPointStyle);
  if (mark != 0) inputPoints_.push_back(mark);
  inputClicks_.push_back({*px, *py});
  ++inputStep;
  return 1;
}

// Finishes an input: converts the marks to chain points, removes them from the drawing, then
// builds and stores the group. Re-editing and view replacement leave at once, since they bring no
// new points.
void CDimensionChain::AfterInput() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  auto& d = Chain();
  if (d.inputType == kInputReEdit || d.inputType == kInputReplaceView || !doc || !host) return;
  if (d.inputType == kInputStrain) {
    ChainState().orientationPickPending = true;
    if (d.points.empty()) {
      inputStep = 0;
      return;
    }
    // Copied now because the list is cleared below; when points are added to an existing chain
    // this value is not used.
    const ChainPoint reference = d.points[0];
    // Points added to a chain the host mirrored go into its frame as drawn.
    const double c = std::cos(d.angle), sn = std::sin(d.angle), m = addPointsMode ? FrameSign(d.obj) : 1;
    if (!addPointsMode) d.points.clear();
    // Only the points this input made: the user's own points of that style stay.
    std::vector<dt::reference> taken;
    const auto pt = host->NewParamStruct(param::kPointParams);
    for (const dt::reference r : inputPoints_) {
      // A mark that has gone, cannot be read or no longer has the input style is passed over, so
      // it adds neither a point nor a size.
      if (!pt || !doc->Exists(r)) continue;
      pt->Init();
      if (!doc->ReadParams(r, *pt, -1)) continue;
      const auto style = pt->Property(kChainPointStyleProperty);
      if (!std::holds_alternative<std::int32_t>(style) || std::get<std::int32_t>(style) != kInputPointStyle) continue;
      const double dx = std::get<double>(pt->Property(1)) - d.x, dy = std::get<double>(pt->Property(2)) - d.y;
      // The inverse of the turn in OnStrain: with origin (10, 20) and an angle of 90 degrees, a
      // mark at (8, 25) gives dx = -2, dy = 5 and so the chain point (5, 2).
      d.points.push_back({dx * c + dy * sn, m * (-dx * sn + dy * c)});
      if (taken.empty() && !addPointsMode) {
        // The reference line's y in the chain's frame.
        const double rx = reference.x - d.x, ry = reference.y - d.y;
        d.dimensionLineY = -rx * sn + ry * c;
      }
      taken.push_back(r);
    }
    inputPoints_.clear();
    inputClicks_.clear();
    if (taken.empty()) {
      inputStep = 0;
      return;
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
      doc->DeleteObject(taken[i]);
      // A new chain of three marks gets two sizes. Added points each bring one, so two more on a
      // chain of three points and two sizes give five points and four sizes, still one fewer than
      // the points.
      if (addPointsMode || i + 1 < taken.size()) d.sizes.push_back(d.InputSize());
    }
    // Sizes belong to gaps by index, so neighbours in the list must also be neighbours along the
    // dimension line. Points with equal x keep their order.
    std::stable_sort(d.points.begin(), d.points.end(), [](ChainPoint a, ChainPoint b) { return a.x < b.x; });
  }
  inputStep = 0;
  if (d.points.size() < 2) return;
  // Remembered before the new group is built and stored, since d.obj may name another object
  // afterwards; the old chain is deleted only if it could not be replaced in place.
  const std::int32_t old = d.obj;
  BuildGroup(true, d.orientation == kChainFree, 0);
  Store(true, true, true);
  ClearGroup();
  // The extended chain takes the old one's place: its list place, links and the host's mirror of its frame.
  if (addPointsMode && old > 0 && old != d.obj && !dt::PutInPlaceOf(d.obj, old) && doc->Exists(old))
    doc->DeleteObject(old);
}

// Once RedrawEdited has run, data->obj is the result of the previous redraw and must go first, or
// repeated edits would leave copies behind.
void CDimensionChain::Redraw(bool place) {
  auto& doc = appbase::GetDocument2D();
  if (replacedOnce && doc) {
    doc->DeleteObject(data->obj);
    ResetHostResult();
  }
  CElement::Redraw(place);
}

void CDimensionChain::RedrawEdited() {
  // Outside the host's editing nothing replaces the old object: it goes before the new one is stored.
  if (!replacedOnce && dt::EditMacroMode() == 0) {
    if (auto& doc = appbase::GetDocument2D()) doc->DeleteObject(data->obj);
  }
  Redraw(true);
  // Raised only after the first Redraw: set earlier, it would make Redraw delete the object the
  // host's editing is still to replace.
  replacedOnce = 1;
}

// Takes a zero-based size and relies on the macro listing its dimensions in the order of the
// sizes. An index outside either list does nothing.
void CDimensionChain::HighlightSize(int k, bool on) {
  auto& doc = appbase::GetDocument2D();
  if (!doc || k < 0 || k >= static_cast<int>(Chain().sizes.size())) return;
  const auto parts = ChainParts(data->obj);
  if (k < static_cast<int>(parts.size())) doc->Highlight(parts[static_cast<std::size_t>(k)], on ? 1 : 0);
}

void CDimensionChain::HighlightSizes(bool on, const std::vector<int>& rows) {
  // Rows count from 1, sizes from 0; a row of 0 becomes -1 and is ignored.
  for (const int row : rows) HighlightSize(row - 1, on);
}

void CDimensionChain::ClearHighlight() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  for (const dt::reference part : ChainParts(data->obj)) doc->Highlight(part, 0);
}

// Replaces the item list by a copy without the blocks of the lost points. Cutting at the end is
// right whichever point was removed, because SaveParams rewrites what stays from points and sizes:
// three points less one go from 31 items to 20, the length for two.
bool CDimensionChain::DropTrailingItems(int lostPoints) {
  auto& host = appbase::GetDraftonObject();
  const auto values = data->Values();
  if (!values || !host) {
    appbase::ShowWarning(kChainDeleteFailed);
    return false;
  }
  const int keep = std::max(0, values->Count() - kChainItemsPerPoint * lostPoints);
  const auto shorter = host->NewArray(dt::automation::kValueItemArray);
  if (!shorter) return false;
  for (int i = 0; i < keep; ++i) shorter->Add(-1, *values->Item(i));
  return data->userParams->AttachValues(shorter);
}

void CDimensionChain::DeletePoint(int k) {
  auto& d = Chain();
  if (k < 0 || k >= static_cast<int>(d.points.size())) return;
  // Removing the first point drops the size after it; any other drops the size before it. Without
  // the third of A, B, C, D, size B-C goes and the one that was C-D now spans B-D.
  const int size = k == 0 ? 0 : k - 1;
  if (size < static_cast<int>(d.sizes.size())) d.sizes.erase(d.sizes.begin() + size);
  d.points.erase(d.points.begin() + k);
  if (!DropTrailingItems(1)) return;
  RedrawEdited();
}

// Removes count links from the one-based link first. Returns a string id when the range does not
// fit or no link would remain, and 0 otherwise. Links taken from the middle leave two chains.
int CDimensionChain::RemoveLinks(int first, int count) {
  auto& d = Chain();
  const int links = static_cast<int>(d.sizes.size());
  if (d.points.size() < 3 || count >= links || first < 1 || count < 1 || first - 1 + count > links) {
    return kStrChainNeedsLink;
  }
  int lost = 0;
  CDimensionChain rest;
  bool split = false;
  // At the start only the head is cut away, so what remains is still one chain.
  if (first == 1) {
    d.points.erase(d.points.begin(), d.points.begin() + count);
    d.sizes.erase(d.sizes.begin(), d.sizes.begin() + count);
    lost = count;
  } else {
    auto& r = rest.Chain();
    // The second chain shares the frame of the first, so its points are copied without conversion.
    r.dimensionLineY = d.dimensionLineY, r.angle = d.angle, r.x = d.x, r.y = d.y;
    r.orientation = d.orientation, r.chainKind = d.chainKind, r.layer = d.layer;
    // The index of the first point after the gap. Of six points, removing link 3 keeps points 0 to
    // 2 here and gives 3 to 5 to the other chain.
    const std::size_t from = static_cast<std::size_t>(first - 1 + count);
    r.points.assign(d.points.begin() + static_cast<std::ptrdiff_t>(from), d.points.end());
    if (from < d.sizes.size()) r.sizes.assign(d.sizes.begin() + static_cast<std::ptrdiff_t>(from), d.sizes.end());
    const std::size_t before = d.points.size();
    d.points.resize(static_cast<std::size_t>(first));
    d.sizes.resize(static_cast<std::size_t>(first - 1));
    lost = static_cast<int>(before - d.points.size());
    // When the removed links reach the end, a single point is left over; it makes no size, so no
    // second chain is stored.
    split = r.points.size() >= 2;
  }
  if (!DropTrailingItems(lost)) return 0;
  // The shortened chain is drawn first: under the host's edit it is the one that takes the edited
  // chain's place, and the rest is a chain of its own.
  RedrawEdited();
  if (split) {
    rest.skipDraw = 0;
    rest.BuildGroup(true, true, 0);
    rest.Store(true, true, true);
    rest.ClearGroup();
  }
  return 0;
}

// Handles are numbered in three runs: 0 and 1 for the ends of the dimension line, then one per
// point, then one per text. With three points and two sizes, 2 to 4 are points and 5 and 6 texts.
// The result is in the chain's frame, and out must hold two doubles.
int CDimensionChain::GetHotPoint(void* out, int index) {
  const auto& d = Chain();
  const int p = static_cast<int>(d.points.size()), n = static_cast<int>(d.sizes.size());
  if (!out || index < 0 || index > p + n + 1 || p == 0) return 0;
  auto* o = static_cast<double*>(out);
  if (index <= 1) {
    o[0] = d.points[index == 0 ? 0 : static_cast<std::size_t>(p - 1)].x;
    o[1] = d.dimensionLineY;
  } else if (index <= p + 1) {
    o[0] = d.points[static_cast<std::size_t>(index - 2)].x;
    o[1] = d.points[static_cast<std::size_t>(index - 2)].y;
  } else {
    const int j = index - p - 2;
    if (j + 1 >= p) return 0;
    const DimChainSize& s = d.sizes[static_cast<std::size_t>(j)];
    const double x0 = d.points[j].x, x1 = d.points[j + 1].x;
    // Between points at x 10 and 30 an unmoved text has its handle at 20; with an offset of 4 it
    // is at 14, measured from the first point.
    o[0] = s.textOffsetX == kChainBlank ? x0 + (x1 - x0) / 2 : x0 + s.textOffsetX;
    o[1] = d.dimensionLineY + s.textOffsetY;
  }
  return 1;
}

// Uses the numbering of GetHotPoint and rebuilds and stores the chain at every call, so a drag
// runs through here many times.
int CDimensionChain::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  auto& d = Chain();
  const int p = static_cast<int>(d.points.size()), n = static_cast<int>(d.sizes.size());
  if (!point || !doc || index < 0 || index > p + n + 1 || p == 0) return 0;
  const auto* in = static_cast<const double*>(point);
  auto& state = ChainState();
  if (index <= 1) {
    // Only y counts: either end moves the whole dimension line, and x stays tied to the points.
    d.dimensionLineY = in[1];
  } else if (index <= p + 1) {
    // The host's index is taken only at the first call of a drag. Points may change places under
    // the cursor, so from then on the dragged one is followed by its own index until
    // EndHotPointMove resets it.
    if (state.dragPointIndex < 0) state.dragPointIndex = index - 2;
    int e = std::min(state.dragPointIndex, p - 1);
    // A point dragged past a neighbour changes places with it, and the size that starts at each
    // point goes along. With x at 0, 10, 20, moving the middle one to 25 gives 0, 20, 25 and a
    // drag index of 2. Each call shifts one place at most.
    if (e > 0 && in[0] < d.points[e - 1].x) {
      std::swap(d.points[e - 1], d.points[e]);
      if (e < n) std::swap(d.sizes[e - 1], d.sizes[e]);
      --e;
      state.pointsReordered = true;
    } else if (e < p - 1 && in[0] > d.points[e + 1].x) {
      std::swap(d.points[e], d.points[e + 1]);
      if (e < n - 1) std::swap(d.sizes[e], d.sizes[e + 1]);
      ++e;
      state.pointsReordered = true;
    }
    state.dragPointIndex = e;
    d.points[e] = {in[0], in[1]};
  } else {
    const int j = index - p - 2;
    if (j + 1 >= p) return 0;
    SetChainTextPosition(d.sizes[static_cast<std::size_t>(j)], d.points[j].x, d.points[j + 1].x, in[0],
                         in[1] - d.dimensionLineY, DrawingScale());
  }
  skipDraw = 0;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
  return 1;
}

// Ends a drag: with b nonzero, points that changed places are sorted by x once more, as a fast
// move can pass several neighbours in one call.
int CDimensionChain::EndHotPointMove(int, int b) {
  auto& state = ChainState();
  auto& d = Chain();
  if (b != 0 && state.pointsReordered) {
    state.pointsReordered = false;
    std::stable_sort(d.points.begin(), d.points.end(), [](ChainPoint l, ChainPoint r) { return l.x < r.x; });
  }
  // Reset whatever b is, or the next drag would move the point of this one.
  state.dragPointIndex = -1;
  return 1;
}

}  // namespace symdoc
