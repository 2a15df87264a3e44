// The geometric tolerance frame's data: the property list written from the block and read
// back (presets for older lists, keys in any case, indexes out of range skipped, the mark
// diameter following the frame height), and the 39 DXF groups with their joined cell
// texts, read back whole or up to the first group that does not fit.
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/filers/dxf_group_filer.h"

namespace {

using P = XingWeiGongChaParam;

// Every field a value of its own, so that a field read into another shows.
P FullFrame() {
    P p;
    p.iCad_D = 1;
    p.iRow = 2;
    // The count runs six to a row: symbol, value prefix code, value modifier, then three datum
    // modifiers. Row 0 takes 1 to 6 and row 1 starts at 7, which is why the DXF test expects
    // "1|7|13|19" for the symbols and "4|5|6" for the first row's datum modifiers.
    int code = 1;
    for (int r = 0; r < P::kRows; ++r) {
        p.*P::kXingWei[r] = code++;
        p.*P::kValueC[r] = code++;
        p.*P::kValueF[r] = code++;
        for (int c = 0; c < P::kDatumCells; ++c) p.*P::kBaseFH[r][c] = code++;
    }
    // The last two values and the other datum texts stay empty on purpose: the joined DXF texts
    // must keep their separators around empty cells.
    p.sValue0 = L"0.02";
    p.sValue1 = L"0.05";
    p.sBase00 = L"A";
    p.sBase01 = L"B";
    p.sBase12 = L"C-D";
    p.iMark = 1;
    p.dHeight = 10;
    p.dTxtHeight = 5;
    p.iArrow = 1;
    p.iColor = 256;
    p.iBorColor = 3;
    p.iYinXianColor = 4;
    p.iTxtColor = 5;
    p.dArrowSize = 4;
    p.ptBase0.set(1, 2, 0);
    p.ptBase1.set(1, 12, 0);
    p.ptBase2.set(41, 32, 0);
    p.ptBase3.set(1, 7, 0);
    p.dDrawingScale = 2;
    p.sTextStyle = L"GB";
    p.iFaceType = 1;
    p.ptFaceStart.set(5, 0, 0);
    p.ptFaceEnd.set(0, 5, 0);
    p.ptFaceCenter.set(0, 0, 0);
    p.sTextTop = L"2×";
    p.sTextDown = L"下";
    // Differs from dHeight (10), so a mark diameter read from its own key or group can be told
    // from one that merely followed the frame height.
    p.dMarkDia = 3;
    // This 0 and the two alignments below differ from the presets 1, 0 and 0, so a reader that
    // leaves the presets standing fails the comparison.
    p.iYinXian = 0;
    p.iTextTopAlign = 1;
    p.iTextDownAlign = 2;
    return p;
}

// Compares exactly, without a tolerance, since values are stored and read back but never computed.
// EXPECT lets the walk go on after a mismatch, and the message gives the row, or row and cell
// together: "12" is row 1, cell 2.
void ExpectSameFrame(const P& a, const P& b) {
    for (int r = 0; r < P::kRows; ++r) {
        EXPECT_EQ(a.*P::kXingWei[r], b.*P::kXingWei[r]) << r;
        EXPECT_EQ(a.*P::kValueC[r], b.*P::kValueC[r]) << r;
        EXPECT_EQ(a.*P::kValueF[r], b.*P::kValueF[r]) << r;
        EXPECT_EQ(a.*P::kValue[r], b.*P::kValue[r]) << r;
        for (int c = 0; c < P::kDatumCells; ++c) {
            EXPECT_EQ(a.*P::kBase[r][c], b.*P::kBase[r][c]) << r << c;
            EXPECT_EQ(a.*P::kBaseFH[r][c], b.*P::kBaseFH[r][c]) << r << c;
        }
    }
    EXPECT_EQ(a.iCad_D, b.iCad_D);
    EXPECT_EQ(a.iRow, b.iRow);
    EXPECT_EQ(a.iMark, b.iMark);
    EXPECT_EQ(a.dHeight, b.dHeight);
    EXPECT_EQ(a.dTxtHeight, b.dTxtHeight);
    EXPECT_EQ(a.iArrow, b.iArrow);
    EXPECT_EQ(a.iColor, b.iColor);
    EXPECT_EQ(a.iBorColor, b.iBorColor);
    EXPECT_EQ(a.iYinXianColor, b.iYinXianColor);
    EXPECT_EQ(a.iTxtColor, b.iTxtColor);
    EXPECT_EQ(a.dArrowSize, b.dArrowSize);
    EXPECT_EQ(a.ptBase0, b.ptBase0);
    EXPECT_EQ(a.ptBase1, b.ptBase1);
    EXPECT_EQ(a.ptBase2, b.ptBase2);
    EXPECT_EQ(a.ptBase3, b.ptBase3);
    EXPECT_EQ(a.dDrawingScale, b.dDrawingScale);
    EXPECT_EQ(a.sTextStyle, b.sTextStyle);
    EXPECT_EQ(a.iFaceType, b.iFaceType);
    EXPECT_EQ(a.ptFaceStart, b.ptFaceStart);
    EXPECT_EQ(a.ptFaceEnd, b.ptFaceEnd);
    EXPECT_EQ(a.ptFaceCenter, b.ptFaceCenter);
    EXPECT_EQ(a.sTextTop, b.sTextTop);
    EXPECT_EQ(a.sTextDown, b.sTextDown);
    EXPECT_EQ(a.dMarkDia, b.dMarkDia);
    EXPECT_EQ(a.iYinXian, b.iYinXian);
    EXPECT_EQ(a.iTextTopAlign, b.iTextTopAlign);
    EXPECT_EQ(a.iTextDownAlign, b.iTextDownAlign);
}

// Collects the keys in list order. The walk belongs to the entity and ends when a call returns
// zero, so it starts afresh with GetFirstProperty.
std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int more = e.GetFirstProperty(r); more; more = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    return keys;
}

