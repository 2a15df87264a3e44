// Reader, writer and maker of the text record: justification as an alignment code and
// the absolute width measured at width factor 1.
#include <cmath>
#include <numbers>

#include "db/entlist/entity_lists.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/entity_makers.h"
#include "draftlib/entity_queries.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/text_alignment.h"

namespace {

constexpr double kUnitFactorTolerance = 1e-6;
constexpr int kRightBottomCode = 5;
constexpr int kRightMiddleCode = 2;

resbuf* textList(const ads_name entity) {
    resbuf* data = acdbEntGet(entity);
    CString kind;
    GetResbufString(data, 0, kind);
    if (data && kind.CompareNoCase(L"TEXT") == 0) return data;
    acutRelRb(data);
    return nullptr;
}

double realOf(resbuf* list, int code) {
    double value = 0;
    GetResbufReal(list, code, value);
    return value;
}

void setReal(resbuf* list, int code, double value) {
    if (resbuf* rb = FindResbuf(list, code))
        rb->resval.rreal = value;
    else
        InsertResbufs(list, MakeRealItem(code, value), -1);
}

// The width of the text's box at width factor 1 and rotation 0: the entity is written
// so from the list and measured; the caller writes its own values back.
double widthAtUnitFactor(const ads_name entity, resbuf* list) {
    setReal(list, 50, 0.0);
    setReal(list, 41, 1.0);
    acdbEntMod(list);
    AcGePoint3d lower, upper;
    if (GetEntityExtents(entity, lower, upper) != RTNORM) return 0.0;
    return std::fabs(upper.x - lower.x);
}

}  // namespace

int ReadTextData(const ads_name entity, CGeoEntity_DataText& record) {
    record.thickness = 0.0;
    record.color = 256;
    record.linetype = L"ByLayer";
    resbuf* data = textList(entity);
    if (!data) return RTERROR;
    AcGePoint3d first, second;
    int generation = 0, horizontal = 0, vertical = 0;
    GetResbufString(data, 1, record.text);
    CString style, layer;
    if (GetResbufString(data, 7, style)) record.style = style;
    if (GetResbufString(data, 8, layer)) record.layer = layer;
    if (FindResbuf(data, 40)) record.height = realOf(data, 40);
    if (FindResbuf(data, 50)) record.rotation = realOf(data, 50);
    if (resbuf* rb = FindResbuf(data, 62)) record.color = rb->resval.rint;
    if (FindResbuf(data, 210)) GetResbufPoint(data, 210, record.normal);
    GetResbufPoint(data, 10, first);
    GetResbufPoint(data, 11, second);
    double widthFactor = realOf(data, 41);
    GetResbufShort(data, 71, generation);
    GetResbufShort(data, 72, horizontal);
    GetResbufShort(data, 73, vertical);

    int code = generation == 0 ? CodeOfJustification(horizontal, vertical) : -1;
    record.alignPoint = code >= 0 && code != kLeftBaselineCode ? second : first;
    record.alignCode = code;
    record.width = 0.0;
    record.reserved = 0.0;
    if (std::fabs(widthFactor - 1.0) >= kUnitFactorTolerance) {
        record.width = widthFactor * widthAtUnitFactor(entity, data);
        setReal(data, 50, record.rotation);
        setReal(data, 41, widthFactor);
        acdbEntMod(data);
    }
    acutRelRb(data);
    return RTNORM;
}

int WriteTextData(const ads_name entity, const CGeoEntity_DataText& record) {
    resbuf* data = textList(entity);
    if (!data) return RTERROR;
    if (!record.text.IsEmpty()) ReplaceOrAppend(data, MakeTextItem(1, record.text));
    if (!record.style.IsEmpty()) ReplaceOrAppend(data, MakeTextItem(7, record.style));
    if (!record.layer.IsEmpty()) ReplaceOrAppend(data, MakeTextItem(8, record.layer));
    setReal(data, 40, record.height);
    setReal(data, 50, record.rotation);
    ReplaceOrAppend(data, MakeShortItem(62, record.color));

    int code = static_cast<int>(record.alignCode);
    TextJustification justification;
    if (JustificationOfCode(code, justification)) {
        ReplaceOrAppend(data, MakeShortItem(71, 0));
        ReplaceOrAppend(data, MakeShortItem(72, justification.horizontal));
        ReplaceOrAppend(data, MakeShortItem(73, justification.vertical));
        ReplaceOrAppend(data, MakePointItem(code == kLeftBaselineCode ? 10 : 11, record.alignPoint));
    }
    int status = acdbEntMod(data);
    if (std::fabs(record.width) < kUnitFactorTolerance) {
        setReal(data, 41, 1.0);
        status = acdbEntMod(data);
    } else {
        double natural = widthAtUnitFactor(entity, data);
        setReal(data, 50, record.rotation);
        setReal(data, 41, natural > 0 ? record.width / natural : 1.0);
        status = acdbEntMod(data);
    }
    acutRelRb(data);
    return status;
}

int MakeTextFromData(ads_name made, CGeoEntity_DataText& record) {
    if (static_cast<int>(record.alignCode) == kRightBottomCode) {
        GetPolarPoint(record.alignPoint, AcGePoint3d(record.alignPoint), record.rotation + std::numbers::pi / 2,
                      record.height / 2);
        record.alignCode = kRightMiddleCode;
    }
    int status = MakeText(record.text, record.alignPoint, record.height, record.rotation, record.style, record.color);
    if (status != RTNORM) return status;
    status = acdbEntLast(made);
    if (status != RTNORM) return status;
    return WriteTextData(made, record);
}
