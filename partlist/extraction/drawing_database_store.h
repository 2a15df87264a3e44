// The drawings-to-database store: a drawing's frames (block references with title data)
// and balloons read in one pass over its model space, and written to DoRevTableDwg.mdb
// (tables FileDwg, BorderDetail and TableRowDetail), replacing what the file held. Every
// value goes into its statement as a bound parameter.
#pragma once

#include <vector>

#include "annocore/entity/parameter_blocks.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class DbConnection;

struct StoredFrame {
    CString fieldText;  // "{name=value}..."
    AcGePoint3d lower, upper;
};

struct StoredBalloon {
    AcGePoint3d base;
    CString detail, className, displayTexts;
};

struct DrawingContents {
    std::vector<StoredFrame> frames;
    std::vector<StoredBalloon> balloons;
};

// The path of DoRevTableDwg.mdb in the module's support folder.
CString DrawingDatabasePath();
// False when the drawing does not read (its message printed) or its model space cannot
// be walked.
bool ReadDrawingContents(const CString& path, DrawingContents& contents);
// Empties the three tables and stores the drawing's path, frames and balloon rows. False
// at the first statement that fails (a full disk, say); the rest is not run.
bool StoreDrawingContents(DbConnection& connection, const CString& path, const DrawingContents& contents);

// The texts a balloon shows for its item groups, each in braces.
CString BuildBalloonTexts(const DoRevParam& param);
// A text "=..." of a style-7 balloon with its "[column]" placeholders replaced by the
// column values of the group ("name=value" pairs joined by "@@"); the quantity placeholder
// with 0, 1 or nothing goes with what follows it up to the next "["; before the number,
// trailing "(" are removed. A "[" without "]" ends the resolution; a substituted value is
// not searched again.
CString ResolveBalloonFormula(const CString& text, const CString& columns, bool beforeNumber);
