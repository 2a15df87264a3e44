// The balloon's property list and the item texts derived from sDoRevDetail, as the list
// writer (SetDoRevParam) and the list reader (ReadDoRevList) make them.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"

namespace {

// Tests that build a parameter block with Balloon, store it through SetDoRevParam and check the
// texts the entity derives from sDoRevDetail. The same entity then usually goes through
// ReadDoRevList, which derives them again from the property list that the writer left behind, so
// the writer has to run first or the list has to be filled by hand. Expected results are kept
// apart for the two passes because they do not always agree. The default axes differ, 8 and 6, so
// a style 3 balloon stays an ellipse unless a test makes them equal.
DoRevParam Balloon(int style, const wchar_t* detail, const wchar_t* format = L"0") {
    DoRevParam p;
    p.iDoRevStyle = style;
    p.sDoRevDetail = detail;
    p.sDoRevFormat = format;
    p.sClassName = L"<标准>";
    p.dValueD = 8;
    p.dValueH = 6;
    return p;
}

// The four texts of one balloon item, which the block keeps in four parallel arrays under the same
// index.
struct Item {
    std::wstring head, flag, upper, lower;
};

// The index is not checked here, so the caller must know that item i exists.
Item ItemOf(const DoRevParam& p, int i = 0) {
    return {p.saHeadText[i].str(), p.saItemFlag[i].str(), p.saUpperText[i].str(), p.saLowerText[i].str()};
}

// The size check guards the read at index 0. A failed ASSERT leaves this helper but not the test,
// so the remaining cases still run.
void ExpectItem(const DoRevParam& p, const Item& want) {
    ASSERT_EQ(p.saHeadText.GetSize(), 1);
    const Item got = ItemOf(p);
    EXPECT_EQ(got.head, want.head);
    EXPECT_EQ(got.flag, want.flag);
    EXPECT_EQ(got.upper, want.upper);
    EXPECT_EQ(got.lower, want.lower);
}

// Two expected items per case, since writer and reader can differ: for style 5 with quantity 1 the
// writer gives 1x齿轮 and the reader x齿轮.
struct ItemCase {
    const char* what;
    int style;
    const wchar_t* detail;
    const wchar_t* format;
    Item written;  // by the list writer
    Item read;     // by the list reader
};

TEST(BalloonList, ItemTextsOfWriterAndReader) {
    // The fields of a detail are number, flag, upper text, lower text and values. A text starting
    // with = is a template whose bracketed names are replaced from the values, which @@ separates:
    // =[数量]x[名称] with 数量 2 and 名称 齿轮 gives 2x齿轮. Style 7 drops a bracketed quantity of 1, so 销(1)
    // becomes 销 while 销(4) stays.
    const ItemCase cases[] = {
        {"shelf with format 00", 1, L"{3|0|||[名称]=轴@@[数量]=2|}", L"00", {L"03", L"0", L"", L""}, {L"03", L"0", L"", L""}},
        {"two lines, quantity 2", 5, L"{5|0|=[数量]x[名称]|=[代号]|[名称]=齿轮@@[数量]=2@@[代号]=GB1|}", L"0",
         {L"5", L"0", L"2x齿轮", L"GB1"}, {L"5", L"0", L"2x齿轮", L"GB1"}},
        {"two lines, quantity 1", 5, L"{5|0|=[数量]x[名称]|=[代号]|[名称]=齿轮@@[数量]=1@@[代号]=GB1|}", L"0",
         {L"5", L"0", L"1x齿轮", L"GB1"}, {L"5", L"0", L"x齿轮", L"GB1"}},
        {"double circle, quantity 1", 7, L"{2|0|=[名称]([数量])||[名称]=销@@[数量]=1|}", L"0",
         {L"销", L"0", L"销", L""}, {L"销", L"0", L"销", L""}},
        {"double circle, quantity 4", 7, L"{2|0|=[名称]([数量])||[名称]=销@@[数量]=4|}", L"0",
         {L"销(4)", L"0", L"销(4)", L""}, {L"销(4)", L"0", L"销(4)", L""}},
        {"double circle without detail", 7, L"{2|0|=[名称]|x}", L"0", {L"", L"0", L"", L""}, {L"", L"0", L"", L""}},
        {"minus blanks the item", 1, L"{-|0|u|l}", L"0", {L"", L"0", L"", L""}, {L"", L"0", L"", L""}},
        {"minus padded first", 1, L"{-|0|u|l}", L"00", {L"u0-l", L"0", L"u", L"l"}, {L"u0-l", L"0", L"u", L"l"}},
        {"flag 1 shows the upper text", 2, L"{9|1|up|low}", L"0", {L"up", L"1", L"up", L"low"}, {L"up", L"1", L"up", L"low"}},
        {"one field only", 2, L"{12}", L"0", {L"12", L"0", L"", L""}, {L"12", L"0", L"", L""}},
        {"empty braces", 2, L"{}", L"0", {L"0", L"0", L"", L""}, {L"0", L"0", L"", L""}},
        {"number and flag only", 1, L"{7|1}", L"", {L"", L"1", L"", L""}, {L"", L"1", L"", L""}},
        {"fields past the lower text", 1, L"x{4||u|l|d|e}", L"000", {L"u004l", L"", L"u", L"l"},
         {L"u004l", L"", L"u", L"l"}},
        {"unclosed placeholder ends", 7, L"{1|0|=[名称|x|[名称]=a|}", L"0", {L"[名称|x", L"0", L"[名称", L"x"},
         {L"[名称|x", L"0", L"[名称", L"x"}},
        {"value holding its own placeholder", 7, L"{1|0|=[名称]||[名称]=a[名称]|}", L"0", {L"a", L"0", L"a", L""},
         {L"a", L"0", L"a", L""}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh entity per case keeps one case's property list and arrays out of the next.
        CZRVDimEntity e;
        e.SetDoRevParam(Balloon(c.style, c.detail, c.format));
        ExpectItem(e.DoRevBlock(), c.written);
        // The reader works on the list stored two lines up, not on the case's parameters, so this
        // also covers what the writer put into the list.
        e.ReadDoRevList();
        ExpectItem(e.DoRevBlock(), c.read);
    }
}

// The list keeps the values as they were passed, count 7 and style 3, while the block holds the
// worked-out ones, count 3 and style 2.
TEST(BalloonList, WriterKeepsEntryCountAndStyleInTheList) {
    DoRevParam p = Balloon(3, L"{1|0}{2|0}{3|0}");
    p.dValueH = p.dValueD;
    // Deliberately different from the three groups in the detail, to show which of the two numbers
    // ends up where.
    p.iDoRevNums = 7;
    p.iOrder = 1;
    CZRVDimEntity e;
    e.SetDoRevParam(p);
    EXPECT_EQ(e.GetKindName(), L"_ZRV_REG_DOREV");
    // Pins the length of the written list; a property added to or dropped from the writer changes
    // this number.
    EXPECT_EQ(e.GetPropertyCount(), 30);
    EXPECT_EQ(e.DoRevBlock().iDoRevNums, 3);
    EXPECT_EQ(e.DoRevBlock().iDoRevStyle, 2) << "an ellipse of equal axes is drawn as a circle";
    EXPECT_EQ(e.DoRevBlock().saHeadText[0], L"3") << "iOrder 1 reverses the items";
    PropertyValueRecord r;
    ASSERT_EQ(e.FindProperty(L"iDoRevNums", r), 1);
    EXPECT_EQ(r.shortValue, 7);
    ASSERT_EQ(e.FindProperty(L"iDoRevStyle", r), 1);
    EXPECT_EQ(r.shortValue, 3);
    // The kind name has to be the first property of the list.
    ASSERT_EQ(e.GetPropertyAt(0, r), 1);
    EXPECT_EQ(r.key, L"EntityName");
    EXPECT_EQ(r.textValue, L"_ZRV_REG_DOREV");
}

// A detail of fewer items rebuilds the arrays to its own count; a renumbering through
// SetDoRevDetail gives what SetDoRevParam with that detail gives.
TEST(BalloonList, FewerItemsAndARenumbering) {
    // Starting with three items makes leftovers visible if the arrays were not rebuilt for the
    // single item that follows.
    CZRVDimEntity e;
    e.SetDoRevParam(Balloon(1, L"{1|0|a|b}{2|0}{3|0}"));
    ASSERT_EQ(e.DoRevBlock().saHeadText.GetSize(), 3);
    e.SetDoRevDetail(L"{5|0|a|b}", 1);
    ASSERT_EQ(e.DoRevBlock().iDoRevNums, 1);
    // Style 1 puts the number between the upper and lower text: a, 5 and b give a5b.
    ExpectItem(e.DoRevBlock(), {L"a5b", L"0", L"a", L"b"});
    DoRevParam renumbered = Balloon(1, L"{5|0|a|b}");
    // The list files the count as passed, so it must be 1 here for the short values of the two
    // lists to match.
    renumbered.iDoRevNums = 1;
    CZRVDimEntity whole;
    whole.SetDoRevParam(renumbered);
    // Both entities are reread before the comparison, so their lists must lead the reader to the
    // same item as well.
    for (CZRVDimEntity* x : {&e, &whole}) x->ReadDoRevList();
    ExpectItem(e.DoRevBlock(), ItemOf(whole.DoRevBlock()));
    for (unsigned short i = 0; i < whole.GetPropertyCount(); ++i) {
        PropertyValueRecord a, b;
        ASSERT_EQ(whole.GetPropertyAt(i, b), 1);
        ASSERT_EQ(e.GetPropertyAt(i, a), 1);
        EXPECT_EQ(a.key.str(), b.key.str());
        EXPECT_EQ(a.textValue.str(), b.textValue.str()) << a.key.str();
        EXPECT_EQ(a.shortValue, b.shortValue) << a.key.str();
        EXPECT_EQ(a.realValue, b.realValue) << a.key.str();
    }
}

TEST(BalloonList, ReaderDefaultsAndClassPrefix) {
    // With sFlag 1 the reader puts the class name before the number, so A and 12 become A12.
    DoRevParam p = Balloon(1, L"{12|0}");
    p.sClassName = L"A";
    p.sFlag = L"1";
    p.sTableName = L"T";
    CZRVDimEntity e;
    e.SetDoRevParam(p);
    EXPECT_EQ(e.DoRevBlock().saHeadText[0], L"12") << "the writer puts no class in front";
    e.ReadDoRevList();
    EXPECT_EQ(e.DoRevBlock().saHeadText[0], L"A12");

    // A list without sTableName, sFlag and sDoRevFormat groups.
    CZRVDimEntity bare;
    // Filling the list by hand bypasses the writer, which leaves the absent groups to the reader's
    // defaults.
    bare.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_DOREV"));
    bare.AppendProperty(PropertyValueRecord::Text(L"SDOREVDETAIL", L"{7|0}"));  // keys read without case
    bare.AppendProperty(PropertyValueRecord::Short(L"iDoRevStyle", 1));
    // A key the reader does not know must not disturb the others.
    bare.AppendProperty(PropertyValueRecord::Real(L"unknown", 1.0));
    bare.ReadDoRevList();
    EXPECT_EQ(bare.DoRevBlock().sTableName, L"<标准>");
    EXPECT_EQ(bare.DoRevBlock().sFlag, L"");
    EXPECT_EQ(bare.DoRevBlock().sDoRevFormat, L"0");
    EXPECT_EQ(bare.DoRevBlock().saHeadText[0], L"7");
}

// Code that needs the item texts has to take them from DoRevBlock, because GetDoRevParam hands
// over the count and the detail but leaves the arrays empty.
TEST(BalloonList, CopiesOfTheBlockCarryNoDerivedArrays) {
    CZRVDimEntity e;
    e.SetDoRevParam(Balloon(1, L"{1|0}{2|0}{3|0}"));
    DoRevParam copy;
    e.GetDoRevParam(copy);
    EXPECT_EQ(copy.iDoRevNums, 3);
    EXPECT_EQ(copy.sDoRevDetail, L"{1|0}{2|0}{3|0}");
    EXPECT_EQ(copy.saHeadText.GetSize(), 0);
    EXPECT_EQ(copy.saLowerText.GetSize(), 0);
}

TEST(BalloonList, StackedStyleTakesItsDirectionFromThePoints) {
    // iArray is left unset; ptBase1 at y 10 lies above ptBase3 at y 5, and the reader turns that
    // into direction 1.
    DoRevParam p = Balloon(5, L"{1|0}{2|0}");
    p.ptBase1 = AcGePoint3d(0, 10, 0);
    p.ptBase3 = AcGePoint3d(0, 5, 0);
    CZRVDimEntity e;
    e.SetDoRevParam(p);
    e.ReadDoRevList();
    EXPECT_EQ(e.DoRevBlock().iArray, 1);
}

}  // namespace
