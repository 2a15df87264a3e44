// The insertion jig's drag loop, sampler and keyboard hook. The turns and mirrors act on
// the entities while their base point stands at the origin; the drag only previews moves.
#include "draftcmd/frame/insert_jig.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/matrix4.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/selection_transforms.h"
#include "draftlib/temp_vectors.h"
#include "ed/drag_gen.h"
#include "ed/host_windows.h"
#include "ed/temp_graphics.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"

namespace {

// RunInsertJig shifts the set so that its base point is at the origin, and the loop in
// DragWithOptions then runs one acedDragGen after another. During a drag the keyboard hook records
// a letter in the shared InsertJigState and injects a space to end that drag; the loop carries out
// the option and drags again. Turns, mirrors and base shifts are also multiplied into `applied`,
// so a single inverse undoes them together. Block scales stay out of that matrix and are put back
// from looks saved beforehand.
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr const wchar_t* kOptionPrompt = L"\n点取插入点/A-90度旋转/X-X翻转/Y-Y翻转/F-改插入角/D-改基点/退出:";
constexpr const wchar_t* kOptionKeywords = L"A B X Y F D C";

void Translation(ads_matrix m, double x, double y, double z) {
    SetIdentityMatrix(m);
    m[0][3] = x;
    m[1][3] = y;
    m[2][3] = z;
}

void MoveSelection(const ads_name selection, double x, double y, double z) {
    ads_matrix m;
    Translation(m, x, y, z);
    acedXformSS(selection, m);
}

// applied := m x applied.
void MultiplyOntoApplied(const ads_matrix m) {
    ads_matrix product;
    // The new step goes on the left because it acts after the earlier ones; turn and shift do not
    // commute, so the other order would give a wrong inverse.
    MultiplyMatrix(m, CurrentInsertJigState().applied, product);
    CopyMatrix(product, CurrentInsertJigState().applied);
}

// One step is enough for the A key, which adds a quarter turn at a time: 450 degrees becomes 90,
// while exactly 360 is left as it is.
void FoldPendingTurn(double& turn) {
    if (turn > kTwoPi) turn -= kTwoPi;
    else if (turn < -kTwoPi) turn += kTwoPi;
}

// Opening each entity as a block reference is the type test: lines, texts and the like fail to
// open and are skipped. Each one is closed again at once, so that callers can open it for write.
std::vector<AcDbObjectId> BlockReferences(const ads_name selection) {
    std::vector<AcDbObjectId> references;
    int32_t count = 0;
    acedSSLength(selection, &count);
    for (int32_t k = 0; k < count; ++k) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(selection, k, entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk) continue;
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) continue;
        reference->close();
        references.push_back(id);
    }
    return references;
}

// Sets the three factors outright instead of multiplying them, so answering 2 twice gives 2 and
// not 4.
void ScaleBlockReferences(const ads_name selection, double scale) {
    for (AcDbObjectId id : BlockReferences(selection)) {
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, id, AcDb::kForWrite) != Acad::eOk) continue;
        reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
        reference->close();
    }
}

// What a block reference looked like before the jig, so that a cancelled jig can put
// back a scale that B changed.
struct BlockReferenceLook {
    AcDbObjectId id;
    AcGeScale3d scale;
    double rotation;
    AcGeVector3d normal;
};

// Has to run before the jig touches the set. No position is kept, because the inverse matrix and
// the move back restore that.
std::vector<BlockReferenceLook> BlockReferenceLooks(const ads_name selection) {
    std::vector<BlockReferenceLook> looks;
    for (AcDbObjectId id : BlockReferences(selection)) {
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) continue;
        looks.push_back({id, reference->scaleFactors(), reference->rotation(), reference->normal()});
        reference->close();
    }
    return looks;
}

// Comes last in the undo: transforming a reference changes its rotation and may change its scale
// and normal, so values restored earlier would be altered again.
void RestoreBlockReferenceLooks(const std::vector<BlockReferenceLook>& looks) {
    for (const BlockReferenceLook& look : looks) {
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, look.id, AcDb::kForWrite) != Acad::eOk) continue;
        reference->setNormal(look.normal);
        reference->setRotation(look.rotation);
        reference->setScaleFactors(look.scale);
        reference->close();
    }
}

