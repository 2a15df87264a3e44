// .cfg settings files under an install root: indexed lists, histories, merged
// sections and typed values.
#include <gtest/gtest.h>

#include <vector>

#include "ads/resbuf.h"
#include "draftlib/cfg_files.h"
#include "draftlib/cfg_typed_values.h"
#include "ed/transcript.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

// Runs the settings functions against real files in a test folder and compares the exact bytes
// they leave, then reads the values back. The fixture registers a module in the folder's support
// directory, from which the install root is found, so short names resolve to files under
// base\zrvParam. The small chain helpers split ownership: a chain built from a list of texts is
// released by the test, while one turned into a vector is released during that conversion.
resbuf* texts(std::initializer_list<const wchar_t*> values) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const wchar_t* v : values) {
        resbuf* rb = acutBuildList(RTSTR, v, 0);
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    return head;
}

// Releases the chain it is given, so a read result can be passed straight into an expectation, but
// the chain must not be used afterwards.
std::vector<std::wstring> chainTexts(resbuf* chain) {
    std::vector<std::wstring> out;
    for (resbuf* rb = chain; rb; rb = rb->rbnext) out.push_back(rb->resval.rstring);
    acutRelRb(chain);
    return out;
}

using Texts = std::vector<std::wstring>;

// An install folder with the tool module "loaded" from its support folder.
class CfgFiles : public ::testing::Test {
protected:
    // The folders must exist before the files are written. The pending list is module-wide and
    // outlives a test, so it is emptied here to keep one test's values out of the next.
    void SetUp() override {
        winCreateDirectories(folder.path(L"base\\zrvParam"));
        winCreateDirectories(folder.path(L"support"));
        winRegisterModule(&m_handle, folder.path(L"support\\ZRV_Corelink27.arx"));
        ClearPendingCfgValues();
    }
    // Also called by a test itself to take the install root away for a while.
    void TearDown() override { winUnregisterModule(&m_handle); }

    std::wstring cfg(const wchar_t* name) { return folder.path(L"base\\zrvParam\\") + name + L".cfg"; }
    // Gives the raw bytes, so that expectations cover line ends and the ANSI encoding too.
    std::string bytesOf(const wchar_t* name) {
        std::string bytes;
        winReadFileBytes(cfg(name), bytes);
        return bytes;
    }

    TestFolder folder;

private:
    int m_handle = 0;
};

}  // namespace

TEST_F(CfgFiles, IndexedListsWrittenAndRead) {
    resbuf* values = texts({L"a", L"", L"c"});
    // A new file: the section is appended with every value, the empty one included.
    EXPECT_EQ(WriteCfgIndexedList(L"hist", L"Dlg", L"Col", values), 1);
    EXPECT_EQ(bytesOf(L"hist"), "[Dlg]\r\nCol1=a\r\nCol2=\r\nCol3=c\r\n");
    // The section is found as "dlg" although it was written as "Dlg"; the prefix, in contrast,
    // must match in exact case when reading.
    EXPECT_EQ(chainTexts(ReadCfgIndexedValues(L"hist", L"dlg", L"Col")), (Texts{L"a", L"", L"c"}));
    // A rewrite numbers the non-empty values only.
    EXPECT_EQ(WriteCfgIndexedList(L"hist", L"Dlg", L"Col", values), 1);
    EXPECT_EQ(bytesOf(L"hist"), "[Dlg]\r\nCol1=a\r\nCol2=c\r\n");
    acutRelRb(values);
    // A full path is used as it stands.
    std::wstring full = folder.path(L"elsewhere.txt");
    AddPendingCfgValue(L"x");
    EXPECT_EQ(WriteCfgIndexedValues(full.c_str(), L"S", L"P"), 1);
    EXPECT_EQ(chainTexts(ReadCfgIndexedValues(full.c_str(), L"S", L"P")), (Texts{L"x"}));
}

