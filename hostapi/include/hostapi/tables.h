#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's text tables ("TXT_DB"): a database connected to a table file, relations that declare the
// record layout field by field, statements that pick file columns, conditions, and packed records.

namespace dt {

DT_API reference CreateDB(const std::string& kind);  // kind "TXT_DB"; 0 for any other kind
DT_API bool DeleteDB(reference db);
DT_API bool ConnectDB(reference db, const std::string& path);  // Windows paths are resolved
DT_API bool DisconnectDB(reference db);
// A new relation of the database; the field declarations that follow go to it until EndRelation.
DT_API reference Relation(reference db);
DT_API bool RInt(const std::string& name, int bytes = 2);  // integer of 2 or 4 bytes
DT_API bool RFloat(const std::string& name);               // 4-byte real
DT_API bool RDouble(const std::string& name);              // 8-byte real
DT_API bool RChar(const std::string& name, int length, int flags = 0);  // text of length bytes, zero included
DT_API bool EndRelation();
// Runs the statement: 1-based file columns, one per declared field ("2 3 5"); empty = in order.
DT_API bool DoStatement(reference db, reference relation, const std::string& columns);
// Sets a condition such as "d=25 && s>1.5". Values taken from outside go through ConditionNumber or
// ConditionText so they can never become syntax.
DT_API bool Condition(reference db, reference relation, const std::string& condition);
DT_API std::string ConditionNumber(double value);
DT_API std::string ConditionText(const std::string& value);
// Reads the next record into the buffer, packed in declaration order; returns its size, 0 at the end
// (the buffer is untouched) and -1 when the buffer given with a size is too small.
DT_API int ReadRecord(reference db, reference relation, void* buffer);
DT_API int ReadRecord(reference db, reference relation, void* buffer, int size);
DT_API int RecordSize(reference db, reference relation);
// Whether the record the last ReadRecord returned had a cell that was missing or did not convert
// (packed as zero): readers that must not take such a row skip it.
DT_API bool RecordHadFault(reference db, reference relation);
DT_API bool FreeStatement(reference db, reference relation, int flags);

}  // namespace dt
