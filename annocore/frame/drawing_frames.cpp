// Drawing frames collected by selection or by a model-space walk, with their extents and
// drawing numbers.
#include "annocore/frame/drawing_frames.h"

#include <functional>
#include <memory>
#include <string>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/cache_verification.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/frame_extents.h"
#include "annocore/frame/model_space_index.h"
#include "annocore/frame/selection_ids.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"

namespace {

constexpr const ACHAR* kFrameApp = L"qdn_tk_data";
constexpr const ACHAR* kTitleApp = L"qdn_title_table_data";
constexpr const ACHAR* kSettingsFile = L"\\ZRVKavel.ini";
constexpr const ACHAR* kDefaultNumberField = L"图样代号";
constexpr short kTitleItemCode = 1000;

struct FrameLists {
    CStringArray& handles;
    AcGePoint3dArray& minimums;
    AcGePoint3dArray& maximums;

    void add(AcDbObjectId frame, const AcDbExtents& extents) {
        handles.Add(GetHandleString(frame));
        minimums.append(extents.minPoint());
        maximums.append(extents.maxPoint());
    }

    void clear() {
        handles.RemoveAll();
        minimums.setLogicalLength(0);
        maximums.setLogicalLength(0);
    }
};

bool hasXData(const AcDbEntity* entity, const ACHAR* app) {
    resbuf* data = entity->xData(app);
    acutRelRb(data);
    return data != nullptr;
}

// Appends the entity when it is a frame; true when it was.
bool takeFrame(AcDbEntity* entity, FrameLists& lists) {
    if (!AcDbBlockReference::cast(entity) || !hasXData(entity, kFrameApp)) return false;
    AcDbExtents extents;
    entity->getGeomExtents(extents);
    lists.add(entity->objectId(), extents);
    return true;
}

bool framesIgnored() {
    int ignore = 0;
    CString file = GetUserDataFolder() + kSettingsFile;
    return ReadProfileInt(file, L"DimDoRev", L"IgnoreBorder", ignore) == 0 && ignore == 1;
}

void numberFieldNames(CStringArray& names) {
    CString setting;
    ReadProfileString(GetSupportFolder() + kSettingsFile, L"Publish", L"MarkNameBorder", setting);
    if (setting.IsEmpty()) setting = kDefaultNumberField;
    SplitString(setting, L'|', names);
    if (names.IsEmpty()) names.Add(setting);
}

// The value of the first title item named by one of the names with a non-empty value.
CString drawingNumber(const resbuf* title, const CStringArray& names) {
    for (const resbuf* item = title; item; item = item->rbnext) {
        if (item->restype != kTitleItemCode || !item->resval.rstring) continue;
        CString text(item->resval.rstring);
        text.Trim(L" ");
        CString name = text;
        CString value;
        int space = text.Find(L' ');
        if (space >= 0) {
            name = text.Left(space);
            value = text.Mid(space + 1);
            value.Trim(L" ");
        }
        if (!value.IsEmpty() && FindStringInArray(names, name) >= 0) return value;
    }
    return CString();
}

}  // namespace

AcDbObjectIdArray SelectFrameReferences() {
    AcDbObjectIdArray ids;
    resbuf* filter = acutBuildList(RTDXF0, L"Insert", 1001, kFrameApp, 0);
    ads_name selection;
    if (acedSSGet(L"X", nullptr, nullptr, filter, selection) == RTNORM) {
        AppendSelectionSetIds(selection, ids);
        acedSSFree(selection);
    }
    acutRelRb(filter);
    return ids;
}

int CollectFrames(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums) {
    FrameLists lists{handles, minimums, maximums};
    lists.clear();
    if (framesIgnored()) return 0;
    for (const AcDbObjectId& id : SelectFrameReferences()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        takeFrame(entity, lists);
        entity->close();
    }
    return static_cast<int>(handles.GetSize());
}

namespace {

// Model space's frames (not erased, in drawing order) with their extents, as text.
struct FrameAnswer {
    std::wstring text;
    void add(const AcDbObjectId& frame, const AcDbExtents& extents) {
        text += L" " + frame.handle().text() + L" " + ExactText(extents.minPoint()) + L"-" + ExactText(extents.maxPoint());
    }
};

// The verify mode's check of the kept frames and extents: the frames a walk of model
// space finds, each measured afresh.
void VerifyModelSpaceFrames(const FrameAnswer& kept) {
    AcDbObjectId space;
    AcDbObjectIdArray ids;
    if (GetModelSpaceId(space) != Acad::eOk || GetBlockEntityIds(space, ids) != Acad::eOk) return;
    FrameAnswer walked;
    VisitEach<AcDbBlockReference>(ids, [&](AcDbBlockReference* frame) {
        if (!hasXData(frame, kFrameApp)) return;
        AcDbExtents extents;
        frame->getGeomExtents(extents);
        walked.add(frame->objectId(), extents);
    });
    VerifyKeptAnswer("the frame extents", L"frames" + kept.text, L"frames" + walked.text);
}

// Each frame reference of model space, in drawing order, open for read, with its extents
// (kept between calls as long as the frame and what it draws stay as they were). False
// when model space cannot be read, and, unless `mayReadWhole`, when the index of frame
// references would read it whole (it has not read the working drawing yet).
bool EachModelSpaceFrame(const std::function<void(AcDbBlockReference*, const AcDbExtents&)>& visit,
                         bool mayReadWhole = true) {
    // Block references carrying frame data, from the index of model space; each is
    // tested again as it is taken.
    struct NoFacts {};
    static ModelSpaceIndex<NoFacts> frameReferences(
        [](AcDbEntity* entity, NoFacts&) { return AcDbBlockReference::cast(entity) && hasXData(entity, kFrameApp); },
        nullptr, "the index of frame references", AcDbBlockReference::desc());
    static FrameExtentsCache extents;
    AcDbObjectIdArray ids;
    if (!frameReferences.Candidates([](const NoFacts&) { return true; }, ids, mayReadWhole)) return false;
    extents.Follow(frameReferences.ChangedOutside(), frameReferences.WholeReads());
    const bool verified = CachesVerified();
    FrameAnswer answer;
    VisitEach<AcDbBlockReference>(ids, [&](AcDbBlockReference* frame) {
        if (!hasXData(frame, kFrameApp)) return;
        const AcDbExtents box = extents.ExtentsOf(frame);
        if (verified) answer.add(frame->objectId(), box);
        visit(frame, box);
    });
    if (verified) VerifyModelSpaceFrames(answer);
    return true;
}

}  // namespace

int CollectModelSpaceFrames(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums) {
    FrameLists lists{handles, minimums, maximums};
    lists.clear();
    if (framesIgnored()) return 0;
    EachModelSpaceFrame([&](AcDbBlockReference* frame, const AcDbExtents& box) { lists.add(frame->objectId(), box); });
    return static_cast<int>(handles.GetSize());
}

void CatchUpModelSpaceFrames(bool mayReadWhole) {
    EachModelSpaceFrame([](AcDbBlockReference*, const AcDbExtents&) {}, mayReadWhole);
}

int CollectFramesWithNumbers(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums,
                             CStringArray& numbers) {
    FrameLists lists{handles, minimums, maximums};
    lists.clear();
    CStringArray names;
    numberFieldNames(names);
    for (const AcDbObjectId& id : SelectFrameReferences()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (takeFrame(entity, lists)) {
            if (resbuf* title = entity->xData(kTitleApp)) {
                numbers.Add(drawingNumber(title, names));
                acutRelRb(title);
            }
        }
        entity->close();
    }
    return static_cast<int>(handles.GetSize());
}
