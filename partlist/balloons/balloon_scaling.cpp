// Rescaling balloons and rows, with the restacking that follows.
#include "partlist/balloons/balloon_scaling.h"

#include <cmath>
#include <vector>

#include "db/entlist/entity_lists.h"
#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "db/db_entity.h"
#include "draftlib/number_text.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/model/table_row_restack.h"

namespace {

// Changes the drawing scale kept in balloons and part rows, then closes up the rows whose heights
// changed. One routine converts a single entity, and a second runs it over a selection set and
// gathers the rows it meets. The gathering has to follow the conversion, because the row height
// used for restacking is read from the converted row. The interactive command and the set-based
// Lisp function share this path, and the latter can also lay out standard rows in a frame. The
// single-entity Lisp function converts without restacking.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// Dividing by the old scale gives the length at scale 1, and multiplying gives the new one: 7 at
// scale 2 becomes 17.5 at scale 5. An old scale near 0 counts as 1, which avoids the division by
// 0, so 7 then becomes 35.
double Rescaled(double length, double oldScale, double scale) {
    return length / (std::abs(oldScale) < 1e-6 ? 1.0 : oldScale) * scale;
}

// The filter on balloons and rows.
resbuf* BalloonOrRowFilter() {
    // Matches either of the two kinds. The list is allocated here and the caller has to release it
    // with acutRelRb.
    return acutBuildList(-4, L"<OR", 1, kBalloonKind, 1, kRowKind, -4, L"OR>", 0);
}

// Returns false for an entity that cannot be opened and for one that is no row, and leaves both
// outputs untouched in those cases. The entity is closed before returning, so callers may open it
// again for writing.
bool ReadRow(AcDbObjectId id, TableRowParam& block, AcGePoint3d& position) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool row = IsAnnotationKind(entity, kRowKind);
    if (row) {
        entity->GetTableRowParam(block);
        position = entity->GetPosition();
    }
    entity->close();
    return row;
}

// Rescales every entity of the set; rows go to `others` or, when `standard` is given and
// the row is of the standard class, to it with their order keys.
void RescaleSet(const ads_name set, double scale, RowsToRestack& others, AcDbObjectIdArray* standard,
                std::vector<unsigned>* keys) {
    AcDbObjectIdArray ids;
    AppendSelectionSetIds(set, ids);
    for (int i = 0; i < ids.length(); ++i) {
        ads_name name;
        if (acdbGetAdsName(name, ids[i]) != Acad::eOk) continue;
        // This must come before the row is read below, so that the block holds the new height and
        // scale. An entity of another kind is left unchanged.
        SetBalloonOrRowScale(name, scale);
        TableRowParam block;
        AcGePoint3d position;
        // Balloons are finished at this point; rows alone need a place in a stack or frame.
        if (!ReadRow(ids[i], block, position)) continue;
        // A caller that passes the array must pass the keys too, as the two are filled in step and
        // later sorted together.
        if (standard && block.sClassName.CompareNoCase(L"<标准>") == 0) {
            standard->append(ids[i]);
            // The key is the shown number unless that is 0, then the other one: 0 and 4 give 4. As
            // an unsigned value, a negative number would sort behind the positive ones.
            keys->push_back(static_cast<unsigned>(block.iShow != 0 ? block.iShow : block.iDoRev));
        } else {
            others.Add(ids[i]);
        }
    }
}

}  // namespace

// Tells balloons from rows by a stored property and rewrites the lengths that depend on the scale.
// RTNORM means that the entity was converted; an entity of another kind, or one that cannot be
// opened, gives RTNONE.
int SetBalloonOrRowScale(const ads_name entity, double scale) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return RTNONE;
    CZRVDimEntity* annotation = nullptr;
    if (acdbOpenObject(annotation, id, AcDb::kForWrite) != Acad::eOk) return RTNONE;
    int status = RTNONE;
    PropertyValueRecord kind;
    if (annotation->FindProperty(L"EntityName", kind)) {
        if (kind.textValue.CompareNoCase(kBalloonKind) == 0) {
            DoRevParam p;
            annotation->GetDoRevParam(p);
            const double o = p.dDrawingScale;
            // The loop works through pointers to the members of the local block, so nothing
            // reaches the entity until the block is set below. The lengths and the scale must
            // change together, because the next conversion divides by the scale stored here.
            for (double* length : {&p.dDistd, &p.dTextHeight, &p.dValueD, &p.dValueH, &p.dValuem, &p.dValuen,
                                   &p.dValues})
                *length = Rescaled(*length, o, scale);
            p.dDrawingScale = scale;
            annotation->SetDoRevParam(p);
            status = RTNORM;
        } else if (kind.textValue.CompareNoCase(kRowKind) == 0) {
            TableRowParam p;
            annotation->GetTableRowParam(p);
            const double o = p.dDrawingScale;
            // A row has its own set of lengths but follows the same factor: a row height of 16 at
            // scale 2 becomes 8 at scale 1.
            for (double* length : {&p.dRowHeight, &p.dTextHeight, &p.dTextDist, &p.dTextOffset})
                *length = Rescaled(*length, o, scale);
            p.dDrawingScale = scale;
            annotation->SetTableRowParam(p);
            status = RTNORM;
        }
    }
    // Reached for each kind, converted or not, so the entity does not stay open for writing.
    annotation->close();
    return status;
}

