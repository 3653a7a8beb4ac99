#pragma once

#include <cstdint>

#include "utilnet/host/panel_object.h"
#include "hostapi/lib_object.h"
#include "hostapi/processes.h"
#include "hostapi/records.h"
#include "utilnet/items/base_par.h"

// The common base of the library's items (communication segments, placed elements): the operations
// the dispatcher, the panels, the hot-point object and the event sinks call; reading the parameter
// block back from the macro object, making the macro on the system's layer, the phantom group,
// finding library items under a point and passing connection changes on to neighbours.

namespace utilnet {

struct CLayerProp;

// The attribute that marks a library object for the rebuild command (Utilnet.lat).
inline constexpr double kLibObjectAttrKey = 322108629684.0;

class CBaseItem : public PropertyManagerObject {
 public:
  // An item of a kind on a host object (0: a new one); editing when there is an object.
  CBaseItem(dt::reference hostObject, int itemKind);
  ~CBaseItem() override;

  void Init() override;
  void ReleaseControls() override;
  bool OnControlClick(int controlId) override;
  bool OnControlChange(int controlId, const dt::app7::Variant& value) override;
  bool CreatePanel() override { return false; }
  void RefreshPhantom() override {}
  void FillPanel() override;
  dt::reference UpdatePreview() override;

  virtual void StoreParameters() = 0;
  virtual void ApplySettings();
  virtual int Build() { return 0; }
  virtual bool ShowOffsetPanel() { return true; }
  virtual void DrawPhantom() {}
  // The item's connection point linked to the identity; null when none is.
  virtual C2DPoint* FindPoint(const Guid& /*id*/) { return nullptr; }
  // Joins the item's end at the point (a neighbour's, of a piece of direction `angle` at `level`);
  // `otherCut` is the neighbour's cut angle when its point is a segment's.
  virtual bool ConnectPoint(C2DPoint& /*point*/, double /*angle*/, double /*level*/, bool /*otherIsStart*/,
                            bool /*noCut*/, double* /*otherCut*/) {
    return false;
  }
  virtual void FitJoint(C2DPoint& /*point*/, double /*angle*/, bool /*otherIsStart*/, double* /*otherCut*/) {}
  virtual bool DisconnectPoint(C2DPoint& /*point*/, double* /*otherCut*/) { return false; }
  virtual bool ConnectEnds(bool /*connect*/, int /*kind*/) { return false; }
  virtual bool GetHotPoint(dt::LibHotPoint& /*point*/, int /*index*/) { return false; }
  virtual bool MoveHotPoint(const dt::LibHotPoint& /*point*/, int /*index*/) { return false; }
  virtual bool GetHotPointHint(int /*index*/, char* /*text*/) { return false; }
  virtual std::int32_t HotPointQuery() { return 0; }
  virtual bool HotPointTest(std::int32_t /*value*/) { return false; }
  virtual bool BeginHotPointEdit(int /*index*/) { return true; }
  virtual bool EndHotPointEdit(int /*index*/, int /*byValue*/) { return true; }
  virtual bool IsSameItem(dt::reference /*hostObject*/) { return false; }
  virtual void FillParamsPage();
  virtual bool ChooseFromCatalog() { return true; }
  virtual void MakePhantomGroup(dt::reference& group);
  virtual void Run() = 0;
  // The item drawn into a new group (temporary or stored).
  virtual dt::reference Draw(bool temporary) = 0;
  virtual void ShowPreview() {}
  virtual void Recompute() {}
  // The rebuild command's work on a stored object: drawn anew from its parameters (a segment) or
  // brought back to unit scale (an element).
  virtual void Rebuild() {}

  dt::reference Object() const { return object; }

  bool LoadParameters();
  // Draws the item as a new macro object in its view on its system's layer; the old one stays.
  dt::reference CreateMacro(bool rebuild);
  // After the item was drawn anew: its new macro takes the old object's place, with the
  // specification objects naming it, and the old object goes.
  void ReplaceObject(dt::reference old);
  static void SetCurrentLayer(const CLayerProp& layer);
  // The library item under the point, never this one: its kind (the filter applies only beyond the
  // nearest object), -1 and object 0 when there is none.
  int FindItemAt(dt::reference& found, const coord& point, int kindFilter);
  bool DisconnectNeighbour(dt::reference neighbour, int neighbourKind, C2DPoint& point, double* cut);
  bool ConnectNeighbour(dt::reference neighbour, int neighbourKind, C2DPoint& point, double angle, double level,
                        bool otherIsStart, bool noCut, double* cut);
  bool MarkForRebuild();
  // After a change of its connections: marked for the rebuild, recomputed and stored.
  void MarkChanged();

  // Leaders (items/item_leaders.cpp), from S on the object to E, in the coordinates of the object's
  // view: that view and the system's annotation layer become current and stay so.
  void PrepareAnnotationLayer();
  // Two text lines, the catalogue's "Комментарий1" and "Комментарий2".
  void CreateCommentLeader(const coord& s, const coord& e);
  // Tied to the item's specification object of the document's specification style (see the .cpp).
  void CreatePositionLeader(const coord& s, const coord& e);

  // Catalogue choice: the dialog's settings set up around the catalogue library's dialog.
  bool SelectFromCatalog(int catalogueKind);
  bool ShowCatalog(bool segment);

  // The common panel controls.
  void AddLineStateControl();
  void AddPreviewControl(int size);
  void AddFillControl();
  void ShowCurrentSystem();

  int kind = 0;
  std::uint8_t phantomDirty = 0;
  dt::RequestInfo request;
  libkit::ComPtr<dt::app7::IEditControl> nameControl;
  libkit::ComPtr<dt::app7::IListControl> sectionControl;
  libkit::ComPtr<dt::app7::IListControl> systemCombo;
  libkit::ComPtr<dt::app7::IEditControl> systemControl;
  libkit::ComPtr<dt::app7::IEditControl> elevationControl;
  dt::PhantomRecord phantom{};
  dt::reference object = 0;
  CBasePar* par = nullptr;

 private:
  void ReleaseItemControls();
};

// Shows a pending host error (code 10 silently) and clears it.
void ReportHostError();

// A name for a 128-byte field of the host: at most 127 bytes, cut at a whole character.
std::string FieldText(const std::string& text, std::size_t bytes = 128);

}  // namespace utilnet
