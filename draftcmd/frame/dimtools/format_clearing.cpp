#include "draftcmd/frame/dimtools/format_clearing.h"

#include <cstdlib>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/picked_dimension.h"
#include "draftcmd/frame/dimtools/dimension_mtext.h"
#include "draftcmd/frame/dimtools/mleader_text.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

bool IsType(const ads_name entity, const wchar_t* type) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* item = FindResbufByCode(list, 0);
    const bool same = item && item->resval.rstring && winEqualNoCase(item->resval.rstring, type);
    acutRelRb(list);
    return same;
}

// The plain text of the MTEXT; false when it cannot be opened.
bool PlainText(const ads_name mtext, std::wstring& text) {
    AcDbObjectId id;
    AcDbMText* object = nullptr;
    if (acdbGetObjectId(id, mtext) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || !object)
        return false;
    ACHAR* plain = object->text();
    text = plain ? plain : L"";
    free(plain);
    object->close();
    return true;
}

// The dimension's override becomes its shown text; its text position is recorded.
void ClearDimension(const ads_name dimension, std::vector<AcGePoint3d>& positions) {
    ads_name mtext;
    std::wstring text;
    if (!FindDimensionMText(dimension, mtext) || !PlainText(mtext, text)) return;
    AcDbObjectId id;
    AcDbDimension* dim = nullptr;
    if (acdbGetObjectId(id, dimension) != Acad::eOk || acdbOpenObject(dim, id, AcDb::kForWrite) != Acad::eOk || !dim)
        return;
    dim->setDimensionText(text.c_str());
    const AcGePoint3d at = dim->textPosition();
    positions.emplace_back(at.x, at.y, 0.0);
    dim->close();
}

// The multileader's text loses its format codes; its location is recorded.
void ClearMLeader(const ads_name mleader, std::vector<AcGePoint3d>& positions) {
    AcGePoint3d at;
    if (ClearMLeaderFormatting(mleader, &at)) positions.emplace_back(at.x, at.y, 0.0);
}

}  // namespace

int ClearDimensionFormatting() {
    const bool english = DriveTextsInEnglish();
    resbuf* filter = acutBuildList(-4, L"<or", RTDXF0, L"Dimension", RTDXF0, L"Leader", RTDXF0, L"MULTILEADER", -4,
                                   L"or>", 0);
    ads_name selection;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    int32_t count = 0;
    if (found) acedSSLength(selection, &count);
    if (count <= 0) {
        acutPrintf(DriveText(english, L"\n图形中没有尺寸、引线和多重引线。", L"\nThis drawing has no dimension,leader,mleader."));
        if (found) acedSSFree(selection);
        acedRetVoid();
        return RTNORM;
    }
    std::vector<AcGePoint3d> positions;
    for (int32_t i = 0; i < count; ++i) {
        ads_name entity;
        acedSSName(selection, i, entity);
        if (IsType(entity, L"DIMENSION")) ClearDimension(entity, positions);
        else if (IsType(entity, L"MULTILEADER")) ClearMLeader(entity, positions);
    }
    ads_point reference;
    if (acedGetPoint(nullptr, DriveText(english, L"\n请点取参考点，回车退出：", L"\nPlease pick reference point, press Enter to return:"),
                     reference) == RTNORM) {
        BeginLispCommand();
        for (const AcGePoint3d& p : positions) {
            const ads_point to = {p.x, p.y, p.z};
            CmdLine(reference, to);
        }
        EndLispCommand();
    }
    acedSSFree(selection);
    acedRetVoid();
    return RTNORM;
}
