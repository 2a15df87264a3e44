// The publish frame XML of a drawing: "Design" holding a "Border" per frame (its title
// fields, "BorderSize") with a "TableRow" per parts-list record inside it, then the
// records inside no frame. Written by the publish commands and, with the rows in reading
// order, for the spreadsheet writer.
#pragma once

#include "annocore/publish/frame_data.h"

struct FrameXmlOptions {
    // Batch publishing: "流水号" and "加前缀流水号" on every Border.
    bool withSerials = false;
    CString serial;
    CString prefixedSerial;
    // The spreadsheet's form: rows in reading order, empty class and table names left out.
    bool readingOrder = false;
};

// 5100 written; -5001 when no document can be made ("Error:%s" printed); 5000 when the
// file cannot be written (the file there before stays as it was; the path and the
// system's reason printed).
int WriteFrameXml(const CString& path, FrameData data, const FrameXmlOptions& options);

// Reading order of rows: columns from right to left (x more than 5 apart), within a
// column from bottom to top; the order an adjacent-swap scan restarted at the first swap
// reaches. `order` holds indexes into the points and is rearranged.
void SortIntoReadingOrder(const AcGePoint3dArray& points, std::vector<int>& order);

// Attribute names the file can hold: an XML name (letters, digits, "_", "-", "." and
// any non-ASCII character, not starting with a digit, "-" or ".").
bool IsXmlName(const CString& name);
