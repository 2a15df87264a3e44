/*
 * Runs a batch publish in two passes over a project folder. The dialog's choices go into a
 * RunOptions, the folder tree is listed and cut down to DWG files, and the first pass opens each
 * one to collect its codes in a register. The register is then turned into two parallel arrays,
 * paths and serials, which drive the second pass: open, replace the serial text, publish, count.
 * Both passes work on whichever drawing is current, so every open is checked before the drawing is
 * read or changed. The folder chooser for Lisp callers shares the dialog and its stored settings
 * but publishes nothing.
 */
#include "annocore/publish/batch_publish.h"

#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/sysvars.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/frame/space_append.h"
#include "annocore/publish/drawing_names.h"
#include "annocore/publish/publish_dialogs.h"
#include "annocore/publish/publish_engine.h"
#include "annocore/publish/publish_order.h"
#include "annocore/publish/publish_settings.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/text.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "ed/host_windows.h"
#include "lisp/lisp_engine.h"
#include "lispkit/selection_sets_kit.h"
#include "mfc/cwnd.h"
#include "mfc/file_find.h"
#include "mfc/resource_handle.h"

namespace {

// The confirmed choices of one run, kept apart from the stored settings so that the run does not
// read them again.
struct RunOptions {
    CString folder;
    bool makeTif = false;
    bool makePdf = false;
    CString serialPrefix;
};

// The dialog filled from the settings; false on cancel. OK stores the folder, the two
// switches and the serial prefix.
bool AskRunOptions(RunOptions& options) {
    // While this object lives, dialog resources come from the annotation module, so it must be
    // created before the dialog and outlive DoModal.
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDlgPublishAll dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_projectPath = PublishStartFolder();
    dialog.m_makeTif = ReadPublishFlag(L"MakeTIF");
    dialog.m_makePdf = ReadPublishFlag(L"MakePDF");
    dialog.m_serialPrefix = ReadPublishText(L"SerialNumber");
    if (dialog.DoModal() != IDOK) return false;
    WritePublishText(L"LastDir", dialog.m_projectPath);
    WritePublishFlag(L"MakeTIF", dialog.m_makeTif != 0);
    WritePublishFlag(L"MakePDF", dialog.m_makePdf != 0);
    WritePublishText(L"SerialNumber", dialog.m_serialPrefix);
    options.folder = dialog.m_projectPath;
    options.makeTif = dialog.m_makeTif != 0;
    options.makePdf = dialog.m_makePdf != 0;
    // Only the prefix used in this run is cut to 1023 characters; the stored setting keeps the
    // text as typed.
    options.serialPrefix = dialog.m_serialPrefix.Left(1023);
    return true;
}

// Tells whether leaving the current drawing will raise the save question. The callers choose the
// number of command answers by it. A DBMOD that cannot be read counts as unchanged.
bool DrawingUnchanged() {
    resbuf value;
    if (acedGetVar(L"DBMOD", &value) != RTNORM) return true;
    return value.resval.rint == 0 || value.resval.rint == 32;
}

// SDI is a 16-bit integer variable, so the value is passed as RTSHORT.
void SetSdi(short value) {
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    acedSetVar(L"SDI", &rb);
}

// Opens the drawing in place of the current one: "N" does not save the drawing left.
void OpenInPlace(const CString& path, const wchar_t* answerToSave) {
    // The zoom comes before the DBMOD test, so the test sees the state that fileopen will meet,
    // including any change the zoom makes.
    acedCommandS(RTSTR, L"ZOOM", RTSTR, L"0.9x", RTNONE);
    // The save answer may be sent only when the question is asked; otherwise fileopen would take
    // it as the file name.
    if (DrawingUnchanged()) acedCommandS(RTSTR, L"fileopen", RTSTR, path.GetString(), RTNONE);
    else acedCommandS(RTSTR, L"fileopen", RTSTR, answerToSave, RTSTR, path.GetString(), RTNONE);
}

// The drawing that fileopen made current is the one asked for.
bool IsCurrentDrawing(const CString& path) {
    // If fileopen fails, the earlier drawing stays current, so folder plus name is compared with
    // the wanted path. Case is ignored, as in Windows file names.
    CString prefix, name;
    GetSysVarString(L"DWGPREFIX", prefix);
    GetSysVarString(L"DWGNAME", name);
    return (prefix + name).CompareNoCase(path) == 0;
}

// Finds the serial texts of an earlier run by their extended data, not their content, so other
// texts stay and a republished sheet does not collect numbers.
void EraseSerialTexts() {
    resbuf* filter = acutBuildList(RTDXF0, L"TEXT", -3, 1001, L"ZrvSerialNo", 0);
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM) {
        Adesk::Int32 length = 0;
        acedSSLength(set, &length);
        if (length > 0) EraseSelSet(set);
        else acedSSFree(set);
    }
    acutRelRb(filter);
}

