// The values of one table as lines of a field name and its value: the field data kept on
// the table's carrier, the record file that goes to the record editor and back, the
// default-value files, and the drawing code the mark column takes from the title data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"

// Header of the field data and record file written by the table fills, and of the
// attribute title block's record file.
constexpr const wchar_t* kFieldDataHeader = L"名称           内容";
constexpr const wchar_t* kAttributeRecordHeader = L"名称        内容";
// Longest line read back from a record file.
constexpr size_t kRecordLineLimit = 2000;

// A line split into its first blank-separated word (leading blanks skipped) and the rest
// of the line from the second word on.
struct FieldLine {
    std::wstring name;
    std::wstring value;
};
FieldLine SplitFieldLine(const std::wstring& line);

// The 1000 texts between the first "{" and its "}"; empty when the "}" is missing.
std::vector<std::wstring> ReadFieldData(const resbuf* xdata);
// "{", one 1000 item per line, "}"; null for no lines (which removes the data).
resbuf* FieldDataGroup(const std::vector<std::wstring>& lines);
// The value of the first line after the header whose name is the field (case ignored).
std::optional<std::wstring> FindFieldValue(const std::vector<std::wstring>& lines, const std::wstring& field);
// The value of the first line of a default-value file whose name is the field (case
// ignored).
std::optional<std::wstring> FindDefaultValue(const std::vector<std::wstring>& lines, const std::wstring& field);

// Field lines (header first) as record file lines: the header, then a name line and a
// value line per field.
std::vector<std::wstring> RecordLinesFromFieldLines(const std::vector<std::wstring>& fieldLines);
// Record file lines back as field lines: the header, then each pair joined by one blank
// (a name line without a value line gives the name and a blank).
std::vector<std::wstring> FieldLinesFromRecordLines(const std::vector<std::wstring>& recordLines);
// The record file's lines, each cut at kRecordLineLimit characters; none when it cannot
// be read.
std::optional<std::vector<std::wstring>> ReadRecordFile(const std::wstring& path);
// Writes the lines, each ended by a line feed; false when the file cannot be written (the
// file before stays as it was, and the user is told which and why).
bool WriteRecordFile(const std::wstring& path, const std::vector<std::wstring>& lines);
// <root>\support\title_table.dat for the border tables, <root>\support\<T>.dat for a
// typed table of type T.
std::wstring RecordFilePath(const std::wstring& root, const std::wstring& tableApp);
// <root>\support\<T>_default_va.txt of a typed table.
std::wstring TypedTableDefaultsPath(const std::wstring& root, const std::wstring& tableApp);
constexpr const wchar_t* kBorderDefaultsFile = L"btl_default_va.txt";

// The names of title fields whose value becomes the mark column's drawing code, from
// their "|"-separated setting; empty gives "图样代号" and "图号".
std::vector<std::wstring> MarkColumnCodeFields(const std::wstring& setting);
// The value of the first title line, in line order, named exactly (case counts) like one
// of the fields.
std::optional<std::wstring> MarkColumnDrawingCode(const std::vector<std::wstring>& titleLines,
                                                  const std::vector<std::wstring>& fields);
