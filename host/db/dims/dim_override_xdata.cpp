// The "ACAD" DSTYLE extended data of dimension overrides.
#include "db/dims/dim_override_xdata.h"

#include <string>

#include "db/db_database.h"
#include "db/db_handle.h"
#include "db/db_stub.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"

namespace {

// The arrow names go under the old groups that held names.
short xdataCode(short code) {
    switch (code) {
        case 342: return 5;
        case 343: return 6;
        case 344: return 7;
        default: return code;
    }
}
short variableCode(short code) {
    switch (code) {
        case 5: return 342;
        case 6: return 343;
        case 7: return 344;
        default: return code;
    }
}

resbuf* append(resbuf*& tail, resbuf* rb) {
    tail->rbnext = rb;
    tail = rb;
    return rb;
}

resbuf* textItem(short code, const std::wstring& text) {
    resbuf* rb = acutNewRb(code);
    rb->resval.rstring = acutNewString(text.c_str());
    return rb;
}

AcDbObjectId textStyleNamed(AcDbDatabase* db, const std::wstring& name) {
    AcDbObjectId id;
    AcDbTextStyleTable* table = nullptr;
    if (db && db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(name.c_str(), id);
        table->close();
    }
    return id;
}

}  // namespace

resbuf* dstyleXData(const DimVars& overrides, AcDbDatabase* db) {
    resbuf* head = textItem(1001, L"ACAD");
    if (overrides.empty()) return head;
    resbuf* tail = head;
    append(tail, textItem(1000, L"DSTYLE"));
    append(tail, textItem(1002, L"{"));
    for (auto& [code, value] : overrides.numbers()) {
        const DimVarDef* def = findDimVarByCode(code);
        if (!def) continue;
        append(tail, acutNewRb(1070))->resval.rint = code;
        if (def->kind == DimVarKind::Real) {
            append(tail, acutNewRb(1040))->resval.rreal = value;
        } else {
            append(tail, acutNewRb(1070))->resval.rint = static_cast<short>(value);
        }
    }
    for (auto& [code, text] : overrides.texts()) {
        if (code == 340) {
            const AcDbObjectId style = textStyleNamed(db, text);
            if (style.isNull()) continue;
            append(tail, acutNewRb(1070))->resval.rint = code;
            append(tail, textItem(1005, style.handle().text()));
            continue;
        }
        append(tail, acutNewRb(1070))->resval.rint = xdataCode(code);
        append(tail, textItem(1000, text));
    }
    append(tail, textItem(1002, L"}"));
    return head;
}

DimVars dstyleFromXData(const resbuf* xdata, AcDbDatabase* db) {
    DimVars vars;
    bool inAcad = false, inDstyle = false;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
        if (rb->restype == 1001) {
            inAcad = rb->resval.rstring && std::wstring(rb->resval.rstring) == L"ACAD";
            inDstyle = false;
            continue;
        }
        if (!inAcad) continue;
        if (rb->restype == 1000 && rb->resval.rstring && std::wstring(rb->resval.rstring) == L"DSTYLE") {
            inDstyle = true;
            continue;
        }
        if (!inDstyle) continue;
        if (rb->restype == 1002 && rb->resval.rstring && std::wstring(rb->resval.rstring) == L"}") break;
        if (rb->restype != 1070 || !rb->rbnext) continue;
        const short code = variableCode(rb->resval.rint);
        const resbuf* value = rb->rbnext;
        rb = value;
        const DimVarDef* def = findDimVarByCode(code);
        if (!def) continue;
        switch (value->restype) {
            case 1040: vars.setNumber(code, value->resval.rreal); break;
            case 1070: vars.setNumber(code, value->resval.rint); break;
            case 1071: vars.setNumber(code, value->resval.rlong); break;
            case 1000: vars.setText(code, value->resval.rstring ? value->resval.rstring : L""); break;
            case 1005: {
                // The text style by handle.
                AcDbObjectId id;
                if (db && value->resval.rstring &&
                    db->getAcDbObjectId(id, false, AcDbHandle(value->resval.rstring)) == Acad::eOk) {
                    if (const auto* style = AcDbTextStyleTableRecord::cast(id.stub() ? id.stub()->object() : nullptr))
                        vars.setText(code, style->hostName());
                }
                break;
            }
            default: break;
        }
    }
    return vars;
}
