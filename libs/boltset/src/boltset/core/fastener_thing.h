#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boltset/core/config.h"
#include "boltset/core/hot_point_moves.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/stored_thing.h"
#include "platform/numtext.h"

// The family bases of the single fasteners: what the nut and the washer share, and what the bolt and
// the stud share, on top of the stored block.

namespace boltset {

// A hot point of a fastener at (x, y) of its own frame, with its hint and cursor.
inline void PutHotPoint(HotPointRecord& record, double x, double y, const char* hint, std::int32_t cursor) {
  record.x = x;
  record.y = y;
  record.hint = hint;
  record.cursor = cursor;
}

// A fastener listed by itself: one specification object in the fasteners' section, of the attribute
// type the settings give for its kind (`kAttr`, an entry of `attrNumbers`).
template <class Base, class OwnPart, int kAttr>
class TFastener : public TStoredThing<Base, OwnPart> {
 public:
  bool HasSpcObject() override { return true; }
  std::int32_t GetSpcObjectCount() override { return 1; }
  std::int32_t GetSpcSection() override { return ids::kFastenerSection; }
  double GetSpcAttrType() override {
    const TConfig* config = CurrentConfig();
    return config != nullptr ? config->attrNumbers[kAttr] : 0.0;
  }
};

// The nut and the washer: a fastener of one of the standards of its family (the part's `kind`, of type
// `Kind`), with three hot points: the insertion point, the turn handle and the diameter. A dragged
// diameter takes the first listed diameter nearer than 2 (`kNearIncludesTwo`: or at 2). The derived
// class gives its defaults, the turn handle's place, its designation and the size text of the diameter.
template <class OwnPart, class Kind, int kAttr, bool kNearIncludesTwo>
class TFlatFastener : public TFastener<TabstractThing, OwnPart, kAttr> {
 public:
  void Create() override {
    TabstractThing::Create();
    this->diameters_.clear();
    if (this->ReadEditedBlock()) {
      this->Part().kind = kind_;
    } else {
      SetDefaults();
    }
  }
  void Assign(const TabstractThing& source) override {
    if (this->AssignStored(source)) kind_ = this->Part().kind;
  }

  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override {
    switch (index) {
      case 0: return this->AnswerText(Designation(), text);
      case 1: return this->AnswerText(platform::Sprintf("A = %.2f°", this->Angle()), text);
      case 2: return this->AnswerText(SizeText(), text);
      default: return 0;
    }
  }
  std::int32_t GetHotPoint(HotPointRecord& record, std::int32_t index) override {
    record = HotPointRecord{};
    switch (index) {
      case 0: record.hint = "0"; break;
      case 1: PutHotPoint(record, TurnHandleX(), 0, "A", ids::kCursorTurn); break;
      case 2: PutHotPoint(record, 0, this->Part().d / 2, "D", ids::kCursorDiameter); break;
      default: return 0;
    }
    return 1;
  }
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override {
    if (EditedMacroPlaced()) MoveSingleHotPoint(*this, x, y, index);
    return 1;
  }
  std::int32_t SetNearestDiameter(double x) override {
    const std::optional<double> d = FirstNear(this->diameters_, x, 2.0, kNearIncludesTwo);
    if (d) this->Part().d = *d;
    this->Recalc();
    return d ? 1 : 0;
  }
  std::int32_t HotPointsDone(std::int32_t index, std::int32_t) override {
    if (index == 2) RemakeSpcObjects(*this);
    return 1;
  }

  // The text of hot point 0: the fastener's designation.
  virtual std::string Designation() const = 0;

 protected:
  explicit TFlatFastener(Kind kind) : kind_(kind) {}

  Kind kind_;

 private:
  virtual void SetDefaults() = 0;
  virtual double TurnHandleX() const = 0;
  virtual std::string SizeText() const = 0;
};

// The bolt and the stud: a threaded fastener with a length from its length table, whose thread sizes
// the joint asks for. A measured diameter matches the first listed one nearer than 1
// (`kMatchIncludesOne`: or at 1). The derived class gives the smooth part and the threads at its nut
// end and at its other end; the joint reads them by the fastener's direction (90: pointing up).
template <class OwnPart, int kAttr, bool kMatchIncludesOne>
class TThreadedFastener : public TFastener<TBasePart, OwnPart, kAttr> {
 public:
  double SmoothLengthUp() override { return this->Angle() == 90.0 ? Smooth() : 0.0; }
  double SmoothLengthDown() override { return this->Angle() == -90.0 ? Smooth() : 0.0; }
  double LowerThreadLength() override { return this->Angle() != 90.0 ? NutEndThread() : FarEndThread(); }
  double UpperThreadLength() override { return this->Angle() != 90.0 ? FarEndThread() : NutEndThread(); }
  double SmoothLength() override { return Smooth(); }
  void GetThreadSize(double& d, double& pitch) override {
    d = this->Part().d;
    pitch = this->Part().pitch;
  }
  double GetNominalDiameter() override { return this->Part().d; }
  double MatchDiameter(double x) override {
    return FirstNear(this->diameters_, x, 1.0, kMatchIncludesOne).value_or(0.0);
  }

  std::int32_t Variant() const { return this->block_.common.variant; }
  const std::vector<std::string>& Lengths() const { return lengths_; }

 protected:
  // The start of a creation: the base part's, with no diameters or lengths read yet.
  void StartCreate() {
    TBasePart::Create();
    this->diameters_.clear();
    lengths_.clear();
  }

  std::vector<std::string> lengths_;

 private:
  virtual double Smooth() const = 0;
  virtual double NutEndThread() const = 0;
  virtual double FarEndThread() const = 0;
};

}  // namespace boltset
