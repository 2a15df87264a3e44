// Block, layer and property utilities.
#include "draftcmd/tools/block_layer_utilities.h"

#include <cmath>
#include <functional>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/db_entity.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "draftlib/profile_settings.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Implements drawing commands that share one pattern: ask, look the object up, change it while it
// is open, close it. The circle and line commands read a base entity through PickAs, close it, and
// only then run ForEachSelected over a second selection. The block commands start from PickedBlock
// and the freeze commands from AskLayer; both return a null id when there is nothing to act on,
// and the caller then stops. Every command returns RTNORM, also after a cancelled prompt, so the
// return value does not tell whether the drawing changed.
AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

// A name that cannot be resolved leaves the id null, since AcDbObjectId starts null and the status
// is not looked at; the open that follows then fails and its caller skips the entity.
AcDbObjectId IdOf(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

// Opens each selected entity of the kind for write and hands it to change.
template <class T>
void ForEachSelected(const std::function<void(T*)>& change) {
    // Four null arguments make acedSSGet ask the user to select on screen. The set belongs to this
    // function and is freed after the loop, because AutoCAD allows only a limited number of open
    // selection sets.
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        AcDbEntity* e = nullptr;
        // An entity that is still open for read elsewhere cannot be opened for write and is
        // skipped. Callers must therefore close their base entity first, or a base that is also in
        // the selection would stay unchanged.
        if (acdbOpenObject(e, IdOf(member), AcDb::kForWrite) != Acad::eOk) continue;
        // Entities of another kind are left as they are but still reach the close below.
        if (T* kind = T::cast(e)) change(kind);
        e->close();
    }
    acedSSFree(set);
}

// The picked entity opened for read as the kind; null when nothing is picked or it is
// of another kind (wrongKind tells which).
template <class T>
T* PickAs(const ACHAR* prompt, bool& wrongKind) {
    wrongKind = false;
    ads_name picked;
    ads_point at;
    if (acedEntSel(prompt, picked, at) != RTNORM) return nullptr;
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, IdOf(picked), AcDb::kForRead) != Acad::eOk) return nullptr;
    // On success the entity is returned open and the caller must close it. On a wrong kind it is
    // closed here, so a null result leaves nothing open.
    T* kind = T::cast(e);
    if (!kind) {
        e->close();
        wrongKind = true;
    }
    return kind;
}

// The block definition of a picked reference's name (group 2) and its insertion point.
AcDbObjectId PickedBlock(ads_point insertion) {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n请选择需要修改的图块", picked, at) != RTNORM) return AcDbObjectId();
    resbuf* list = acdbEntGet(picked);
    const resbuf* name = list ? FindResbuf(list, 2) : nullptr;
    const resbuf* point = list ? FindResbuf(list, 10) : nullptr;
    AcDbObjectId block;
    // The name points into the entity list, so the table lookup has to finish before acutRelRb
    // frees that list.
    if (name && name->resval.rstring) {
        AcDbBlockTable* table = nullptr;
        if (Db()->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
            if (table->getAt(name->resval.rstring, block) != Acad::eOk) block = AcDbObjectId();
            table->close();
        }
        if (block.isNull()) acutPrintf(L"\n当前图形中未包含指定名称的快定义");
    }
    // Only X and Y are written, and only if group 10 exists; otherwise the caller's values stay as
    // they were.
    if (point) {
        insertion[0] = point->resval.rpoint[0];
        insertion[1] = point->resval.rpoint[1];
    }
    acutRelRb(list);
    return block;
}

// The layer of a typed name (blanks end the answer); null after the message.
AcDbObjectId AskLayer(const ACHAR* prompt) {
    ACHAR name[256] = L"";
    // A cancelled prompt returns null silently; the message below is printed only for a name that
    // was typed and not found.
    if (acedGetString(0, prompt, name, 256) != RTNORM) return AcDbObjectId();
    AcDbLayerTable* table = nullptr;
    AcDbObjectId layer;
    if (Db()->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        if (table->getAt(name, layer) != Acad::eOk) layer = AcDbObjectId();
        table->close();
    }
    if (layer.isNull()) acutPrintf(L"\n图层名称不存在");
    return layer;
}

