// The jig's drag loop and its acquire calls.
#include "ed/jig.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>

#include "ads/conversions.h"
#include "ads/prompt_keywords.h"
#include "ads/prompt_point_text.h"
#include "ads/sysvars.h"
#include "base/format.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/tables/block_table_record.h"
#include "ed/temp_graphics.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "ge/circle_math.h"

namespace {

void echo(const std::wstring& text) { currentTranscript().append(text); }

std::wstring pointText(const double p[3]) {
    std::wstring s = formatDistance(p[0], 2, 4, 8) + L"," + formatDistance(p[1], 2, 4, 8);
    if (p[2] != 0.0) s += L"," + formatDistance(p[2], 2, 4, 8);
    return s;
}

}  // namespace

struct AcEdJig::Answer {
    double point[3] = {0, 0, 0};
    double number = 0.0;
};

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

AcEdJig::DragStatus AcEdJig::sampler() { return kCancel; }
Adesk::Boolean AcEdJig::update() { return true; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

void AcEdJig::setDispPrompt(const ACHAR* format, ...) {
    if (!format) {
        m_prompt.clear();
        return;
    }
    va_list args;
    va_start(args, format);
    m_prompt = hostFormatV(format, args);
    va_end(args);
}

void AcEdJig::setKeywordList(const ACHAR* keywords) { m_keywords = keywords ? keywords : L""; }

AcEdJig::DragStatus AcEdJig::drag() {
    hostBeginDragPreview();
    echo(m_prompt);
    while (true) {
        m_final = false;
        m_acquired = false;
        DragStatus status = sampler();
        if (!m_acquired) return status == kNormal || status == kNoChange ? kCancel : status;
        if (status == kNormal) {
            update();
            AcDbEntity* shown = entity();
            hostRecordDragPreview(m_cursorPoint, shown ? static_cast<AcGiDrawable*>(shown) : nullptr);
        } else if (status != kNoChange) {
            return status;
        }
        if (m_final) return kNormal;
    }
}

AcDbObjectId AcEdJig::append() {
    AcDbEntity* ent = entity();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!ent || !db) return AcDbObjectId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, ent);
    space->close();
    if (es != Acad::eOk) return AcDbObjectId();
    ent->close();
    return id;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
    Answer a;
    DragStatus s = acquire(Want::Point, nullptr, a);
    if (s == kNormal) point.set(a.point[0], a.point[1], a.point[2]);
    return s;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
    Answer a;
    DragStatus s = acquire(Want::Point, &basePoint, a);
    if (s == kNormal) point.set(a.point[0], a.point[1], a.point[2]);
    return s;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) {
    Answer a;
    DragStatus s = acquire(Want::Distance, nullptr, a);
    if (s == kNormal) distance = a.number;
    return s;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
    Answer a;
    DragStatus s = acquire(Want::Distance, &basePoint, a);
    if (s == kNormal) distance = a.number;
    return s;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
    Answer a;
    DragStatus s = acquire(Want::Angle, nullptr, a);
    if (s == kNormal) angle = a.number;
    return s;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
    Answer a;
    DragStatus s = acquire(Want::Angle, &basePoint, a);
    if (s == kNormal) angle = a.number;
    return s;
}