// Offsets and height are sheet sizes multiplied by the frame's scale. With the defaults and scale
// 2, the text is 7 units high and ends 2 units left of and 2 above the anchor.
void WriteSerialText(const CString& text, const AcGePoint3d& anchor, double scale) {
    const double height = ReadPublishReal(L"TextHeight", 3.5), x = ReadPublishReal(L"XOffset", 1),
                 y = ReadPublishReal(L"YOffset", 1);
    // The application name must be registered in this drawing before extended data can carry it.
    // EraseSerialTexts looks for the same name.
    acdbRegApp(L"ZrvSerialNo");
    auto* serial = new AcDbText();
    const AcGePoint3d at(anchor.x - x * scale, anchor.y + y * scale, 0);
    serial->setTextString(text.GetString());
    serial->setHeight(height * scale);
    serial->setHorizontalMode(AcDb::kTextRight);
    serial->setPosition(at);
    // With right justification the alignment point fixes where the text ends, so longer numbers
    // grow to the left.
    serial->setAlignmentPoint(at);
    resbuf* data = acutBuildList(1001, L"ZrvSerialNo", 1070, 1, 0);
    serial->setXData(data);
    acutRelRb(data);
    // A text that did not enter the database still belongs to this function and is deleted; one
    // that did belongs to the database and is only closed.
    if (AddToCurrentSpace(serial).isNull()) delete serial;
    else serial->close();
}

// Only the last extension is dropped: "C:\a\b.v2.dwg" gives "b.v2". A path without a backslash is
// taken whole, since ReverseFind then gives -1 and Mid starts at 0.
CString FileTitleOf(const CString& path) {
    CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

}  // namespace

void ListFilesRecursive(const CString& folder, CStringArray& files) {
    CFileFind finder;
    BOOL more = finder.FindFile(folder + L"\\*");
    while (more) {
        // FindNextFile loads the current entry and tells whether another follows, so the entry is
        // handled even when the result is FALSE.
        more = finder.FindNextFile();
        // Without this skip, "." and ".." would send the recursion round without end.
        if (finder.IsDots()) continue;
        if (finder.IsDirectory()) ListFilesRecursive(finder.GetFilePath(), files);
        else files.Add(folder + L"\\" + finder.GetFileName());
    }
    finder.Close();
}

