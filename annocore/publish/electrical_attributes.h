// The electrical device and cabinet commands of the annotation module: C:SBSX stores a
// device block's attribute values (extended data "Zrv_Elec_Device_Attrib") edited in the
// gear-table module's record-text dialog; C:XSSJ shows a device block's data; C:DYGSX
// places or replaces a cabinet mark (five texts in an anonymous block with extended data
// "Zrv_Elec_Cabinet_Attrib"); C:XGJD moves a block's insertion point without moving its
// geometry; C:YJSJ opens the outside symbol library in its data-only mode.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

int XGJD();
int SBSX();
int XSSJ();
int DYGSX();
int YJSJ();

// The rows the device dialog offers: with stored values the header and one row per value,
// else the file's lines; then empty rows up to 属性99.
void DeviceAttributeRows(const CStringArray& fileLines, const CStringArray* storedValues, CStringArray& rows);
// The values the dialog's answer gives: the attribute rows' second fields up to the first
// "1" (the dialog's empty value); rows of fewer than two fields skipped.
void DeviceAttributeValues(const CStringArray& answer, CStringArray& values);
// The text C:XSSJ shows, from the items it reads (null: the item is missing).
CString DeviceDataText(const wchar_t* cabinet, const wchar_t* const drvent[4], const CString& captions,
                       const CString& values);
// The cabinet data file's lines with the values of a mark in place of the five
// attributes' second fields; other lines as they are.
void CabinetLinesWithValues(CStringArray& lines, const CStringArray& values);
// The five values (code, name, model, quantity, remark) of the dialog's answer.
void CabinetValuesFromAnswer(const CStringArray& answer, CStringArray& values);