TEST(ToleranceList, WritesEveryRowAndCellAndReadsBackTheSameFrame) {
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(FullFrame());
    EXPECT_EQ(e.GetKindName(), L"_ZRV_REG_XINGWEIGONGCHA");
    EXPECT_EQ(e.GetHandleText(), L"0");
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 2, 0));
    const std::vector<std::wstring> keys = Keys(e);
    // ASSERT, not EXPECT: the fixed indexes below would run past a shorter vector.
    ASSERT_EQ(keys.size(), 68u) << "rows 2 and 3 written although iRow is 2";
    const std::vector<std::wstring> expectedAt = {L"EntityName", L"iCad_D", L"iRow", L"iXingWei0"};
    EXPECT_EQ(std::vector<std::wstring>(keys.begin(), keys.begin() + 4), expectedAt);
    // The twelve datum texts, four rows of three cells, fill places 19 to 30 row by row, and the
    // modifier of the last cell stands twelve places on, at 42.
    EXPECT_EQ(keys[19], L"sBase00");
    EXPECT_EQ(keys[30], L"sBase32");
    EXPECT_EQ(keys[42], L"iBaseFH32");
    EXPECT_EQ(keys[51], L"ptBase0");
    EXPECT_EQ(keys[64], L"dMarkDia");
    EXPECT_EQ(keys[67], L"iYinXian");

    // The reader starts from a block holding other values everywhere.
    P other;
    other.dHeight = 99;
    other.iYinXian = 7;
    CZRVDimEntity reader;
    reader.SetXingWeiGongChaParam(other);
    PropertyValueRecord r;
    // Emptied after the block is set and before the copy, so that the list holds nothing but the
    // records of e.
    reader.ClearProperties();
    for (int more = e.GetFirstProperty(r); more; more = e.GetNextProperty(r)) reader.AppendProperty(r);
    // The appended records reach the block through this call; the order is clear, append, read.
    reader.ReadXingWeiGongChaList();
    ExpectSameFrame(reader.XingWeiGongChaBlock(), FullFrame());
    EXPECT_EQ(reader.XingWeiGongChaBlock().dMarkDia, 3) << "as written, not the frame height";
}

