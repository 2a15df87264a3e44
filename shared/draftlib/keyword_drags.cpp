// The line drag and the option drag.
#include "draftlib/keyword_drags.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/object_snap.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/curve_projections.h"
#include "draftlib/cursor_view.h"
#include "draftlib/drag_hooks.h"
#include "draftlib/drag_samplers.h"
#include "draftlib/drag_states.h"
#include "draftlib/matrix4.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/selection_transforms.h"
#include "ed/drag_gen.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "ge/ads_conversions.h"
#include "lispkit/matrix_kit.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"
#include "mfc/win_styles.h"
#include "win/message_box.h"

namespace {

constexpr double kPi = std::numbers::pi;

void moveSelection(const ads_name selection, double dx, double dy) {
    ads_matrix move;
    SetIdentityMatrix(move);
    move[0][3] = dx;
    move[1][3] = dy;
    acedXformSS(selection, move);
}

void foldOnce(double& angle) {
    if (angle > 2 * kPi)
        angle -= 2 * kPi;
    else if (angle < -2 * kPi)
        angle += 2 * kPi;
}

// Hides the entity's image on screen for the drag: draws it once, deletes and undeletes
// it so that the display forgets it, then undraws it.
void HideEntityImage(const ads_name entity) {
    AcDbObjectId id;
    AcDbEntity* opened = nullptr;
    if (acdbGetObjectId(id, entity) == Acad::eOk && acdbOpenObject(opened, id, AcDb::kForRead) == Acad::eOk) {
        opened->draw();
        opened->close();
    }
    acdbEntDel(entity);
    acdbEntDel(entity);
    acedRedraw(entity, 2);
}

void printOptionPrompt(const ACHAR* prompt) {
    if (prompt && *prompt)
        acutPrintf(L"\n%s", prompt);
    else
        acutPrintf(L"\n请确定插入点:");
}

}  // namespace

int GetCurveAngleAtPoint(AcGePoint3d& point, double& angle, ads_name entity, ACHAR* typeName) {
    angle = 0;
    ads_name_clear(entity);
    if (typeName) wcscpy(typeName, L"line");
    ads_point snapped;
    if (acedOsnap(asDblArray(point), L"nea", snapped) != RTNORM) return 0;
    point = asPnt3d(snapped);
    ads_name picked;
    ads_matrix xform;
    resbuf* containers = nullptr;
    if (acedNEntSelP(nullptr, picked, snapped, 1, xform, &containers) != RTNORM) return 0;
    resbuf* data = acdbEntGet(picked);
    CString type;
    GetResbufString(data, 0, type);
    if (containers) {
        ads_name_set(GetLastResbuf(containers)->resval.rlname, entity);
    } else if (type.CompareNoCase(L"VERTEX") == 0) {
        AcDbObjectId vertexId, ownerId;
        AcDbEntity* vertex = nullptr;
        if (acdbGetObjectId(vertexId, picked) == Acad::eOk &&
            acdbOpenObject(vertex, vertexId, AcDb::kForRead) == Acad::eOk) {
            ownerId = vertex->ownerId();
            vertex->close();
            ads_name owner;
            if (acdbGetAdsName(owner, ownerId) == Acad::eOk) ads_name_set(owner, entity);
        }
    } else {
        ads_name_set(picked, entity);
    }
    acutRelRb(containers);
    if (typeName) wcscpy(typeName, type);
    if (type.CompareNoCase(L"LINE") == 0) {
        ads_point a, b;
        GetResbufPoint(data, 10, a);
        GetResbufPoint(data, 11, b);
        TransformPoint(xform, a, a);
        TransformPoint(xform, b, b);
        angle = acutAngle(a, b);
    } else if (type.CompareNoCase(L"LWPOLYLINE") == 0) {
        const double frame[3][4] = {{xform[0][0], xform[0][1], xform[0][2], xform[0][3]},
                                    {xform[1][0], xform[1][1], xform[1][2], xform[1][3]},
                                    {xform[2][0], xform[2][1], xform[2][2], xform[2][3]}};
        CString kind;
        ads_point centre;
        double radius = 0;
        if (!FindPolylineSegmentAt(picked, snapped, angle, kind, centre, radius, frame)) angle = 0;
    } else if (type.CompareNoCase(L"VERTEX") == 0) {
        ads_point at;
        GetResbufPoint(data, 10, at);
        TransformPoint(xform, at, at);
        angle = acutAngle(at, snapped);
    }
    acutRelRb(data);
    if (angle > 0) angle -= std::trunc(angle / kPi) * kPi;
    if (std::fabs(angle - kPi) < 1e-5) angle = 0;
    return 1;
}

