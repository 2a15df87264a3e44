// The multiline text of a dimension's block.
#include "draftlib/dimension_text.h"

#include <cwchar>
#include <string>

#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

struct DimensionText {
    bool found = false;
    double height = 0;
    double rotation = 0;
    std::wstring contents;
};

DimensionText readDimensionText(const ads_name dimension) {
    DimensionText result;
    AcDbObjectId id;
    AcDbDimension* dim = nullptr;
    if (acdbGetObjectId(id, dimension) != Acad::eOk || acdbOpenObject(dim, id, AcDb::kForRead) != Acad::eOk)
        return result;
    AcDbObjectId blockId = dim->dimBlockId();
    dim->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return result;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) == Acad::eOk && it) {
        for (; !it->done() && !result.found; it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            if (winEqualNoCase(entity->isA()->name(), L"AcDbMText")) {
                auto* mtext = static_cast<AcDbMText*>(entity);
                result.found = true;
                result.height = mtext->textHeight();
                result.rotation = mtext->rotation();
                result.contents = mtext->contentsString();
            }
            entity->close();
        }
        delete it;
    }
    block->close();
    return result;
}

}  // namespace

double GetDimensionTextHeight(const ads_name dimension) { return readDimensionText(dimension).height; }

double GetDimensionTextRotation(const ads_name dimension) { return readDimensionText(dimension).rotation; }

int GetDimensionTextContents(const ads_name dimension, ACHAR* text) {
    if (!text) return 0;
    text[0] = L'\0';
    DimensionText found = readDimensionText(dimension);
    if (!found.found) return 0;
    // Longer contents are cut so that they fit the caller's buffer.
    std::wstring contents = found.contents.substr(0, kDimensionTextChars);
    if (contents.size() > 4) contents.erase(0, 4);
    std::wcscpy(text, contents.c_str());
    return 1;
}
