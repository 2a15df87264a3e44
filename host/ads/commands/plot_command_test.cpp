// -PLOT: the seventeen answers of a detailed PDF plot (sixteen for the raster TIFF
// device, which asks no paper units) write one page of the paper's size or an
// uncompressed TIF of the paper's pixels; the answers are written to the command line
// even with command echo off; the plot-settings validator lists the papers of a device.
#include <tiffio.h>

#include <regex>
#include <set>

#include "ads/commands/command_test_fixture.h"
#include "db/plot/plot_settings.h"
#include "gi/testing/pdf_text.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

// Plays scripted answers into the plot command and inspects the file it writes, the transcript or
// the return code. plot puts the command name before the answers, so each list follows the order
// of the prompts and a dropped or added answer shifts all that follow. PDF results are checked as
// inflated text and TIFF results through libtiff. The last test bypasses the command and asks the
// plot-settings validator directly.
class PlotCommand : public CommandTest {
public:
    int plot(const std::vector<std::wstring>& answers) {
        std::vector<CommandToken> tokens{CommandToken::makeText(L"-plot")};
        for (const std::wstring& a : answers) tokens.push_back(CommandToken::makeText(a));
        return hostRunCommandTokens(tokens, false);
    }
    static std::string read(const std::wstring& path) {
        std::string bytes;
        winReadFileBytes(path, bytes);
        return bytes;
    }
    TestFolder folder;
};

TEST_F(PlotCommand, PdfPlotOfTheExtentsOnTheChosenPaper) {
    addLine(0, 0, 400, 0);
    addLine(0, 0, 0, 280);
    const std::wstring pdf = folder.path(L"PDF.pdf");
    // Discards what the transcript holds so far, so that said contains only the output of this
    // plot.
    currentTranscript().takeNew();
    ASSERT_EQ(plot({L"Y", L"", L"DWG To PDF.pc3", L"ISO 全页 A3 (420.00 x 297.00 毫米)", L"M", L"L", L"N", L"E",
                    L"F", L"C", L"Y", L"monochrome.ctb", L"N", L"A", pdf, L"N", L"Y"}),
              RTNORM);
    const std::wstring said = currentTranscript().takeNew();
    // The expected lines hold prompt and answer together, which shows that the answers are echoed
    // behind their prompts.
    for (const wchar_t* line : {L"\nDetailed plot configuration? [Yes/No] <No>: Y", L"\nEnter an output device name or [?] <None>: DWG To PDF.pc3",
                                L"\nEnter plot style table name or [?] (enter . for none) <>: monochrome.ctb",
                                L"\nProceed with plot [Yes/No] <Y>: Y"})
        EXPECT_NE(said.find(line), std::wstring::npos) << winWideToUtf8(said);
    const std::string bytes = read(pdf);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // file's signature.
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    const std::string text = hostPdfTextWithStreamsInflated(bytes);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(/MediaBox \[ *0 0 ([0-9.]+) ([0-9.]+) *\])")));
    // Millimetres become points at 72 to the inch: 420 mm is 1190.55 and 297 mm is 841.89. Width
    // before height also confirms landscape.
    EXPECT_NEAR(std::stod(m[1]), 420 * 72 / 25.4, 1);
    EXPECT_NEAR(std::stod(m[2]), 297 * 72 / 25.4, 1);
    EXPECT_NE(text.find("/Count 1"), std::string::npos) << "one page";
}

// A PDF plot with lineweights draws each line as wide as its weight on the paper: 0.25 mm
// is 0.709 points (not widened to a picture's one point), 0.5 mm 1.417 points.
TEST_F(PlotCommand, PdfPlotDrawsLinesAsWideAsTheirLineweights) {
    // The lines lie 100 units apart, so each is drawn on its own with its own weight.
    for (const auto& [y, weight] : {std::make_pair(0.0, AcDb::kLnWt025), std::make_pair(100.0, AcDb::kLnWt050)}) {
        AcDbEntity* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, addLine(0, y, 400, y), AcDb::kForWrite), Acad::eOk);
        line->setLineWeight(weight);
        line->close();
    }
    const std::wstring pdf = folder.path(L"weights.pdf");
    // Unlike the plot above, the scale is 1:1 and the answer after the style table is Y, which
    // turns lineweights on.
    ASSERT_EQ(plot({L"Y", L"", L"DWG To PDF.pc3", L"ISO 全页 A3 (420.00 x 297.00 毫米)", L"M", L"L", L"N", L"E",
                    L"1:1", L"C", L"Y", L"monochrome.ctb", L"Y", L"A", pdf, L"N", L"Y"}),
              RTNORM);
    const std::string text = hostPdfTextWithStreamsInflated(read(pdf));
    std::set<std::string> widths;
    // Matches a number before the PDF operator w, which sets the line width; the word boundary
    // keeps longer words starting with w out.
    const std::regex width(R"(([0-9.]+) w\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), width), end; it != end; ++it)
        widths.insert((*it)[1]);
    // The sets must be equal, so another width anywhere in the file fails the test, while repeats
    // do not matter. 0.25 * 72 / 25.4 = 0.708661, and twice that is 1.417323.
    EXPECT_EQ(widths, (std::set<std::string>{"0.708661", "1.417323"}));
}

