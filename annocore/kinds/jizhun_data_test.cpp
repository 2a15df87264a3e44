// The datum symbol's data: its property list (23 groups in the list's order, keys in any
// case, the drawing scale 1 when the list has none) and its 22 DXF groups (read up to the
// first that does not fit).
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/filers/dxf_group_filer.h"

namespace {

JiZhunParam FullDatum() {
    JiZhunParam p;
    p.iShape = 4;
    p.sText = L"A";
    p.sSubText = L"B";
    p.dHeight = 7;
    p.dDiameter = 8;
    p.iColor = 256;
    p.dTxtHeight = 3.5;
    p.iTxtColor = 3;
    p.iArrow = 1;
    p.dArrowSize = 2.5;
    p.ptBase0.set(100, 0, 0);
    p.ptBase1.set(100, 20, 0);
    p.ptBase2.set(100, 10, 0);
    // Must differ from 1: the list reader presets the scale to 1, and a lost dDrawScale group
    // would then go unnoticed.
    p.dDrawScale = 2;
    p.sTextStyle = L"GB";
    p.iFaceType = 0;
    p.ptFaceStart.set(90, 0, 0);
    p.ptFaceEnd.set(110, 0, 0);
    p.dLinWidth = 0.5;
    p.dLinThick = 1.5;
    p.dLinOffset = 0.25;
    return p;
}

// Compares the 22 fields one by one and exactly, without a tolerance. A field added to JiZhunParam
// is checked by the round trips only once it has a line here.
void ExpectSameDatum(const JiZhunParam& a, const JiZhunParam& b) {
    EXPECT_EQ(a.iShape, b.iShape);
    EXPECT_EQ(a.sText, b.sText);
    EXPECT_EQ(a.sSubText, b.sSubText);
    EXPECT_EQ(a.dHeight, b.dHeight);
    EXPECT_EQ(a.dDiameter, b.dDiameter);
    EXPECT_EQ(a.iColor, b.iColor);
    EXPECT_EQ(a.dTxtHeight, b.dTxtHeight);
    EXPECT_EQ(a.iTxtColor, b.iTxtColor);
    EXPECT_EQ(a.iArrow, b.iArrow);
    EXPECT_EQ(a.dArrowSize, b.dArrowSize);
    EXPECT_EQ(a.ptBase0, b.ptBase0);
    EXPECT_EQ(a.ptBase1, b.ptBase1);
    EXPECT_EQ(a.ptBase2, b.ptBase2);
    EXPECT_EQ(a.dDrawScale, b.dDrawScale);
    EXPECT_EQ(a.sTextStyle, b.sTextStyle);
    EXPECT_EQ(a.iFaceType, b.iFaceType);
    EXPECT_EQ(a.ptFaceStart, b.ptFaceStart);
    EXPECT_EQ(a.ptFaceEnd, b.ptFaceEnd);
    EXPECT_EQ(a.ptFaceCenter, b.ptFaceCenter);
    EXPECT_EQ(a.dLinWidth, b.dLinWidth);
    EXPECT_EQ(a.dLinThick, b.dLinThick);
    EXPECT_EQ(a.dLinOffset, b.dLinOffset);
}

TEST(DatumList, WritesTheGroupsInTheListOrderAndReadsThemBack) {
    CZRVDimEntity e;
    // The setter also writes the property list, so the groups can be walked at once.
    e.SetJiZhunParam(FullDatum());
    EXPECT_EQ(e.GetKindName(), L"_ZRV_REG_JIZHUN");
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(100, 0, 0));
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int more = e.GetFirstProperty(r); more; more = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    // The kind name, then kJiZhunListFields from first to last. This is neither the order of the
    // struct nor that of the DXF groups.
    const std::vector<std::wstring> expected = {
        L"EntityName", L"dDiameter", L"dDrawScale", L"dHeight", L"dTxtHeight", L"iArrow", L"iColor", L"iFaceType",
        L"iShape", L"iTxtColor", L"ptBase0", L"ptBase1", L"ptBase2", L"ptFaceCenter", L"ptFaceEnd", L"ptFaceStart",
        L"sSubText", L"sText", L"sTextStyle", L"dArrowSize", L"dLinOffset", L"dLinThick", L"dLinWidth"};
    EXPECT_EQ(keys, expected);

    CZRVDimEntity in;
    // Sets a default datum, then drops the list written for it: the reader sees nothing but the
    // groups copied from e.
    in.SetJiZhunParam(JiZhunParam());
    in.ClearProperties();
    for (int more = e.GetFirstProperty(r); more; more = e.GetNextProperty(r)) in.AppendProperty(r);
    in.ReadJiZhunList();
    ExpectSameDatum(in.JiZhunBlock(), FullDatum());
}

TEST(DatumList, MissingGroupsKeepTheirFieldsButTheScaleIsOne) {
    CZRVDimEntity e;
    e.SetJiZhunParam(FullDatum());
    e.ClearProperties();
    // The only group, and no kind name before it. The height goes from 7 to 9; the scale goes from
    // 2 to 1 because the reader resets it before looking at any group.
    e.AppendProperty(PropertyValueRecord::Real(L"DHEIGHT", 9));
    e.ReadJiZhunList();
    EXPECT_EQ(e.JiZhunBlock().dHeight, 9) << "keys in any case";
    EXPECT_EQ(e.JiZhunBlock().dDrawScale, 1);
    EXPECT_EQ(e.JiZhunBlock().sText, L"A");
    e.ClearProperties();
    e.ReadJiZhunList();
    EXPECT_EQ(e.JiZhunBlock().dHeight, 9) << "an empty list changes nothing else";
}

TEST(DatumDxf, WholeAndCutRecords) {
    CZRVDimEntity out;
    out.SetJiZhunParam(FullDatum());
    DxfGroupFiler filer;
    out.DxfOutJiZhun(&filer);
    // One fewer than the list's 23, as the kind name is not among these groups. A wrong count
    // stops the test before the record is cut.
    ASSERT_EQ(filer.groups().size(), 22u);
    filer.rewindFiler();
    CZRVDimEntity in;
    in.DxfInJiZhun(&filer);
    ExpectSameDatum(in.JiZhunBlock(), FullDatum());

    filer.groups().resize(17);  // ends after ptFaceCenter
    filer.rewindFiler();
    JiZhunParam before;
    // The five fields whose groups are cut off get 9, a value FullDatum gives none of them, so a 9
    // afterwards shows that reading left the field alone.
    before.dArrowSize = 9;
    before.dLinOffset = 9;
    before.dLinThick = 9;
    before.dLinWidth = 9;
    before.iArrow = 9;
    CZRVDimEntity cut;
    cut.SetJiZhunParam(before);
    cut.DxfInJiZhun(&filer);
    const JiZhunParam& p = cut.JiZhunBlock();
    // Groups 16 and 7 of the record, both before the cut, so they are read even though the record
    // ends early.
    EXPECT_EQ(p.ptFaceEnd, AcGePoint3d(110, 0, 0));
    EXPECT_EQ(p.iColor, 256);
    EXPECT_EQ(p.dArrowSize, 9);
    EXPECT_EQ(p.dLinOffset, 9);
    EXPECT_EQ(p.dLinThick, 9);
    EXPECT_EQ(p.dLinWidth, 9);
    EXPECT_EQ(p.iArrow, 9);
}

}  // namespace