TEST(ToleranceList, OlderListsTakePresetsAndOddKeysAreSkipped) {
    // Starting from a full block separates two outcomes: fields with a preset are overwritten
    // although they held values, while other fields without a key keep theirs.
    P before = FullFrame();
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(before);
    e.ClearProperties();
    e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_XINGWEIGONGCHA"));
    e.AppendProperty(PropertyValueRecord::Short(L"IROW", 3));
    e.AppendProperty(PropertyValueRecord::Text(L"svalue1", L"0.1"));
    e.AppendProperty(PropertyValueRecord::Real(L"dHeight", 7));
    // Each index here is one past its end: rows run 0 to 3 and datum cells 0 to 2. The keys look
    // well formed, so it is the range check that has to skip them.
    e.AppendProperty(PropertyValueRecord::Text(L"sBase40", L"row four"));
    e.AppendProperty(PropertyValueRecord::Text(L"sBase03", L"cell three"));
    e.AppendProperty(PropertyValueRecord::Short(L"iXingWei4", 9));
    e.AppendProperty(PropertyValueRecord::Short(L"iUnknown", 9));
    e.ReadXingWeiGongChaList();
    const P& p = e.XingWeiGongChaBlock();
    EXPECT_EQ(p.iRow, 3) << "keys match without case";
    EXPECT_EQ(p.sValue1, L"0.1");
    EXPECT_EQ(p.dHeight, 7);
    EXPECT_EQ(p.dMarkDia, 7) << "a list without dMarkDia: the mark as wide as the frame";
    EXPECT_EQ(p.sTextTop, L"");
    EXPECT_EQ(p.sTextDown, L"");
    EXPECT_EQ(p.iYinXian, 1);
    EXPECT_EQ(p.iTextTopAlign, 0);
    EXPECT_EQ(p.iTextDownAlign, 0);
    // Fields whose keys are missing or out of range keep their values.
    EXPECT_EQ(p.sValue0, L"0.02");
    EXPECT_EQ(p.sBase00, L"A");
    // The neighbours of the skipped keys: cell three must not land in cell 2 of its row, nor
    // iXingWei4 in iXingWei3, which still holds 19.
    EXPECT_EQ(p.sBase02, L"");
    EXPECT_EQ(p.iXingWei3, before.iXingWei3);
    EXPECT_EQ(p.ptBase2, before.ptBase2);
}

// The groups of a frame as the entity writes them.
DxfGroupFiler Written(const P& p) {
    // The entity can go once the groups are written, as the filer is returned with them. Callers
    // rewind it before handing it to a reader.
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(p);
    DxfGroupFiler filer;
    e.DxfOutXingWeiGongCha(&filer);
    return filer;
}

// Lets the filer itself build a group of a given type, so a test need not know how the fields are
// filled. The parameter is a plain function pointer, so a lambda passed here cannot capture; at(0)
// throws if nothing was written.
DxfGroup OneGroup(void (*write)(DxfGroupFiler&)) {
    DxfGroupFiler filer;
    write(filer);
    return filer.groups().at(0);
}

TEST(ToleranceDxf, WritesThirtyNineGroupsWithJoinedCellsAndReadsThemBack) {
    DxfGroupFiler filer = Written(FullFrame());
    const std::vector<DxfGroup>& g = filer.groups();
    ASSERT_EQ(g.size(), 39u);
    // The type order of the whole sequence. Reading goes by position, so a group added or moved
    // here shifts the indexes used in the tests below.
    const std::vector<short> codes = {70, 70, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 70, 40, 40, 70, 40, 70,
                                      70, 70, 70, 11, 11, 11, 40, 11, 1, 70, 11, 11, 11, 1, 1, 40, 70, 70, 70};
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(g[i].code, codes[i]) << "group " << i + 1;
    EXPECT_EQ(g[2].text, L"1|7|13|19");
    EXPECT_EQ(g[5].text, L"0.02|0.05||");
    // Three cells make two separators, even when the last cell is empty; groups 6 to 9 hold one
    // row of datum texts each.
    EXPECT_EQ(g[6].text, L"A|B|");
    EXPECT_EQ(g[7].text, L"||C-D");
    EXPECT_EQ(g[10].text, L"4|5|6");
    EXPECT_EQ(g[26].reals[0], 2) << "dDrawingScale between ptBase2 and ptBase3";

    filer.rewindFiler();
    // Starts from a default block, so the values compared below have to come from the groups.
    CZRVDimEntity in;
    in.DxfInXingWeiGongCha(&filer);
    ExpectSameFrame(in.XingWeiGongChaBlock(), FullFrame());
}

