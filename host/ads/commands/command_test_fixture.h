// A fresh document for command tests, with helpers to read the drawing back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/commands/command_selection.h"
#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/rx_class.h"

// Gives each command test a new document, with helpers to draw lines, pick out and open entities,
// and read the command line's text and the last recorded run. SetUp resets the session variables
// before it creates the document and TearDown destroys that document, so the helpers work only
// between the two. The fingerprint function below turns the drawing into one string, which lets a
// test compare two states with a single equality check.
class CommandTest : public ::testing::Test {
public:
    void SetUp() override {
        hostResetSessionVars();
        doc = acDocManager->createDocument(L"Commands.dwg");
        db = doc->database();
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // The entities of model space that are not erased.
    std::vector<AcDbObjectId> entities() const { return currentSpaceEntities(db); }

    template <class T>
    std::vector<AcDbObjectId> entitiesOf() const {
        // Derived classes match as well. The ids stay in drawing order, so a test can take the
        // last one as the newest entity.
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : entities())
            if (id.objectClass() && id.objectClass()->isDerivedFrom(T::desc())) ids.push_back(id);
        return ids;
    }

    // Opens the entity for read and hands it to check.
    template <class T, class F>
    void inspect(AcDbObjectId id, F check) const {
        T* e = nullptr;
        // A failed ASSERT returns from inspect only, not from the calling test, and check is then
        // not run. A fatal failure inside check leaves just check, so the entity is still closed.
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
        check(e);
        e->close();
    }

    static void name(AcDbObjectId id, ads_name& out) { acdbGetAdsName(out, id); }

    AcDbObjectId addLine(double x1, double y1, double x2, double y2) {
        AcDbBlockTableRecord* space = nullptr;
        // EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
        line->setDatabaseDefaults(db);
        AcDbObjectId id;
        // Once appended, the line belongs to the database, so it is closed below and not deleted.
        space->appendAcDbEntity(id, line);
        line->close();
        space->close();
        return id;
    }

    const std::wstring& transcript() const { return currentTranscript().text(); }
    // Needs at least one recorded run, since back() on an empty container is undefined.
    const CommandRunRecord& lastRun() const { return hostCommandRuns().back(); }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

// Every live entity of model space with its entity list, as text: what UNDO must restore.
inline std::wstring drawingFingerprint(AcDbDatabase* db) {
    std::wstring text;
    for (const AcDbObjectId& id : currentSpaceEntities(db)) {
        ads_name n;
        acdbGetAdsName(n, id);
        resbuf* list = acdbEntGet(n);
        for (resbuf* rb = list; rb; rb = rb->rbnext) {
            // The entity's own name (-1) and the 330 pointers refer to objects and do not describe
            // the entity's shape or properties, so they stay out of the text.
            if (rb->restype == -1 || rb->restype == 330) continue;
            wchar_t buf[160];
            switch (acutValueKind(rb->restype)) {
                // Six significant digits hide rounding noise: 1.0000001 and 1 both read as 1.
                case ResbufValueKind::Real: std::swprintf(buf, 160, L"%d=%.6g ", rb->restype, rb->resval.rreal); break;
                case ResbufValueKind::Point:
                    std::swprintf(buf, 160, L"%d=%.6g,%.6g,%.6g ", rb->restype, rb->resval.rpoint[0], rb->resval.rpoint[1],
                                  rb->resval.rpoint[2]);
                    break;
                case ResbufValueKind::Short: std::swprintf(buf, 160, L"%d=%d ", rb->restype, rb->resval.rint); break;
                case ResbufValueKind::Long: std::swprintf(buf, 160, L"%d=%d ", rb->restype, rb->resval.rlong); break;
                case ResbufValueKind::String:
                    std::swprintf(buf, 160, L"%d=%ls ", rb->restype, rb->resval.rstring ? rb->resval.rstring : L"");
                    break;
                default: std::swprintf(buf, 160, L"%d ", rb->restype);
            }
            text += buf;
        }
        // The list belongs to the caller and is released for each entity, after its last item has
        // been read.
        acutRelRb(list);
        text += L"\n";
    }
    return text;
}
