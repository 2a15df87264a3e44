// Publishing through cadhost: C:PublishToXML on a drawing with a frame writes the frame
// XML beside it (no declaration) and plots a one-page PDF with the seventeen answers in
// the transcript; C:ReadFromXML prints it; C:PublishAll publishes a folder of four
// drawings in code order, and counts only the sheets whose files it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "annocore/frame/annocore_module_fixture.h"
#include "gi/testing/pdf_text.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// A file that cannot be opened reads as an empty string, so the content checks below also fail
// when the file was never written.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A script drawing an A3 frame whose title data holds the code.
std::string FrameScript(const std::string& code) {
    // The insert comes last before the Lisp part, so (entlast) is the frame's block reference and
    // the extended data lands on it. Both application names are registered first, because entmod
    // accepts extended data only under registered names. The reals 420.0 and 297.0 come back in
    // the XML as A3|420|297.
    return "pline 0,0 420,0 420,297 0,297 c\n"
           "BLOCK TKA3 0,0 L \"\"\n"
           "-INSERT TKA3 0,0 \"\" \"\" \"\"\n"
           "(regapp \"qdn_tk_data\")\n(regapp \"qdn_title_table_data\")\n"
           "(entmod (append (entget (entlast)) (list (list -3 (list \"qdn_tk_data\" '(1002 . \"{\") '(1000 . \"A3\") "
           "'(1040 . 420.0) '(1040 . 297.0) '(1002 . \"}\")) (list \"qdn_title_table_data\" '(1000 . \"图样代号 " +
           code + "\") '(1000 . \"图样名称 齿轮轴\"))))))\n";
}

// Gives a native path in the spelling the host uses, as UTF-8, so it can be passed to --open,
// written to the settings or looked for in the transcript.
std::string Platform(const std::filesystem::path& path) {
    const std::wstring wide = winPathFromNative(path.string());
    return winWideToUtf8(wide);
}

TEST(PublishCadhost, PublishToXmlWritesTheFrameXmlAndPlotsOnePdfPage) {
    const std::filesystem::path install = copyInstallFolder();
    const std::filesystem::path drawing = install / "frame.dwg";
    // One host run makes and saves the drawing; a second run opens it, so publishing works from a
    // saved file that has a folder.
    const CadhostOutcome made = runCadhostWith(install, FrameScript("A.00"), {"--save", drawing.string()});
    ASSERT_EQ(made.status, 0) << made.output;
    // The stream is a temporary and closes at the end of the statement, so the settings are
    // complete on disk before the next run reads them.
    std::ofstream(install / "support" / "Pubish.ini", std::ios::binary)
        << "[Publish]\r\nPaper=ISO 全页 A3 (420.00 x 297.00 毫米)\r\nBlack=1\r\n";
    const std::filesystem::path picture = install / "dialog205.png";
    // The picture and click lines stand before the command because the dialog takes them while
    // PUBLISHTOXML is still running. READFROMXML follows in the same session and so prints the XML
    // just written.
    const CadhostOutcome published = runCadhostWith(
        install, ">> picture " + picture.string() + "\n>> click IDOK\nPUBLISHTOXML\nREADFROMXML\n", {"--open", Platform(drawing)});
    ASSERT_EQ(published.status, 0) << published.output;
    const std::string xml = ReadAll(install / "frame.xml");
    // rfind with position 0 is a starts-with test: anything ahead of the Design element, such as
    // an XML declaration, would fail it.
    EXPECT_EQ(xml.rfind("<Design><Border ID=\"0\" 图样代号=\"A.00\" 图样名称=\"齿轮轴\" Handle=", 0), 0u) << xml;
    EXPECT_NE(xml.find("BorderSize=\"A3|420|297\"/></Design>"), std::string::npos) << xml;
    const std::string pdf = ReadAll(install / "frame.pdf");
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << published.output;
    // The page count may sit in a compressed stream, so the streams are inflated before the
    // search.
    EXPECT_NE(hostPdfTextWithStreamsInflated(pdf).find("/Count 1"), std::string::npos) << "one page";
    const std::string& out = published.output;
    int answers = 0;
    // Each prompt must begin a line and adds one at most, however often it appears. The list has
    // one entry for each of the seventeen answers, so a lower sum means that a prompt was not
    // reached.
    for (const char* prompt : {"Detailed plot configuration", "Enter a layout name", "Enter an output device name",
                               "Enter paper size", "Enter paper units", "Enter drawing orientation", "Plot upside down",
                               "Enter plot area", "Enter plot scale", "Enter plot offset", "Plot with plot styles",
                               "Enter plot style table name", "Plot with lineweights", "Enter shade plot setting",
                               "Enter file name", "Save changes to page setup", "Proceed with plot"})
        answers += out.find(std::string("\n") + prompt) != std::string::npos;
    EXPECT_EQ(answers, 17) << out;
    EXPECT_NE(out.find("<>: monochrome.ctb"), std::string::npos) << out;
    EXPECT_NE(out.find("\nelement[0]:Border\n   Attr[0]:ID=0\n   Attr[1]:图样代号=A.00"), std::string::npos) << out;
    // Bytes 1 to 3 of a PNG file spell its name; byte 0 is not text and is skipped.
    EXPECT_EQ(ReadAll(picture).substr(1, 3), "PNG") << "the picture of dialog 205";
    std::filesystem::remove_all(install);
}

