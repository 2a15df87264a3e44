/*
 * Writes collected frames and records as one XML tree: a Design element with a Border for each
 * frame, the rows inside it as children, and the rows left over after the Borders. A list of
 * unwritten row indices passes from frame to frame, so a row is written once, under the first
 * frame that holds it. Brace fields become attributes, and the reading-order option sorts each
 * group of rows by position. The file is saved only when the tree is complete.
 */
#include "annocore/publish/frame_xml.h"

#include <cmath>
#include <vector>

#include "ads/print.h"
#include "annocore/frame/array_texts.h"
#include "lispkit/file_write_report_kit.h"
#include "widgets/xml_file.h"

namespace {

// key = value of each brace field of the text: the first "=" after the first character
// splits it; both sides must be non-empty (a Border's value is trimmed first).
void SetFieldAttributes(CXMLFile& file, XMLNodePtr element, const CString& text, bool trimValues) {
    CStringArray fields;
    SplitBraceFields(text, fields);
    for (int i = 0; i < fields.GetSize(); ++i) {
        const int equals = fields[i].Find(L'=');
        // Covers a missing "=" (-1) and an empty key (0). "K=a=b=v" splits at the first "=" into
        // "K" and "a=b=v".
        if (equals < 1) continue;
        const CString key = fields[i].Left(equals);
        CString value = fields[i].Mid(equals + 1);
        if (trimValues) value.Trim();
        if (value.IsEmpty() || !IsXmlName(key)) continue;
        file.SetAttribute(element, key, value);
    }
}

CString Decimal(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// True when q should come before p: q lies at least 5 further right, or both share a column (less
// than 5 apart in x) and q is lower.
bool OutOfReadingOrder(const AcGePoint3d& p, const AcGePoint3d& q) {
    const double dx = std::fabs(p.x - q.x);
    return (dx >= 5 && q.x > p.x) || (dx < 5 && p.y > q.y);
}

// namesAlways writes ClassName and TableName even when they are empty. The ID is set before the
// fields, so a column named "ID" replaces it.
XMLNodePtr RowElement(CXMLFile& file, const FrameData& data, int row, int id, bool namesAlways) {
    XMLNodePtr element = file.CreateElement(L"TableRow");
    file.SetAttribute(element, L"ID", Decimal(id));
    const CString className = row < data.rowClasses.GetSize() ? data.rowClasses[row] : CString();
    const CString tableName = row < data.rowTables.GetSize() ? data.rowTables[row] : CString();
    if (namesAlways || !className.IsEmpty()) file.SetAttribute(element, L"ClassName", className);
    if (namesAlways || !tableName.IsEmpty()) file.SetAttribute(element, L"TableName", tableName);
    SetFieldAttributes(file, element, data.rowTexts[row], false);
    return element;
}

}  // namespace

bool IsXmlName(const CString& name) {
    if (name.IsEmpty()) return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        // Every character above 0x7f counts as a letter, which lets Chinese column names through.
        // A space or a colon makes the name unusable.
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c > 0x7f;
        const bool other = (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
        if (!letter && !(other && i > 0)) return false;
    }
    return true;
}

void SortIntoReadingOrder(const AcGePoint3dArray& points, std::vector<int>& order) {
    for (size_t p = 0; p + 1 < order.size();) {
        if (OutOfReadingOrder(points[order[p]], points[order[p + 1]])) {
            std::swap(order[p], order[p + 1]);
            // After an exchange the scan restarts from the front, because the element moved
            // forward may also belong before its new neighbour.
            p = 0;
        } else {
            ++p;
        }
    }
}

// data is a copy, so the caller's arrays are not changed. Results are 5100 for written, 5000 for
// not saved and -5001 when no document could be created.
int WriteFrameXml(const CString& path, FrameData data, const FrameXmlOptions& options) {
    CXMLFile file(path);
    CString message;
    if (file.CreateDocument(message) != 0) {
        acutPrintf(L"Error:%s", message.GetString());
        return -5001;
    }
    // The records not yet written, in collected order.
    std::vector<int> remaining;
    for (int r = 0; r < data.rowTexts.GetSize() && r < data.rowPoints.length(); ++r) remaining.push_back(r);

    XMLNodePtr design = file.CreateElement(L"Design");
    int frame = 0;
    // The frame arrays are read in parallel, so the loop ends with the shortest. frame keeps its
    // final value as the ID of the rows outside.
    for (; frame < data.frameTexts.GetSize() && frame < data.frameSizes.GetSize() && frame < data.frameMins.length() &&
           frame < data.frameMaxes.length();
         ++frame) {
        XMLNodePtr border = file.CreateElement(L"Border");
        file.SetAttribute(border, L"ID", Decimal(frame));
        SetFieldAttributes(file, border, data.frameTexts[frame], true);
        if (options.withSerials) {
            // Set after the title fields, so these values replace title fields of the same names.
            file.SetAttribute(border, L"流水号", options.serial);
            file.SetAttribute(border, L"加前缀流水号", options.prefixedSerial);
        }
        if (!data.frameSizes[frame].IsEmpty()) file.SetAttribute(border, L"BorderSize", data.frameSizes[frame]);
        std::vector<int> inside, outside;
        for (int r : remaining)
            (PointInFrame(data.rowPoints[r], data.frameMins[frame], data.frameMaxes[frame]) ? inside : outside).push_back(r);
        // Rows taken by this frame are gone before the next one is tested; with overlapping frames
        // the first keeps them.
        remaining = outside;
        if (options.readingOrder) SortIntoReadingOrder(data.rowPoints, inside);
        for (size_t n = 0; n < inside.size(); ++n)
            file.AppendChild(RowElement(file, data, inside[n], static_cast<int>(n), !options.readingOrder), border);
        file.AppendChild(border, design);
    }
    if (options.readingOrder) SortIntoReadingOrder(data.rowPoints, remaining);
    // These rows share one ID, the number of Borders written, and leave out empty class and table
    // names.
    for (int r : remaining) file.AppendChild(RowElement(file, data, r, frame, false), design);
    file.AppendChild(design, nullptr);
    if (!file.Save(path)) {
        PrintFileNotWritten(path.GetString());  // the file written before stays as it was
        return 5000;
    }
    return 5100;
}