// Records a row with its present position, and ignores ids that are no rows. The two arrays stay
// parallel for the restacking.
void RowsToRestack::Add(AcDbObjectId row) {
    TableRowParam block;
    AcGePoint3d position;
    if (!ReadRow(row, block, position)) return;
    ids.append(row);
    positions.append(position);
    // The first row with a usable height sets the unit height for the whole set. A height of 16 at
    // scale 2 gives 8; a scale near 0 takes the height as it is. If the height is about 0, the
    // unit stays 0 and the next row gets its turn.
    if (unitHeight != 0) return;
    if (std::abs(block.dDrawingScale) < 1e-6)
        unitHeight = block.dRowHeight;
    else if (std::abs(block.dRowHeight / block.dDrawingScale) >= 1e-6)
        unitHeight = block.dRowHeight / block.dDrawingScale;
}

// Works from the positions noted when the rows were added, so all rows should be added before this
// is called.
void RowsToRestack::Restack() { RestackTableRowsByStack(ids, positions, unitHeight); }

int ZrvVHXGXHBL() {
    const double drawingScale = GetDrawingScaleAsk();
    const std::wstring prompt = L"请输入序号标注比例<" + FixedPointText(drawingScale, 2) + L">:";
    double scale = drawingScale;
    double typed = 0;
    // The typed value counts only if a number was really entered; otherwise the drawing scale
    // offered in the prompt stays.
    if (acedGetReal(prompt.c_str(), &typed) == RTNORM) scale = typed;
    // Keeps 0 and negative values away from the conversion, where they would make the lengths 0 or
    // negative.
    if (scale <= 0) scale = 1;

    acutPrintf(L"\n请选择要修改比例的序号标注或明细表<回车选择全部标注,ESC退出>:");
    resbuf* filter = BalloonOrRowFilter();
    ads_name set;
    int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    // A cancel ends the command, and the filter has to be released on this path as well.
    if (status == RTCAN) {
        acutRelRb(filter);
        return RTCAN;
    }
    // Any other result without a selection, such as a plain Enter, takes the matching entities of
    // the whole drawing. The same filter is used again, so it may be released only after this
    // call.
    if (status != RTNORM) status = acedSSGet(L"X", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (status != RTNORM) return status;

    BeginLispCommand();
    RowsToRestack rows;
    RescaleSet(set, scale, rows, nullptr, nullptr);
    // The set can go now, because the collected rows are held by object id and no longer depend on
    // it.
    acedSSFree(set);
    rows.Restack();
    EndLispCommand();
    return RTNORM;
}

int ZrvVHXGXHBL_Lsp() {
    const resbuf* args = acedGetArgs();
    // Expects an entity name followed by a scale; with anything else the function ends without a
    // change.
    if (!args || args->restype != RTENAME || !args->rbnext) return RTNORM;
    const resbuf* value = args->rbnext;
    double scale = 0;
    if (value->restype == RTREAL)
        scale = value->resval.rreal;
    else if (value->restype == RTSHORT)
        scale = value->resval.rint;
    else
        return RTNORM;
    // A third argument also ends the call before the entity is touched.
    if (value->rbnext) return RTNORM;
    // The scale must be above 0. Rows converted here keep their position, so closing the gaps is
    // left to the caller.
    if (scale > 0) SetBalloonOrRowScale(args->resval.rlname, scale);
    return RTNORM;
}

int ZRV_DimEntity_mxbbi_lsp() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n参数不能为空");
        return acedRetNil();
    }
    if (args->restype != RTPICKS) {
        acutPrintf(L"\n第一个参数错误，应为选择集");
        return acedRetNil();
    }
    const resbuf* value = args->rbnext;
    if (!value) {
        acutPrintf(L"\n第二个参数不能为空");
        return acedRetNil();
    }
    // A scale of 0 or less would make every length 0 or negative and a later rescale
    // divide by 0: refused like a scale that is no real.
    if (value->restype != RTREAL || value->resval.rreal <= 0) {
        acutPrintf(L"\n第二个参数错误，应为实数");
        return acedRetNil();
    }
    const double scale = value->resval.rreal;
    AcDbObjectId frame;
    // The frame is an optional third argument. If it is absent or no entity name, the id stays
    // null and the layout step below is skipped.
    if (value->rbnext && value->rbnext->restype == RTENAME) acdbGetObjectId(frame, value->rbnext->resval.rlname);

    RowsToRestack others;
    AcDbObjectIdArray standard;
    std::vector<unsigned> keys;
    // Standard rows are kept apart with their keys, and the other rows go to the ordinary
    // restacking. The set belongs to the Lisp caller and is not freed here.
    RescaleSet(args->resval.rlname, scale, others, &standard, &keys);
    others.Restack();
    if (!frame.isNull() && !standard.isEmpty()) {
        // Each pass swaps the first neighbours out of order and starts again from the front, until
        // a pass finds none. Keys 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. Ids move with their
        // keys, and equal keys keep their order.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 0; i + 1 < standard.length(); ++i) {
                if (keys[i + 1] < keys[i]) {
                    std::swap(keys[i], keys[i + 1]);
                    std::swap(standard[i], standard[i + 1]);
                    swapped = true;
                    break;
                }
            }
        }
        // Both corners stay at the origin if the frame cannot be opened or has no extents. Their
        // distance is then 0, and the view is left alone.
        AcGePoint3d lower, upper;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, frame, AcDb::kForRead) == Acad::eOk) {
            AcDbExtents extents;
            if (entity->getGeomExtents(extents) == Acad::eOk) {
                lower = extents.minPoint();
                upper = extents.maxPoint();
            }
            entity->close();
        }
        const bool zoomed = lower.distanceTo(upper) > 1;
        // Shows the whole drawing while the rows are laid out; the same flag guards the return to
        // the previous view, so the two zooms come in pairs.
        if (zoomed) acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"E", RTNONE);
        LayoutRowsInFrame(standard, frame, lower, upper);
        if (zoomed) acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"P", RTNONE);
    }
    // The Lisp result is nil after a completed run as well as after a refused argument, so it does
    // not tell the two apart.
    return acedRetNil();
}
