#pragma once

namespace dadezuvo {

class CCfgDovozoze;

// The protective-device database of the settings, chosen by the user when it is missing: a fragment
// library whose database holds breaker and device records. False when none is set afterwards.
bool EnsureBreakerCatalog(CCfgDovozoze& settings);

}  // namespace dadezuvo
