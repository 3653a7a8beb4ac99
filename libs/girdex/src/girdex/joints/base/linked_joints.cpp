/*
 * Finds the joints that hold a member by matching ids from two places. The marking line's
 * attributes are filtered by the known request keys and give joint ids; the document's joint
 * attributes are then walked, and those on macros with a matching id become the result. Both walks
 * use a host iterator that has to be deleted once it was created.
 */
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/linked_joints.h"

#include <array>
#include <cmath>

#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace {

constexpr std::array<double, 13> kJointRequestKeys{
    282387141478.0, 187018413690.0, 154637231086.0, 229933316204.0, 228162694399.0, 150048224830.0, 110544020172.0,
    174221554441.0, 111275411453.0, 297978854768.0, 249427001750.0, 115970417007.0, 214084816552.0};
constexpr double kKeyMatch = 0.1;
constexpr double kIdMatch = 0.001;

}  // namespace

// A key type missing from the table makes that joint's marks invisible to JointIdsOnLine, and so
// to LinkedJointsOf. The keys are whole numbers, so the 0.1 tolerance cannot confuse two of them.
bool IsJointRequestKey(double key) {
  for (double k : kJointRequestKeys)
    if (std::fabs(k - key) < kKeyMatch) return true;
  return false;
}

bool ContainsId(const girdex1::SArray<double>& ids, double x) {
  for (std::uint32_t i = 0; i < ids.Count(); ++i)
    if (std::fabs(ids[i] - x) < kIdMatch) return true;
  return false;
}

girdex1::SArray<double> JointIdsOnLine(dt::reference line) {
  girdex1::SArray<double> ids(0, 1);
  if (line == 0) return ids;
  // Zero keys and a zero type leave the iterator unfiltered, because the request types are many;
  // the loop does the filtering itself.
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(line, dt::AttrKeys{{0, 0, 0, 0}}, 0);
  if (it == 0) return ids;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    dt::AttrKeys keys{};
    double type = 0;
    double id = 0;
    // The type is tested before the row is read, since other attributes on the line need not begin
    // with an id. Only the leading double is fetched, whatever follows it in the row.
    if (dt::GetAttrKeysInfo(a, keys, type) && IsJointRequestKey(type) && dt::ReadAttrRow(a, 0, 0, &id, sizeof id))
      ids.Add(id);
  }
  dt::DeleteAttrIterator(it);
  return ids;
}

std::vector<LinkedJoint> LinkedJointsOf(dt::reference line) {
  std::vector<LinkedJoint> joints;
  const girdex1::SArray<double> ids = JointIdsOnLine(line);
  // A line without joint ids ends here, which spares the walk through the whole document.
  if (ids.Count() == 0) return joints;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(girdex1::attr::kJoint));
  if (it == 0) return joints;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    JointAttrRow row{};
    // A joint attribute on anything but a macro, or one whose row cannot be read, is passed over.
    if (dt::ObjectType(owner) != dt::MACRO_OBJ || !dt::ReadAttrRow(a, 0, 0, &row, sizeof row)) continue;
    // The document's attributes drive this loop, so an id repeated on the line does not repeat the
    // joint.
    if (ContainsId(ids, row.id)) joints.push_back({owner, row.unitType});
  }
  dt::DeleteAttrIterator(it);
  return joints;
}

}  // namespace girdex