TEST_F(PlotCommand, TifPlotIsAnUncompressedImageOfThePapersPixels) {
    addLine(0, 0, 100, 50);
    const std::wstring tif = folder.path(L"TIF.tif");
    // Empty answers take the defaults: the device's first paper, landscape.
    ASSERT_EQ(plot({L"Y", L"", L"TIFF Version 6 (不压缩).pc3", L"", L"", L"N", L"E", L"F", L"C", L"Y", L"", L"",
                    L"A", tif, L"N", L"Y"}),
              RTNORM);
    TIFF* image = TIFFOpen(winNativePath(tif).c_str(), "r");
    ASSERT_NE(image, nullptr);
    // TIFFGetField writes through untyped variadic pointers, so the variables must have the tags'
    // own widths: 32 bits for the sizes, 16 for the compression.
    uint32_t width = 0, height = 0;
    uint16_t compression = 0;
    TIFFGetField(image, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(image, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(image, TIFFTAG_COMPRESSION, &compression);
    TIFFClose(image);
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
    EXPECT_EQ(compression, COMPRESSION_NONE);
}

TEST_F(PlotCommand, UnknownDeviceOrPaperPlotsNothingAndNoMeansNoPlot) {
    addLine(0, 0, 10, 10);
    const std::wstring pdf = folder.path(L"none.pdf");
    // The answers stop at the refused one, so the command has to fail there and not wait for the
    // rest.
    EXPECT_NE(plot({L"Y", L"", L"Laser.pc3"}), RTNORM);
    EXPECT_NE(plot({L"Y", L"", L"DWG To PDF.pc3", L"Letter"}), RTNORM);
    // Declining the last question is a normal end, hence RTNORM, and the missing file shows that
    // nothing was plotted.
    EXPECT_EQ(plot({L"Y", L"", L"DWG To PDF.pc3", L"", L"", L"", L"", L"E", L"", L"", L"", L"", L"", L"", pdf, L"N", L"N"}),
              RTNORM);
    EXPECT_FALSE(winIsFile(pdf));
}

TEST_F(PlotCommand, ValidatorListsCanonicalAndLocalizedPaperNames) {
    AcDbPlotSettings settings(true);
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    // Written in lower case on purpose: device names are found regardless of case.
    ASSERT_EQ(validator->setPlotCfgName(&settings, L"dwg to pdf.pc3"), Acad::eOk);
    AcArray<const ACHAR*> names;
    ASSERT_EQ(validator->canonicalMediaNameList(&settings, names), Acad::eOk);
    ASSERT_EQ(names.length(), 5);
    EXPECT_STREQ(names[1], L"ISO_full_bleed_A3_(420.00_x_297.00_MM)");
    // The localized name is looked up from the canonical one, and is the same text the plots above
    // give as their paper answer.
    const ACHAR* local = nullptr;
    ASSERT_EQ(validator->getLocaleMediaName(&settings, names[1], local), Acad::eOk);
    EXPECT_STREQ(local, L"ISO 全页 A3 (420.00 x 297.00 毫米)");
    AcDbPlotSettings unknown(true);
    EXPECT_NE(validator->setPlotCfgName(&unknown, L"Laser.pc3"), Acad::eOk);
    EXPECT_NE(validator->canonicalMediaNameList(&unknown, names), Acad::eOk);
    // names still held five entries from the successful call, so a length of 0 proves that the
    // failing call empties the list.
    EXPECT_EQ(names.length(), 0);
}

}  // namespace