// The application step: the pending turn and mirrors act on the set about the origin.
void ApplyPendingOptions(const ads_name selection) {
    InsertJigState& state = CurrentInsertJigState();
    ads_matrix m;
    RotationFlipMatrix(m, state.pendingTurn, state.flipX, state.flipY);
    TransformSelection(selection, m);
    MultiplyOntoApplied(m);
    // Cleared once they are in the entities; otherwise the next pass would turn and mirror the set
    // a second time.
    state.pendingTurn = 0.0;
    state.flipX = state.flipY = 0;
    // Back to idle, so that the sampler moves the set with the cursor again instead of turning it.
    if (state.angleEntry == 3) state.angleEntry = 0;
}

// End makes the loop return 0; Continue starts another drag, whether or not the base changed.
enum class NewBaseOutcome { Continue, End };

// Shows the set at the last drag point while the new base is picked, then brings it back to the
// origin. With the drag point at (50,50) and a pick at (60,50), the net shift is (-10,0), and only
// that net shift goes into `applied`.
NewBaseOutcome AskNewBase(const ads_name selection) {
    InsertJigState& state = CurrentInsertJigState();
    acedInitGet(128, nullptr);
    MoveSelection(selection, state.dragPoint[X], state.dragPoint[Y], state.dragPoint[Z]);
    ads_point picked;
    const int status = acedGetPoint(state.dragPoint, L"\n请在图形上点取出入点:", picked);
    if (status == RTNORM) {
        MoveSelection(selection, -picked[X], -picked[Y], -state.dragPoint[Z]);
        ads_matrix shift;
        Translation(shift, -(picked[X] - state.dragPoint[X]), -(picked[Y] - state.dragPoint[Y]), 0.0);
        MultiplyOntoApplied(shift);
    } else {
        MoveSelection(selection, -state.dragPoint[X], -state.dragPoint[Y], -state.dragPoint[Z]);
        // An Esc the hook has seen gives up just the new base and returns to the drag; a cancel
        // from elsewhere ends the jig.
        if (status == RTCAN && !state.escapeSeen) return NewBaseOutcome::End;
    }
    state.optionEvent = 1;
    return NewBaseOutcome::Continue;
}

// The angle typed, picked or repeated after F; false when the loop is to end.
bool TakeAngle(int dragStatus) {
    InsertJigState& state = CurrentInsertJigState();
    acedRedraw(nullptr, 1);
    double turn = 0.0;
    if (dragStatus == RTKWORD || dragStatus == RTSTR) {
        ACHAR typed[133] = {};
        acedGetInput(typed);
        turn = std::wcstod(typed, nullptr) * std::numbers::pi / 180.0;
        state.lastAngle = turn;
    } else if (dragStatus == RTNORM) {
        // draggedAngle is what the sampler computed for its latest cursor position, so the turn
        // matches the preview.
        turn = std::fabs(state.draggedAngle) < 1e-6 ? 0.0 : state.draggedAngle;
        state.lastAngle = turn;
    } else if (dragStatus == RTNONE) {
        // Enter repeats the last angle, the one shown in the prompt.
        turn = std::fabs(state.lastAngle) < 1e-5 ? 0.0 : state.lastAngle;
    } else if (!state.escapeSeen) {
        return false;
    }
    // With exactly one mirror pending the sense of rotation is reversed, so the sign is too. Two
    // mirrors amount to a half turn and keep it.
    state.pendingTurn += state.flipX == state.flipY ? turn : -turn;
    if (state.pendingTurn > kTwoPi) state.pendingTurn = std::fmod(state.pendingTurn, kTwoPi);
    else if (state.pendingTurn < -kTwoPi) state.pendingTurn += kTwoPi;
    acutPrintf(kOptionPrompt);
    state.optionEvent = 1;
    state.angleEntry = 3;
    return true;
}

