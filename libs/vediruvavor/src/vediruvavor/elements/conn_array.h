#pragma once

#include <cstdint>
#include <vector>

#include "vediruvavor/elements/elem_records.h"

namespace vent {

// Where the array reads placed elements from: the element type of a host object (0 for anything
// that is not an element of this library) and its parameters (read mode 0 the stored placement, 1
// the placement the object has now).
class ElementSource {
 public:
  virtual ~ElementSource() = default;
  virtual int TypeOf(std::int32_t object) = 0;
  virtual bool Params(int type, std::int32_t object, int readMode, CElemData& data) = 0;
  // The host object the library was entered to edit (0: none).
  virtual std::int32_t EditedObject() { return 0; }
};

// The library's own: the factory's elements reading host macro objects.
ElementSource& LibraryElements();

// The free connection points of a system's elements in a view: a connection is free when its
// vertical code is within the tolerance and no connection of another element meets it.
class CArrVent {
 public:
  static constexpr float kDefaultTolerance = 1.1f;
  explicit CArrVent(float tolerance = kDefaultTolerance, ElementSource* source = nullptr);

  // Deletes the marks this array drew and forgets every record (the cut-in mode stays).
  void Clear();
  int Count() const { return static_cast<int>(records_.size()); }
  const std::vector<ParamTest>& Records() const { return records_; }
  // The first record within `radius` (+0.1) of the point in x and in y.
  bool FindNear(double x, double y, double radius, ParamTest& out) const;
  static bool Contains(const ParamTest& point, const std::vector<ParamTest>& list);
  void AddElementConnections(int type, std::int32_t object, const CElemData& data, std::vector<ParamTest>& target);
  // The target's records become the list's records that meet no other record of the list.
  static void KeepUnmatched(std::vector<ParamTest> list, CArrVent& target);
  void AddElement(int type, std::int32_t object, const CElemData& data);
  // Adds a record as it stands.
  void Append(const ParamTest& record) { records_.push_back(record); }
  // Reads the library elements of a host group or view; false (unchanged) when it holds none
  // with free connections.
  bool Collect(std::int32_t group, int readMode, bool skipEdited);
  bool CollectCutIns(std::int32_t group, int readMode, bool skipEdited);
  void CollectView();
  bool CollectViewMarked();
  // Deletes the point marks this array drew (the user's points stay).
  void DeleteMarkers();
  // A riser mark at every record whose vertical code is +1 or -1.
  void ShowRisers();

  bool hasRoundDucts = false;
  bool hasRectDucts = false;
  bool hasElements = false;
  bool cutInMode = false;
  float tolerance;

 private:
  std::int32_t Mark(double x, double y, int style, bool highlight);
  std::vector<ParamTest> records_;
  std::vector<std::int32_t> marks_;
  ElementSource* source_;
};

std::int32_t DrawRectRiserMark(double x, double y, double a, double b, double angle);
std::int32_t DrawRoundRiserMark(double x, double y, double d, double angle);

}  // namespace vent
