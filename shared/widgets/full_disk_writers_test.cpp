// The suite's file writers on a full disk: each fails, leaves the old file byte for byte
// and tells the user (.cfg sections updated and appended, tab records, line files and
// settings say so themselves; text line files and XML files answer failure to their
// callers, whose own tests show what they say).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "ads/resbuf.h"
#include "draftlib/cfg_files.h"
#include "draftlib/profile_settings.h"
#include "lispkit/line_files_kit.h"
#include "draftlib/tab_records.h"
#include "draftlib/text_file_lines.h"
#include "ed/transcript.h"
#include "widgets/xml_file.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

size_t CountOf(const std::wstring& text, const std::wstring& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(FullDiskWriters, EachWriterKeepsTheOldFileAndSaysWhy) {
    FullDiskFolder disk;
    const std::string old = "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nP1=1\r\n" + std::string(3000, ';') + "\r\n";
    const struct {
        const wchar_t* name;
        std::function<bool(const std::wstring&)> write;  // true when it reports success
        // What the user reads around the path (the system's reason after the colon);
        // nullptr where the writer answers its caller, which says it.
        const wchar_t *toldBefore, *toldAfter;
    } writers[] = {
        {L"update.cfg",
         [](const std::wstring& path) {
             resbuf* keys = acutBuildList(RTSTR, L"b", RTSTR, L"c", 0);
             resbuf* values = acutBuildList(RTSTR, L"5", RTSTR, std::wstring(5000, L'值').c_str(), 0);
             const int written = UpdateCfgSection(path.c_str(), L"S", keys, values);
             acutRelRb(keys);
             acutRelRb(values);
             return written != 0;
         },
         L"无法写入文件", L"："},
        {L"append.cfg",
         [](const std::wstring& path) {
             resbuf* keys = acutBuildList(RTSTR, L"k", 0);
             resbuf* values = acutBuildList(RTSTR, std::wstring(5000, L'v').c_str(), 0);
             const int written = AppendCfgSection(path.c_str(), L"New", keys, values);
             acutRelRb(keys);
             acutRelRb(values);
             return written != 0;
         },
         L"无法写入文件", L"："},
        {L"records.tab",
         [](const std::wstring& path) { return WriteTabField(path.c_str(), L"a", 3, std::wstring(5000, L'x').c_str()) != 0; },
         L"无法写入文件", L"："},
        {L"lines.txt",
         [](const std::wstring& path) {
             CStringArray lines;
             lines.Add(CString(std::wstring(6000, L'行').c_str()));
             return WriteTextFileLines(path.c_str(), lines) != 0;
         },
         nullptr, nullptr},
        {L"lines.lin",
         [](const std::wstring& path) {
             resbuf* lines = acutBuildList(RTSTR, std::wstring(6000, L'线').c_str(), 0);
             const int written = WriteLinesToFile(path.c_str(), lines);
             acutRelRb(lines);
             return written != 0;
         },
         L"\n", L"\n不能打开:"},
        {L"settings.ini",
         [](const std::wstring& path) {
             // A dialog's OK: every key written, each refused; the user hears of it once.
             int failed = 0;
             for (int k = 0; k < 30; ++k)
                 failed += WriteProfileString(path.c_str(), L"S", (L"k" + std::to_wstring(k)).c_str(), std::wstring(200, L'值').c_str());
             const size_t told = CountOf(currentTranscript().text(), L"无法写入文件");
             EXPECT_EQ(told, 1u);
             return failed == 0;
         },
         L"无法写入文件", L"："},
        {L"data.xml",
         [](const std::wstring& path) {
             CXMLFile file(path.c_str());
             CString message;
             file.NewDocument(message);
             XMLNodePtr root = file.CreateElement(L"root");
             file.SetAttribute(root, L"value", std::wstring(6000, L'x').c_str());
             file.AppendChild(root, nullptr);
             return file.Save(path.c_str());
         },
         nullptr, nullptr},
    };
    for (const auto& w : writers) {
        std::ofstream(disk.native() + "/" + winWideToUtf8(w.name), std::ios::binary) << old;
    }
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    for (const auto& w : writers) {
        SCOPED_TRACE(winWideToUtf8(w.name));
        currentTranscript().clear();
        EXPECT_FALSE(w.write(disk.path(w.name)));
        EXPECT_TRUE(bytesOf(disk.native() + "/" + winWideToUtf8(w.name)) == old);
        if (w.toldBefore) {
            EXPECT_NE(currentTranscript().text().find(w.toldBefore + disk.path(w.name) + w.toldAfter), std::wstring::npos)
                << winWideToUtf8(currentTranscript().text());
        }
    }
}

}  // namespace
