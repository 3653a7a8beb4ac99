#pragma once

#include <array>
#include <string>
#include <vector>

#include "girdex/dbf/dbf_table.h"
#include "hostapi/spc_queries.h"

// Command 50: the active specification as a dBASE table of twelve columns beside it.
namespace girdex {

inline constexpr std::size_t kDbfColumns = 12;

// The twelve columns in their order.
const std::array<DbfFieldDef, kDbfColumns>& DbfColumns();
// The table's path: the specification's file name with what follows its last "." (in the file's
// own name) made "dbf"; empty when the name has none.
std::string DbfPathFor(const std::string& specificationFile);
// The values of one object: for each column the text of the last of the object's columns titled
// exactly so, else "" (texts) or "0" (numbers); `any` tells whether one was given at all.
std::array<std::string, kDbfColumns> MapDbfColumns(const std::vector<dt::SpcObjectColumn>& columns, bool& any);

// A list in one of the library's own styles takes its columns' titles from the style as it is now:
// a list written while its style titled the columns with their headings ("Марка") exports as one
// written since ("Marka"). The columns of any other specification are left as they are; so are
// those of an object whose columns are not the style's in number.
void TitleOwnListColumns(const std::vector<dt::SpcStyleColumn>& style, std::vector<dt::SpcObjectColumn>& columns);

void SpecificationToDbfCommand();

}  // namespace girdex
