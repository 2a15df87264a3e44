// BlockReferenceJig: drags a new reference of one block definition into the current
// space. The steps asked depend on the prompt scheme: the insertion point, the scale
// (uniform, or X and Y apart) and the rotation. The block is held by one of nine points
// of its extents (the centre by default), and while it moves it lies across a line or
// along the radius of a circle or arc found within 5 units of its insertion point. When
// the last drag ends normally the reference is appended to the current space.
#pragma once

#include <string>

#include "db/db_object_id.h"
#include "ed/jig.h"
#include "ge/point2d.h"
#include "ge/point3d.h"

class AcDbBlockReference;

class BlockReferenceJig : public AcEdJig {
public:
    // Measures the block definition (extents, width and height; 0 when they cannot be
    // measured).
    explicit BlockReferenceJig(AcDbObjectId blockId);
    // Deletes the reference when it was not appended.
    ~BlockReferenceJig() override;

    // One drag per step of the scheme; the last one decides: appended (5100, resultId) or
    // not (-5002).
    void Run();
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

    // The insertion point that puts the chosen point of the extents on the cursor.
    AcGePoint3d GetInsertionPoint(const AcGePoint3d& cursor) const;

    std::wstring insertionPrompt = L"\n插入点:";
    std::wstring scalePrompt = L"\n图块比例<1>:";
    std::wstring xScalePrompt = L"\n图块X方向比例<1>:";
    std::wstring yScalePrompt = L"\n图块Y方向比例<1>:";
    std::wstring rotationPrompt = L"\n旋转角度<0>:";
    AcGePoint3d lastCursorPoint;
    AcGePoint3d insertionPoint;
    double scale[3] = {1, 1, 1};
    double rotation = 0;
    int status = -5002;
    AcDbObjectId resultId;
    double blockWidth = 0;
    double blockHeight = 0;
    // 0-10: which steps are asked (0 and unknown values: the insertion point only).
    int promptScheme = 0;
    // 0 (the cursor is the insertion point), 1-9 the points of the extents from top left
    // to bottom right, others the origin.
    int referencePosition = 5;

private:
    enum class Step { Insertion, Scale, XScale, YScale, RotationAngle, RotationPoint };
    Step CurrentStep() const;
    int StepCount() const;
    AcGePoint2d ReferencePoint() const;
    // The width and height a scale factor of 1 spans from the insertion point: half the
    // block for a position centred in that direction, the whole block otherwise.
    double WidthBasis() const;
    double HeightBasis() const;
    DragStatus ReportChange(DragStatus acquired, const AcGePoint3d& sample);

    AcDbBlockReference* m_reference = nullptr;
    AcDbObjectId m_blockId;
    AcGePoint2d m_extentsMin;
    AcGePoint2d m_extentsMax;
    int m_step = 0;
    AcGePoint3d m_acquired;
    AcGePoint3d m_scaleXPoint;
    AcGePoint3d m_scaleYPoint;
    AcGePoint3d m_rotationPoint;
    bool m_appended = false;
    AcGePoint3d m_lastSample;  // the sample last reported in this run
    bool m_sampled = false;
};