LRESULT CALLBACK LineDragMouseHook(int code, WPARAM message, LPARAM) {
    if (code != HC_ACTION || !IsCursorInDrawingView()) return 0;
    LineDragState& s = CurrentLineDragState();
    if (message == WM_MOUSEMOVE) s.mouseMoved = 1;
    if (message == WM_LBUTTONDOWN) s.sampleCounter = 0;
    return 0;
}

int RunLineDrag(const ads_name selection) {
    LineDragState& s = CurrentLineDragState();
    HHOOK keys = SetWindowsHookExW(WH_KEYBOARD, LineDragKeyHook, nullptr, GetCurrentThreadId());
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE, LineDragMouseHook, nullptr, GetCurrentThreadId());
    if (!keys || !mouse) {
        if (keys) UnhookWindowsHookEx(keys);
        if (mouse) UnhookWindowsHookEx(mouse);
        return 0;
    }
    PrintLineDragPrompt();
    s.angleRequest = 0;
    for (;;) {
        if (s.promptText.IsEmpty()) acedInitGet(128, L"Z A D F X E S C V");
        if (s.angleRequest == 2) {
            s.sampleCounter = 1;
            s.angleRequest = 0;
        } else {
            s.sampleCounter = 0;
        }
        ads_point at;
        int r = acedDragGen(selection, nullptr, 0, LineDragSampler, at);
        // A point given without a last cursor move at it is where the block goes.
        if (r == RTNORM) ads_point_set(at, s.lastPoint);
        if (s.angleRequest == 1) {
            s.angleRequest = 2;
            double degrees = 0;
            if (acedGetReal(L"\n请输入一个角度(0):", &degrees) == RTNORM) {
                s.angle += (s.mirror ? -1 : 1) * degrees * kPi / 180;
                foldOnce(s.angle);
            }
            PrintLineDragPrompt();
        }
        if (r == RTNONE || r == RTSTR) {
            s.sampleCounter = 7;
            break;
        }
        if ((s.sampleCounter == 2 || r == RTNORM) && (s.alongLine == 1 || s.breakMode == 1)) {
            AcGePoint3d cursor = asPnt3d(s.lastPoint);
            double lineAngle = 0;
            ads_name partner;
            GetCurveAngleAtPoint(cursor, lineAngle, partner, nullptr);
            s.lineAngle = s.alongLine == 1 ? (lineAngle > kPi ? lineAngle - kPi : lineAngle) : 0;
            if (s.breakMode == 0)
                ads_name_clear(s.breakEntity);
            else
                ads_name_set(partner, s.breakEntity);
        }
        if (r == RTNORM) {
            s.sampleCounter = 6;
            break;
        }
        if (r == RTKWORD && s.sampleCounter == 0) {
            s.sampleCounter = 2;
            continue;
        }
        if (s.sampleCounter == 2) continue;
        break;
    }
    UnhookWindowsHookEx(keys);
    UnhookWindowsHookEx(mouse);
    return s.sampleCounter == 6 ? 1 : 0;
}

