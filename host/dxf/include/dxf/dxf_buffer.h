#pragma once

#include <dxflib/dl_writer_ascii.h>

#include <string>

namespace host::dxf {

// dxflib's ASCII writer with every group kept in memory: the file is written whole once the document
// is done (dxflib's own writer flushes its file after every real, some 230 writes a small document).
// The groups are formatted as dxflib formats them, byte for byte.
class BufferWriter : public DL_WriterA {
 public:
  explicit BufferWriter(DL_Codes::version version);
  void dxfReal(int gc, double value) const override;
  void dxfInt(int gc, int value) const override;
  void dxfHex(int gc, int value) const override;
  void dxfString(int gc, const char* value) const override;
  void dxfString(int gc, const std::string& value) const override;
  const std::string& Text() const { return text_; }
  // The next handle of the counter, kept for an object written later.
  int TakeHandle() { return static_cast<int>(m_handle++); }
  // Rewrites the header's $HANDSEED with the counter's next handle (above every handle written).
  // False when the header has no seed.
  bool SetHandleSeed();

 private:
  void Code(int gc) const;
  mutable std::string text_;
};

}  // namespace host::dxf
