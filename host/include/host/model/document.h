#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/model/object.h"
#include "host/model/object_list.h"
#include "host/model/part3d.h"
#include "host/refs.h"
#include "hostapi/export.h"
#include "hostapi/records.h"

namespace host {

struct View {
  ViewRef ref;
  int number = 0;  // 0 is the system view of every document
  double x = 0, y = 0;  // origin on the sheet
  double scale = 1;
  double angle = 0;
  int state = 1;
  std::string name;
  std::int32_t colour = 0;  // a colour libraries give the view (0x00BBGGRR); 0 none
  // The states this view gives layers (by number) where they differ from the document's: each view
  // locks or hides its layers on its own, so a locked detail view leaves the main view's open.
  std::map<int, int> layerStates{};
  bool operator==(const View&) const = default;
};

// The sheet's roughness sign for the surfaces not marked otherwise, in its upper right corner: the
// sign's kind (1 material removed, 2 any method, 3 material kept), whether the bracketed sign "(√)"
// follows it, and its value (0: none written).
struct SheetRoughness {
  int kind = 0;
  int bracketed = 0;
  int value = 0;
  bool operator==(const SheetRoughness&) const = default;
};

// The technical requirements of a sheet; libraries address them as an object of the sheet.
struct TechnicalDemandData {
  ObjectRef ref;
  std::vector<Line> lines;
  std::vector<std::pair<Pt, Pt>> placement;  // rectangles on the sheet, empty = above the title block
  bool operator==(const TechnicalDemandData&) const = default;
};

// A typed attribute: key, owner and a table of text cells. One made by ordinal carries four keys of
// its own and its value row as raw bytes.
struct Attribute {
  AttributeRef ref;
  std::int64_t key = 0;
  ObjectRef owner;  // object or stored group (by its reference), or none for the document
  std::string typeLibrary;
  std::string password;  // the attribute's own password; empty = none
  std::vector<std::vector<std::string>> rows;
  // Attributes made by ordinal or with binary rows are known by up to four key numbers (binary rows
  // use the first three).
  std::array<std::int32_t, 4> keys{};
  std::string raw;  // the value row of an attribute made by ordinal
  // An attribute of binary rows: the row size, the type's column flags and the rows as bytes
  // (rowSize 0: a table of texts, above).
  int rowSize = 0;
  std::vector<std::uint8_t> columnFlags{};
  std::vector<std::vector<std::uint8_t>> data{};
  // The kinds of typed columns, one letter a column (host attribute_types.h); empty: every column a text.
  std::string columnKinds{};
  bool operator==(const Attribute&) const = default;
};

// A numbered layer of a document: its name and state (as the automation object's layer parameters
// have them). The state is the one every view starts with; a view keeps its own (View::layerStates).
struct Layer {
  LayerRef ref;
  int number = 0;
  std::string name;
  int state = 0;
  std::int32_t colour = -1;  // 0x00BBGGRR; -1: none of its own
  bool operator==(const Layer&) const = default;
};

// A line style that a curve-style library lent the document: drawn under `number`, kept with the
// document so that it draws without the library.
struct CurveStyle {
  int number = 0;
  std::string library;     // the library's file name as it was attached
  int libraryNumber = 0;   // the style's number in the library
  std::string name;
  double width = 0.25;           // mm
  std::vector<double> dashes;    // mm, dash and gap in turn; empty: solid
  bool operator==(const CurveStyle&) const = default;
};

// A stamp no other state of a document's attributes has had (see Document::attributeStamp).
DT_API std::uint64_t NewAttributeStamp();

// One document's content. Inside the host a document is changed through the model (host/src/host/model),
// which keeps its index from reference to object; tests and the renderer read it as it is.
struct DT_API Document {
  DocumentRef ref;
  int type = 0;  // dt::kDocSheetStandard ...
  bool hidden = false;
  std::string path;  // file it was loaded from or saved to
  dt::SheetParam sheet{};  // style and format (sheets)
  std::map<int, std::string> stamp;  // title block cells
  std::map<int, int> stampStyles;    // a cell's text style where it has one of its own
  std::map<int, std::string> stampFonts;  // a cell's font where it has one of its own
  std::optional<TechnicalDemandData> technicalDemand;
  std::optional<SheetRoughness> roughness;
  std::vector<View> views;  // views[0] is the system view
  ViewRef currentView;
  int currentLayer = 0;  // the layer number new top-level objects go on (automation document call 20)
  ObjectList objects;  // creation order
  std::vector<Attribute> attributes;
  // Renewed whenever an attribute is added or removed or moves to another owner: the owner index
  // (host/src/host/model/attribute_owners.h) is kept while it stands. Not part of the content.
  std::uint64_t attributeStamp = NewAttributeStamp();
  void AttributesChanged() { attributeStamp = NewAttributeStamp(); }
  // The stored groups as a file keeps them: filled when the document is saved, taken back into the
  // model when it is opened (host/src/host/model/stored_groups.cpp); the model's groups are the live ones.
  struct StoredGroup {
    GroupRef ref;
    std::vector<ObjectRef> objects;
    std::string name;  // empty: a group of no name
    bool operator==(const StoredGroup&) const = default;
  };
  std::vector<StoredGroup> groups;
  std::vector<Layer> layers;  // in creation order; none until a layer is made
  std::vector<CurveStyle> curveStyles;  // numbered from dt::kFirstLibraryCurveStyle in attaching order
  std::optional<Part3D> part;  // a 3D part document's part
  // The specification side: the style position leaders follow (0 none) with its name, a specification
  // locked against libraries, and whether libraries were let change it now (not saved).
  int spcStyle = 0;
  std::string spcStyleName;
  bool spcLocked = false;
  bool spcEditPermitted = false;

  // Sheet width and height in mm from the format; -1, -1 for documents that are not sheets.
  std::pair<double, double> SheetSize() const;
  const View* FindView(ViewRef view) const;
  View* FindView(ViewRef view);
  const Attribute* FindAttribute(AttributeRef attribute) const;
  Attribute* FindAttribute(AttributeRef attribute);
  Layer* FindLayer(LayerRef layer);
  Layer* FindLayerNumber(int number);
  // A layer's state in a view (its own there, else the document's), and in the current view.
  int LayerStateIn(const Layer& layer, ViewRef view) const;
  int LayerState(const Layer& layer) const { return LayerStateIn(layer, currentView); }
  // Sets the state the current view gives the layer (the document's when there is no such view).
  void SetLayerState(const Layer& layer, int state);
  // A layer made anew: no view keeps a state of an older layer of its number.
  void ForgetLayerStates(int number);
};

DT_API bool operator==(const dt::SheetParam& a, const dt::SheetParam& b);
inline bool operator==(const Document& a, const Document& b) {
  return a.ref == b.ref && a.type == b.type && a.hidden == b.hidden && a.sheet == b.sheet && a.stamp == b.stamp &&
         a.stampStyles == b.stampStyles && a.stampFonts == b.stampFonts &&
         a.technicalDemand == b.technicalDemand && a.roughness == b.roughness && a.views == b.views && a.currentView == b.currentView &&
         a.currentLayer == b.currentLayer &&
         a.objects == b.objects && a.attributes == b.attributes && a.layers == b.layers &&
         a.curveStyles == b.curveStyles && a.part == b.part && a.spcStyle == b.spcStyle &&
         a.spcStyleName == b.spcStyleName && a.spcLocked == b.spcLocked;
}

}  // namespace host