int PublishAll() {
    // These settings are written before the dialog is created and stay written even if the user
    // cancels.
    WritePublishText(L"WindowText", L"批量发布");
    for (const wchar_t* key : {L"DispTIFF", L"DispPDF", L"DispSeriNo", L"DispNoDistinguish"}) WritePublishText(key, L"1");
    RunOptions options;
    if (!AskRunOptions(options)) return RTNORM;
    resbuf sdi;
    // Remembered so that the end of the run can put it back; 0 is used when the variable cannot be
    // read.
    const short sdiBefore = acedGetVar(L"SDI", &sdi) == RTNORM ? sdi.resval.rint : 0;
    SetSdi(1);
    CStringArray codeNames;
    SplitStringBy(ReadPublishText(L"MarkNameBorder", L"图样代号"), L"|", codeNames);
    const CString partCodeName = ReadPublishText(L"MarkNameMXB", L"代号");
    const CString tifDevice = ReadPublishText(L"TiffDrvName", L"TIFF Version 6 (不压缩).pc3");
    const CString imagePdf = ReadPublishText(L"ImagePDF", L"0");

    CStringArray listed, drawings;
    ListFilesRecursive(options.folder, listed);
    for (int i = 0; i < listed.GetSize(); ++i) {
        wchar_t found[1024] = L"";
        // Files the host cannot resolve are dropped; the path it returns is used from here on.
        if (acedFindFile(listed[i].GetString(), found, 1024) != RTNORM) continue;
        CString path = found;
        CString extension = path.Mid(path.ReverseFind(L'.') + 1);
        extension.MakeUpper();
        if (path.ReverseFind(L'.') >= 0 && extension == L"DWG") drawings.Add(path);
    }

    // First pass: a drawing that does not open is reported and stays out of the register, so it
    // gets no serial and no second pass.
    PublishRegister reg;
    for (int i = 0; i < drawings.GetSize(); ++i) {
        OpenInPlace(drawings[i], L"Y");
        if (!IsCurrentDrawing(drawings[i])) {
            acutPrintf(L"\n无法打开%s", drawings[i].GetString());
            continue;
        }
        FrameData data;
        CollectFrameData(CString(), data);
        RecordPublishCodes(drawings[i], data, codeNames, partCodeName, reg);
    }
    CStringArray paths, serials;
    OrderPublishing(reg, paths, serials);

    PublishedTitleList().RemoveAll();
    int published = 0;  // the sheets whose files were all written
    for (int i = 0; i < paths.GetSize(); ++i) {
        CString title = FileTitleOf(paths[i]);
        title.MakeUpper();
        // The title is added before the open, so the list also holds sheets that then fail to
        // open.
        PublishedTitleList().Add(title);
        acutPrintf(L"\n <%s>", paths[i].GetString());
        OpenInPlace(paths[i], L"N");
        if (!IsCurrentDrawing(paths[i])) {
            acutPrintf(L"\n无法打开%s", paths[i].GetString());
            continue;
        }
        // The publishing order may differ from the register's, so the frame corners and scale are
        // found again by path; entry stays -1 if there is no match, and no text is written.
        int entry = -1;
        for (int k = 0; k < reg.paths.GetSize() && entry < 0; ++k)
            if (reg.paths[k] == paths[i]) entry = k;
        EraseSerialTexts();
        // The leading digits decide: prefix "A" with serial "3" shows "A-3", while a serial
        // without a number gives 0 and gets neither prefix nor text.
        const int number = static_cast<int>(std::wcstol(serials[i].GetString(), nullptr, 10));
        CString shown = serials[i];
        if (!options.serialPrefix.IsEmpty() && number >= 1) shown.Format(L"%s-%s", options.serialPrefix.GetString(), serials[i].GetString());
        if (number > 0 && entry >= 0)
            WriteSerialText(shown, AcGePoint3d(reg.maxes[entry].x, reg.mins[entry].y, 0), std::wcstod(reg.scales[entry].GetString(), nullptr));
        // Starts false for each sheet, so a sheet counts only when the publishing call reports its
        // files written.
        bool written = false;
        PublishCurrentDrawing(tifDevice, options.makePdf, options.makeTif, imagePdf, serials[i], shown, &written);
        published += written ? 1 : 0;
        EnumWindows(CloseViewerWindowProc, 0);
    }

    // Leaves the last sheet for a new drawing, with the same choice of answers as in OpenInPlace.
    // This happens while SDI is still 1.
    if (paths.GetSize() > 0) {
        if (DrawingUnchanged()) acedCommandS(RTSTR, L"new", RTSTR, L"", RTNONE);
        else acedCommandS(RTSTR, L"new", RTSTR, L"N", RTSTR, L"", RTNONE);
    }
    EnumWindows(CloseViewerWindowProc, 0);
    SetSdi(sdiBefore);
    for (int i = 0; i < paths.GetSize(); ++i) acutPrintf(L"\n %d:<%s>", i, paths[i].GetString());
    acutPrintf(L"\n文件路径：%s", options.folder.GetString());
    CString message;
    message.Format(L"图形发布完毕。共发布图纸：%d 张。", published);
    acutPrintf(L"\n%s", message.GetString());
    acedAlert(message.GetString());
    return RTNORM;
}

// The Lisp caller learns the choice from the symbol, since the return value is RTNORM on cancel
// too. The settings are stored only on OK.
int ZrvSelectFolder() {
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDlgPublishAll dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_projectPath = PublishStartFolder();
    dialog.m_makeTif = ReadPublishFlag(L"MakeTIF");
    dialog.m_serialPrefix = ReadPublishText(L"SerialNumber");
    dialog.m_makePdf = ReadPublishFlag(L"MakePDF");
    const bool confirmed = dialog.DoModal() == IDOK;
    if (confirmed) {
        WritePublishText(L"LastDir", dialog.m_projectPath);
        WritePublishFlag(L"MakeTIF", dialog.m_makeTif != 0);
        WritePublishFlag(L"MakePDF", dialog.m_makePdf != 0);
        WritePublishText(L"SerialNumber", dialog.m_serialPrefix);
    }
    resbuf* answer = acutBuildList(RTSHORT, static_cast<short>(confirmed ? 1 : 0), 0);
    acedPutSym(L"ZrvSelectFolderRet", answer);
    acutRelRb(answer);
    return RTNORM;
}