TEST(ToleranceDxf, JoinedTextsFillTheCellsTheyHold) {
    const struct {
        int group;  // 0-based place in the sequence
        const wchar_t* text;
        std::vector<std::wstring> values;  // the cells after reading, as text
    } cases[] = {
        {5, L"0.02|0.05||", {L"0.02", L"0.05", L"", L""}},
        {6, L"A||C", {L"A", L"", L"C"}},
        {6, L"||", {L"", L"", L""}},
        {6, L"X|Y|Z|W", {L"X", L"Y", L"Z"}},
        {2, L"7|8", {L"7", L"8", L"13", L"19"}},  // cells beyond the pieces keep their values
        {2, L"x||-3y|+4", {L"0", L"0", L"-3", L"4"}},
        {10, L"99999999999|-2", {L"2147483647", L"-2", L"6"}},
    };
    // Empty pieces clear their cells, and pieces beyond the last cell are dropped. Numbers take an
    // optional sign and leading digits: "x" gives 0, "-3y" gives -3, and a number too large for an
    // int stops at 2147483647.
    for (const auto& c : cases) {
        DxfGroupFiler filer = Written(FullFrame());
        filer.groups()[c.group].text = c.text;
        filer.rewindFiler();
        CZRVDimEntity in;
        // A full block to read into, so that cells without a piece show their old values: "7|8"
        // leaves 13 and 19 in rows 2 and 3.
        in.SetXingWeiGongChaParam(FullFrame());
        in.DxfInXingWeiGongCha(&filer);
        const P& p = in.XingWeiGongChaBlock();
        std::vector<std::wstring> got;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // The last branch takes whatever group is left, here 10, as row 0's datum modifiers; a
            // case for another group needs a branch of its own.
            if (c.group == 5) got.push_back(std::wstring(p.*P::kValue[i]));
            else if (c.group == 6) got.push_back(std::wstring(p.*P::kBase[0][i]));
            else if (c.group == 2) got.push_back(std::to_wstring(p.*P::kXingWei[i]));
            else got.push_back(std::to_wstring(p.*P::kBaseFH[0][i]));
        }
        EXPECT_EQ(got, c.values) << c.text;
    }
}

TEST(ToleranceDxf, ReadingStopsAtTheFirstGroupThatDoesNotFit) {
    P stored;
    stored.sTextTop = L"old top";
    stored.iYinXian = 0;
    stored.iTextTopAlign = 2;
    stored.dHeight = 1;
    stored.dMarkDia = 1;
    stored.iArrow = 5;
    stored.dArrowSize = 6;
    stored.sTextStyle = L"old";

    P sent = FullFrame();
    // 40000 does not fit in a signed 16-bit value and wraps to 40000 - 65536 = -25536.
    sent.iRow = 40000;  // a 16-bit group
    DxfGroupFiler cut = Written(sent);
    // Leaves iCad_D and iRow, so the third read already finds no group.
    cut.groups().resize(2);
    cut.rewindFiler();
    CZRVDimEntity a;
    a.SetXingWeiGongChaParam(stored);
    a.DxfInXingWeiGongCha(&cut);
    EXPECT_EQ(a.XingWeiGongChaBlock().iCad_D, 1);
    EXPECT_EQ(a.XingWeiGongChaBlock().iRow, -25536);
    EXPECT_EQ(a.XingWeiGongChaBlock().sValue0, L"");
    EXPECT_EQ(a.XingWeiGongChaBlock().dHeight, 1);
    // The presets replace the stored text, 0 and 2 although reading stopped long before those
    // groups: they are set whether or not the groups arrive.
    EXPECT_EQ(a.XingWeiGongChaBlock().sTextTop, L"") << "presets";
    EXPECT_EQ(a.XingWeiGongChaBlock().iYinXian, 1);
    EXPECT_EQ(a.XingWeiGongChaBlock().iTextTopAlign, 0);

    // A real where iArrow's group 70 is due: iMark, dHeight (and the mark from it) and
    // dTxtHeight are read, the rest keeps its values.
    DxfGroupFiler wrong = Written(FullFrame());
    // Place 17 counted from 0, right after dTxtHeight at 16; the groups behind it are still good
    // but must not be read.
    wrong.groups()[17] = OneGroup([](DxfGroupFiler& f) { f.writeItem(AcDb::kDxfReal, 2.5); });
    wrong.rewindFiler();
    CZRVDimEntity b;
    b.SetXingWeiGongChaParam(stored);
    b.DxfInXingWeiGongCha(&wrong);
    const P& p = b.XingWeiGongChaBlock();
    EXPECT_EQ(p.iMark, 1);
    EXPECT_EQ(p.dHeight, 10);
    // Neither the stored 1 nor the sent 3: reading dHeight set the mark to 10, and the mark's own
    // group, much later in the sequence, was never reached.
    EXPECT_EQ(p.dMarkDia, 10);
    EXPECT_EQ(p.dTxtHeight, 5);
    EXPECT_EQ(p.iArrow, 5);
    EXPECT_EQ(p.dArrowSize, 6);
    EXPECT_EQ(p.sTextStyle, L"old");
}

}  // namespace
