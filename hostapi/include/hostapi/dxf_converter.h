#pragma once

#include <cstdint>

// The host's DXF converter: a module of the host installation (bin/dtDXF.dll) that turns a saved
// drawing into a DXF file. A client loads it, calls its export GetIDraftonConverter and uses two
// entries of the interface's function table, each taking the interface first.

namespace dt {

inline constexpr const char* kDxfConverterModule = "bin\\dtDXF.dll";
inline constexpr const char* kDxfConverterExport = "GetIDraftonConverter";
inline constexpr int kConverterRelease = 2;
inline constexpr int kConverterConvert = 10;
inline constexpr int kConverterTableSize = 11;

struct IDraftonConverter {
  void* const* table;
};

// Entry 2: releases the interface; answers the references left.
using ConverterReleaseFn = std::uint32_t (*)(IDraftonConverter*);
// Entry 10: converts the drawing at `source` (UTF-16, zero-terminated) into the DXF file `target`;
// the two values are the host's own (0), `status` gets 0 on success, 1 when the drawing could not be
// read, 2 when the file could not be written. Answers the same.
using ConverterConvertFn = std::int32_t (*)(IDraftonConverter*, const char16_t* source, const char16_t* target,
                                            std::int32_t, std::int32_t, std::int32_t* status);
using GetConverterFn = IDraftonConverter* (*)();

}  // namespace dt
