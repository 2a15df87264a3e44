// The order of a batch publish: the drawing codes of the project's frames and the part
// codes of the parts lists inside them give the top assembly, its dash drawings
// and, depth first, its sub-assemblies and parts (A.01, A.01.02); then every other
// drawing; last the parts marked "借用件" (borrowed) with their families, numbered
// negative. Codes and paths compare exactly.
#pragma once

#include "annocore/publish/frame_data.h"

struct PublishRegister {
    // Frame entries: a frame's drawing code (a bracketed suffix cut) with the drawing's
    // path and the scale and corners of the drawing's first frame.
    CStringArray codes, paths, scales;
    AcGePoint3dArray mins, maxes;
    // Part links: the frame's drawing code and a part code listed inside the frame.
    CStringArray parentCodes, childCodes;
    CStringArray borrowedCodes;
    // Frames whose code ends with ")": the full code, the code before its last "(", path.
    CStringArray suffixCodes, suffixBases, suffixPaths;
};

// Records the frames and parts of one drawing (the collector's arrays, with scales).
void RecordPublishCodes(const CString& path, FrameData data, const CStringArray& codeNames,
                        const CString& partCodeName, PublishRegister& reg);

// The publishing list: each drawing once, in order, with its serial text ("1", "2" ...;
// "-13" for borrowed parts). Prints the run's log lines.
void OrderPublishing(PublishRegister& reg, CStringArray& paths, CStringArray& serials);

// key = value of a brace field (first "=" after the first character, both non-empty);
// false otherwise. The value is trimmed when asked.
bool FieldKeyValue(const CString& field, CString& key, CString& value, bool trimValue);
