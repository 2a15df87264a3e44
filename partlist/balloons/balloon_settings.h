// The values a balloon placement run works with, as the balloon dialog shows them and as
// section [DimDoRev] of ZRVKavel.ini keeps them: the classes offered (with their tables)
// and the settings read for a run, with the next free number of the class.
#pragma once

#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The placement values. Radio pairs are kept as one choice each (0 the first button).
struct BalloonSettings {
    int style = 1;
    CString prefix, suffix, upperText, lowerText;
    CString separator = L"-";
    int order = 0;      // 0 numbers rise from the bottom (left), 1 from the top (right)
    int arrangement = 0; // 0 side by side, 1 stacked
    int noClass = 0;    // 0 the standard (or standard-part) class, 1 another
    int line = 0, prefixSuffix = 0, fillDetail = 0, createTable = 0, standardData = 0, showNumbers = 1;
    CString className, tableName;
    int startNumber = 1, nextFreeNumber = 1;
};

// "<标准>" first (table "<标准>", fixed table empty), then the classes of the balloons of
// model space in the box (everywhere for corners within 1e-6), each once with the table
// of its first balloon, then the entries of [DoRevClassDefine] Class0..Class19 ("class"
// or "class|table"; table "<标准>" when none). A "<标准>" entry sets entry 0's table.
void CollectBalloonClasses(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, CStringArray& classNames,
                           CStringArray& tableNames, CStringArray& fixedTables);

// The RB run's classes: "<标准>", "标准件" (table "标准件"), "借用件" (table "<标准>"), "外购件"
// (table "外购件"), then the others as CollectBalloonClasses finds them; a balloon or a
// settings entry of one of the four (letter case ignored) sets that entry's table.
void CollectBalloonClassesRB(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, CStringArray& classNames,
                             CStringArray& tableNames, CStringArray& fixedTables);

// Restyling (mode 3 with picked balloons): the values of the first picked balloon (and
// its sizes, colours and flags written back to [DimDoRev]); otherwise the values read
// from [DimDoRev]. Then the table of the class and the next free number of the class in
// the box (with style 5, of "标准件" or "外购件"), which is also the start number.
void FillBalloonParamsFromSettings(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, int mode,
                                   const AcDbObjectIdArray& picked, const CStringArray& classNames,
                                   const CStringArray& tableNames, BalloonSettings& values);

// The settings file of the balloon commands: ZRVKavel.ini of the user-data folder.
CString BalloonSettingsFile();