void TakeScale(const ads_name selection) {
    InsertJigState& state = CurrentInsertJigState();
    ads_real value = 0.0;
    // Enter, a cancel or a value too close to zero leaves scale and default alone; negative values
    // are accepted.
    if (acedGetReal(hostFormat(L"\n请输入缩放比例<%0.2f>:", state.scale).c_str(), &value) == RTNORM &&
        std::fabs(value) >= 1e-6) {
        state.scale = state.defaultScale = value;
        ScaleBlockReferences(selection, value);
    }
    acutPrintf(kOptionPrompt);
    state.optionEvent = 1;
    state.scaleEntry = 3;
}

// Removes the hook on every way out of DragWithOptions, so that letters typed after the jig no
// longer count as options.
struct HookGuard {
    HHOOK hook = nullptr;
    ~HookGuard() {
        if (hook) UnhookWindowsHookEx(hook);
    }
};

}  // namespace

// A single instance, so only one jig can run at a time. DragWithOptions resets it at the start
// except for dragPoint, pickedPoint and defaultScale, which carry over.
InsertJigState& CurrentInsertJigState() {
    static InsertJigState state;
    return state;
}

// Returns 0 throughout, so the key also goes on to the host. Options are only recorded here; the
// entities are changed in the loop, once the drag has returned.
LRESULT CALLBACK InsertJigKeyHook(int code, WPARAM virtualKey, LPARAM keyFlags) {
    const int32_t flags = static_cast<int32_t>(keyFlags);
    // A key release has the top bit set and is negative as a 32-bit value, so neither range admits
    // it. A held key that repeats has the bit below set, exceeds 1000000000 and acts again.
    if (code != HC_ACTION || !((flags >= 1 && flags <= 4599999) || flags > 1000000000)) return 0;
    if (GetActiveWindow() != adsw_acadMainWnd()) return 0;
    InsertJigState& state = CurrentInsertJigState();
    if (virtualKey == VK_ESCAPE) {
        state.escapeSeen = 1;
        return 0;
    }
    switch (virtualKey) {
    case 'A': state.pendingTurn += state.flipX == state.flipY ? kTwoPi / 4 : -kTwoPi / 4; break;
    case 'B': state.scaleEntry = 1; break;
    case 'F': state.angleEntry = 1; break;
    // Toggles, so a second X before the application step cancels the first.
    case 'X': state.flipX = 1 - state.flipX; break;
    case 'Y': state.flipY = 1 - state.flipY; break;
    case 'D': state.optionEvent = 5; break;
    case 'C': state.optionEvent = 6; break;
    default: return 0;
    }
    if (virtualKey != 'D' && virtualKey != 'C') {
        state.optionEvent = 1;
        FoldPendingTurn(state.pendingTurn);
    }
    // The space ends the running input, which makes acedDragGen return. It passes through this
    // hook as well, where it matches no case and does nothing.
    keybd_event(VK_SPACE, 0, 0, 0);
    keybd_event(VK_SPACE, 0, KEYEVENTF_KEYUP, 0);
    return 0;
}

// Supplies only the preview matrix. While no angle is asked for, it records the cursor as
// dragPoint; from F on that point stands still and serves as the pivot.
int InsertJigSampler(ads_point cursor, ads_matrix matrix) {
    InsertJigState& state = CurrentInsertJigState();
    if (state.angleEntry == 0) {
        ads_point_set(cursor, state.dragPoint);
        Translation(matrix, cursor[X], cursor[Y], cursor[Z]);
        return RTNORM;
    }
    // Brought into the range from 0 up to a full turn, so a direction of -90 degrees counts as
    // 270.
    double angle = std::fmod(acutAngle(state.dragPoint, cursor), kTwoPi);
    if (angle < 0) angle += kTwoPi;
    state.draggedAngle = angle;
    ads_matrix turn, move;
    RotationFlipMatrix(turn, angle, 0, 0);
    Translation(move, state.dragPoint[X], state.dragPoint[Y], state.dragPoint[Z]);
    // Turn first, then move: the set's base point is at the origin, so the opposite order would
    // swing it around the origin instead of the drag point.
    MultiplyMatrix(move, turn, matrix);
    DrawAngleRubberBand(cursor, state.dragPoint, 18);
    return RTNORM;
}