void SetFrozen(const ACHAR* prompt, bool frozen) {
    const AcDbObjectId id = AskLayer(prompt);
    AcDbLayerTableRecord* layer = nullptr;
    if (id.isNull() || acdbOpenObject(layer, id, AcDb::kForWrite) != Acad::eOk) return;
    layer->setIsFrozen(frozen);
    layer->close();
}

}  // namespace

std::wstring OrientationSymbolFile(int choice) {
    static const wchar_t* const kFiles[] = {L"shang.dwg",  L"xia.dwg",     L"zuo.dwg",        L"you.dwg",
                                            L"ding.dwg",   L"di.dwg",      L"shinei.dwg",     L"shiwai.dwg",
                                            L"charudian.dwg", L"inside.dwg", L"outside.dwg", L"gutufangxiang.dwg"};
    // Choices count from 1 and the array from 0: choice 4 reads kFiles[3], "you.dwg", while 0 and
    // 13 give an empty name.
    return choice >= 1 && choice <= 12 ? kFiles[choice - 1] : L"";
}

void ScaleFactorsOf(const double* base, const double* reference, const double* target, double& sx, double& sy) {
    // Worked for X with base 0 and reference 100: a target of 200 gives 2, a target of -100 gives
    // -1, which mirrors, and a target of 0 gives 1, because a factor of 0 would flatten the
    // geometry.
    auto factor = [](double to, double from) {
        // A zero reference offset gives no ratio: the factor stays 1.
        if (std::fabs(to) < 1e-4 || std::fabs(from) < 1e-12) return 1.0;
        return to / from;
    };
    sx = factor(target[0] - base[0], reference[0] - base[0]);
    sy = factor(target[1] - base[1], reference[1] - base[1]);
}

int xgy() {
    bool wrongKind = false;
    AcDbCircle* base = PickAs<AcDbCircle>(L"选择基准圆\n", wrongKind);
    if (!base) return RTNORM;
    // The radius is kept in a local because the base may itself be among the circles changed
    // later.
    const double r0 = base->radius();
    base->close();
    double radius = 0;
    if (acedGetReal(L"请输入修改后的半径\n", &radius) != RTNORM || radius <= 0) return RTNORM;
    acutPrintf(L"选择要修改半径的圆\n");
    ForEachSelected<AcDbCircle>([&](AcDbCircle* c) {
        // With a base radius of 10, a circle of 10.00005 counts as equal and one of 10.0002 does
        // not.
        if (std::fabs(c->radius() - r0) < 1e-4) c->setRadius(radius);
    });
    return RTNORM;
}

int LSC() {
    bool wrongKind = false;
    AcDbLine* base = PickAs<AcDbLine>(L"选择基准线\n", wrongKind);
    if (!base) {
        if (wrongKind) acutPrintf(L"选择的不是线\n");
        return RTNORM;
    }
    // linetype() returns an allocated string that the caller must release, so it is copied into a
    // std::wstring first.
    ACHAR* linetype = base->linetype();
    const std::wstring name = linetype ? linetype : L"";
    acutDelString(linetype);
    base->close();
    double scale = 0;
    if (acedGetReal(L"输入更改后的线型比例", &scale) != RTNORM || scale <= 0) return RTNORM;
    ForEachSelected<AcDbLine>([&](AcDbLine* line) {
        ACHAR* own = line->linetype();
        // The names are compared as stored on the entities: a line set to ByLayer does not match a
        // base set to Continuous, even if its layer draws it as Continuous.
        if (own && name == own) line->setLinetypeScale(scale, true);
        acutDelString(own);
    });
    return RTNORM;
}

int tzxk() {
    bool wrongKind = false;
    AcDbLine* base = PickAs<AcDbLine>(L"选择基准线\n", wrongKind);
    if (!base) {
        if (wrongKind) acutPrintf(L"选择的不是线\n");
        return RTNORM;
    }
    const AcDb::LineWeight weight = base->lineWeight();
    base->close();
    // Unlike in LSC, no property is compared here: each selected line takes the weight.
    ForEachSelected<AcDbLine>([&](AcDbLine* line) { line->setLineWeight(weight, true); });
    return RTNORM;
}