TEST_F(CfgFiles, RewriteReplacesOnlyTheListAndKeepsOtherSections) {
    // Mixes keys that belong to the list (Col1, and col12 in another case) with two that do not:
    // keep, and Colx, which has no digit after the prefix.
    ASSERT_TRUE(winWriteFileBytes(cfg(L"set"), "[A]\r\nCol1=old\r\nkeep=1\r\ncol12=old\r\nColx=2\r\n[B]\r\nb=1\r\n"));
    AddPendingCfgValue(L"n1");
    AddPendingCfgValue(L"n2");
    EXPECT_EQ(WriteCfgIndexedValues(L"set", L"A", L"Col"), 1);
    // The kept entries come first, then the new list. The rewrite also puts a blank line before
    // [B], which the input did not have.
    EXPECT_EQ(bytesOf(L"set"), "[A]\r\nkeep=1\r\nColx=2\r\nCol1=n1\r\nCol2=n2\r\n\r\n[B]\r\nb=1\r\n");
}

TEST_F(CfgFiles, NothingPendingLeavesTheFileAlone) {
    ASSERT_TRUE(winWriteFileBytes(cfg(L"set"), "[A]\r\nCol1=a\r\n"));
    EXPECT_EQ(WriteCfgIndexedValues(L"set", L"A", L"Col"), 0);
    // An array of zero elements likewise leaves nothing to write.
    EXPECT_EQ(zrv_WriteTypeValueFromArray(L"set", L"A", L"Col", "", kCfgInt, 0), 0);
    EXPECT_EQ(bytesOf(L"set"), "[A]\r\nCol1=a\r\n");
}

TEST_F(CfgFiles, WithoutTheToolModuleNothingIsTouched) {
    // Unregistering the module makes the root lookup fail, so the short name cannot be resolved
    // and no file is created.
    TearDown();
    AddPendingCfgValue(L"x");
    EXPECT_EQ(WriteCfgIndexedValues(L"set", L"A", L"Col"), 0);
    EXPECT_FALSE(winPathExists(cfg(L"set")));
    EXPECT_EQ(ReadCfgIndexedValues(L"set", L"A", L"Col"), nullptr);
    SetUp();
    // The pending list was emptied by the failed write.
    EXPECT_EQ(WriteCfgIndexedValues(L"set", L"A", L"Col"), 0);
}

TEST_F(CfgFiles, RecentValuesKeepMaxCountDistinctValues) {
    resbuf* stored = texts({L"x", L"y", L"z"});
    WriteCfgIndexedList(L"recent", L"H", L"V", stored);
    acutRelRb(stored);
    // "Y" replaces the stored "y" because case is ignored, and the new spelling moves to the
    // front.
    EXPECT_EQ(PushCfgRecentValue(L"recent", L"H", L"V", L"Y", 3, 0), 1);
    EXPECT_EQ(chainTexts(ReadCfgIndexedValues(L"recent", L"H", L"V")), (Texts{L"Y", L"x", L"z"}));
    // With keepDuplicates 1 the stored x stays. The new x, then Y and x fill the three places, and
    // z drops out.
    EXPECT_EQ(PushCfgRecentValue(L"recent", L"H", L"V", L"x", 3, 1), 1);
    EXPECT_EQ(chainTexts(ReadCfgIndexedValues(L"recent", L"H", L"V")), (Texts{L"x", L"Y", L"x"}));
    // A limit of 0 leaves no place even for the text itself and is refused.
    EXPECT_EQ(PushCfgRecentValue(L"recent", L"H", L"V", L"w", 0, 0), 0);
}

TEST_F(CfgFiles, AppendedSectionsStandAfterOneBlankLine) {
    std::wstring path = cfg(L"app");
    // Three keys face two values, so the pairing ends after b and c is never written.
    resbuf* keys = texts({L"a", L"b", L"c"});
    resbuf* values = texts({L"1", L"2"});
    // Appending does not create a file, unlike the indexed write and the update.
    EXPECT_EQ(AppendCfgSection(path.c_str(), L"S", keys, values), 0);  // no file
    ASSERT_TRUE(winWriteFileBytes(path, ""));
    EXPECT_EQ(AppendCfgSection(path.c_str(), L"S", keys, values), 1);
    EXPECT_EQ(AppendCfgIndexedSection(path.c_str(), L"T", L"P", values), 1);
    // The last line has no line end, so the append has to close it before it adds the blank line.
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"noend.cfg"), "x=1"));
    EXPECT_EQ(AppendCfgSection(folder.path(L"noend.cfg").c_str(), L"S", keys, values), 1);
    std::string bytes;
    winReadFileBytes(folder.path(L"noend.cfg"), bytes);
    EXPECT_EQ(bytes, "x=1\r\n\r\n[S]\r\na=1\r\nb=2\r\n");
    EXPECT_EQ(bytesOf(L"app"), "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nP1=1\r\nP2=2\r\n");
    acutRelRb(keys);
    acutRelRb(values);
}