int DragWithOptions(const ads_name selection, ads_point placed) {
    InsertJigState& state = CurrentInsertJigState();
    state.pendingTurn = state.draggedAngle = state.lastAngle = 0.0;
    state.scale = state.defaultScale;
    state.optionEvent = state.escapeSeen = state.angleEntry = state.scaleEntry = state.flipX = state.flipY = 0;
    // Reset ahead of the early returns, because RunInsertJig inverts this matrix after a failure
    // too and must not find the previous jig's steps in it.
    SetIdentityMatrix(state.applied);
    int32_t count = 0;
    if (acedSSLength(selection, &count) != RTNORM || count == 0) return 0;
    acutPrintf(kOptionPrompt);
    HookGuard guard;
    guard.hook = SetWindowsHookExW(WH_KEYBOARD, InsertJigKeyHook, nullptr, GetCurrentThreadId());
    if (!guard.hook) return 0;
    for (;;) {
        // While an angle is awaited no keywords are set, and bit 128 lets typed text such as 30
        // come through for TakeAngle to read.
        acedInitGet(128, state.angleEntry != 2 && state.scaleEntry != 2 ? kOptionKeywords : nullptr);
        state.optionEvent = 0;
        UndrawSelection(selection);
        ads_point dragged = {0, 0, 0};
        const int status = acedDragGen(selection, L"", 0, InsertJigSampler, dragged);
        if (state.optionEvent == 5) {
            if (AskNewBase(selection) == NewBaseOutcome::End) return 0;
            continue;
        }
        if (state.optionEvent == 6) {
            // Nothing is pending here, since each application step clears what it applied; the
            // inverse therefore brings the set back to its start at the origin. Block scales
            // remain.
            ads_matrix inverse;
            if (InvertMatrix(state.applied, inverse)) TransformSelection(selection, inverse);
            SetIdentityMatrix(state.applied);
            state.optionEvent = 2;
            continue;
        }
        // Tested before the plain pick below: a point picked for the angle also returns RTNORM
        // with no option event and would otherwise place the set.
        if (state.angleEntry == 2) {
            if (!TakeAngle(status)) return 0;
        } else if (state.angleEntry == 1) {
            acutPrintf(hostFormat(L"\n请输入旋转角度<%0.2f>:", state.lastAngle * 180.0 / std::numbers::pi).c_str());
            state.angleEntry = 2;
            continue;
        } else if (state.scaleEntry == 1) {
            TakeScale(selection);
        } else if (state.optionEvent == 0) {
            // Enter ends the jig without placing, just as a cancel does.
            if (status != RTNORM) return 0;
            ads_point_set(dragged, placed);
            return 1;
        }
        ApplyPendingOptions(selection);
    }
}

// Expects the base point at the origin, so the picked point itself is the displacement. On failure
// the set stays there with its options applied, and the caller has to undo them.
int DragAndPlaceSelection(const ads_name selection, ads_point placed) {
    ads_point picked;
    if (!DragWithOptions(selection, picked)) {
        acedRedraw(nullptr, 0);
        return 0;
    }
    InsertJigState& state = CurrentInsertJigState();
    ads_point_set(picked, state.pickedPoint);
    MoveSelection(selection, picked[X], picked[Y], picked[Z]);
    ads_point_set(picked, placed);
    return 1;
}

int RunInsertJig(const ads_name selection, const ads_point base, const ACHAR* prompt, int flag, ads_point placed) {
    const std::vector<BlockReferenceLook> looks = BlockReferenceLooks(selection);
    MoveSelection(selection, -base[X], -base[Y], -base[Z]);
    if (DragAndPlaceSelection(selection, placed)) return RTNORM;
    // Not placed: every option undone and the set moved back where it stood.
    ads_matrix inverse;
    if (InvertMatrix(CurrentInsertJigState().applied, inverse)) TransformSelection(selection, inverse);
    SetIdentityMatrix(CurrentInsertJigState().applied);
    // Only after the inverse, as the options acted about the origin; moving first would undo the
    // turns about the wrong point.
    MoveSelection(selection, base[X], base[Y], base[Z]);
    RestoreBlockReferenceLooks(looks);
    return RTCAN;
}
