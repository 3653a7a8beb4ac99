#include "vediruvavor/base/grille_list.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr int kBothFlowKinds = 2;
constexpr const char* kFlowField = "Potok";

// Where the flow kind sits in a record of the grille list, and its width; width 0 when the list
// has no such column.
void FlowField(std::size_t& offset, std::size_t& width) {
  offset = width = 0;
  for (const files::ListColumn& c : files::ListTableOf(types::kGrille).columns) {
    if (c.kind == files::FieldKind::None) continue;
    if (std::strcmp(c.field, kFlowField) == 0) {
      width = static_cast<std::size_t>(c.width);
      return;
    }
    offset += static_cast<std::size_t>(c.width);
  }
}

}  // namespace

bool HasGrillesForSystem() {
  Frame* f = LoadedFrame();
  if (!f || !f->HasObjects()) return false;
  std::vector<std::vector<std::uint8_t>> records;
  if (!fit::ReadCatalogRecords(types::kGrille, records)) return false;
  std::size_t offset = 0, width = 0;
  FlowField(offset, width);
  if (width == 0) return false;
  ViewRecord view{};
  GetViewRecord(Host().CurrentView(), view, f->Dic());
  for (const auto& r : records) {
    if (r.size() < offset + width) continue;
    const std::string text(reinterpret_cast<const char*>(r.data() + offset), strnlen(reinterpret_cast<const char*>(r.data() + offset), width));
    const int flow = std::atoi(text.c_str());
    if (flow == kBothFlowKinds || flow == view.systemKind) return true;
  }
  return false;
}

}  // namespace vent