int SC1() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ads_point B, E, T;
    // The && chain stops at the first cancelled point, and the set is still freed at the end.
    const bool given = acedGetPoint(nullptr, L"\n请选择基点", B) == RTNORM &&
                       acedGetPoint(B, L"\n请选择端点", E) == RTNORM && acedGetPoint(B, L"\n请选择延伸后的点", T) == RTNORM;
    // The selection is wrapped in a block because a reference can take different X and Y factors.
    // Inserting it at B makes B the fixed point of the scaling.
    if (given && MakeAnonymousBlockAt(set, B, 1, 1, 0)) {
        EraseSelSet(set);
        ads_name reference;
        AcDbBlockReference* insert = nullptr;
        // The reference is found as the last entity of the drawing, so nothing may be added
        // between making the block and this call.
        if (acdbEntLast(reference) == RTNORM &&
            acdbOpenObject(insert, IdOf(reference), AcDb::kForWrite) == Acad::eOk) {
            double sx = 1, sy = 1;
            ScaleFactorsOf(B, E, T, sx, sy);
            insert->setScaleFactors(AcGeScale3d(sx, sy, 1));
            // The reference is closed before it is exploded by name, which turns the scaled
            // content back into separate entities.
            insert->close();
            ExplodeAnonymousReference(reference);
        }
    }
    acedSSFree(set);
    return RTNORM;
}

int CPT() {
    ads_point insertion = {0, 0, 0}, picked;
    const AcDbObjectId id = PickedBlock(insertion);
    if (id.isNull()) return RTNORM;
    if (acedGetPoint(nullptr, L"\n请点取基点", picked) != RTNORM) return RTNORM;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, id, AcDb::kForWrite) != Acad::eOk) return RTNORM;
    // The origin becomes the offset from the insertion point to the picked point: (150, 120)
    // picked with the insertion at (100, 100) gives (50, 20). It belongs to the definition, so all
    // references to the block shift with it.
    block->setOrigin(AcGePoint3d(picked[0] - insertion[0], picked[1] - insertion[1], 0));
    block->close();
    return RTNORM;
}

int CNE() {
    ads_point insertion;
    const AcDbObjectId id = PickedBlock(insertion);
    if (id.isNull()) return RTNORM;
    ACHAR name[256] = L"";
    // Enter alone leaves the name empty and ends the command without renaming.
    if (acedGetString(0, L"\n请输入更改后的图块名称", name, 256) != RTNORM || !name[0]) return RTNORM;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, id, AcDb::kForWrite) != Acad::eOk) return RTNORM;
    block->setName(name);
    block->close();
    return RTNORM;
}

int FL() {
    SetFrozen(L"\n请输入需要冻结的图层名称", true);
    return RTNORM;
}

int NFL() {
    SetFrozen(L"\n请输入需要解除冻结的图层名称", false);
    return RTNORM;
}

int QQ() {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (Db()->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        if (table->getAt(L"LT_Hide", id) != Acad::eOk) id = AcDbObjectId();
        table->close();
    }
    AcDbLayerTableRecord* layer = nullptr;
    if (!id.isNull() && acdbOpenObject(layer, id, AcDb::kForWrite) == Acad::eOk) {
        // Frozen and off are separate flags and either one hides the layer, so both are cleared.
        layer->setIsFrozen(false);
        layer->setIsOff(false);
        layer->close();
    }
    // Thawed entities appear only after a regeneration. It runs even when the layer does not
    // exist.
    acedCommandS(RTSTR, L"REGEN", RTNONE);
    return RTNORM;
}

int insertfangwei() {
    ACHAR root[1024] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    ads_point at;
    if (acedGetPoint(nullptr, L"请点取图形插入点", at) != RTNORM) return RTNORM;
    // Starts at 0, for which OrientationSymbolFile gives no file, so the insertion is skipped
    // unless a choice from 1 to 12 is read.
    int choice = 0;
    ReadProfileInt(CString((std::wstring(root) + L"\\Base\\2017\\FangWei\\FangWei.prj").c_str()), CString(L"1#"),
                   CString(L"XuanZe"), choice);
    const std::wstring file = OrientationSymbolFile(choice);
    if (file.empty()) return RTNORM;
    const std::wstring path = std::wstring(root) + L"\\base\\2017\\FangWei\\dwg\\" + file;
    // The arguments answer the INSERT prompts in order: file, point, X scale, Y scale, rotation.
    acedCommandS(RTSTR, L"INSERT", RTSTR, path.c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, 1.0, RTREAL, 0.0, RTNONE);
    return RTNORM;
}