// A project folder of four drawings with frames (d in a subfolder) and a text file, and
// the batch settings that publish it as PDF with the serial prefix XM.
std::filesystem::path MakeProject(const std::filesystem::path& install) {
    const std::filesystem::path project = install / "project";
    std::filesystem::create_directories(project / "sub");
    // By name the files run a, b, c, d, but by code a (A.00), d (A.01), c (A.02), b (B). The two
    // orders differ, so the test can tell which one was used.
    const std::pair<const char*, const char*> drawings[] = {
        {"a.dwg", "A.00"}, {"b.dwg", "B"}, {"c.dwg", "A.02"}, {"sub/d.dwg", "A.01"}};
    for (auto [file, code] : drawings) {
        const CadhostOutcome made = runCadhostWith(install, FrameScript(code), {"--save", (project / file).string()});
        EXPECT_EQ(made.status, 0) << made.output;
    }
    // Must be passed over: the expected total stays at four sheets.
    std::ofstream(project / "notes.txt") << "not a drawing";
    // With the folder, the PDF switch and the prefix stored here, the tests need only click OK in
    // the dialog.
    std::ofstream(install / "support" / "ZRVKavel.ini", std::ios::binary)
        << "[Publish]\r\nMakePDF=1\r\nLastDir=" << Platform(project) << "\r\nSerialNumber=XM\r\n";
    return project;
}

TEST(PublishCadhost, PublishAllPublishesTheFolderInCodeOrder) {
    const std::filesystem::path install = copyInstallFolder();
    const std::filesystem::path project = MakeProject(install);
    const std::filesystem::path picture = install / "dialog12345.png";
    // SDI is printed after PublishAll returns, so the transcript shows the value the command left
    // behind.
    const CadhostOutcome run = runCadhostWith(
        install, ">> picture " + picture.string() + "\n>> click IDOK\n(c:PublishAll)\n(princ (getvar \"SDI\"))\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    // The transcript numbers the sheets from 0, so these are the places of the first to the fourth
    // sheet in the expected order a, d, c, b.
    const size_t a = out.find(" 0:<"), d = out.find(" 1:<"), c = out.find(" 2:<"), b = out.find(" 3:<");
    ASSERT_NE(b, std::string::npos) << out;
    EXPECT_NE(out.find("a.dwg>", a), std::string::npos);
    // The text from the number up to the next > must end in d.dwg. The name has five characters,
    // so it has to start five before the end of that piece.
    EXPECT_EQ(out.substr(d, out.find('>', d) - d).find("d.dwg"), out.find('>', d) - d - 5) << out;
    EXPECT_EQ(out.substr(c, out.find('>', c) - c).find("c.dwg"), out.find('>', c) - c - 5) << out;
    EXPECT_NE(out.find("图形发布完毕。共发布图纸：4 张。"), std::string::npos) << out;
    // Sheet d is left out because its output goes beside it, under sub, and not into the project's
    // own PDF folder.
    for (const char* file : {"a", "b", "c"}) {
        EXPECT_EQ(ReadAll(project / "PDF" / (std::string(file) + ".pdf")).rfind("%PDF", 0), 0u) << file;
        EXPECT_NE(ReadAll(project / (std::string(file) + ".xml")).find("流水号="), std::string::npos) << file;
    }
    // Serials count from 1 while the printed list counts from 0: c, listed as 2, gets XM-3.
    EXPECT_NE(ReadAll(project / "c.xml").find("加前缀流水号=\"XM-3\""), std::string::npos);
    // The echo of the typed expression is followed directly by what princ prints, hence the 0
    // right after the last bracket.
    EXPECT_NE(out.find("(getvar \"SDI\"))0"), std::string::npos) << "SDI back to 0";
    EXPECT_EQ(ReadAll(picture).substr(1, 3), "PNG") << "the picture of dialog 12345";
    std::filesystem::remove_all(install);
}

// A sheet whose PDF cannot be written (the old file read-only, a folder in the file's
// place) is named with the reason and not counted; the others are published, and the run
// ends with the status of a file not written.
TEST(PublishCadhost, PublishAllCountsOnlyTheSheetsItWrote) {
    const std::filesystem::path install = copyInstallFolder();
    const std::filesystem::path project = MakeProject(install);
    const std::filesystem::path pdfs = project / "PDF", readOnly = pdfs / "b.pdf", taken = project / "sub" / "PDF" / "d.pdf";
    std::filesystem::create_directories(pdfs);
    // The old text goes in before the write permission is taken away; it is compared at the end to
    // prove the file was left as it was.
    std::ofstream(readOnly) << "old sheet";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A folder that bears the PDF's own name makes it impossible to create a file there.
    std::filesystem::create_directories(taken);
    const CadhostOutcome run = runCadhostWith(install, ">> click IDOK\n(c:PublishAll)\n");
    EXPECT_EQ(run.status, 5) << run.output;
    const std::string& out = run.output;
    // Each failure shows up twice, in the sheet's own message and in the host's line, and both
    // must give the same path and reason.
    for (const auto& [sheet, file, reason] :
         {std::tuple{"b", readOnly, "Permission denied (the file is read-only)"}, std::tuple{"d", taken, "Is a directory"}}) {
        const std::string platform = Platform(file);
        EXPECT_NE(out.find("图纸" + std::string(sheet) + "没有发布：无法写入文件" + platform + "：" + reason + "。"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("cadhost: cannot write " + platform + ": " + reason + "\n"), std::string::npos) << out;
    }
    // Four sheets less b and d.
    EXPECT_NE(out.find("图形发布完毕。共发布图纸：2 张。"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(readOnly), "old sheet");
    // Nothing may be written inside the folder that stands in the file's place either.
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    // b fails before c is reached in name order and d before c in code order, so c's PDF shows
    // that the run goes on after a failure.
    for (const char* file : {"a", "c"}) EXPECT_EQ(ReadAll(pdfs / (std::string(file) + ".pdf")).rfind("%PDF", 0), 0u) << file;
    std::filesystem::remove_all(install);
}

}  // namespace
