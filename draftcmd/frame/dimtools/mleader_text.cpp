/*
 * Strips the format codes from a multileader's text by rewriting a copy of that text and handing
 * it back to the open object.
 */
#include "draftcmd/frame/dimtools/mleader_text.h"

#include <cstdlib>
#include <memory>

#include "db/db.h"
#include "db/dims/mleader.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"

bool ClearMLeaderFormatting(const ads_name mleader, AcGePoint3d* location) {
    AcDbObjectId id;
    AcDbMLeader* object = nullptr;
    if (acdbGetObjectId(id, mleader) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk ||
        !object)
        return false;
    // The copy belongs to this function, so the new contents reach the multileader only through
    // setMText.
    std::unique_ptr<AcDbMText> text(object->mtext());
    if (text) {
        ACHAR* plain = text->text();
        text->setContents(plain ? plain : L"");
        free(plain);
        object->setMText(text.get());
        if (location) *location = text->location();
    }
    object->close();
    return text != nullptr;
}
