// The record-text editor's data: which data-file names stay in the module folder, the lines
// OK writes, and the ten-deep value history in trev.cfg.
#include "cogsheet/tables/record_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"

namespace {

// Each case pairs a name with the path it must give. Dots inside a longer part, as in "a..b.dat",
// are ordinary characters; a part made only of points and blanks climbs when it holds "..".
TEST(RecordData, DataFileNamesStayInTheModuleFolder) {
    const CString folder = L"C:\\suite\\support";
    const struct {
        const wchar_t* name;
        const wchar_t* path;  // nullptr: refused
    } cases[] = {
        {L"t.dat", L"C:\\suite\\support\\t.dat"},
        {L"sub\\t.dat", L"C:\\suite\\support\\sub\\t.dat"},
        {L"a..b.dat", L"C:\\suite\\support\\a..b.dat"},
        {L"", L"C:\\suite\\support\\"},
        {L"..\\x.dat", nullptr},
        {L"../x.dat", nullptr},
        {L"sub\\..\\..\\x.dat", nullptr},
        {L"..", nullptr},
        {L"... ", nullptr},
        {L".. \\x.dat", nullptr},
        {L"sub\\...\\x.dat", L"C:\\suite\\support\\x.dat"},
        {L"sub/../x9.dat", L"C:\\suite\\support\\x9.dat"},
        {L"sub\\.\\a\\..\\y.dat", L"C:\\suite\\support\\sub\\y.dat"},
        {L"sub//x.dat", L"C:\\suite\\support\\sub\\x.dat"},
        {L"sub\\..", L"C:\\suite\\support\\"},
        {L"\\x.dat", nullptr},
        {L"/x.dat", nullptr},
        {L"D:x.dat", nullptr},
        {L"C:\\x.dat", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<CString> path = RecordFileInModuleFolder(folder, c.name);
        if (c.path) {
            // The fatal form stops the test before an empty optional would be dereferenced on the
            // next line.
            ASSERT_TRUE(path.has_value()) << CStringA(c.name).GetString();
            EXPECT_EQ(*path, CString(c.path));
        } else {
            EXPECT_FALSE(path.has_value()) << CStringA(c.name).GetString();
        }
    }
}

// A slide name from the data file or the caller is read only inside the slide folder.
TEST(RecordData, SlideNamesStayInTheSlideFolder) {
    const CString init = L"C:\\suite\\Init";
    EXPECT_EQ(SlideFileInFolder(init, L"gear"), CString(L"C:\\suite\\Init\\Sld\\gear.sld"));
    EXPECT_EQ(SlideFileInFolder(init, L"sub\\gear"), CString(L"C:\\suite\\Init\\Sld\\sub\\gear.sld"));
    // The empty name and the names that lead outside give the same result, so a caller has one "no
    // slide" value to test for.
    for (const wchar_t* name : {L"", L"..\\x", L"../x", L".. \\x", L"... ", L"sub\\..\\..\\x", L"\\x", L"D:x"})
        EXPECT_EQ(SlideFileInFolder(init, name), CString()) << CStringA(name).GetString();
}

// The first case shows how an empty slide keeps its place: in "A v  0" the doubled blank yields
// the field " ", so the flag is still the fourth field. In the fourth case the leading blanks are
// skipped, "f" falls on the flag and reads as 0, and the rest is ignored.
TEST(RecordData, LinesOfTheDataFileTakenApart) {
    const struct {
        const wchar_t* line;
        const wchar_t *name, *value, *slide, *flag;
        bool restricted;
    } cases[] = {
        {L"A v  0", L"A", L" v", L" ", L" 0", false},
        {L"B 12 sl 1", L"B", L" 12", L" sl", L" 1", true},
        {L"C", L"C", L"", L"", L"0", false},
        {L"  D  e f 2 extra", L"D", L" ", L" e", L" f", false},
        {L"名称 值", L"名称", L" 值", L"", L"0", false},
    };
    for (const auto& c : cases) {
        const RecordFields f = ReadRecordLine(c.line);
        EXPECT_EQ(f.name, CString(c.name)) << CStringA(c.line).GetString();
        EXPECT_EQ(f.value, CString(c.value)) << CStringA(c.line).GetString();
        EXPECT_EQ(f.slide, CString(c.slide)) << CStringA(c.line).GetString();
        EXPECT_EQ(f.flag, CString(c.flag)) << CStringA(c.line).GetString();
        EXPECT_EQ(FlagRestrictsToHistory(f.flag), c.restricted) << CStringA(c.line).GetString();
    }
}

// The last case is the counterpart of reading: an empty slide leaves two neighbouring blanks in "B
// 1  0", which ReadRecordLine takes apart with the flag in its proper place. The blank value there
// has become "1".
TEST(RecordData, LinesWrittenByOk) {
    EXPECT_EQ(RecordHeaderLine(L"名称", L" 值"), CString(L"名称 值"));
    EXPECT_EQ(RecordHeaderLine(L"", L""), CString(L" 1"));
    EXPECT_EQ(RecordLine(L"", L"", false), CString(L" 1    "));
    EXPECT_EQ(RecordLine(L"A", L" 12 ", true, L" s1", L" 1"), CString(L"A 12 s1 1"));
    EXPECT_EQ(RecordLine(L"B", L"  ", true, L"", L"0"), CString(L"B 1  0"));
}

// What the editors' OK writes: the lines whole, or on a full disk nothing, the old file
// kept and the user told why; a folder that does not exist is not told.
TEST(RecordData, RecordLinesOnAFullDiskKeepTheOldFileAndSayWhy) {
    FullDiskFolder disk;
    const CString path = disk.path(L"rec.dat").c_str();
    // This first write has to succeed, because it makes the old file that the failing write
    // further down must leave untouched.
    ASSERT_TRUE(WriteRecordLines(path, {L"名称 值", L"A 1 s 0"}));
    // The bytes show both conversions of the writer: each line feed becomes CR LF, and the text
    // goes out in the ANSI code page.
    EXPECT_EQ(bytesOf(disk.native() + "/rec.dat"), winWideToAnsi(L"名称 值\r\nA 1 s 0\r\n"));
    const std::string old = bytesOf(disk.native() + "/rec.dat");
    // The transcript is emptied before each failing write, so what it holds afterwards comes from
    // that write alone.
    currentTranscript().clear();
    EXPECT_FALSE(WriteRecordLines(disk.path(L"none\\rec.dat").c_str(), {L"x"}));
    EXPECT_EQ(currentTranscript().text(), L"");
    // The checks above need no full disk, so they have already run when a system that cannot fill
    // one skips the rest.
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();
    // The 5000 characters make the new file far larger than the one it would replace.
    EXPECT_FALSE(WriteRecordLines(path, {L"名称 值", CString(std::wstring(5000, L'长').c_str())}));
    EXPECT_TRUE(bytesOf(disk.native() + "/rec.dat") == old);
    EXPECT_NE(currentTranscript().text().find(L"无法写入文件"), std::wstring::npos);
}

// Each test begins with an empty folder of its own, so no settings file exists until
// AddToRecordHistory writes one.
class RecordHistory : public ::testing::Test {
protected:
    void SetUp() override {
        folder = PictureFolder() / "record_history" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = winPathFromNative((folder / "trev.cfg").string()).c_str();
    }
    std::filesystem::path folder;
    CString file;
};

TEST_F(RecordHistory, TheEleventhValueDropsTheOldest) {
    std::vector<CString> history = LoadRecordHistory(file, L"t", 2);
    EXPECT_TRUE(history.empty()) << "no settings file yet";
    for (int v = 1; v <= 11; ++v) {
        CString value;
        // The blanks around each value are there to be trimmed: the values read back below are
        // "v2" and "v11".
        value.Format(L" v%d ", v);
        EXPECT_TRUE(AddToRecordHistory(file, L"t", 2, history, value));
    }
    const std::vector<CString> back = LoadRecordHistory(file, L"t", 2);
    // The count is checked with the fatal form because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(back.size(), 10u);
    // The eleventh value pushed out "v1", and every remaining value moved down one key.
    EXPECT_EQ(back.front(), CString(L"v2"));
    EXPECT_EQ(back.back(), CString(L"v11"));
    EXPECT_TRUE(LoadRecordHistory(file, L"t", 1).empty()) << "each record row has its own keys";
}

TEST_F(RecordHistory, AKnownValueChangesNothingAndEmptyValuesAreSkippedOnReading) {
    std::vector<CString> history;
    AddToRecordHistory(file, L"t", 1, history, L"a");
    AddToRecordHistory(file, L"t", 1, history, L"b");
    // The file's time stands in for its content: if it has not moved, the rejected value caused no
    // write.
    const auto before = std::filesystem::last_write_time(folder / "trev.cfg");
    // " a" matches the stored "a" because the value is trimmed before the comparison.
    EXPECT_FALSE(AddToRecordHistory(file, L"t", 1, history, L" a"));
    EXPECT_EQ(std::filesystem::last_write_time(folder / "trev.cfg"), before);
    EXPECT_EQ(history.size(), 2u);
    // An empty value is not yet in the list, so it is added and written as the third entry.
    // Loading skips it, which is why two values come back.
    EXPECT_TRUE(AddToRecordHistory(file, L"t", 1, history, L""));
    const std::vector<CString> back = LoadRecordHistory(file, L"t", 1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], CString(L"a"));
    EXPECT_EQ(back[1], CString(L"b"));
}

}  // namespace
