// A fresh drawing with the test module (testtag.arx) loaded through the dynamic linker
// from its own build folder, and helpers to make tags through the module's LISP
// function and to read entities back through the C interface.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "rx/dynamic_linker.h"
#include "rx/rx_class.h"

namespace tagtest {

inline std::wstring modulePath() {
    const std::string path = TESTTAG_MODULE_PATH;
    return std::wstring(path.begin(), path.end());
}

// One entity name, copyable.
struct Name {
    ads_name n{0, 0};
    AcDbObjectId id() const {
        AcDbObjectId out;
        acdbGetObjectId(out, n);
        return out;
    }
};

// An entity list, released with the holder.
class EntityList {
public:
    explicit EntityList(resbuf* list) : m_list(list) {}
    ~EntityList() { acutRelRb(m_list); }
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;
    resbuf* get() const { return m_list; }
    bool valid() const { return m_list != nullptr; }

    // The n-th item (0: the first) of the group code, or null.
    const resbuf* item(int code, int n = 0) const {
        for (const resbuf* rb = m_list; rb; rb = rb->rbnext)
            if (rb->restype == code && n-- == 0) return rb;
        return nullptr;
    }
    std::wstring text(int code, int n = 0) const {
        const resbuf* rb = item(code, n);
        return rb && rb->resval.rstring ? rb->resval.rstring : L"<none>";
    }
    std::vector<std::wstring> texts(int code) const {
        std::vector<std::wstring> out;
        for (const resbuf* rb = m_list; rb; rb = rb->rbnext)
            if (rb->restype == code) out.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
        return out;
    }
    double real(int code) const {
        const resbuf* rb = item(code);
        return rb ? rb->resval.rreal : -1.0;
    }
    AcGePoint3d point(int code) const {
        const resbuf* rb = item(code);
        return rb ? AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]) : AcGePoint3d(-1e9, 0, 0);
    }

private:
    resbuf* m_list;
};

class TagModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        doc = acDocManager->createDocument(L"Tags.dwg");
        db = doc->database();
        ASSERT_TRUE(acrxDynamicLinker->loadModule(modulePath().c_str(), false)) << "the test module loads";
        hostClearCommandRuns();
        filerLog();
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        acrxDynamicLinker->unloadModule(modulePath().c_str(), false);
    }

    // A tag made by the module's LISP function; links are entity names of other objects.
    static Name makeTag(double x, double y, const std::wstring& label, double radius, const std::wstring& note = L"",
                        const std::vector<Name>& links = {}) {
        ads_point at = {x, y, 0.0};
        resbuf* args = acutBuildList(RTSTR, L"testtag_make", RT3DPOINT, at, RTSTR, label.c_str(), RTREAL, radius,
                                     RTSTR, note.c_str(), 0);
        resbuf* last = args;
        while (last->rbnext) last = last->rbnext;
        for (const Name& link : links) {
            last->rbnext = acutBuildList(RTENAME, link.n, 0);
            last = last->rbnext;
        }
        resbuf* result = nullptr;
        Name made;
        EXPECT_EQ(acedInvoke(args, &result), RTNORM);
        if (result && result->restype == RTENAME) ads_name_set(result->resval.rlname, made.n);
        acutRelRb(args);
        acutRelRb(result);
        return made;
    }

    // The filer types the tags were filed with since the last call ("out:6", "in:2" ...).
    static std::vector<std::wstring> filerLog() {
        resbuf* call = acutBuildList(RTSTR, L"testtag_filer_log", 0);
        resbuf* result = nullptr;
        acedInvoke(call, &result);
        std::vector<std::wstring> log;
        for (const resbuf* rb = result; rb; rb = rb->rbnext)
            if (rb->restype == RTSTR) log.push_back(rb->resval.rstring);
        acutRelRb(call);
        acutRelRb(result);
        return log;
    }
    static bool logged(const std::vector<std::wstring>& log, const std::wstring& item) {
        for (const std::wstring& s : log)
            if (s == item) return true;
        return false;
    }

    static std::unique_ptr<EntityList> get(const Name& name) { return std::make_unique<EntityList>(acdbEntGet(name.n)); }

    // The live entities of model space with the given DXF name (any when empty).
    std::vector<AcDbObjectId> entitiesNamed(const std::wstring& dxfName, AcDbDatabase* database = nullptr) const {
        AcDbDatabase* d = database ? database : db;
        std::vector<AcDbObjectId> out;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, d->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return out;
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; it && !it->done(); it->step()) {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            const ACHAR* kind = e->isA() ? e->isA()->dxfName() : nullptr;
            if (dxfName.empty() || (kind && dxfName == kind)) out.push_back(e->objectId());
            e->close();
        }
        delete it;
        space->close();
        return out;
    }

    static Name nameOf(const AcDbObjectId& id) {
        Name n;
        acdbGetAdsName(n.n, id);
        return n;
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

}  // namespace tagtest
