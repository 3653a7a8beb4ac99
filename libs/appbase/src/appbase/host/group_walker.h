#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appbase/host/obj_walkers.h"
#include "hostapi/automation_params.h"

namespace appbase {

// Draws a drawing's objects into one macro object (the target): primitives (restyled when a style is
// given), fills and macros go in, macros other than the target are descended, the coordinates of points
// are gathered as values, and the rest goes to the destination group (deleted without one) when the
// move flag is set. In first-object mode it only records the first object it meets.
class CGroupWalker : public CObjWalker {
 public:
  CGroupWalker();
  ~CGroupWalker() override;

  bool OnObject(const DocumentDriver& document, dt::reference object) override;
  // A new group holding the object, copied to the host's buffer; the group goes to `group`.
  virtual bool CopyToBuffer(const DocumentDriver& document, dt::reference& group, dt::reference object);
  // Pastes the buffer as a new group (into `group`) and takes its first macro; placed at (x, y) turned by
  // the angle when asked. The macro, 0 when none came.
  virtual dt::reference PasteMacro(const DocumentDriver& document, dt::reference& group, double x, double y,
                                   double angle, bool place);

  // Inserts the fragment (its variables taken from `values`, then broken up), draws every object of the
  // document into a new macro (the rest to a new destination group) and copies that macro to the host's
  // buffer (`reference` then holds the copied group); closes the document after when asked. A fragment
  // named that cannot be inserted builds nothing and answers false.
  virtual bool BuildMacro(const DocumentDriver& document, dt::reference& reference, const std::string& fragment,
                          double scale, std::int16_t style, bool closeAfter);
  // The fragment built as one macro in the temporary fragment document, pasted into the document at
  // (x, y) turned by the angle (placed when asked); the pasted macro, 0 when none.
  virtual dt::reference InsertViaTempFragment(const DocumentDriver& document, const std::string& fragment, double x,
                                              double y, double angle, double scale, bool place, std::int16_t style);
  // The same, measuring the built macro first (divided by the scale when asked).
  virtual dt::reference MeasureViaTempFragment(const DocumentDriver& document, dt::reference& reference,
                                               const std::string& fragment, double x, double y, double angle,
                                               double scale, double& width, double& height, bool divideByScale,
                                               bool place, std::int16_t style);

  // The catalogue object a specification text names ("library|group|element": the element is a fragment
  // of the library) built in the temporary fragment document and pasted at (x, y) turned by the angle,
  // placed when asked and restyled by a style above -1; the new macro, 0 when the text names none.
  virtual dt::reference InsertCatalogueObject(const DocumentDriver& document, const std::string& specification,
                                              double x, double y, double angle, double scale, int place,
                                              int newStyle);

  // Inserts the named fragment with the scale as one working object at the origin, walks it (the
  // coordinates of its points go to the value array), then hands it to the symbol hook and the finish
  // hook; the finish hook's answer, 0 when nothing was inserted or the symbol hook refused it.
  virtual dt::reference Build(const DocumentDriver& document, const std::string& fragment, double x, double y,
                              double angle, double scale, int flag);
  // The working object of Build: the fragment drawn into one new object; 0 when it cannot be read.
  virtual dt::reference InsertWorkingObject(const DocumentDriver& document, const std::string& fragment,
                                            double scale);
  // Builds the group from the inserted object (into `group`); false stops the build.
  virtual bool OnSymbol(const DocumentDriver& document, dt::reference& group, dt::reference inserted);
  // Hands the group over to the document; the built group (base: `group` as it stands).
  virtual dt::reference OnFinish(const DocumentDriver& document, dt::reference& group, double x, double y,
                                 double angle, int flag);

  void AddReal(double value, bool clearFirst);
  // The point coordinates gathered (x then y of each point), read from the host's value array.
  std::vector<double> GatheredValues() const;
  // The host's value array itself, for a caller that keeps it past the walker (none without a host).
  std::shared_ptr<dt::automation::IValueArray> PointArray() const { return valueArray_; }

  std::vector<double> values;
  std::int16_t style = -1;  // -1 leaves styles alone
  bool move = true;
  dt::reference target = 0;
  bool firstObjectMode = false;
  dt::reference destination = 0;

 private:
  std::shared_ptr<dt::automation::IValueArray> valueArray_;
  std::shared_ptr<dt::automation::IParamStruct> valueRecord_;
};

// Puts the objects of a group, or of the selection stored as a group, into a target (a group when
// adding to one, else a macro; made when it names no object), restyled when the style is above 0; the
// number of objects. Released after when asked: a group made from the selection is dissolved and
// deleted, a given one dissolved.
int WalkSelectionGroup(const DocumentDriver& document, dt::reference& group, bool fromSelection,
                       dt::reference& target, bool addToGroup, bool releaseAfter, int style,
                       const std::string& groupName);

// The temporary fragment document's name, in the "Sys" folder of the library.
inline constexpr const char* kTempFragmentFile = "File_Tmp_LIB_1.hfr";
inline constexpr const char* kTempFragmentFolder = "Sys\\";

}  // namespace appbase