int DragBlockReference(const ads_name reference, ads_name breakPartner, const ACHAR* prompt, AcGePoint3d& point,
                       int noBreak) {
    LineDragState& s = CurrentLineDragState();
    s.lineAngle = 0;
    s.sampleCounter = 0;
    if (noBreak != 1) s.breakMode = 1;
    s.mirror = 0;
    s.mouseMoved = 0;
    s.angleRequest = 0;
    ads_name_clear(s.breakEntity);
    s.promptText = prompt ? prompt : L"";

    AcDbObjectId id;
    AcDbBlockReference* insert = nullptr;
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(insert, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    AcGeScale3d scale = insert->scaleFactors();
    AcGePoint3d originalPosition = insert->position();
    double originalRotation = insert->rotation();
    insert->setPosition(AcGePoint3d::kOrigin);
    insert->close();

    ads_name set;
    acedSSAdd(reference, nullptr, set);
    HideEntityImage(reference);
    int result = RunLineDrag(set);
    acedSSFree(set);

    if (acdbOpenObject(insert, id, AcDb::kForWrite) != Acad::eOk) return 0;
    if (result == 1) {
        double sx = scale.sx * s.scaleX, sy = scale.sy * s.scaleY, sz = scale.sz;
        double rotation;
        if (s.mirror == 1) {
            sy = -sy;
            rotation = s.lineAngle - originalRotation - s.angle;
        } else {
            rotation = s.lineAngle + originalRotation + s.angle;
        }
        if (std::fabs(sx - sy) < 1e-6) sy = sz = sx;
        insert->setScaleFactors(AcGeScale3d(sx, sy, sz));
        insert->setRotation(rotation);
        insert->setPosition(AcGePoint3d(s.lastPoint[0], s.lastPoint[1], 0));
    } else {
        insert->setPosition(originalPosition);
    }
    insert->close();
    point = asPnt3d(s.lastPoint);
    if (result == 1) ads_name_set(s.breakEntity, breakPartner);
    return result;
}

int RunOptionDrag(const ads_name selection, double initialAngle, const AcGePoint3d& base, int optionMask,
                  const ACHAR* prompt, ads_matrix matrix, double& angle, AcGePoint3d& newBase, int& mirrorBits) {
    OptionDragState& s = CurrentOptionDragState();
    s = OptionDragState();
    s.enabledOptions = optionMask;
    int32_t length = 0;
    if (!selection || acedSSLength(selection, &length) != RTNORM || length == 0) return 0;
    moveSelection(selection, -base.x, -base.y);
    UndrawSelection(selection);
    angle = 0;
    newBase = base;
    SetIdentityMatrix(s.lastTransform);
    HHOOK keys = SetWindowsHookExW(WH_KEYBOARD, OptionDragKeyHook, nullptr, GetCurrentThreadId());
    if (!keys) return 0;
    printOptionPrompt(prompt);
    double defaultAngle = initialAngle;
    int r = RTCAN;
    for (;;) {
        acedInitGet(128, s.freeMode == 2 ? nullptr : L"A X Y E F D S C");
        s.restartRequested = 0;
        ads_point at;
        r = acedDragGen(selection, nullptr, 0, OptionDragSampler, at);
        if (r == RTNORM) {
            // The given point is sampled too, whether or not the cursor moved there.
            ads_matrix sampled;
            OptionDragSampler(at, sampled);
        }
        if (s.freeMode == 2) {
            double before = angle;
            bool changed = true;
            if (r == RTSTR) {
                ACHAR typed[256] = L"";
                acedGetInput(typed, 256);
                s.angle = _wtof(typed) * kPi / 180;
                defaultAngle = s.angle;
            } else if (r == RTNONE) {
                s.angle = defaultAngle;
            } else if (r == RTNORM) {
                double d = s.freeAngle;
                if (std::fabs(d) >= 1e-6) {
                    defaultAngle = d;
                    s.angle = s.mirrorX == s.mirrorY ? d : 2 * kPi - d;
                } else {
                    s.angle = 0;
                }
            } else {
                changed = false;
                r = -1;
            }
            if (changed) {
                if (s.angle > 2 * kPi) s.angle = std::fmod(s.angle, 2 * kPi);
                angle += before;
                if (TransformSelection(selection, s.lastTransform)) {
                    SetIdentityMatrix(s.lastTransform);
                    moveSelection(selection, -s.pivot[0], -s.pivot[1]);
                    UndrawSelection(selection);
                    s.mirrorX = s.mirrorY = 0;
                    s.scaleX = s.scaleY = 1;
                }
            }
            s.freeMode = 0;
            s.restartRequested = 1;
            printOptionPrompt(prompt);
        }
        if (s.freeMode == 1) {
            acutPrintf(L"\n请输入新的角度<%0.2f>:", defaultAngle * 180 / kPi);
            acedInitGet(128, nullptr);
            s.freeMode = 2;
            continue;
        }
        if (s.newBaseRequested) {
            s.newBaseRequested = 0;
            if (TransformSelection(selection, s.lastTransform)) {
                ads_point pivot = {s.pivot[0], s.pivot[1], 0}, picked;
                if (acedGetPoint(pivot, L"\n请点取新的基点:", picked) == RTNORM) {
                    moveSelection(selection, -picked[0], -picked[1]);
                    UndrawSelection(selection);
                    s.mirrorX = s.mirrorY = 0;
                    s.angle = 0;
                    s.scaleX = s.scaleY = 1;
                    newBase = asPnt3d(picked);
                } else {
                    ads_matrix inverse;
                    if (InvertMatrix(s.lastTransform, inverse)) TransformSelection(selection, inverse);
                    UndrawSelection(selection);
                }
            }
            printOptionPrompt(prompt);
            continue;
        }
        if (s.restartRequested) continue;
        if ((s.enabledOptions & kOptionConfirm) && (r == RTNONE || r == RTSTR)) {
            if (MessageBoxW(adsw_acadMainWnd(), L"请确定是否需要放弃?", L"ZRV提示", MB_YESNO) == IDNO) {
                s.restartRequested = 1;
                continue;
            }
        }
        break;
    }
    UnhookWindowsHookEx(keys);
    angle += s.angle;
    CopyMatrix(s.lastTransform, matrix);
    mirrorBits = s.mirrorBits;
    if (r == RTNONE || r == RTSTR) return 2;
    return r == RTNORM ? 1 : 0;
}
