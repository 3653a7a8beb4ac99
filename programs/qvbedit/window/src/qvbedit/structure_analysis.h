#pragma once

#include <string>
#include <vector>

#include "qvb/model.h"

namespace qvbedit {

// Checks the tree table for duplicated record numbers, parents that are the row itself, missing or
// later rows, parents that refer to an internal database, and view names that do not fit their
// row, repairing each at once. Answers one line per fault, in the order found.
std::vector<std::string> AnalyseStructure(qvb::Catalogue& model);

}  // namespace qvbedit
