#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "libkit/archive.h"
#include "roda/elements/param_block.h"
#include "hostapi/automation_params.h"

namespace roda {

// One stored field of a record: its block type and where it lives.
struct FieldRef {
  ItemType type;
  std::variant<std::string*, std::int32_t*, double*> field;
};

// The parameter record of a drawn element: the base fields every record has, then the record's own.
// Two persistent forms: the parameter block stored with the element's macro object, and the archive
// of the defaults file.
class CElementData {
 public:
  virtual ~CElementData() = default;

  static constexpr int kBaseItems = 3;
  static constexpr int ParamIndex(int k) { return k + kBaseItems; }
  // The declaration mode of ReadParams.
  static constexpr int kDeclare = -1;

  // Fills the record from a host object (0: the one under edit) or, with kDeclare, prepares the block
  // with zero items of the record's types. False when the object is another library's, carries another
  // command (command 0 takes any), or its block is not one of this record's layouts or holds values no
  // element can have; the fields read before the failure stay as read.
  bool ReadParams(const appbase::DocumentDriver& doc, dt::automation::IParamStruct& params, dt::reference objectRef,
                  bool readPlacement, int command);
  // Writes the items into a prepared block and stores it with the document's object; true.
  bool WriteParams(const appbase::DocumentDriver& doc, dt::automation::IParamStruct& params, dt::reference objectRef,
                   bool place, int placeFlag);

  void Serialize(libkit::ArchiveWriter& out);
  // False (the record then partly loaded) when the archive ends early.
  bool Load(libkit::ArchiveReader& in);

  // The block sizes the host reports for this record's layouts.
  virtual std::vector<int> BlockSizes() const = 0;

  dt::reference objectRef = 0;
  double x = 0, y = 0;
  double angle = 0;
  double value = 0;
  std::int32_t inputType = 0;
  // The input type the object was read with (-1: none): redefining it in place keeps it, so an
  // unchanged edit leaves the block as it was.
  std::int32_t readInputType = -1;
  std::int64_t stamp = 0;
  std::int32_t layer = -1;

 protected:
  CElementData() = default;
  CElementData(const CElementData&) = default;
  CElementData& operator=(const CElementData&) = default;

  // The record's own block items in block order (index k + 3), and its archived fields in archive order.
  virtual std::vector<FieldRef> BlockItems() = 0;
  virtual std::vector<FieldRef> ArchiveItems() = 0;
  // What the generic block handling does with BlockItems; a record with tables replaces them.
  virtual void DeclareOwn(ParamBlock& block);
  virtual void WriteOwn(ParamBlock& block);
  virtual bool ReadOwn(const ParamBlock& block, int blockSize);
  // Copies value, inputType and the archived fields of a record of the same kind.
  void CopyArchived(CElementData& from);
};

// Reals a stored block may hold: finite and no larger than any drawing's extent.
bool IsSaneReal(double value);
// Objects on a layer of the document switched off or locked are not read (-1: no layer).
bool LayerReadable(const appbase::DocumentDriver& doc, int layer);

}  // namespace roda