TEST_F(CfgFiles, UpdateMergesPairsInPlace) {
    std::wstring path = cfg(L"named");
    ASSERT_TRUE(winWriteFileBytes(path, "[S]\r\na=1\r\nb=2\r\n"));
    // "B" matches the existing b in another case, while "c" is new. The file keeps its own
    // spelling b and gets c at the end.
    resbuf* keys = texts({L"B", L"c"});
    resbuf* values = texts({L"5", L"7"});
    EXPECT_EQ(UpdateCfgSection(path.c_str(), L"S", keys, values), 1);
    EXPECT_EQ(bytesOf(L"named"), "[S]\r\na=1\r\nb=5\r\nc=7\r\n");
    // A missing file in a missing folder: the folder is made, then the section.
    std::wstring deeper = folder.path(L"base\\new\\x.cfg");
    EXPECT_EQ(UpdateCfgSection(deeper.c_str(), L"S", keys, values), 1);
    std::string bytes;
    winReadFileBytes(deeper, bytes);
    // With no earlier entry to merge into, the key is written as given, here with a capital B.
    EXPECT_EQ(bytes, "[S]\r\nB=5\r\nc=7\r\n");
    acutRelRb(keys);
    acutRelRb(values);
}

TEST_F(CfgFiles, NamedValuesWrittenAndReadBack) {
    CString text = L"图框";
    // The arguments after the section come as key, type and value, closed by a null key. Numbers
    // are passed by value, a CString by its address.
    EXPECT_EQ(WriteCfgNamedValues(L"named", L"Frame", L"Count", kCfgInt, 12, L"Scale", kCfgDouble, 2.5, L"Name",
                                  kCfgCharBuffer, L"A3", L"Title", kCfgCString, &text, nullptr),
              1);
    // Doubles are written with six decimals. The title takes two bytes per character in the ANSI
    // code page of the file.
    EXPECT_EQ(bytesOf(L"named"),
              "[Frame]\r\nCount=12\r\nScale=2.500000\r\nName=A3\r\nTitle=\xCD\xBC\xBF\xF2\r\n");
    EXPECT_NE(currentTranscript().text().find(L"zrvParam"), std::wstring::npos);  // the path is printed

    int count = 0;
    double scale = 0;
    wchar_t name[16] = L"";
    CString title;
    int untouched = 99;
    // Reading takes the address of each target. The key "Missing" is not in the file, yet the call
    // returns 1 and its target keeps 99; section and keys are found in any case.
    EXPECT_EQ(ReadCfgNamedValues(L"named", L"frame", L"COUNT", kCfgInt, &count, L"Missing", kCfgInt, &untouched,
                                 L"scale", kCfgDouble, &scale, L"Name", kCfgCharBuffer, name, L"Title",
                                 kCfgCString, &title, nullptr),
              1);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(untouched, 99);
    EXPECT_DOUBLE_EQ(scale, 2.5);
    EXPECT_STREQ(name, L"A3");
    EXPECT_EQ(title, L"图框");
    // A missing section, unlike a missing key, makes the whole call return 0.
    EXPECT_EQ(ReadCfgNamedValues(L"named", L"Nothing", L"a", kCfgInt, &count, nullptr), 0);
}

TEST_F(CfgFiles, AnEmptyKeyIsRefusedAndNothingWritten) {
    // The valid pair stands before the empty key. That no file exists afterwards shows that this
    // pair was not written either.
    EXPECT_EQ(WriteCfgNamedValues(L"named", L"S", L"a", kCfgInt, 1, L"", kCfgInt, 2, nullptr), 0);
    EXPECT_FALSE(winPathExists(cfg(L"named")));
    EXPECT_NE(currentTranscript().text().find(L"参数名称不能为空!"), std::wstring::npos);
}

