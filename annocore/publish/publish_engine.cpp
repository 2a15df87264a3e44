/*
 * Publishes the current drawing: the frame XML first, then a TIF and a PDF as the switches ask.
 * The frame's paper name is the key to the stored plot settings, which become the list of answers
 * sent to the plot command. A sheet file counts only if the plot ended normally and the file
 * exists. The PDF can be made from the TIF, with a direct plot as the fallback. Separately, a
 * window callback closes the windows whose titles contain an entry of the shared title list.
 */
#include "annocore/publish/publish_engine.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/publish/drawing_names.h"
#include "annocore/publish/frame_xml.h"
#include "annocore/publish/publish_settings.h"
#include "draftlib/string_split.h"
#include "mfc/cwnd.h"
#include "win/file_api.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// The answers of a detailed plot of the extents, fitted and centred; the raster device
// asks no paper units.
CStringArray PlotAnswers(const CString& device, const CString settings[4], const CString& file, bool paperUnits) {
    // The order is that of the plot command's prompts, and the empty second answer accepts the
    // offered layout. One answer too many or too few would shift all that follow: there are
    // seventeen with paper units and sixteen without.
    CStringArray answers;
    for (const wchar_t* a : {L"Y", L""}) answers.Add(a);
    answers.Add(device);
    answers.Add(settings[0]);
    if (paperUnits) answers.Add(L"M");
    answers.Add(settings[1]);
    for (const wchar_t* a : {L"N", L"E", L"F", L"C", L"Y"}) answers.Add(a);
    answers.Add(settings[2]);
    answers.Add(settings[3]);
    answers.Add(L"A");
    answers.Add(file);
    for (const wchar_t* a : {L"N", L"Y"}) answers.Add(a);
    return answers;
}

void EnsureFolder(const CString& folder) {
    // Makes one level only, so the parent must exist. A failure is not reported here; it shows
    // when the plot cannot write its file.
    if (!PathIsDirectoryW(folder.GetString())) CreateDirectoryW(folder.GetString(), nullptr);
}

void ReportMissingFile(const CString& device, const CString& paper, const CString& file) {
    CString message;
    message.Format(L"\n请检查打印命令中的打印机：%s、源和尺寸：%s，\n\n没有生成文件：%s", device.GetString(), paper.GetString(),
                   file.GetString());
    // The text goes in as an argument, so a percent sign in a file name is not read as a format.
    acutPrintf(L"%s", message.GetString());
    acedAlert(message.GetString());
}

// Plots one file of the sheet; true when the plot wrote it. A plot that could not write
// its file is told with the sheet, the file and the system's reason; one that wrote no
// file for another reason, with the device and paper to check.
bool PlotSheetFile(const CString& sheet, const CString& device, const CString& paper, const CStringArray& answers,
                   const CString& file) {
    // Cleared first, so that a reason found afterwards comes from this plot and not from an
    // earlier call.
    winClearSystemError();
    const int status = SendPlotCommand(answers);
    const std::wstring reason = winLastSystemErrorText();
    if (status != RTNORM && !reason.empty()) {
        acutPrintf(L"\n图纸%s没有发布：无法写入文件%s：%ls。", sheet.GetString(), file.GetString(), reason.c_str());
        return false;
    }
    // A normal status is not enough: the file must also be there.
    if (status != RTNORM || !winIsFile(file.GetString())) {
        ReportMissingFile(device, paper, file);
        return false;
    }
    return true;
}

// ZrvImageToPdf_Lsp(tif, pdf, width, height); true when it answered normally.
bool ImageToPdf(const CString& tif, const CString& pdf, const CString& width, const CString& height) {
    resbuf* args = acutBuildList(RTSTR, L"ZrvImageToPdf_Lsp", RTSTR, tif.GetString(), RTSTR, pdf.GetString(), RTSTR,
                                 width.GetString(), RTSTR, height.GetString(), 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(args, &result);
    // The argument list is owned here and released whatever the call returned. The result is
    // released unread, as only the status counts.
    acutRelRb(args);
    if (status == RTNORM && result) acutRelRb(result);
    return status == RTNORM;
}

}  // namespace

CStringArray& PublishedTitleList() {
    // One list for the whole process, built on first use; callers change it through the reference.
    static CStringArray titles;
    return titles;
}

CString PaperKey(const CString& sizeName) {
    CString key = sizeName;
    // Settings are looked up under the multiplication sign, so a frame named A3x2 is found as
    // A3×2.
    key.Replace(L"x", L"×");
    return key;
}

