/*
 * Writes the current drawing's frames to an XML file and reads it back for printing; both commands
 * name the file through CurrentDrawingFile, so they meet at the same path. In PublishToXML the XML
 * is written before the dialog opens, so cancelling gives up just the PDF plot and still returns
 * RTNORM.
 */
#include "annocore/publish/publish_to_xml.h"

#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/publish/drawing_names.h"
#include "annocore/publish/frame_xml.h"
#include "annocore/publish/publish_dialogs.h"
#include "ed/host_windows.h"
#include "mfc/resource_handle.h"
#include "widgets/xml_file.h"

CString CurrentDrawingFile(const wchar_t* extension) {
    return CurrentDrawingFolder() + L"\\" + CurrentDrawingTitle() + extension;
}

int PublishToXML() {
    const CString xmlPath = CurrentDrawingFile(L".xml");
    FrameData data;
    CollectFrameData(CString(), data);
    if (WriteFrameXml(xmlPath, data, FrameXmlOptions()) == -5001) return -5001;

    bool confirmed = false;
    CString paper;
    int monochrome = 1;
    {
        // The override makes the dialog load its template from this module's resources; the block
        // ends both before the plot command is sent.
        CAcModuleResourceOverride resources(AnnocoreResourceModule());
        CDLGPublishPlotSet dialog(CWnd::FromHandle(adsw_acadMainWnd()));
        confirmed = dialog.DoModal() == IDOK;
        paper = dialog.m_paperName;
        monochrome = dialog.m_monochrome;
    }
    if (!confirmed) return RTNORM;
    CStringArray answers;
    // The answers are matched to the plot prompts by position, and an empty one takes the prompt's
    // default. Leaving one out would shift all that follow, so even an unset style table below
    // keeps its place as an empty text.
    for (const wchar_t* answer : {L"Y", L"", L"DWG To PDF.pc3"}) answers.Add(answer);
    answers.Add(paper);
    for (const wchar_t* answer : {L"", L"L", L"", L"E", L"", L"C", L""}) answers.Add(answer);
    answers.Add(monochrome ? L"monochrome.ctb" : L"");
    for (const wchar_t* answer : {L"N", L""}) answers.Add(answer);
    answers.Add(CurrentDrawingFile(L".pdf"));
    for (const wchar_t* answer : {L"N", L"Y"}) answers.Add(answer);
    SendPlotCommand(answers);
    return RTNORM;
}

int ReadFromXML() {
    CXMLFile file(CurrentDrawingFile(L".xml"));
    CString message;
    if (file.Load(message) != 0) {
        acutPrintf(L"%s", message.GetString());
        return RTNORM;
    }
    CStringArray names, values;
    for (int i = 0; i < file.GetChildCount(nullptr); ++i) {
        XMLNodePtr element = file.GetChild(nullptr, i);
        acutPrintf(L"\nelement[%d]:%s", i, file.GetNodeName(element).GetString());
        file.GetAttributes(element, names, values);
        for (int j = 0; j < names.GetSize(); ++j)
            acutPrintf(L"\n   Attr[%d]:%s=%s", j, names[j].GetString(), values[j].GetString());
        for (int j = 0; j < file.GetChildCount(element); ++j) {
            XMLNodePtr child = file.GetChild(element, j);
            acutPrintf(L"\n   childNode[%d]:%s=%s", j, file.GetNodeName(child).GetString(),
                       file.GetNodeText(child).GetString());
            // Both levels share names and values, so the element's own attributes must be printed
            // before this call.
            file.GetAttributes(child, names, values);
            for (int k = 0; k < names.GetSize(); ++k)
                acutPrintf(L"\n      Attr[%d]:%s=%s", k, names[k].GetString(), values[k].GetString());
        }
    }
    return RTNORM;
}
