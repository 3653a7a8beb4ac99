/*
 * Lets the user pick a material in the server's window and carries the pick over to a form.
 * LookupMaterial works out a starting location, creates the provider, checks its status, runs the
 * selection and then requests the chosen object, whose class decides which edits are filled.
 * Numbers come from tables nested in the object's attributes, where a row is found by the text of
 * its first cell. Most failures are reported in a message box, and the return value tells the
 * caller whether to fall back.
 */
#include "rizizi/forms/material_lookup.h"

#include "rizizi/forms/base_dlg.h"
#include "hostapi/attributes.h"
#include "hostapi/host.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "rizizi/base/stockref_client.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {
namespace {

// Gives null for a missing list or an index outside 0 to Count() - 1, so lookups can be chained
// and tested once at the end.
const stockref::IStockrefAttribute* Attribute(const stockref::IStockrefAttributes* list, int index) {
  return list && index >= 0 && index < list->Count() ? list->Item(index) : nullptr;
}

// In the table of attribute `table`, the row whose first cell is `name`: the number in `column`.
double TableNumber(const stockref::IStockrefObject& object, int table, const std::string& name, int column) {
  const stockref::IStockrefAttribute* t = Attribute(object.Attributes(), table);
  const stockref::IStockrefAttributes* rows = t ? t->Attributes() : nullptr;
  for (int i = 0; rows && i < rows->Count(); ++i) {
    const stockref::IStockrefAttribute* row = rows->Item(i);
    const stockref::IStockrefAttributes* cells = row ? row->Attributes() : nullptr;
    const stockref::IStockrefAttribute* first = Attribute(cells, 0);
    if (!first || first->Value() != name) continue;
    const stockref::IStockrefAttribute* cell = Attribute(cells, column);
    // The first row with the name ends the search. A missing cell gives 0, and so does a name not
    // found, so the result alone does not tell these from a stored zero.
    double v = 0;
    if (cell) platform::ParseLeadingDouble(cell->Value(), v);
    return v;
  }
  return 0;
}

void Warn(int id, unsigned flags = ui::MB_ICONWARNING) {
  ui::Application().MessageBox(LoadLibString(id), LoadLibString(ids::kErrorCaption), flags);
}

// Releases an interface on every way out.
struct Released {
  stockref::IUnknown* p;
  ~Released() {
    if (p) p->Release();
  }
};

}  // namespace

std::string ReadObjectText(const stockref::IStockrefObject& object, int index) {
  const stockref::IStockrefAttribute* a = Attribute(object.Attributes(), index);
  return a ? a->Value() : std::string();
}

double ReadObjectNumber(const stockref::IStockrefObject& object, const std::string& name) {
  return TableNumber(object, 2, name, 8);
}

double ReadSizeNumber(const stockref::IStockrefObject& object, const std::string& name) {
  // Scaled by 1000: a cell holding 0.002 comes back as 2.
  return TableNumber(object, 5, name, 4) * 1000;
}

bool LookupMaterial(TBaseDlg& form) {
  if (form.updating) return false;
  std::string location = Reference(form.EditedMaterial());
  const int type = GetActiveDocType();
  // For document types 1 to 3, cell 0, 0 of the first attribute found under the material key
  // replaces the form's own reference. If there is no such attribute or the cell cannot be read,
  // the form's reference stays.
  if (type >= 1 && type <= 3) {
    const dt::reference it = dt::CreateAttrIterator(0, kMaterialAttrKey);
    if (const dt::reference attr = dt::MoveAttrIterator(it, dt::kFirstObject)) {
      std::string cell;
      if (dt::GetAttrValue(attr, 0, 0, cell)) location = cell;
    }
    dt::DeleteAttrIterator(it);
  }
  stockref::IUnknown* unknown = CreateOleObject(stockref::kProgId);
  Released object{unknown};
  auto* provider = static_cast<stockref::IStockrefProvider*>(unknown->QueryInterface(stockref::kIidProvider));
  if (!provider) {
    Warn(ids::kNoMaterialsInterface);
    return false;
  }
  KeepProvider(provider);
  switch (const long status = provider->Status()) {
    case 0:
      break;
    case 1:
      Warn(ids::kMaterialsDbFailed);
      return false;
    case 2:
      Warn(ids::kUnitsDbFailed);
      return false;
    case 4:
      Warn(ids::kAccessManagerFailed);
      return false;
    default:
      ui::Application().MessageBox(LoadLibString(ids::kErrorCaption) + std::to_string(status),
                                   LoadLibString(ids::kErrorCaption), ui::MB_ICONWARNING);
      return false;
  }
  if (!provider->Select(true, location, dt::MainWindow())) return true;
  if (location.empty()) return false;
  std::string classId, objectId;
  if (!provider->SplitLocation(location, classId, objectId) || classId.empty() || objectId.empty()) {
    Warn(ids::kNoObjectInfo);
    return true;
  }
  provider->GetObject(classId, objectId, 3);
  const stockref::IStockrefResponse* response = provider->Response();
  const stockref::IStockrefObject* chosen = response && response->Count() > 0 ? response->Item(0) : nullptr;
  if (!chosen) {
    Warn(ids::kNoObjectInfo);
    return true;
  }
  MaterialPart& material = form.EditedMaterial();
  SetReference(material, platform::TruncateUtf8ForCp1251(location, 255));
  const std::string kind = platform::ToLowerUtf8(classId);
  if (kind == "sortamentex") {
    material.source = kSourceSortamentSize;
    // Scaled by 0.001: a stored 7850 is shown as 7.85.
    form.pEdit_g->SetValue(ReadObjectNumber(*chosen, "плотность") * 0.001);
    form.pEdit_S->SetValue(ReadSizeNumber(*chosen, "толщина"));
    form.pMaterial->SetText(ReadObjectText(*chosen, 6));
  } else if (kind == "sortament") {
    material.source = kSourceSortament;
  } else if (kind == "material") {
    material.source = kSourceMaterial;
    const double density = ReadObjectNumber(*chosen, "плотность") * 0.001;
    form.pEdit_g->SetValue(density);
    // This class fills only density and name, and the message box follows a usable pick. A density
    // of 0, which is also what a missing row gives, is refused.
    if (density != 0) {
      form.pMaterial->SetText(ReadObjectText(*chosen, 0) + " " + ReadObjectText(*chosen, 3));
      ui::Application().MessageBox(LoadLibString(ids::kMaterialWithoutSize), LoadLibString(ids::kErrorCaption), 0);
    } else {
      Warn(ids::kObjectTypeRefused);
    }
  } else {
    Warn(ids::kObjectTypeRefused);
    return true;
  }
  // Must follow the filling of the edits, because a form's MaterialChosen may read them back:
  // TCutConSkewAxisDlg takes the thickness from pEdit_S there.
  form.Copy()->defaultDesignation = 0;
  form.MaterialChosen();
  form.pPreviewBox->Repaint();
  return true;
}

}  // namespace rizizi