TEST_F(CfgFiles, ArraysAsIndexedLists) {
    int ints[3] = {4, -2, 9};
    EXPECT_EQ(zrv_WriteTypeValueFromArray(L"arr", L"I", L"n", ints, kCfgInt, 3), 1);
    double reals[2] = {1.5, 2};
    EXPECT_EQ(zrv_WriteTypeValueFromArray(L"arr", L"D", L"n", reals, kCfgDouble, 2), 1);
    CString names[2] = {L"甲", L"乙"};
    EXPECT_EQ(zrv_WriteTypeValueFromArray(L"arr", L"S", L"n", names, kCfgCString, 2), 1);

    // Offers five slots for three stored values. The result is the number read, and slot 4 keeps
    // its 7.
    int readInts[5] = {0, 0, 0, 0, 7};
    EXPECT_EQ(zrv_ReadTypeValueToArray(L"arr", L"I", L"n", readInts, kCfgInt, 5), 3);
    EXPECT_EQ(readInts[1], -2);
    EXPECT_EQ(readInts[4], 7);
    // The other way round, one slot for two stored values: the read stops at the size it was
    // given.
    double readReals[1] = {0};
    EXPECT_EQ(zrv_ReadTypeValueToArray(L"arr", L"D", L"n", readReals, kCfgDouble, 1), 1);
    EXPECT_DOUBLE_EQ(readReals[0], 1.5);
    CString readNames[2];
    EXPECT_EQ(zrv_ReadTypeValueToArray(L"arr", L"S", L"n", readNames, kCfgCString, 2), 2);
    EXPECT_EQ(readNames[1], L"乙");

    // An array of character buffers is refused on writing, and the unknown type 9 on reading. Both
    // return 0 and print a message, checked below.
    EXPECT_EQ(zrv_WriteTypeValueFromArray(L"arr", L"S", L"n", names, kCfgCharBuffer, 2), 0);
    EXPECT_EQ(zrv_ReadTypeValueToArray(L"arr", L"S", L"n", readNames, 9, 2), 0);
    std::wstring transcript = currentTranscript().text();
    EXPECT_NE(transcript.find(L"zrv_WriteTypeValueFromArray 中不能用 _TCHAR [][] !"), std::wstring::npos);
    EXPECT_NE(transcript.find(L"zrv_ReadTypeValueToArray 没有的类型!"), std::wstring::npos);
}

TEST_F(CfgFiles, ProfileBasedValues) {
    CString title = L"标题";
    // Here the type comes before the key, and a 0 in the place of a type ends the list.
    EXPECT_EQ(WriteCfgProfileValues(L"prof", L"S", kCfgInt, L"n", 3, kCfgDouble, L"d", 0.25, kCfgCString, L"t",
                                    &title, 0),
              1);
    int n = 0;
    double d = 0;
    CString t;
    EXPECT_EQ(ReadCfgProfileValues(L"prof", L"S", kCfgInt, L"n", &n, kCfgDouble, L"d", &d, kCfgCString, L"t", &t, 0),
              1);
    EXPECT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_EQ(t, L"标题");
    // The first key that cannot be read ends the call; values read before stay.
    n = 0;
    EXPECT_EQ(ReadCfgProfileValues(L"prof", L"S", kCfgInt, L"n", &n, kCfgInt, L"missing", &d, 0), 0);
    EXPECT_EQ(n, 3);
    // An unknown type prints a message but, unlike a missing key, does not make the call return 0.
    EXPECT_EQ(ReadCfgProfileValues(L"prof", L"S", 7, L"n", &n, 0), 1);
    EXPECT_NE(currentTranscript().text().find(L"错误的类型!"), std::wstring::npos);
    // A full path gets ".cfg" appended.
    std::wstring full = folder.path(L"full");
    EXPECT_EQ(WriteCfgProfileValues(full.c_str(), L"S", kCfgInt, L"n", 1, 0), 1);
    EXPECT_TRUE(winIsFile(full + L".cfg"));
}

TEST(CfgParentFolder, TextBeforeTheLastBackslash) {
    wchar_t parent[64];
    // The final backslash is skipped, so the parent of "C:\a\b\" is "C:\a" and not "C:\a\b".
    EXPECT_EQ(GetParentFolder(L"C:\\a\\b\\", parent), 1);
    EXPECT_STREQ(parent, L"C:\\a");
    EXPECT_EQ(GetParentFolder(L"C:\\a\\b.cfg", parent), 1);
    EXPECT_STREQ(parent, L"C:\\a");
    // The only backslash is the first character, which would leave an empty parent.
    EXPECT_EQ(GetParentFolder(L"\\a", parent), 0);
    EXPECT_EQ(GetParentFolder(L"plain", parent), 0);
    EXPECT_EQ(GetParentFolder(nullptr, parent), 0);
}
