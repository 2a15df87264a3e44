// The features of a shaft segment that are inserted from part drawings and driven to the
// segment's values: the keyway, the conventional break of a long shaft view and the
// centre holes at the shaft's ends. Steps of the segment drawing.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "draftcmd/parts/shaft/shaft_segment_outline.h"
#include "mfc/cstring.h"

// The install root: the module's folder with its last seven characters ("support") cut,
// so it ends with the root's backslash.
CString ShaftInstallRoot();
// "*" + install root + the relative drawing path: inserted as separate entities.
std::wstring ShaftPartDrawing(const wchar_t* relative);

void DrawSegmentKeyway(const ShaftSegment& segment, const SegmentFrame& frame, const ads_name mark, int opCode);
void DrawSegmentBreakMark(const ShaftSegment& segment, const SegmentFrame& frame, const ads_name mark);
void DrawSegmentCentreHoles(const ShaftSegment& segment, const SegmentFrame& frame, const ads_name mark);

// A centre-hole word of the end-feature text: the drawing (relative path), whether it is
// put on the hidden-line layer, whether it lies at the left end, and its driven values.
// Empty drawing when the word names no centre hole (two characters or fewer, or an
// unknown hole type).
struct CentreHoleSpec {
    std::wstring drawing;
    bool hidden = false;
    bool leftEnd = false;
    std::vector<double> values;
};
CentreHoleSpec ParseCentreHoleWord(const std::wstring& word);
