#include "dialogs/bar_spec.h"

namespace zavizadu {

void MakeBarSpecification(const CArmItem& /*bar*/, dt::reference /*object*/) {}

}  // namespace zavizadu
