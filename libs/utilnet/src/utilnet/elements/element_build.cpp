// Building an element's drawing from its catalogue fragment in the temporary document, and taking
// the drawing over into the user's document.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "utilnet/elements/element.h"
#include "utilnet/elements/update_lock.h"
#include "utilnet/host/attribute_list.h"
#include "utilnet/host/library_state.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/fragment_instances.h"
#include "hostapi/fragments.h"
#include "hostapi/geometry.h"
#include "hostapi/group_transfer.h"
#include "hostapi/host.h"
#include "hostapi/layers.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/symmetry.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

constexpr double kBuildTolerance = 1e-6;
constexpr const char* kBuildFragmentLabel = "Temp";
constexpr int kBuildKeepForInsertion = 1;
constexpr int kBuildAsObjects = 0;
constexpr int kBuildStretchRefused = 38;
constexpr int kBuildTopView = 1;
// A layer a fragment brings in this state holds what is no part of the element's drawing.
constexpr int kBuildLayerLeftOut = 2;
constexpr int kBuildLayerFree = 0;

// A catalogue value read as a real by its name; 0 when absent or no number.
double BuildValue(const CParamMap& map, const char* name) {
  const auto it = map.params.find(ShortText(name));
  if (it == map.params.end()) return 0;
  if (const auto* d = std::get_if<double>(&it->second.value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&it->second.value)) return *i;
  return 0;
}

// Every object of the active document, top-level, in creation order.
std::vector<dt::reference> BuildObjects(int type) {
  std::vector<dt::reference> out;
  if (const dt::reference it = dt::CreateIterator(type, 0)) {
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      out.push_back(o);
    dt::DeleteIterator(it);
  }
  return out;
}

}  // namespace

double FoldAngle(double angle) {
  if (std::fabs(angle) > 90) angle += angle > 0 ? -180 : 180;
  return angle;
}

double ConnectionAxis(const CFeaturePt& first, const CFeaturePt& second) {
  const double turn = std::fmod(std::fabs(first.direction - second.direction), 360.0);
  if (std::fabs(turn - 180) >= kBuildTolerance) return kNoAxis;
  const double distance = dt::DistancePntLine(second.pos.x, second.pos.y, first.pos.x, first.pos.y, first.direction);
  if (!(distance < kBuildTolerance)) return kNoAxis;
  return FoldAngle(first.direction);
}

std::string CElement::FragmentPath() const {
  return elemPar.paramMap.relative ? Settings().libProp.libFolder + elemPar.elementRef : elemPar.elementRef;
}

