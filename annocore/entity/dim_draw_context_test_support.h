// Test support for the drawing context: a fresh drawing, a preview picture to draw on
// and read pixels from, and readers of what the entity and block targets made.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "db/db.h"
#include "ed/document.h"
#include "gi/recording_world_draw.h"
#include "mfc/cdc.h"

// Arrays of points, reals, indices... written as lists.
template <class T>
AcArray<T> arrayOf(std::initializer_list<T> values) {
    AcArray<T> array;
    for (const T& value : values) array.append(value);
    return array;
}
inline AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points) { return arrayOf(points); }

class DimDrawContextTest : public ::testing::Test {
protected:
    void SetUp() override { document = acDocManager->createDocument(L"Context.dwg"); }
    void TearDown() override {
        for (int i = 0; i < made.length(); ++i) delete static_cast<AcDbEntity*>(made[i]);
        acDocManager->destroyDocument(document);
    }

    static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

    // Takes the entities a context made on kDrawEntities; the fixture deletes them.
    std::vector<AcDbEntity*> take(DimDrawContext& context) {
        std::vector<AcDbEntity*> result;
        for (int i = 0; i < context.entities.length(); ++i) {
            result.push_back(static_cast<AcDbEntity*>(context.entities[i]));
            made.append(context.entities[i]);
        }
        context.entities.setLogicalLength(0);
        return result;
    }

    // The ids of a block's entities in order.
    static std::vector<AcDbObjectId> blockContents(AcDbObjectId blockId) {
        std::vector<AcDbObjectId> ids;
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, blockId, AcDb::kForRead) != Acad::eOk) return ids;
        AcDbBlockTableRecordIterator* it = nullptr;
        record->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.push_back(id);
        }
        delete it;
        record->close();
        return ids;
    }
    static AcDbObjectId spaceId(const ACHAR* name) {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        table->close();
        return id;
    }

    // Opens an entity for read as the given class (null when it is another); the caller closes it.
    template <class T>
    static T* openAs(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        if (T* typed = T::cast(entity)) return typed;
        entity->close();
        return nullptr;
    }

    AcApDocument* document = nullptr;
    AcDbVoidPtrArray made;
};

// A white (or other) picture of 200 x 200 pixels with a context bound to it: identity
// matrix, no offset, previewRect (0, 0, 200, 200), so a drawing point (x, y) lands on
// the pixel (trunc x + 1, 199 - trunc y).
class PreviewPicture {
public:
    explicit PreviewPicture(COLORREF background = 0xFFFFFF) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 200, 200);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 200, 200, background);
        dc.SetBkColor(background);
        this->background = background;
    }
    ~PreviewPicture() { dc.SelectObject(old); }
    PreviewPicture(const PreviewPicture&) = delete;
    PreviewPicture& operator=(const PreviewPicture&) = delete;

    void bind(DimDrawContext& context) {
        context.mode = kDrawPreview;
        context.previewDc = &dc;
        context.previewRect = RECT{0, 0, 200, 200};
    }
    COLORREF pixel(int x, int y) const { return dc.GetPixel(x, y); }
    bool painted(int x, int y) const { return dc.GetPixel(x, y) != background; }
    // How many pixels of a column (or row) between two bounds differ from the background.
    int paintedInColumn(int x, int fromY, int toY) const {
        int count = 0;
        for (int y = fromY; y <= toY; ++y) count += painted(x, y) ? 1 : 0;
        return count;
    }
    int paintedInRow(int y, int fromX, int toX) const {
        int count = 0;
        for (int x = fromX; x <= toX; ++x) count += painted(x, y) ? 1 : 0;
        return count;
    }
    int paintedTotal() const {
        int count = 0;
        for (int y = 0; y < 200; ++y) count += paintedInRow(y, 0, 199);
        return count;
    }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    COLORREF background = 0xFFFFFF;
};
