// A drawing with the annotation module loaded (its install copy), and helpers to make
// balloons and rows from their DXF records with entmake and to open them.
#pragma once

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "db/entlist/entity_lists.h"
#include "gi/recording_world_draw.h"
#include "lisp/lisp_engine.h"

namespace dimtest {

// The balloon of style 1 with class A and flag 1, the item 12 of a shaft.
inline const wchar_t* kBalloonRecord =
    L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_DOREV\")"
    L" (1 . \"\") (1 . \"A\") (1 . \"<标准>\") (70 . 1) (40 . 1.0) (70 . 1) (70 . 1) (70 . 0) (70 . 0) (70 . 1)"
    L" (40 . 1.0) (40 . 8.0) (40 . 7.0) (40 . 2.0) (40 . 2.0) (40 . 1.0) (70 . 3) (70 . 1) (70 . 1)"
    L" (1 . \"standard\") (40 . 3.5) (1 . \"{12|0|||[名称]=轴|}\") (11 0.0 0.0 0.0) (11 30.0 20.0 0.0)"
    L" (11 34.0 20.0 0.0) (11 15.0 10.0 0.0) (1 . \"1\") (1 . \"0\"))";

// A row of three cells at (100, 0), 7 high.
inline const wchar_t* kRowRecord =
    L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_TABLEROW\")"
    L" (70 . 0) (70 . 1) (1 . \"\") (1 . \"<标准>\") (70 . 12) (1 . \"T\") (70 . 3) (40 . 1.0) (40 . 7.0)"
    L" (40 . 3.5) (40 . 1.0) (40 . 1.0) (70 . 7) (70 . 7) (70 . 7) (70 . 3) (1 . \"standard\")"
    L" (1 . \"{[序号]|12|8|1|1}{[名称]|轴|40|0|1}{[数量]|2|10|1|1}\") (11 100.0 0.0 0.0) (11 158.0 0.0 0.0)"
    L" (11 158.0 7.0 0.0) (11 100.0 7.0 0.0) (70 . 0) (70 . 0) (70 . 0) (1 . \"0\"))";

class DimEntityTest : public AnnocoreModuleTest {
protected:
    void SetUp() override {
        // The class of an earlier test's module load is gone: look it up again.
        CZRVDimEntity::gpDesc = nullptr;
        AnnocoreModuleTest::SetUp();
    }
    void TearDown() override {
        AnnocoreModuleTest::TearDown();
        CZRVDimEntity::gpDesc = nullptr;
    }