int CElement::Build() {
  UpdateLockScope lock;
  const dt::reference user = dt::ActiveDocument();
  const std::string reference = FragmentPath();
  if (tempDocument != 0 && dt::SetActiveDocument(tempDocument)) {
    ClearTransferBuffer();
    // The temporary document is emptied of what an earlier build left.
    for (const dt::reference o : BuildObjects(dt::ALL_OBJ)) dt::DeleteObj(o);
    for (const int layer : dt::LayerNumbers())
      if (layer != 0) dt::DeleteLayer(layer);
    if (dt::ExistFragmentInLibrary(reference)) {
      const dt::reference fragment = dt::LoadFragment(reference, kBuildFragmentLabel, kBuildKeepForInsertion);
      const dt::FragmentPlacement origin{0, 0, 1, 0};
      const dt::reference inserted = fragment ? dt::InsertLoadedFragment(fragment, kBuildAsObjects, origin) : 0;
      if (inserted == 0) {
        if (fragment) dt::EndFragment(fragment);
        if (user) dt::SetActiveDocument(user);
        return 0;
      }
      double kx = 1, ky = 1, kH = 1, length = 0;
      const int variables = dt::FragmentVariableCount(inserted);
      if (variables > 0) {
        // A parametric fragment takes its sizes through its variables and is never scaled.
        for (int i = 0; i < variables; ++i) {
          dt::FragmentVariable record;
          if (!dt::GetFragmentVariable(inserted, i, record)) continue;
          double value = 0;
          if (elemPar.paramMap.FindReal(std::string(record.name, strnlen(record.name, sizeof record.name)), value)) {
            record.value = value;
            dt::SetFragmentVariable(inserted, i, record);
          }
        }
        dt::ApplyFragmentVariables(inserted);
      } else if (variables == 0 && !elemPar.simplified) {
        const double dn1 = BuildValue(elemPar.paramMap, "DN1"), dn2 = BuildValue(elemPar.paramMap, "DN2");
        length = BuildValue(elemPar.paramMap, "L");
        double left = 0, bottom = 0, right = 0, top = 0;
        if (dt::FragmentBounds(inserted, left, bottom, right, top)) {
          const double w = right - left, h = std::fabs(top - bottom);
          if (w != 0 && h != 0 && dn1 != 0 && dn2 != 0) {
            switch (elemPar.projection) {
              case 1: kx = dn1 / w, ky = dn2 / h; break;
              case 2:
              case 3: kx = dn1 / w, ky = length / h; break;
              case 4:
              case 5: kx = dn2 / w, ky = length / h; break;
              default: break;
            }
            if (!(kx > 0) || !(ky > 0)) kx = ky = 1;  // a stretch the host cannot make
          }
        }
      }
      dt::EndFragment(fragment);
      // Heights follow the catalogue length in the full top view.
      if (const auto nominal = AttributesOf(0, dt::kFragmentNominalLengthKey); !nominal.empty()) {
        double d = 0;
        if (dt::ReadAttrRow(nominal.front(), 0, 0, &d, sizeof d) && d != 0 && std::isfinite(d) &&
            elemPar.ViewNumber() == kBuildTopView)
          kH = length / d;
      }
      // Feature points from the marked points, which leave the drawing.
      std::vector<CFeaturePt> marked;
      for (const dt::reference a : AttributesOf(0, dt::kFragmentPointRowKey)) {
        const dt::reference owner = dt::AttrOwner(a);
        if (dt::ObjectType(owner) != dt::POINT_OBJ) continue;
        dt::PointParam point{};
        if (dt::GetObjParam(owner, &point, sizeof point, 0) == 0) continue;
        CFeaturePt p;
        p.Reset();
        p.pos = {point.x, point.y};
        FeaturePointRow row = ResetFeatureRow();
        if (dt::ReadAttrRow(a, 0, 0, &row, sizeof row)) p.FromAttributeRow(row);
        marked.push_back(p);
      }
      for (const dt::reference o : BuildObjects(dt::POINT_OBJ)) dt::DeleteObj(o);
      std::stable_sort(marked.begin(), marked.end(), CompareFeatureOrder);
      elemPar.featurePoints.clear();
      for (CFeaturePt p : marked) {
        if (elemPar.symmetryX) p.pos.y = -p.pos.y;
        if (elemPar.symmetryY) p.pos.x = -p.pos.x;
        p.pos.x *= kx;
        p.pos.y *= ky;
        p.height *= kH;
        elemPar.featurePoints.push_back(p);
      }
      if (elemPar.featurePoints.empty()) {
        CFeaturePt origin;
        origin.Reset();
        elemPar.featurePoints.push_back(origin);
      }
      baseIndex = 0;
      phantom.x = elemPar.featurePoints.front().pos.x;
      phantom.y = elemPar.featurePoints.front().pos.y;
      elemPar.axisAngle = kNoAxis;
      firstTap = secondTap = -1;
      for (std::size_t i = 0; i < elemPar.featurePoints.size(); ++i) {
        if (elemPar.featurePoints[i].kind != kFeatureTap) continue;
        if (firstTap < 0) {
          firstTap = static_cast<std::int32_t>(i);
        } else {
          secondTap = static_cast<std::int32_t>(i);
          break;
        }
      }
      if (firstTap >= 0 && secondTap >= 0)
        elemPar.axisAngle = ConnectionAxis(elemPar.featurePoints[static_cast<std::size_t>(firstTap)],
                                           elemPar.featurePoints[static_cast<std::size_t>(secondTap)]);
      // The fragment's layers of that state go, with what lies on them.
      for (const int layer : dt::LayerNumbers()) {
        if (dt::LayerState(layer) != kBuildLayerLeftOut) continue;
        dt::SetLayerState(layer, kBuildLayerFree);
        dt::DeleteLayer(layer);
      }
      // The drawing, stretched by the sizes, restyled, into the transfer buffer; fills only when the
      // element is drawn with its background fill.
      const dt::reference drawing = dt::NewGroup(0);
      dt::EndGroup();
      const bool stretched = (kx != 1 || ky != 1) && dt::Mtr(0, 0, 0, kx, ky);
      for (const dt::reference o : BuildObjects(dt::ALL_OBJ)) {
        if (stretched) dt::TransformObj(o);
        if (dt::ResultCode() == kBuildStretchRefused) dt::ResetResultCode();
        if (dt::IsColourFill(o) && !elemPar.backgroundFill) continue;
        elemPar.ApplyStyles(o);
        dt::AddObjGroup(drawing, o);
      }
      if (drawing != 0) {
        dt::HandOverGroup(drawing, dt::kTransferMove);
        dt::ClearGroup(drawing);
      }
      if (stretched) dt::DeleteMtr();
    }
    dt::RefreshDocument(2);
  }
  if (user) dt::SetActiveDocument(user);
  if (elementGroup != 0 && dt::ExistObj(elementGroup)) dt::DeleteGroup(elementGroup);
  elementGroup = 0;
  if (TakeDrawing()) phantomDirty = 1;
  return static_cast<int>(tempDocument);
}

bool CElement::TakeDrawing() {
  UpdateLockScope lock;
  // The drawing stays waiting: every element a run places takes a whole copy of it, until the next
  // build or the command's end replaces it.
  const dt::reference taken = dt::CopyHandedOver();
  if (taken == 0) {
    // Nothing waits: an empty element group, so the placement still has a phantom to show.
    elementGroup = dt::NewGroup(1);
    dt::EndGroup();
    return false;
  }
  elementGroup = taken;
  if (elemPar.symmetryX) dt::MirrorGroup(elementGroup, 0, 0, 100, 0);
  if (elemPar.symmetryY) dt::MirrorGroup(elementGroup, 0, 0, 0, 100);
  return true;
}

}  // namespace utilnet
