#pragma once

#include <string>

namespace symdoc {

class CSymdocApp;
struct CutLineDefaults;

// The "CLSettings" value: the break line's default flag and sizes A to D, each word ended by a blank.
// Text after the last blank is not taken; an empty word reads as 0.
void ParseBreakLineSettings(const std::string& text, CSymdocApp& app, CutLineDefaults& defaults);
std::string FormatBreakLineSettings(const CSymdocApp& app, const CutLineDefaults& defaults);

// The "GLOBAL" section of the settings file; a missing file or key keeps the values in memory.
void LoadGlobalSettings(CSymdocApp& app);
void SaveGlobalSettings(const CSymdocApp& app);

}  // namespace symdoc
