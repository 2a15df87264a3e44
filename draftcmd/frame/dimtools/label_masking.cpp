#include "draftcmd/frame/dimtools/label_masking.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "base/format.h"
#include "db/db.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_width.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "win/case_fold.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring TypeOf(const ads_name entity) {
    EntityData data(entity);
    const resbuf* type = data ? data.item(0) : nullptr;
    return type && type->resval.rstring ? type->resval.rstring : L"";
}

bool IsLabelType(const std::wstring& type) {
    return winEqualNoCase(type.c_str(), L"TEXT") || winEqualNoCase(type.c_str(), L"MTEXT");
}

// The first TEXT or MTEXT of the set; false (the last member's type given) when none.
bool FirstLabelOf(const ads_name set, ads_name label, std::wstring& lastType) {
    int32_t count = 0;
    acedSSLength(set, &count);
    for (int32_t i = 0; i < count; ++i) {
        const SelectedEntity member = SelectionMember(set, i);
        lastType = TypeOf(member.value);
        if (IsLabelType(lastType)) {
            ads_name_set(member.value, label);
            return true;
        }
    }
    return false;
}

// The corner moved outward by d along the diagonal from the opposite corner.
AcGePoint3d Outward(const AcGePoint3d& corner, const AcGePoint3d& opposite, double d) {
    return PolarPoint(corner, AngleFromTo(opposite, corner), d);
}

void MaskWith(const AcGePoint3d corners[4], const ads_name toMask) {
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"OSMODE", 0);
    ads_name mark;
    MarkLastEntity(mark);
    ads_point p[4];
    for (int k = 0; k < 4; ++k) {
        p[k][0] = corners[k].x;
        p[k][1] = corners[k].y;
        p[k][2] = 0.0;
    }
    acedCommandS(RTSTR, L"PLINE", RT3DPOINT, p[0], RT3DPOINT, p[1], RT3DPOINT, p[2], RT3DPOINT, p[3], RT3DPOINT, p[0],
                 RTSTR, L"", RTNONE);
    ads_name boundary;
    SelectEntitiesAfter(mark, boundary);
    acedCommandS(RTSTR, L"chprop", RTPICKS, boundary, RTSTR, L"", RTSTR, L"LT", RTSTR, L"continuous", RTSTR, L"",
                 RTNONE);
    LoadArxOnce(L"rodizo");
    resbuf* call = acutBuildList(RTSTR, L"occlet_lsp", RTPICKS, boundary, RTPICKS, toMask, RTSHORT, 0, RTSHORT, 0,
                                 RTSHORT, 0, RTSHORT, 1, RTSHORT, 0, RTSHORT, 0, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    SetSysVarInt(L"OSMODE", osmode);
    EraseSelSet(boundary);
}

void MaskLabelOf(const ads_name picked, const std::wstring& type, double scale) {
    ads_name label;
    ads_name exploded = {0, 0};
    std::wstring labelType = type;
    if (winEqualNoCase(type.c_str(), L"DIMENSION")) {
        ads_name mark;
        MarkLastEntity(mark);
        const ads_point base = {0, 0, 0};
        acedCommandS(RTSTR, L"._COPY", RTENAME, picked, RTSTR, L"", RT3DPOINT, base, RT3DPOINT, base, RTNONE);
        ads_name copy;
        acdbEntLast(copy);
        acedCommandS(RTSTR, L"explode", RTENAME, copy, RTNONE);
        SelectEntitiesAfter(mark, exploded);
        if (!FirstLabelOf(exploded, label, labelType)) {
            EraseSelSet(exploded);
            acutPrintf(L"\n1选中的实体是%s, 不是DIMENSION或TEX", labelType.c_str());
            return;
        }
    } else {
        ads_name_set(picked, label);
    }
    AcGePoint3d bl, br, tr, tl;
    const bool corners = GetTextBoxCorners(label, bl, br, tr, tl) == 1;
    EraseSelSet(exploded);
    if (!corners) return;
    acedRedraw(picked, 3);
    acutPrintf(L"\n选择被遮挡的实体:");
    ads_name toMask;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, toMask) != RTNORM) {
        acedRedraw(picked, 4);
        return;
    }
    const double d = 2 * scale;
    const AcGePoint3d box[4] = {Outward(bl, tr, d), Outward(br, tl, d), Outward(tr, bl, d), Outward(tl, br, d)};
    MaskWith(box, toMask);
    acedRedraw(picked, 4);
    acedSSFree(toMask);
}

}  // namespace

double MeasureMTextWidth(AcDbObjectId style, const wchar_t* text, double height) {
    if (!text || !*text || height < 0.2) return 0.0;
    return GetMTextActualWidth(style, text, height, 0.0);
}

int GetTextBoxCorners(const ads_name entity, AcGePoint3d& bottomLeft, AcGePoint3d& bottomRight, AcGePoint3d& topRight,
                      AcGePoint3d& topLeft) {
    AcDbObjectId id;
    AcDbEntity* object = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || !object) {
        acutPrintf(L"\n一个空实体!");
        return 0;
    }
    int done = 1;
    if (auto* text = AcDbText::cast(object)) {
        const AcGePoint3d p = text->position();
        const double a = text->rotation(), h = text->height();
        // Measured on a temporary multiline text: the user's text keeps its width factor.
        const double w = MeasureMTextWidth(text->textStyle(), text->textStringConst(), h);
        bottomLeft.set(p.x, p.y, 0.0);
        bottomRight = PolarPoint(bottomLeft, a, w);
        topLeft = PolarPoint(bottomLeft, a + kPi / 2, h);
        topRight = PolarPoint(topLeft, a, w);
    } else if (auto* mtext = AcDbMText::cast(object)) {
        AcGePoint3dArray points;
        mtext->getBoundingPoints(points);
        if (points.length() == 4) {
            topLeft = points[0];
            topRight = points[1];
            bottomLeft = points[2];
            bottomRight = points[3];
        } else {
            done = 0;
        }
    } else {
        acutPrintf(L"\n一个非文本实体!");
        done = 0;
    }
    object->close();
    return done;
}

void SetAllTextStyleFontsGb() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (!db || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbTextStyleTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbTextStyleTableRecord* record = nullptr;
            if (it->getRecord(record, AcDb::kForWrite) != Acad::eOk) continue;
            record->setFileName(L"gbenor.shx");
            record->setBigFontFileName(L"gbcbig.shx");
            record->close();
        }
        delete it;
    }
    table->close();
    acedCommandS(RTSTR, L"._regen", RTNONE);
}

int MaskUnderLabel() {
    const double scale = GetDrawingScaleAsk();
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择尺寸或文字:", picked, at) == RTNORM) {
        const std::wstring type = TypeOf(picked);
        if (!IsLabelType(type) && !winEqualNoCase(type.c_str(), L"DIMENSION")) {
            acutPrintf(L"\n选中的实体是%s, 不是DIMENSION或TEXT.", type.c_str());
        } else {
            BeginLispCommand();
            MaskLabelOf(picked, type, scale);
            EndLispCommand();
        }
    }
    acedRetVoid();
    return RTNORM;
}

int zrvsetallhzstyle() {
    SetAllTextStyleFontsGb();
    acedRetNil();
    return RTNORM;
}
