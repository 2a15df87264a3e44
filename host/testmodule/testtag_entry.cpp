// Entry of the test module: registers CTestTagEntity when it loads and removes the class
// when it unloads, and defines two LISP functions per drawing:
//   (testtag_make position label radius [note] [linked entity ...])  makes a tag in the
//       current space and returns its entity name (nil for bad arguments);
//   (testtag_filer_log)  the filers the tags were filed with since the last call, as a
//       list of "out:<filer type>" and "in:<filer type>" strings.
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "rx/arx_app.h"
#include "rx/rx_class.h"
#include "testmodule/tag_arguments.h"
#include "testmodule/tag_entity.h"

namespace {

enum FunctionCode { kMakeTag = 1, kFilerLog = 2 };
constexpr const ACHAR* kMakeTagName = L"testtag_make";
constexpr const ACHAR* kFilerLogName = L"testtag_filer_log";

void makeTag() {
    std::optional<TagArguments> args = readTagArguments(acedGetArgs());
    AcApDocument* doc = curDoc();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!args || !db) {
        acutPrintf(L"\ntesttag_make: bad arguments");
        acedRetNil();
        return;
    }
    auto* tag = new CTestTagEntity(args->position, args->label, args->radius);
    tag->setDatabaseDefaults(db);
    tag->setNote(args->note);
    for (int64_t link : args->links) {
        AcDbObjectId id;
        id.setFromOldId(link);
        tag->addLink(id);
    }
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete tag;
        acedRetNil();
        return;
    }
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, tag);
    space->close();
    if (es != Acad::eOk) {
        delete tag;
        acedRetNil();
        return;
    }
    tag->close();
    ads_name name;
    acdbGetAdsName(name, id);
    acedRetName(name, RTENAME);
}

void returnFilerLog() {
    std::vector<std::wstring> log = CTestTagEntity::takeFilerLog();
    if (log.empty()) {
        acedRetNil();
        return;
    }
    resbuf* list = nullptr;
    resbuf* last = nullptr;
    for (const std::wstring& item : log) {
        resbuf* rb = acutBuildList(RTSTR, item.c_str(), 0);
        (last ? last->rbnext : list) = rb;
        last = rb;
    }
    acedRetList(list);
    acutRelRb(list);
}

class CTestTagApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        CTestTagEntity::rxInit();
        acrxBuildClassHierarchy();
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void*) override {
        deleteAcRxClass(CTestTagEntity::desc());
        CTestTagEntity::gpDesc = nullptr;
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        acedDefun(kMakeTagName, kMakeTag);
        acedDefun(kFilerLogName, kFilerLog);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        acedUndef(kMakeTagName, kMakeTag);
        acedUndef(kFilerLogName, kFilerLog);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        switch (acedGetFunCode()) {
        case kMakeTag: makeTag(); break;
        case kFilerLog: returnFilerLog(); break;
        default: break;
        }
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CTestTagApp)
