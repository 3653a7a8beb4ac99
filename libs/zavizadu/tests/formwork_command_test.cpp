#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "entry/commands.h"
#include "formwork/formwork_attrs.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

struct Drawn {
  int macros = 0;        // formwork view macros (command 103)
  int segments = 0;      // segments anywhere
  double minX = 1e300, maxX = -1e300;
};

class FormworkCommandTest : public testing::ZavizaduTest {
 protected:
  Drawn Run(const char* steps) {
    NewFragment();
    const auto library = host::testing::Library::Load("Zavizadu");
    EXPECT_TRUE(library);
    ui::TheDriver().Load(json::parse(steps));
    if (library) library->Run(kCmdFormwork);
    Drawn d;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* m = std::get_if<host::MacroData>(&o.data)) d.macros += m->command == kCmdFormwork ? 1 : 0;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        ++d.segments;
        d.minX = std::min({d.minX, s->a.x, s->b.x});
        d.maxX = std::max({d.maxX, s->a.x, s->b.x});
      }
    }
    return d;
  }
};

TEST_F(FormworkCommandTest, EachOkInsertsTheTopViewAsAStoredMacro) {
  const Drawn d = Run(R"([{"form": "Формирование опалубки"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [3000, 0]}},
      {"click": "#2"}])");
  for (const auto& line : trace_) std::cerr << line << "\n";
  for (const auto& o : host::inspect::ActiveDocument()->objects) std::cerr << o.ref.value() << " type " << o.type << " owner " << o.owner.value() << "\n";
  EXPECT_EQ(d.macros, 2);
  appbase::BindHost();
  appbase::AttachActiveDocument();
  CFormworkFinder finder;
  finder.Collect(kDrawingFormworkTypes);
  std::cerr << "names " << finder.Names().size() << "\n";
  for (auto& [n, o] : finder.Names()) std::cerr << n << " " << o << " contains18 " << appbase::GroupContains(appbase::GetDocument2D(), 18, o, 27) << "\n";
}

}  // namespace
}  // namespace zavizadu
