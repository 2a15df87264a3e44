// AcEdJig: a drag of one entity through prompts. drag() shows the prompt and calls
// sampler() for every input the user gives; the sampler acquires a point, distance or
// angle (acquirePoint, acquireDist, acquireAngle), which takes the next input of the
// wait (ed/wait_input.h). A cursor move is a sample: when the sampler answers kNormal,
// update() runs and the entity is drawn again (the drawing is recorded as a drag
// preview frame, ed/temp_graphics.h); kNoChange skips both. A point given (typed or
// picked) ends the drag with kNormal after its sample; a keyword of the keyword list
// gives kKW1.. in list order; Enter gives kNull where kNullResponseAccepted is set (and
// is refused otherwise); other text gives kOther with kAcceptOtherInputString; a cancel
// or an empty queue gives kCancel. Any status other than kNormal and kNoChange returned
// by the sampler ends the drag with it. A sampler that acquires nothing ends the drag
// (kCancel, or the status it gave), as it could never see the user's answer.
//
// Points are world points; without kAccept3dCoordinates their z becomes the current
// ELEVATION. kGovernedByOrthoMode with ORTHOMODE 1 keeps a point with a base point
// level or plumb with it. Typed values are read as the prompts read them (LUNITS,
// AUNITS, ANGBASE, ANGDIR); kNoZeroResponseAccepted and kNoNegativeResponseAccepted
// refuse typed distances. Angles are measured counter-clockwise from the X axis. A
// point given ends the drag and becomes LASTPOINT unless kDontUpdateLastPoint is set.
#pragma once

#include <string>

#include "base/platform_types.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbEntity;

class HOST_API AcEdJig {
public:
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
    };
    enum UserInputControls {
        kGovernedByOrthoMode = 0x0001,
        kNullResponseAccepted = 0x0002,
        kDontEchoCancelForCtrlC = 0x0004,
        kDontUpdateLastPoint = 0x0008,
        kNoDwgLimitsChecking = 0x0010,
        kNoZeroResponseAccepted = 0x0020,
        kNoNegativeResponseAccepted = 0x0040,
        kAccept3dCoordinates = 0x0080,
        kAcceptMouseUpAsPoint = 0x0100,
        kAnyBlankTerminatesInput = 0x0200,
        kInitialBlankTerminatesInput = 0x0400,
        kAcceptOtherInputString = 0x0800,
        kGovernedByUCSDetect = 0x1000,
        kNoOrthoMode = 0x2000,
        kImpliedFaceForUCSChange = 0x4000,
        kUseBasePointElevation = 0x8000,
        kDisableDirectDistanceInput = 0x10000,
    };
    enum CursorType {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRectCursor,
        kRubberBand,
        kNotRotated,
        kTargetBox,
        kRotatedCrosshair,
        kCrosshairNoRotate,
        kInvisible,
        kEntitySelect,
        kParallelogram,
        kEntitySelectNoPersp,
        kPkfirstOrGrips,
        kCrosshairDashed,
    };

    AcEdJig();
    virtual ~AcEdJig();

    DragStatus drag();
    virtual DragStatus sampler();
    virtual Adesk::Boolean update();
    virtual AcDbEntity* entity() const;
    // Adds entity() to the current space of the working database (closing it) and
    // returns its id; a null id when there is no entity or it cannot be added.
    AcDbObjectId append();

    const ACHAR* dispPrompt() const { return m_prompt.c_str(); }
    void setDispPrompt(const ACHAR* format, ...);
    const ACHAR* keywordList() const { return m_keywords.c_str(); }
    void setKeywordList(const ACHAR* keywords);
    CursorType specialCursorType() const { return m_cursor; }
    void setSpecialCursorType(CursorType type) { m_cursor = type; }
    UserInputControls userInputControls() const { return m_controls; }
    void setUserInputControls(UserInputControls controls) { m_controls = controls; }

    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    DragStatus acquireDist(double& distance);
    DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);

    // The text of the last kOther answer.
    const ACHAR* otherInput() const { return m_other.c_str(); }

private:
    enum class Want { Point, Distance, Angle };
    struct Answer;
    DragStatus acquire(Want want, const AcGePoint3d* basePoint, Answer& answer);
    bool flag(int f) const { return (m_controls & f) != 0; }

    std::wstring m_prompt;
    std::wstring m_keywords;
    std::wstring m_other;
    CursorType m_cursor = kNoSpecialCursor;
    UserInputControls m_controls = static_cast<UserInputControls>(0);
    bool m_final = false;      // the last acquire ended the drag's input
    bool m_acquired = false;   // the sampler acquired something
    double m_cursorPoint[3] = {0, 0, 0};
};
