// A drawing with the annotation module loaded, the library fixture's frames, and helpers
// that make balloons with linked parts-list rows as the parts-list module makes them:
// zrv_CreateDoRev for the balloon, CreateTableRowEnt (acedInvoke with a typed list) for
// its row.
#pragma once

#include <string>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace dimtest {

class BalloonRowTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        CZRVDimEntity::gpDesc = nullptr;
        AnnoLibraryTest::SetUp();
        Lisp(L"(setq zidur_scale 1.0)");
    }
    void TearDown() override {
        AnnoLibraryTest::TearDown();
        CZRVDimEntity::gpDesc = nullptr;
    }

    static bool Lisp(const std::wstring& source) {
        resbuf* value = nullptr;
        const int status = lispEvaluate(source, &value);
        acutRelRb(value);
        return status == RTNORM;
    }
    static AcDbObjectId LastId() {
        ads_name name;
        AcDbObjectId id;
        if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
        return id;
    }
    static std::wstring HandleOf(AcDbObjectId id) {
        wchar_t text[32];
        id.handle().getIntoAsciiBuffer(text);
        return text;
    }
    static std::wstring Real(double v) { return std::to_wstring(v); }

    // Changes a balloon's or a row's block through `edit` and stores it back.
    template <class Edit>
    static void EditDoRev(AcDbObjectId id, Edit edit) {
        Opened b(id, AcDb::kForWrite);
        DoRevParam p;
        b->GetDoRevParam(p);
        edit(p);
        b->SetDoRevParam(p);
    }
    template <class Edit>
    static void EditTableRow(AcDbObjectId id, Edit edit) {
        Opened r(id, AcDb::kForWrite);
        TableRowParam p;
        r->GetTableRowParam(p);
        edit(p);
        r->SetTableRowParam(p);
    }
    static void SetDetail(AcDbObjectId balloon, const wchar_t* detail) {
        EditDoRev(balloon, [&](DoRevParam& p) { p.sDoRevDetail = detail; });
    }

    // A balloon at `at` with its head at `head` and the item text ("序号=1|名称=轴").
    static AcDbObjectId MakeBalloon(AcGePoint3d at, AcGePoint3d head, const std::wstring& items,
                                    const std::wstring& className = L"<标准>") {
        Lisp(L"(zrv_CreateDoRev '(" + Real(at.x) + L" " + Real(at.y) + L") '(" + Real(head.x) + L" " + Real(head.y) +
             L") \"" + items + L"\")");
        const AcDbObjectId id = LastId();
        if (className != L"<标准>") EditDoRev(id, [&](DoRevParam& p) { p.sClassName = className.c_str(); });
        return id;
    }

    // A row of `number` at the insertion point, 7 high, linked with the balloon at its
    // entry `item` (-1: appended); cells {[序号]|n|8|1|1}{[名称]|name|40|0|1}.
    static AcDbObjectId MakeRow(AcDbObjectId balloon, int number, AcGePoint3d at, int item = 0,
                                const std::wstring& className = L"<标准>", const std::wstring& flag = L"00",
                                const std::wstring& name = L"轴") {
        const std::wstring cells =
            L"{[序号]|" + std::to_wstring(number) + L"|8|1|1}{[名称]|" + name + L"|40|0|1}";
        const std::wstring handle = balloon.isNull() ? L"0" : HandleOf(balloon);
        const double insertion[3] = {at.x, at.y, at.z};
        resbuf* args = acutBuildList(70, 0, 70, 0, 1, L"", 1, className.c_str(), 70, number, 1, L"T", 70, 2, 40, 1.0,
                                     40, 7.0, 40, 3.5, 40, 1.0, 40, 1.0, 70, 7, 70, 7, 70, 7, 70, 3, 1, L"standard",
                                     1, cells.c_str(), 11, insertion, 5, handle.c_str(), 70, item, 70, 0, 70, 0,
                                     70, 7, 1, flag.c_str(), 0);
        resbuf* result = nullptr;
        const int status = invoke(L"CreateTableRowEnt", args, &result);
        acutRelRb(args);
        acutRelRb(result);
        return status == RTNORM ? LastId() : AcDbObjectId::kNull;
    }

    static std::wstring DetailOf(AcDbObjectId balloon) {
        Opened b(balloon);
        return b ? b->DoRevBlock().sDoRevDetail.GetString() : L"<not open>";
    }
    static TableRowParam RowOf(AcDbObjectId row) {
        Opened r(row);
        TableRowParam p;
        if (r) r->GetTableRowParam(p);
        return p;
    }
    static AcDbObjectIdArray LinksOf(AcDbObjectId id) {
        Opened e(id);
        return e ? e->GetDoRevLinkIds() : AcDbObjectIdArray();
    }
    static bool Erase(AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return false;
        const bool erased = e->erase() == Acad::eOk;
        e->close();
        return erased;
    }
    // The symbol's value: "int N", "real" or "nil/other".
    static std::wstring SymbolValue(const wchar_t* name) {
        resbuf* value = nullptr;
        std::wstring text = L"other";
        if (acedGetSym(name, &value) == RTNORM && value) {
            if (value->restype == RTSHORT) text = L"int " + std::to_wstring(value->resval.rint);
            else if (value->restype == RTREAL) text = L"real";
            else if (value->restype == RTNIL) text = L"nil";
        }
        acutRelRb(value);
        return text;
    }
};

}  // namespace dimtest
