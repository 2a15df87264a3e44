// The first reading of a DXF text: split into its groups (code and value lines) and its
// numbers checked, a large text in parts on several threads. The groups and the problem
// named are the same however the text is split.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "db/files/dxf_text_groups.h"

namespace dxftext {

// Texts of `fromBytes` bytes on are split in `threads` parts (0: as many as the
// processor has, at most a few), each on a thread of its own.
struct SplitThreads {
    size_t fromBytes = size_t(1) << 20;
    unsigned threads = 0;
};
// Sets how, for splits that start afterwards; returns the setting before. For tests,
// which make small texts take the threaded path.
SplitThreads setSplitThreads(const SplitThreads& threads);

// Splits the text into code and value lines, appended to out; on a syntax error says
// where and returns false (out as it was).
bool splitGroups(std::string_view text, RawGroups& out, std::wstring& problem);
// Numbers where the group code asks for one; says which group is wrong.
bool checkValues(std::string_view text, const RawGroups& raw, std::wstring& problem);
// Whether the groups of one record kept as text (a proxy's, the kept header variables)
// are what the reader takes back: whole groups, none a record's start, numbers where the
// code asks for one. Kept text that a drawing file gives must be, or a DXF file saved from
// the drawing would not read back.
bool keptGroupsReadBack(std::string_view text);

}  // namespace dxftext
