// AcDbDimension: the base of every dimension. A dimension keeps its definition points,
// its text (group 1, where "<>" stands for the measured value and "" means the measured
// value alone), its dimension style with its own overrides of the dimension variables,
// and an anonymous block ("*D<n>", group 2) that holds its picture: extension lines,
// dimension line or arc, arrowheads and an MTEXT label. The block is built again from the
// geometry and the variables whenever the dimension changes (on close, or when
// recomputeDimBlock is called); drawing, extents and explode go through it.
// DXF (DIMENSION): subclass AcDbDimension with 2 block name, 10 definition point, 11 text
// middle, 70 kind (0 rotated, 1 aligned, 2 two-line angular, 3 diameter, 4 radius, 5
// three-point angular) | 32 (block reference only) | 128 (text at the user's position),
// 71 attachment, 42 measurement, 1 text, 53 text rotation, 51 horizontal direction, 210
// normal, 3 dimension style name; then the kind's own subclass.
#pragma once

#include <cmath>
#include <string>

#include "db/dims/dim_variables.h"
#include "db/dims/dimension_block.h"
#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_base.h"

class HOST_API AcDbDimension : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension);
    enum Kind { kRotated = 0, kAligned = 1, kTwoLineAngular = 2, kDiametric = 3, kRadial = 4, kThreePointAngular = 5 };
    static constexpr Adesk::Int16 kBlockReferenceOnly = 32;
    static constexpr Adesk::Int16 kUserTextPosition = 128;

    AcDbDimension();
    ~AcDbDimension() override;

    virtual Kind dimKind() const = 0;

    // The block of the picture.
    AcDbObjectId dimBlockId() const { assertReadEnabled(); return m_block; }
    Acad::ErrorStatus setDimBlockId(const AcDbObjectId& id);
    // The middle of the text. Setting it puts the text at the user's position.
    AcGePoint3d textPosition() const { assertReadEnabled(); return m_textPosition; }
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
    bool isUsingDefaultTextPosition() const { assertReadEnabled(); return !(m_flags & kUserTextPosition); }
    Acad::ErrorStatus useDefaultTextPosition();
    Acad::ErrorStatus useSetTextPosition();
    // The user's text (group 1); free with acutDelString.
    ACHAR* dimensionText() const;
    const std::wstring& dimensionTextString() const { assertReadEnabled(); return m_userText; }
    Acad::ErrorStatus setDimensionText(const ACHAR* text);
    double textRotation() const { assertReadEnabled(); return m_textRotation; }
    Acad::ErrorStatus setTextRotation(double angle);
    double horizontalRotation() const { assertReadEnabled(); return m_horizontalRotation; }
    Acad::ErrorStatus setHorizontalRotation(double angle);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId dimensionStyle() const { assertReadEnabled(); return m_dimStyle; }
    Acad::ErrorStatus setDimensionStyle(const AcDbObjectId& styleId);
    // The measured value (a length, or an angle in radians).
    Acad::ErrorStatus measurement(double& value) const;

    // The dimension's own values of dimension variables over its style's, kept as the
    // "ACAD" DSTYLE extended data (see dim_override_xdata.h).
    DimVars dimOverrides() const;
    Acad::ErrorStatus setDimOverrides(const DimVars& overrides);
    // Sets one variable by name ("DIMTIX") as an override.
    Acad::ErrorStatus setDimVar(const std::wstring& name, double number);
    Acad::ErrorStatus setDimVarText(const std::wstring& name, const std::wstring& text);
    // The values the dimension is drawn with.
    DimVars dimVars() const;

    // Builds the block again from the geometry and the variables (the dimension must be
    // in a database and open for write).
    Acad::ErrorStatus recomputeDimBlock(bool forceUpdate = true);
    // The picture as it would be built now.
    dimblock::Picture picture() const { return computePicture(dimVars()); }
    // The text the label shows ("" when none).
    std::wstring shownText() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // New extended data of a dimension already in the drawing asks for a new picture (the
    // overrides live there).
    Acad::ErrorStatus setXData(const resbuf* xdata) override;

    // Host side: the common groups as a subclass of a concrete kind's layout.
    template <class E>
    static dxftable::Subclass<E> commonSubclass() {
        using dxftable::Emit;
        using dxftable::Symbol;
        return {L"AcDbDimension",
                {{2, &AcDbDimension::m_block, Emit::Always, Symbol::Block},
                 {10, &AcDbDimension::m_defPoint},
                 {11, &AcDbDimension::m_textPosition},
                 {70, &AcDbDimension::m_flags},
                 {71, &AcDbDimension::m_attachment},
                 {42, &AcDbDimension::m_measurement},
                 {1, &AcDbDimension::m_userText},
                 {53, &AcDbDimension::m_textRotation, Emit::NonZero},
                 {51, &AcDbDimension::m_horizontalRotation, Emit::NonZero},
                 {210, &AcDbDimension::m_normal}}};
    }
    // The DWG stream of a kind's layout: the block first (left out of copies, which build
    // a block of their own), then every other group.
    template <class E>
    static const dxftable::Layout<E>& dwgLayout() {
        static const dxftable::Layout<E> layout = [] {
            dxftable::Layout<E> l = E::dxfLayout();
            auto& common = l[0].groups;
            for (auto it = common.begin(); it != common.end();)
                it = it->code == 2 ? common.erase(it) : it + 1;
            return l;
        }();
        return layout;
    }
    // A measurement that overflows (definition points far apart, each finite) is kept as 0:
    // files hold finite numbers only, and their readers refuse anything else.
    static double writableMeasurement(double value) { return std::isfinite(value) ? value : 0.0; }
    Acad::ErrorStatus dwgOutBlock(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgInBlock(AcDbDwgFiler* filer);

    // DXF filing of a concrete kind: the common subclass, the style name (group 3), then
    // the kind's subclasses.
    template <class E>
    Acad::ErrorStatus dxfOutDimension(AcDbDxfFiler* filer, const dxftable::Layout<E>& layout) const {
        // Group 42 gives what the dimension measures now.
        if (database()) m_measurement = writableMeasurement(computePicture(dimVars()).measurement);
        Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
        for (size_t i = 0; i < layout.size() && es == Acad::eOk; ++i) {
            es = dxftable::writeSubclass(filer, static_cast<const E&>(*this), layout[i]);
            if (i == 0 && es == Acad::eOk) es = writeStyleName(filer);
        }
        return es == Acad::eOk ? filer->filerStatus() : es;
    }
    template <class E>
    Acad::ErrorStatus dxfInDimension(AcDbDxfFiler* filer, const dxftable::Layout<E>& layout) {
        assertWriteEnabled();
        Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
        if (es != Acad::eOk) return es;
        es = dxftable::readLayout(filer, static_cast<E&>(*this), layout,
                                  [this, filer](const resbuf& item) { readOtherGroup(filer, item); });
        afterDxfIn(filer);
        return es;
    }

protected:
    // The kind's picture for the variables (the definition points as they are).
    virtual dimblock::Picture computePicture(const DimVars& vars) const = 0;
    // Brings derived definition points in line before a build (the linear kinds move
    // group 10 onto the second extension line).
    virtual void settleDefinition() {}
    virtual void transformDefinition(const AcGeMatrix3d& xform) = 0;
    // What the label needs from the stored text fields.
    dimblock::TextInput textInput() const;
    void markStale() { m_blockStale = true; }
    // After the kind's DWG fields: a copy gets a block of its own when it is closed; the
    // flags are settled as after DXF.
    void afterDwgIn(AcDbDwgFiler* filer);
    // Group 70 keeps the user's text position bit as it is; the rest always says the kind
    // (whatever a file held there), so that a reader takes the dimension back as its kind.
    void settleFlags() { m_flags = static_cast<Adesk::Int16>((m_flags & kUserTextPosition) | kBlockReferenceOnly | dimKind()); }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Snaps to the block's pieces; grips at the definition points and the text.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Moving the last grip (the text) puts the text at the user's position.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The definition points a kind shows as grips (before the text).
    virtual std::vector<AcGePoint3d> definitionPoints() const { return {m_defPoint}; }
    Acad::ErrorStatus subClose() override;

    AcDbObjectId m_block;
    AcGePoint3d m_defPoint;
    AcGePoint3d m_textPosition;
    Adesk::Int16 m_flags = kBlockReferenceOnly;
    Adesk::Int16 m_attachment = 5;
    mutable double m_measurement = 0.0;  // what the dimension measured when last built or written
    std::wstring m_userText;
    double m_textRotation = 0.0;
    double m_horizontalRotation = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcDbObjectId m_dimStyle;

private:
    Acad::ErrorStatus writeStyleName(AcDbDxfFiler* filer) const;
    void readOtherGroup(AcDbDxfFiler* filer, const resbuf& item);
    void afterDxfIn(AcDbDxfFiler* filer);
    // The entities of the block (reached directly), or null when there is no block.
    bool blockEntities(std::vector<AcDbEntity*>& entities) const;
    AcDbObjectId newDimBlock(AcDbDatabase* db);

    bool m_blockStale = true;
};

// Declares the four filing members and the layout of a concrete kind.
#define ACDB_DIMENSION_FILING_MEMBERS(CLASS)                                                 \
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;                             \
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;                      \
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override { return dxfInDimension(filer, dxfLayout()); } \
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override { return dxfOutDimension(filer, dxfLayout()); } \
    static const dxftable::Layout<CLASS>& dxfLayout();