AcEdJig::DragStatus AcEdJig::acquire(Want want, const AcGePoint3d* basePoint, Answer& answer) {
    using K = InputEntry::Kind;
    m_acquired = true;
    m_final = false;
    double base[3] = {0, 0, 0};
    if (basePoint) {
        base[0] = basePoint->x; base[1] = basePoint->y; base[2] = basePoint->z;
    } else {
        hostGetVarPoint(L"LASTPOINT", base);
    }
    const bool accept3d = flag(kAccept3dCoordinates);
    const double elevation = hostGetVarReal(L"ELEVATION");
    auto keywords = parseKeywordList(m_keywords);

    // A point of the cursor or of the user, as the controls shape it.
    auto shaped = [&](const double in[3], double out[3]) {
        for (int i = 0; i < 3; ++i) out[i] = in[i];
        if (!accept3d) out[2] = elevation;
        if (basePoint && flag(kGovernedByOrthoMode) && !flag(kNoOrthoMode) && hostGetVarInt(L"ORTHOMODE") == 1) {
            if (std::fabs(out[0] - base[0]) >= std::fabs(out[1] - base[1])) out[1] = base[1];
            else out[0] = base[0];
        }
    };
    // The value of a point for what is wanted.
    auto fromPoint = [&](const double p[3]) {
        double q[3];
        shaped(p, q);
        for (int i = 0; i < 3; ++i) answer.point[i] = q[i];
        for (int i = 0; i < 3; ++i) m_cursorPoint[i] = q[i];
        if (want == Want::Distance) {
            double dz = accept3d ? q[2] - base[2] : 0.0;
            answer.number = std::sqrt((q[0] - base[0]) * (q[0] - base[0]) + (q[1] - base[1]) * (q[1] - base[1]) + dz * dz);
        } else if (want == Want::Angle) {
            answer.number = ge_circle::foldAngle(std::atan2(q[1] - base[1], q[0] - base[0]));
        }
    };
    auto refuse = [&](const std::wstring& message) {
        echo(L"\n" + message);
        echo(m_prompt.empty() || m_prompt.front() == L'\n' ? m_prompt : L"\n" + m_prompt);
    };
    auto keywordStatus = [&](const std::wstring& text) -> std::optional<DragStatus> {
        auto global = matchKeyword(keywords, text);
        if (!global) return std::nullopt;
        for (size_t i = 0; i < keywords.size() && i < 9; ++i) {
            if (keywords[i].global == *global) return static_cast<DragStatus>(kKW1 + static_cast<int>(i));
        }
        return std::nullopt;
    };
    // Typed text: a value, a keyword or other input; nullopt when refused.
    auto typed = [&](const std::wstring& text) -> std::optional<DragStatus> {
        echo(text);
        if (want == Want::Distance) {
            if (auto d = parseDistance(text, hostGetVarInt(L"LUNITS", 2))) {
                if (flag(kNoZeroResponseAccepted) && *d == 0.0) { refuse(L"Value must be nonzero."); return std::nullopt; }
                if (flag(kNoNegativeResponseAccepted) && *d < 0.0) { refuse(L"Value must be positive."); return std::nullopt; }
                answer.number = *d;
                m_final = true;
                return kNormal;
            }
        } else if (want == Want::Angle) {
            if (auto a = parseAngle(text, hostGetVarInt(L"AUNITS"))) {
                double fromBase = hostGetVarInt(L"ANGDIR") == 1 ? -*a : *a;
                answer.number = ge_circle::foldAngle(fromBase + hostGetVarReal(L"ANGBASE"));
                m_final = true;
                return kNormal;
            }
        }
        if (auto p = parsePointText(text, currentPointTextSettings())) {
            fromPoint(p->data());
            m_final = true;
            return kNormal;
        }
        if (auto k = keywordStatus(text)) {
            m_final = true;
            return *k;
        }
        if (flag(kAcceptOtherInputString)) {
            m_other = text;
            m_final = true;
            return kOther;
        }
        refuse(keywords.empty() ? L"Invalid input." : L"Invalid input or option keyword.");
        return std::nullopt;
    };

    while (true) {
        InputEntry e = hostTakeWaitInput();
        switch (e.kind) {
        case K::CursorMove:
            fromPoint(e.point);
            return kNormal;
        case K::Point:
        case K::PickAt:
        case K::PickHandle:
            echo(pointText(e.point));
            fromPoint(e.point);
            m_final = true;
            if (want == Want::Point && !flag(kDontUpdateLastPoint)) hostSetVarPoint(L"LASTPOINT", answer.point);
            return kNormal;
        case K::Text:
        case K::Keyword:
        case K::Number: {
            std::wstring text = e.typedText();
            if (auto s = typed(text)) {
                if (*s == kNormal && want == Want::Point && !flag(kDontUpdateLastPoint)) {
                    hostSetVarPoint(L"LASTPOINT", answer.point);
                }
                return *s;
            }
            continue;
        }
        case K::Enter:
            if (flag(kNullResponseAccepted)) {
                m_final = true;
                return kNull;
            }
            continue;
        case K::Cancel:
            echo(L"*Cancel*");
            m_final = true;
            return kCancel;
        default:
            continue;
        }
    }
}
