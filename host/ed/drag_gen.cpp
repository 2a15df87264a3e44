// The generic drag of a selection set with a sampler callback.
#include "ed/drag_gen.h"

#include <cwchar>
#include <vector>

#include "ads/commands/selection_set_reader.h"
#include "ads/conversions.h"
#include "ads/input_faults.h"
#include "ads/prompt_messages.h"
#include "ads/prompt_point_text.h"
#include "ads/prompts.h"
#include "ads/sysvars.h"
#include "ed/temp_graphics.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "ed/watch_messages.h"
#include "ge/matrix3d.h"

namespace {

constexpr int kNoNull = 1;
constexpr int kArbitrary = 128;

void echo(const std::wstring& text) { currentTranscript().append(text); }

void setIdentity(ads_matrix m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

AcGeMatrix3d toMatrix(const ads_matrix m) {
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.entry[r][c] = m[r][c];
    return out;
}

}  // namespace

int acedDragGen(const ads_name selectionSet, const ACHAR* prompt, int cursor,
                int (*sampler)(ads_point point, ads_matrix matrix), ads_point result) {
    PromptSettings settings = hostTakeInitGet();
    std::vector<AcDbObjectId> members;
    if (!selectionSet || !sampler || !hostReadSelectionSet(selectionSet, members)) return RTERROR;
    std::wstring shown = prompt ? prompt : L"";
    echo(shown);
    hostBeginDragPreview();

    auto finishPoint = [&](const double p[3]) {
        if (result) for (int i = 0; i < 3; ++i) result[i] = p[i];
        hostSetVarPoint(L"LASTPOINT", p);
        return RTNORM;
    };
    // A typed point ends the drag as in the host; where the caller watches the drawing
    // window for the click that places its entity, no click comes and the point is lost.
    auto finishTypedPoint = [&](const double p[3]) {
        if (hostWindowMessagesWatched())
            hostReportInputFault(InputFault::BadAnswer,
                                 L"the typed point " + pointEchoText(p) +
                                     L" makes no click in the drawing window, which this drag takes its point from "
                                     L"(answer it with move:x,y click:x,y)");
        return finishPoint(p);
    };
    auto typedText = [&](const std::wstring& text) -> int {
        echo(text);
        if (auto p = parsePointText(text, currentPointTextSettings())) return finishTypedPoint(p->data());
        if (auto global = matchKeyword(settings.keywords, text)) {
            hostSetLastInput(*global);
            return RTKWORD;
        }
        if (settings.flags & kArbitrary) {
            hostSetLastInput(text);
            return RTSTR;
        }
        echo(L"\n" + promptMessage(settings.keywords.empty() ? PromptMessage::InvalidPoint : PromptMessage::PointOrKeyword,
                                    shown));
        echo(shown.empty() || shown.front() == L'\n' ? shown : L"\n" + shown);
        return 0;
    };

    using K = InputEntry::Kind;
    while (true) {
        InputEntry e = hostTakeWaitInput();
        switch (e.kind) {
        case K::CursorMove: {
            ads_point point = {e.point[0], e.point[1], e.point[2]};
            ads_matrix matrix;
            setIdentity(matrix);
            if (sampler(point, matrix) != RTNORM) return RTCAN;
            hostRecordDragPreview(point, toMatrix(matrix), members);
            continue;
        }
        case K::Point:
            echo(pointEchoText(e.point));
            return finishTypedPoint(e.point);
        case K::PickAt:
        case K::PickHandle:
            return finishPoint(e.point);
        case K::Text:
        case K::Keyword:
        case K::Number: {
            int status = typedText(e.typedText());
            if (status != 0) return status;
            continue;
        }
        case K::Enter:
            if (settings.flags & kNoNull) continue;
            return RTNONE;
        case K::Cancel:
            echo(L"*Cancel*");
            return RTCAN;
        default:
            continue;
        }
    }
}
