// C:HDPTX through the loaded module on files it cannot draw: a missing file and one
// shorter than its header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Runs the command twice in one test, feeding each file name as scripted input and judging the
// outcome by the transcript and the entity count.
class VectorImportTest : public PartDrawingTest {};

TEST_F(VectorImportTest, MissingFileIsQuietAndAShortFileGivesOneMessage) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vector_import_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path missing = folder / "missing.vec", shortFile = folder / "short.vec";
    // A file left over from an earlier run would turn the missing case into a readable one.
    std::filesystem::remove(missing);
    std::ofstream(shortFile, std::ios::binary) << std::string(20, 'h');

    answer({InputEntry::makeText(missing.wstring())});
    lispEvaluate(L"(C:HDPTX)", nullptr);
    EXPECT_EQ(transcript().find(L"不是矢量文件"), std::wstring::npos) << transcript();

    answer({InputEntry::makeText(shortFile.wstring())});
    lispEvaluate(L"(C:HDPTX)", nullptr);
    const std::wstring text = transcript();
    const std::wstring message = L"\n文件太短, 不是矢量文件.";
    const size_t first = text.find(message);
    EXPECT_NE(first, std::wstring::npos) << text;
    // The search resumes just past the first match, so a second printing of the message would be
    // found and fail the test.
    EXPECT_EQ(text.find(message, first + message.size()), std::wstring::npos) << "one message";
    EXPECT_EQ(count(L"LINE"), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
