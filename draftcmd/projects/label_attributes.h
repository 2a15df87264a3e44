// The attributes behind a block reference as the label commands read and write them: the
// ATTRIB entities that follow the reference in the drawing, up to the first entity of
// another type; and the block references of a selection.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ads/resbuf.h"
#include "mfc/cstring.h"

namespace curtainwall {

// The values (group 1) of the reference's attributes in their order.
std::vector<CString> AttributeValuesOf(const ads_name reference);

// Gives the reference's attributes the values in order, each changed at once; the walk
// ends after the last attribute or the last value. The reference is then updated on
// screen. The number of attributes changed.
int SetAttributeValues(const ads_name reference, const std::vector<CString>& values);

// The type (group 0) of an entity; empty when it cannot be read.
CString EntityTypeOf(const ads_name entity);

// The block references (type INSERT) of a selection set, in its order.
std::vector<std::array<int64_t, 2>> BlockReferencesOf(const ads_name selection);

// The lines as a chain of text items, for the line-file writer (the caller releases it).
resbuf* LinesToChain(const std::vector<CString>& lines);
// The text items of a chain as lines.
std::vector<CString> ChainToLines(const resbuf* chain);

// The lines written to the file (replacing it); false when it cannot be written (the
// writer has said why).
bool WriteLines(const CString& path, const std::vector<CString>& lines);
// The lines of the file; empty when it is missing or empty (the reader says why).
std::vector<CString> ReadLines(const CString& path);

}  // namespace curtainwall
