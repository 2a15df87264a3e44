// The class lists and the settings of a balloon placement run.
#include "partlist/balloons/balloon_settings.h"

#include <cmath>
#include <utility>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_record.h"

namespace {

// Builds the class lists offered for a balloon run and fills the settings the run starts with. The
// lists are three parallel arrays, led by fixed entries, then extended from the drawing and last
// from the settings file. The settings come either from that file or from a picked balloon, whose
// style is also written back to the file. The lists have to be collected first, because filling
// the settings looks up the class's table by its index in them.
constexpr const wchar_t* kStandard = L"<标准>";
constexpr const wchar_t* kSection = L"DimDoRev";

// An empty class or table name counts as the standard one, so balloons stored without a class fall
// into the same entry as those that name it.
CString OrStandard(const CString& text) { return text.IsEmpty() ? CString(kStandard) : text; }

// Corners that coincide mean no window was given, and the callers then take the whole of model
// space.
bool EmptyBox(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

// Adds a class met for the first time; false when it was seen before.
bool MarkSeen(CString& seen, const CString& className) {
    // The brackets keep a name from matching inside a longer one: "[A]" is not found in "[AB]".
    const CString marker = L"[" + className + L"]";
    if (seen.Find(marker) >= 0) return false;
    seen += marker;
    return true;
}

// A failed read leaves the caller's value alone; any stored number but 0 becomes 1, so a 2 in the
// file turns the flag on.
void ReadFlag(const CString& file, const wchar_t* key, int& flag) {
    int value = 0;
    if (ReadProfileInt(file, kSection, key, value) == 0) flag = value != 0 ? 1 : 0;
}

void ReadText(const CString& file, const wchar_t* key, CString& text) {
    CString value;
    if (ReadProfileString(file, kSection, key, value) == 0) text = value;
}

void ReadPlacementSettings(const CString& file, BalloonSettings& values) {
    int value = 0;
    // A style outside 1 to 5 is ignored and the caller's value stays, since later steps branch on
    // the style.
    if (ReadProfileInt(file, kSection, L"iDoRevStyle", value) == 0 && value >= 1 && value <= 5) values.style = value;
    // Numbers are shown unless the file holds an explicit 0, whatever the caller passed in.
    values.showNumbers = 1;
    if (ReadProfileInt(file, kSection, L"ShowXH", value) == 0 && value == 0) values.showNumbers = 0;
    if (ReadProfileInt(file, kSection, L"iOrder", value) == 0) values.order = value == 0 ? 0 : 1;
    if (ReadProfileInt(file, kSection, L"iArray", value) == 0) values.arrangement = value == 0 ? 0 : 1;
    ReadFlag(file, L"iLine", values.line);
    ReadFlag(file, L"CreateHead", values.prefixSuffix);
    ReadFlag(file, L"CreateDetail", values.fillDetail);
    ReadFlag(file, L"CreateTable", values.createTable);
    ReadText(file, L"DimHead", values.prefix);
    ReadText(file, L"DimLast", values.suffix);
    ReadText(file, L"DimUp", values.upperText);
    ReadText(file, L"DimDown", values.lowerText);
    // Only 1 turns this on; unlike the flags read by ReadFlag, a stored 2 gives 0.
    if (ReadProfileInt(file, kSection, L"GetGB", value) == 0) values.standardData = value == 1 ? 1 : 0;
    if (ReadProfileInt(file, kSection, L"NOCLASS", value) == 0) values.noClass = value == 0 ? 0 : 1;
    ReadText(file, L"Type5_T", values.separator);
    // Every balloon carries a class: the standard one when the file names none.
    values.className = kStandard;
    ReadText(file, L"ClassName", values.className);
}

// The first picked balloon's values; false when it does not load.
bool ReadRestyledBalloon(const CString& file, const AcDbObjectIdArray& picked, BalloonSettings& values) {
    CKVDoRev balloon;
    // The load comes before anything is changed, so a failure leaves both the settings and the
    // file untouched.
    if (balloon.LoadFromId(picked[0]) != RTNORM) return false;
    values.style = balloon.iDoRevStyle;
    CString number, upper, lower, detail, extra;
    int flag = 0;
    balloon.GetItem(0, number, flag, upper, lower, detail, extra);
    if (values.style == 5) {
        values.prefix.Empty();
        values.suffix.Empty();
        // In style 5 the separator is what stands between the first "]" and the next "[". For
        // "[12]-[3]" the search from index 1 finds "]" at 3 and "[" at 5, and Mid(4, 1) gives "-".
        // If either bracket is missing, open is not greater than close and the separator already
        // in values stays.
        const int close = upper.Find(L']', 1);
        const int open = close >= 0 ? upper.Find(L'[', close + 1) : -1;
        if (open > close) values.separator = upper.Mid(close + 1, open - close - 1);
    } else {
        values.prefix = upper;
        values.suffix = lower;
    }
    values.order = balloon.iOrder == 0 ? 0 : 1;
    values.arrangement = balloon.iArray == 0 ? 0 : 1;
    values.line = balloon.iLine == 1 ? 1 : 0;
    // Both options are turned on only when exactly one balloon was picked.
    values.prefixSuffix = values.createTable = picked.length() == 1 ? 1 : 0;
    // Sizes go into the file at scale 1: a head size of 25 on a balloon of scale 5 is written as
    // 5. A scale near 0 is taken as 1 to avoid dividing by it.
    const double scale = std::abs(balloon.dDrawingScale) < 1e-6 ? 1.0 : balloon.dDrawingScale;
    const struct {
        const wchar_t* key;
        double value;
    } sizes[] = {{L"Value_D", balloon.dValueD}, {L"Value_H", balloon.dValueH}, {L"Value_M", balloon.dValuem},
                 {L"Value_N", balloon.dValuen}, {L"Value_S", balloon.dValues}, {L"Dist_D", balloon.dDistd},
                 {L"TxtHeight", balloon.dTextHeight}};
    for (const auto& size : sizes) WriteProfileDouble(file, kSection, size.key, size.value / scale);
    WriteProfileString(file, kSection, L"TextStyle", balloon.sTextStyle);
    WriteProfileInt(file, kSection, L"ColorLine", balloon.iLineColor);
    WriteProfileInt(file, kSection, L"ColorHLine", balloon.iLineHColor);
    WriteProfileInt(file, kSection, L"ColorText", balloon.iTextColor);
    WriteProfileInt(file, kSection, L"ArrowType", balloon.iArrow);
    // Only the first character counts; an empty flag is written as "0".
    WriteProfileString(file, kSection, L"sFlag", balloon.sFlag.Left(1) == L"1" ? L"1" : L"0");
    values.className = OrStandard(balloon.sClassName);
    // This is the balloon's own table, kept only if the lookup in FillBalloonParamsFromSettings
    // does not replace it.
    values.tableName = balloon.sTableName;
    return true;
}

int FindClass(const CStringArray& classNames, const CString& className) {
    for (INT_PTR i = 0; i < classNames.GetSize(); ++i)
        if (classNames[i].CompareNoCase(className) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

CString BalloonSettingsFile() { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }

namespace {

// The class lists led by fixed entries (class, table): the classes of the balloons in the
// box (a fixed class's first balloon sets that entry's table and fixed table), then the
// settings entries (a fixed class's entry sets its table only); each class once.
void CollectClassesAfterFixed(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                              const std::vector<std::pair<const wchar_t*, const wchar_t*>>& fixed,
                              CStringArray& classNames, CStringArray& tableNames, CStringArray& fixedTables) {
    classNames.RemoveAll();
    tableNames.RemoveAll();
    fixedTables.RemoveAll();
    // The fixed entries go in first and in order, so an index into fixed is also the index into
    // the three output arrays; fixedIndex relies on this. The fixed table stays empty until a
    // balloon of that class is met.
    for (const auto& [className, table] : fixed) {
        classNames.Add(className);
        tableNames.Add(table);
        fixedTables.Add(L"");
    }
    auto fixedIndex = [&](const CString& className) {
        for (size_t i = 0; i < fixed.size(); ++i)
            if (className.CompareNoCase(fixed[i].first) == 0) return static_cast<int>(i);
        return -1;
    };
    // Shared by both passes below. The fixed classes are not marked in advance, otherwise the
    // first balloon or settings entry of such a class would be skipped and could not set its
    // table.
    CString seen;
    const bool everywhere = EmptyBox(windowMin, windowMax);
    const auto inWindow = [&](const AcGePoint3d& position) {
        return everywhere || IsPointInWindow(position, windowMin, windowMax);
    };
    VisitFirstBalloonsOfClasses(inWindow, [&](CZRVDimEntity* entity) {
        if (!IsAnnotationKind(entity, L"_ZRV_REG_DOREV")) return;
        if (!inWindow(entity->GetPosition())) return;
        const DoRevParam& block = entity->DoRevBlock();
        const CString className = OrStandard(block.sClassName), table = OrStandard(block.sTableName);
        // Marking comes after the kind and window checks, so a balloon outside the box does not
        // use up its class. From here the first balloon wins: a second one of the same class with
        // another table is ignored.
        if (!MarkSeen(seen, className)) return;
        const int at = fixedIndex(className);
        if (at >= 0) {
            tableNames[at] = table;
            fixedTables[at] = table;
        } else {
            classNames.Add(className);
            tableNames.Add(table);
            fixedTables.Add(table);
        }
    });
    CStringArray entries;
    // Read after the drawing, so a saved entry whose class was already met on a balloon is skipped
    // and the balloon's table stands.
    ReadProfileList(BalloonSettingsFile(), L"DoRevClassDefine", L"Class", entries, 20);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        // Splits at the first bar: "A|T" gives class A with table T, while "A" alone gets the
        // standard table.
        const int bar = entries[i].Find(L'|');
        const CString className = bar >= 0 ? entries[i].Left(bar) : entries[i];
        const CString table = OrStandard(bar >= 0 ? entries[i].Mid(bar + 1) : CString());
        if (!MarkSeen(seen, className)) continue;
        const int at = fixedIndex(className);
        if (at >= 0) {
            // The fixed table is left empty here, because only a balloon in the drawing fixes a
            // class's table.
            tableNames[at] = table;
        } else {
            classNames.Add(className);
            tableNames.Add(table);
            fixedTables.Add(L"");
        }
    }
}

}  // namespace

void CollectBalloonClasses(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, CStringArray& classNames,
                           CStringArray& tableNames, CStringArray& fixedTables) {
    CollectClassesAfterFixed(windowMin, windowMax, {{kStandard, kStandard}}, classNames, tableNames, fixedTables);
}

void CollectBalloonClassesRB(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, CStringArray& classNames,
                             CStringArray& tableNames, CStringArray& fixedTables) {
    CollectClassesAfterFixed(windowMin, windowMax,
                             {{kStandard, kStandard}, {L"标准件", L"标准件"}, {L"借用件", kStandard}, {L"外购件", L"外购件"}},
                             classNames, tableNames, fixedTables);
}

void FillBalloonParamsFromSettings(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, int mode,
                                   const AcDbObjectIdArray& picked, const CStringArray& classNames,
                                   const CStringArray& tableNames, BalloonSettings& values) {
    const CString file = BalloonSettingsFile();
    if (mode == 3 && !picked.isEmpty()) {
        // When the picked balloon does not load, values keeps what the caller passed in, numbers
        // included.
        if (!ReadRestyledBalloon(file, picked, values)) return;
    } else {
        ReadPlacementSettings(file, values);
    }
    // The lookup needs the class name set by either branch above; it ignores letter case and gives
    // -1 for a class not in the list.
    const int found = FindClass(classNames, values.className);
    CString counted = values.className;
    if (values.style == 5) {
        // Style 5 numbers in two series only: any class but "标准件", the standard one included, is
        // counted with "外购件". A class not in the list keeps the table name already in values.
        counted = values.className == L"标准件" ? L"标准件" : L"外购件";
        values.noClass = values.className == L"标准件" ? 0 : 1;
        if (found >= 0 && found < tableNames.GetSize()) values.tableName = tableNames[found];
    } else {
        // Outside style 5 an unknown class takes the table of entry 0, the standard class in lists
        // built above; the size check covers an empty list.
        const int entry = found >= 0 ? found : 0;
        if (entry < tableNames.GetSize()) values.tableName = tableNames[entry];
        values.noClass = values.className == kStandard ? 0 : 1;
    }
    // The count uses the class chosen above, not always the balloon's own: if the highest number
    // found is 6, both numbers become 7.
    values.startNumber = values.nextFreeNumber = GetMaxBalloonNumberInBox(windowMin, windowMax, counted) + 1;
}
