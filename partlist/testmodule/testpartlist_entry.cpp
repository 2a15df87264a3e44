// Entry of the test module that plays the parts-list side: it defines three LISP
// functions per drawing, so that a script makes balloons and rows as the parts-list
// module makes them:
//   (testpl_balloon items [class [table]])     places a balloon through "dragXHBZ"
//   (testpl_balloon_rb items [class [table]])  the same through "DragXHBZ_RB"
//       items: the balloon's item groups written to sDoRevDetail ("{1|0||||}{2|0||||}");
//       class and table: ClassName and TableName, "<标准>" when not given. The picks come
//       from the input queue. The balloon's entity name, nil when none was placed.
//   (testpl_row balloon number point [index [class]])  makes a parts-list row through
//       "CreateTableRowEnt": balloon an entity name or a handle text ("0": no balloon),
//       number the row's part number, point its insertion point, index the balloon's
//       item (-1, the default, appends), class its balloon class ("<标准>"). The row has
//       three cells, number, name and quantity, 7 high. Its entity name, or nil.
#include <optional>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/frame/point_arguments.h"
#include "db/entlist/entity_lists.h"
#include "partlist/testmodule/annotation_calls.h"
#include "rx/arx_app.h"

namespace {

enum FunctionCode { kBalloon = 1, kBalloonRB = 2, kRow = 3 };
struct Function {
    FunctionCode code;
    const ACHAR* name;
};
constexpr Function kFunctions[] = {
    {kBalloon, L"testpl_balloon"}, {kBalloonRB, L"testpl_balloon_rb"}, {kRow, L"testpl_row"}};

constexpr const wchar_t* kStandardClass = L"<标准>";

void ReturnEntity(AcDbObjectId id) {
    ads_name name;
    if (id.isNull() || acdbGetAdsName(name, id) != Acad::eOk) {
        acedRetNil();
        return;
    }
    acedRetName(name, RTENAME);
}

void RefuseArguments(const wchar_t* function) {
    acutPrintf(L"\n%s: bad arguments", function);
    acedRetNil();
}

// Up to `count` texts; false when an argument is not a text or there are more.
bool ReadTexts(const resbuf* args, CString* texts[], int count) {
    for (int i = 0; i < count && args; ++i, args = args->rbnext) {
        if (args->restype != RTSTR) return false;
        *texts[i] = args->resval.rstring;
    }
    return args == nullptr;
}

void PlaceBalloonFunction(const wchar_t* function, const wchar_t* lispName) {
    const resbuf* args = acedGetArgs();
    CString items, className = kStandardClass, tableName = kStandardClass;
    CString* texts[] = {&items, &className, &tableName};
    if (!args || args->restype != RTSTR || !ReadTexts(args, texts, 3)) {
        RefuseArguments(lispName);
        return;
    }
    ReturnEntity(PlaceBalloon(function, items, className, tableName).balloon);
}

std::optional<CString> HandleOf(const resbuf* arg) {
    if (arg->restype == RTSTR) return CString(arg->resval.rstring);
    if (arg->restype != RTENAME) return std::nullopt;
    AcDbObjectId id;
    if (acdbGetObjectId(id, arg->resval.rlname) != Acad::eOk) return std::nullopt;
    wchar_t text[32] = {};
    id.handle().getIntoAsciiBuffer(text);
    return CString(text);
}

// The row a balloon item gets from the parts-list side: three cells, at scale 1.
TableRowParam RowBlock(int number, const CString& className) {
    TableRowParam p;
    p.sClassName = className;
    p.iDoRev = number;
    p.sTableName = kStandardClass;
    p.iColumns = 3;
    p.dDrawingScale = 1.0;
    p.dRowHeight = 7.0;
    p.dTextHeight = 3.5;
    p.dTextDist = 1.0;
    p.dTextOffset = 1.0;
    p.iHLineColor = p.iVLineColor = p.iBorderColor = 7;
    p.iTextColor = 3;
    p.sTextStyle = L"standard";
    p.sColumnDetail.Format(L"{[序号]|%d|8|1|1}{[名称]||40|0|1}{[数量]|1|10|1|1}", number);
    return p;
}

void MakeRowFunction() {
    const wchar_t* lispName = kFunctions[kRow - 1].name;
    const resbuf* balloon = acedGetArgs();
    const resbuf* number = balloon ? balloon->rbnext : nullptr;
    const std::optional<CString> handle = balloon ? HandleOf(balloon) : std::nullopt;
    if (!handle || !number || number->restype != RTSHORT) {
        RefuseArguments(lispName);
        return;
    }
    const PointArgument point = ReadPointArgument(number->rbnext);
    const resbuf* index = point.next;
    const resbuf* className = index ? index->rbnext : nullptr;
    if (!point.type || (index && index->restype != RTSHORT) || (className && className->restype != RTSTR) ||
        (className && className->rbnext)) {
        RefuseArguments(lispName);
        return;
    }
    const TableRowParam block = RowBlock(number->resval.rint, className ? className->resval.rstring : kStandardClass);
    AcDbObjectId row;
    const int status = InvokeCreateTableRowEnt(index ? index->resval.rint : -1, point.point, block, *handle, row);
    ReturnEntity(status == RTNORM ? row : AcDbObjectId::kNull);
}

class CTestPartListApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        for (const Function& f : kFunctions) acedDefun(f.name, f.code);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        for (const Function& f : kFunctions) acedUndef(f.name, f.code);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        switch (acedGetFunCode()) {
        case kBalloon: PlaceBalloonFunction(L"dragXHBZ", kFunctions[0].name); break;
        case kBalloonRB: PlaceBalloonFunction(L"DragXHBZ_RB", kFunctions[1].name); break;
        case kRow: MakeRowFunction(); break;
        default: break;
        }
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CTestPartListApp)
