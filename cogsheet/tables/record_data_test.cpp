// The record-text editor's data: which data-file names stay in the module folder, the lines
// OK writes, and the ten-deep value history in trev.cfg.
#include "cogsheet/tables/record_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "win/file_system.h"

namespace {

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
        {L"sub\\...\\x.dat", nullptr},
        {L"\\x.dat", nullptr},
        {L"/x.dat", nullptr},
        {L"D:x.dat", nullptr},
        {L"C:\\x.dat", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<CString> path = RecordFileInModuleFolder(folder, c.name);
        if (c.path) {
            ASSERT_TRUE(path.has_value()) << CStringA(c.name).GetString();
            EXPECT_EQ(*path, CString(c.path));
        } else {
            EXPECT_FALSE(path.has_value()) << CStringA(c.name).GetString();
        }
    }
}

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

TEST(RecordData, LinesWrittenByOk) {
    EXPECT_EQ(RecordHeaderLine(L"名称", L" 值"), CString(L"名称 值"));
    EXPECT_EQ(RecordHeaderLine(L"", L""), CString(L" 1"));
    EXPECT_EQ(RecordLine(L"", L"", false), CString(L" 1    "));
    EXPECT_EQ(RecordLine(L"A", L" 12 ", true, L" s1", L" 1"), CString(L"A 12 s1 1"));
    EXPECT_EQ(RecordLine(L"B", L"  ", true, L"", L"0"), CString(L"B 1  0"));
}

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
        value.Format(L" v%d ", v);
        EXPECT_TRUE(AddToRecordHistory(file, L"t", 2, history, value));
    }
    const std::vector<CString> back = LoadRecordHistory(file, L"t", 2);
    ASSERT_EQ(back.size(), 10u);
    EXPECT_EQ(back.front(), CString(L"v2"));
    EXPECT_EQ(back.back(), CString(L"v11"));
    EXPECT_TRUE(LoadRecordHistory(file, L"t", 1).empty()) << "each record row has its own keys";
}

TEST_F(RecordHistory, AKnownValueChangesNothingAndEmptyValuesAreSkippedOnReading) {
    std::vector<CString> history;
    AddToRecordHistory(file, L"t", 1, history, L"a");
    AddToRecordHistory(file, L"t", 1, history, L"b");
    const auto before = std::filesystem::last_write_time(folder / "trev.cfg");
    EXPECT_FALSE(AddToRecordHistory(file, L"t", 1, history, L" a"));
    EXPECT_EQ(std::filesystem::last_write_time(folder / "trev.cfg"), before);
    EXPECT_EQ(history.size(), 2u);
    EXPECT_TRUE(AddToRecordHistory(file, L"t", 1, history, L""));
    const std::vector<CString> back = LoadRecordHistory(file, L"t", 1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], CString(L"a"));
    EXPECT_EQ(back[1], CString(L"b"));
}

}  // namespace