void PlotSettingAnswers(const CString& setting, CString answers[4]) {
    CStringArray pieces;
    SplitStringBy(setting, L"|", pieces);
    // All or nothing: a|b|c has three pieces and gives four empty answers, while pieces beyond the
    // fourth are ignored.
    for (int i = 0; i < 4; ++i) answers[i] = pieces.GetSize() > 3 ? pieces[i] : CString();
}

int PublishCurrentDrawing(CString tifDevice, int makePdf, int makeTif, CString imagePdf, CString serial,
                          CString prefixedSerial, bool* written) {
    // Set before any work, so the early return below also reports the sheet as not written.
    if (written) *written = false;
    const CString folder = CurrentDrawingFolder(), title = CurrentDrawingTitle();
    FrameData data;
    CollectFrameData(CString(), data);
    FrameXmlOptions options;
    options.withSerials = true;
    options.serial = serial;
    options.prefixedSerial = prefixedSerial;
    // This failure ends the run before anything is plotted.
    if (WriteFrameXml(folder + L"\\" + title + L".xml", data, options) == -5001) return -5001;

    CStringArray size;
    // Only the first frame counts. A3|420|297 gives the paper A3, width 420 and height 297;
    // without a frame all three stay empty.
    if (data.frameSizes.GetSize() > 0) SplitStringBy(data.frameSizes[0], L"|", size);
    const CString paperKey = size.GetSize() > 0 ? PaperKey(size[0]) : CString();
    const CString width = size.GetSize() > 1 ? size[1] : CString(), height = size.GetSize() > 2 ? size[2] : CString();
    CString tifSettings[4], pdfSettings[4];
    PlotSettingAnswers(ReadPublishText(paperKey), tifSettings);
    const CString pdfDevice = ReadPublishText(L"PDFDrvName", L"DWG To PDF.pc3");
    // For A3 the TIF settings are read under A3 and the PDF settings under A3_PDF.
    const CString pdfKeyText = ReadPublishText(paperKey + L"_PDF");
    PlotSettingAnswers(pdfKeyText, pdfSettings);
    acutPrintf(L"\n <%s,%s>", paperKey.GetString(), pdfKeyText.GetString());

    const CString tifFile = folder + L"\\TIF\\" + title + L".tif", pdfFile = folder + L"\\PDF\\" + title + L".pdf";
    const bool imageFirst = imagePdf == L"1";
    bool allWritten = true;
    bool tifWritten = false;
    // A PDF made from an image needs the TIF even when no TIF was asked for.
    if ((imageFirst && makePdf) || (!tifDevice.IsEmpty() && makeTif)) {
        EnsureFolder(folder + L"\\TIF");
        tifWritten = PlotSheetFile(title, tifDevice, tifSettings[0], PlotAnswers(tifDevice, tifSettings, tifFile, false), tifFile);
        allWritten = tifWritten;
    }
    if (makePdf) {
        EnsureFolder(folder + L"\\PDF");
        bool done = false;
        // The converter's normal answer counts only if the PDF exists; otherwise the sheet is
        // plotted directly. A failed TIF still keeps the sheet from counting as written.
        if (imageFirst && tifWritten) done = ImageToPdf(tifFile, pdfFile, width, height) && winIsFile(pdfFile.GetString());
        if (!done)
            done = PlotSheetFile(title, pdfDevice, pdfSettings[0], PlotAnswers(pdfDevice, pdfSettings, pdfFile, true), pdfFile);
        allWritten = allWritten && done;
    }
    // Plot failures are told through this flag alone, as the return value is RTNORM either way.
    // With both switches off nothing is plotted and the flag is true.
    if (written) *written = allWritten;
    return RTNORM;
}

BOOL CloseViewerWindowProc(HWND window, LPARAM) {
    wchar_t className[1024] = L"", titleText[1024] = L"";
    GetClassNameW(window, className, 1024);
    GetWindowTextW(window, titleText, 1024);
    CString windowClass = className, title = titleText;
    // TRUE keeps the enumeration going, so one call can reach every window.
    if (title.IsEmpty()) return TRUE;
    windowClass.MakeUpper();
    if (windowClass.Find(L"ACROBAT") >= 0) title.MakeUpper();
    const CStringArray& titles = PublishedTitleList();
    for (int i = 0; i < titles.GetSize(); ++i) {
        // An empty entry would be found in any title and close every titled window.
        if (titles[i].IsEmpty()) continue;
        if (title.Find(titles[i]) >= 0) ::SendMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}
