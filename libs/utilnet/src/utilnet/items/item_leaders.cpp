#include <array>
#include <cstring>
#include <string>

#include "utilnet/host/library_state.h"
#include "hostapi/arrays.h"
#include "hostapi/callouts.h"
#include "hostapi/dimension_records.h"
#include "hostapi/documents.h"
#include "hostapi/layers.h"
#include "hostapi/object_picking.h"
#include "hostapi/spc_document.h"
#include "hostapi/specification.h"
#include "utilnet/items/base_item.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

constexpr int kLeaderAnnotationLayer = 20;
constexpr std::array<const char*, 2> kLeaderComments = {"Комментарий1", "Комментарий2"};

// A catalogue comment as a line's text: a text as it is, a number in the platform's "%g", nothing
// for a missing one.
std::string LeaderComment(const CParamMap& map, const char* name) {
  const auto found = map.params.find(ShortText(name));
  if (found == map.params.end()) return {};
  const QvbValue& v = found->second.value;
  if (const ShortText* t = std::get_if<ShortText>(&v)) return std::string(*t);
  if (const double* d = std::get_if<double>(&v)) return platform::Format("%g", *d);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return platform::Format("%g", static_cast<double>(*i));
  return {};
}

// The host arrays of one leader, released once the host has made it (it keeps its own copies).
struct LeaderArrays {
  std::array<dt::reference, 4> made{};
  std::size_t count = 0;
  dt::reference Make(int type, int size) {
    const dt::reference a = dt::CreateArray(type, size);
    if (count < made.size()) made[count++] = a;
    return a;
  }
  ~LeaderArrays() {
    for (std::size_t i = 0; i < count; ++i) dt::DeleteArray(made[i]);
  }
};

// The branches array: one points array holding S.
dt::reference LeaderBranches(LeaderArrays& arrays, const coord& s) {
  const dt::reference points = arrays.Make(dt::kCalloutPointArray, sizeof(dt::MathPoint));
  const dt::MathPoint p{s.x, s.y};
  dt::AddArrayItem(points, -1, &p, sizeof p);
  const dt::reference branches = arrays.Make(dt::kCalloutBranchArray, sizeof(std::int32_t));
  const std::int32_t handle = points;
  dt::AddArrayItem(branches, -1, &handle, sizeof handle);
  return branches;
}

}  // namespace

void CBaseItem::PrepareAnnotationLayer() {
  const dt::reference view = dt::ObjectView(object);
  if (view != 0 && view != dt::CurrentView()) dt::MakeViewCurrent(view);
  if (!par) return;
  const int current = dt::CurrentLayerNumber();
  CPart* section = Settings().FindPart(par->sectionName);
  const int s = section ? section->FindSystem(par->systemName) : -1;
  if (s < 0) return;  // the layer that is current serves
  const CLayerProp layer = section->systems[static_cast<std::size_t>(s)].GetLayer(kLeaderAnnotationLayer);
  if (layer.number != current) SetCurrentLayer(layer);
}

void CBaseItem::CreateCommentLeader(const coord& s, const coord& e) {
  LeaderArrays arrays;
  const dt::reference items = arrays.Make(dt::kDimItemArray, sizeof(dt::DimTextItemRecord));
  const dt::reference lines = arrays.Make(dt::kDimLineArray, sizeof(dt::DimTextLine));
  const dt::DimTextLine line{0, items};
  for (std::size_t n = 0; n < kLeaderComments.size(); ++n) {
    // The host copies a line's items as the line is added: one items array serves both lines.
    while (dt::ArrayCount(items) > 0) dt::DeleteArrayItem(items, 0);
    dt::DimTextItemRecord item;
    std::memset(&item, 0, sizeof item);
    const std::string text = par ? LeaderComment(par->paramMap, kLeaderComments[n]) : std::string();
    platform::PutFixedCp1251(item.text, sizeof item.text, text);  // 127 characters at most
    dt::AddArrayItem(items, -1, &item, sizeof item);
    dt::AddArrayItem(lines, -1, &line, sizeof line);
  }
  dt::CalloutRecord record;
  std::memset(&record, 0, sizeof record);
  record.x = e.x;
  record.y = e.y;
  record.arrow = 1;
  record.shelfSide = 1;
  record.reserved23[0] = record.reserved23[1] = 1;
  record.lines = lines;
  record.branches = LeaderBranches(arrays, s);
  PrepareAnnotationLayer();
  dt::Callout(record);
}

void CBaseItem::CreatePositionLeader(const coord& s, const coord& e) {
  LeaderArrays arrays;
  dt::PosLeaderRecord record;
  std::memset(&record, 0, sizeof record);
  record.x = e.x;
  record.y = e.y;
  record.dot = 1;
  record.reserved19 = -1;
  record.texts = arrays.Make(dt::kPosLeaderTextArray, sizeof(std::int32_t));
  record.branches = LeaderBranches(arrays, s);
  PrepareAnnotationLayer();
  const dt::reference leader = dt::PosLeaderFromRecord(record);
  if (leader == 0 || !par) return;
  dt::DocSpcStyleRecord style{};
  if (!dt::GetDocSpcStyle(dt::ActiveDocument(), style) || style.number == 0) return;  // the leader stays free
  // The walk stops at the document's style; without it the last listed style's object serves.
  const std::string& library = Settings().libProp.specStyleFile;
  int visited = 0;
  dt::reference spc = 0;
  for (const auto& entry : par->specMap.bySpecStyle) {
    visited = entry.first;
    spc = dt::GetSpcObjForGeom(library, visited, object, 1, 1);
    if (visited == style.number) break;
  }
  if (visited == 0 || spc == 0 || !dt::SpcObjectEdit(spc)) return;
  dt::SpcIncludeReference(leader, dt::kSpcLeader);
  dt::SpcObjectEnd();
}

}  // namespace utilnet
