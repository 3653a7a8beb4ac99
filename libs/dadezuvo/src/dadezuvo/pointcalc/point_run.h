#pragma once

#include <string>

#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// The steps of a calculation's progress window: one per surface and level, two per created document.
int PointProgressSteps(const CParamCalc& params, const CCalcOptions& options);

// Shows what a calculation ended with: nothing for success; message 9325 first when every luminaire
// hung below the working surface; the message of a known code; "Ошибка 516" for any other.
void ReportPointResult(int code, bool allBelow);

// Where a calculation's results go in a run: the base itself when its files land in the run's folders;
// a base elsewhere (a project folder of another place, a folder link leading out) by its last name
// under the run's first folder, or that folder itself. Outside a run the base as it is.
std::string ResultBaseInRun(const std::string& base);

// The folder of a calculation's results, ending in "\": a folder that exists is offered for reuse
// (not while a timing log runs); else the next free one of folder.01, .02, ... is made and told. A
// folder leading out of the run's folders is neither offered nor made. A folder that cannot be made
// is named in a message (ReportUnwritten) and answered empty: nothing is written.
std::string ChooseResultFolder(const std::string& folder, bool timingLog);

// Names a file or folder a command could not write: "Не удается записать" and the path.
void ReportUnwritten(const std::string& path);

}  // namespace dadezuvo
