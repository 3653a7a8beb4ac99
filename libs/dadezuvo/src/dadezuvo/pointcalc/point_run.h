#pragma once

#include <string>

#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// The steps of a calculation's progress window: one per surface and level, two per created document.
int PointProgressSteps(const CParamCalc& params, const CCalcOptions& options);

// Shows what a calculation ended with: nothing for success; message 9325 first when every luminaire
// hung below the working surface; the message of a known code; "Ошибка 516" for any other.
void ReportPointResult(int code, bool allBelow);

// The folder of a calculation's results, ending in "\": a folder that exists is offered for reuse
// (not while a timing log runs); else the next free one of folder.01, .02, ... is made and told.
std::string ChooseResultFolder(const std::string& folder, bool timingLog);

}  // namespace dadezuvo