    // Evaluates LISP; the value as text, "nil" for none.
    static std::wstring Eval(const std::wstring& source) {
        resbuf* value = nullptr;
        const int status = lispEvaluate(source, &value);
        std::wstring text = status != RTNORM || !value ? L"nil" : value->restype == RTSTR ? value->resval.rstring : L"value";
        acutRelRb(value);
        return text;
    }
    // The entities of the drawing, and the last one's id (null when there is none).
    static int EntityCount() {
        int count = 0;
        ads_name name;
        for (int ok = acdbEntNext(nullptr, name); ok == RTNORM; ok = acdbEntNext(name, name)) ++count;
        return count;
    }
    static AcDbObjectId LastEntityId() {
        ads_name name;
        AcDbObjectId id;
        if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
        return id;
    }
    // Makes an entity from a quoted entity-list text; its id, null on failure.
    static AcDbObjectId Make(const std::wstring& list) {
        if (Eval(L"(entmake " + list + L")") == L"nil") return AcDbObjectId::kNull;
        ads_name last;
        acdbEntLast(last);
        AcDbObjectId id;
        acdbGetObjectId(id, last);
        return id;
    }
    // Appends a new entity to model space and closes it; its id.
    static AcDbObjectId AppendToModel(AcDbEntity* entity) {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        space->appendAcDbEntity(id, entity);
        space->close();
        entity->close();
        return id;
    }
    // The input queue holding only these answers.
    static void Answers(const std::vector<InputEntry>& answers) {
        currentInputQueue().clear();
        for (const InputEntry& e : answers) currentInputQueue().push(e);
    }
    // Queues the answers, evaluates the call and gives the status in the one-element list
    // LISP gets (0 for any other value), as a drag function hands it back.
    static int Status(const std::wstring& call, const std::vector<InputEntry>& answers) {
        Answers(answers);
        return Status(call);
    }
    // The status of the call with the answers already queued.
    static int Status(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        int status = 0;
        if (value && value->restype == RTLB && value->rbnext && value->rbnext->restype == RTSHORT)
            status = value->rbnext->resval.rint;
        acutRelRb(value);
        return status;
    }
    // The annotations left in the drawing (erased ones are not walked).
    static int Annotations() {
        int count = 0;
        ads_name name;
        for (int ok = acdbEntNext(nullptr, name); ok == RTNORM; ok = acdbEntNext(name, name)) {
            AcDbObjectId id;
            acdbGetObjectId(id, name);
            CZRVDimEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) == Acad::eOk) {
                ++count;
                e->close();
            }
        }
        return count;
    }
    // Appends a new annotation to model space and gives it the parameter block through the
    // kind's setter, with the annotation open for write as a command would have it.
    template <class Param>
    static AcDbObjectId AppendAnnotation(void (CZRVDimEntity::*set)(const Param&), const Param& param) {
        const AcDbObjectId id = AppendToModel(new CZRVDimEntity);
        CZRVDimEntity* annotation = nullptr;
        if (acdbOpenObject(annotation, id, AcDb::kForWrite) == Acad::eOk) {
            (annotation->*set)(param);
            annotation->close();
        }
        return id;
    }
    // An annotation's parameter block, read through the kind's getter.
    template <class Param>
    static Param ParamOf(AcDbObjectId id, void (CZRVDimEntity::*get)(Param&) const) {
        Param param;
        CZRVDimEntity* annotation = nullptr;
        if (acdbOpenObject(annotation, id, AcDb::kForRead) == Acad::eOk) {
            (annotation->*get)(param);
            annotation->close();
        }
        return param;
    }
    // Rescales every annotation of the drawing to the scale through the LISP entry; the
    // status it answers, as "(5100)".
    static std::wstring RescaleAll(const std::wstring& scale) {
        return Eval(L"(strcat \"(\" (itoa (car (zrv_DimEntity_xgbi_lsp (ssget \"X\") " + scale + L"))) \")\")");
    }
    // Queues a pick of the entity by its handle.
    static void QueuePick(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        acdbOpenObject(object, id, AcDb::kForRead);
        const std::wstring handle = object->handle().text();
        object->close();
        currentInputQueue().push(InputEntry::makePickHandle(handle));
    }
};

// An annotation open for read or write, closed with the holder.
class Opened {
public:
    Opened(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) { acdbOpenObject(m_entity, id, mode); }
    ~Opened() {
        if (m_entity) m_entity->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    CZRVDimEntity* operator->() const { return m_entity; }
    CZRVDimEntity* get() const { return m_entity; }
    explicit operator bool() const { return m_entity != nullptr; }

private:
    CZRVDimEntity* m_entity = nullptr;
};

// Whether a two-point line from a to b (within 1e-6) is among the drawn primitives.
inline bool HasSegment(const std::vector<gi::RecordedPrimitive>& drawn, const AcGePoint3d& a, const AcGePoint3d& b) {
    for (const gi::RecordedPrimitive* p : gi::primitivesOfKind(drawn, gi::PrimitiveKind::Polyline))
        if (p->points.size() == 2 && p->points[0].isEqualTo(a, AcGeTol(1e-6, 1e-6)) &&
            p->points[1].isEqualTo(b, AcGeTol(1e-6, 1e-6)))
            return true;
    return false;
}

}  // namespace dimtest
