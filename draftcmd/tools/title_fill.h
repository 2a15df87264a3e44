// The title-block fill: a border table's values go from the drawing into the record file,
// through the record editor and back into the table's cells and its stored field data.
// c:ZRVbtl / arx_ZRVbtl fill the border's cell-layout title block (then the mark column
// again) or, by the kavel.cfg key if_border_att, a title block made of attributes.
#pragma once

#include <string>

#include "ads/resbuf.h"

// The table's values edited (edit true) or taken from the record file as it stands, then
// drawn into its cells and stored under the data application. A null border is chosen
// among the drawing's borders carrying the table application and written back; a given
// border is used as it is. `orientation` lets the border's orientation item turn the
// texts. True when the table was filled and its data written.
bool EditBorderTableData(const std::wstring& tableApp, const std::wstring& dataApp, ads_name border,
                         bool orientation, bool edit);
// Fills the border's mark column (a null border is chosen); its texts are turned by
// if_rotate_mark_text and put into the border's block in block mode. RTNORM.
int FillMarkColumn(ads_name border, bool edit);
// The new texts of a table fill (the set, freed here) made a block whose base point is the
// border's insertion point, put into the border's own block under the marker application.
void PlaceTableTextsInBorder(const ads_name texts, const ads_name border, const wchar_t* app);
// The yes/no dialog "qdn_confirm" of pconfirm.dcl: its closing status (1: yes), -1 when it
// cannot be shown.
int ConfirmDialog(const std::wstring& message);
// The attributes of the insert set from the attribute record file. RTNORM, or 0 (after an
// alert) when the entity is no INSERT.
int WriteAttributesFromRecordFile(const ads_name insert);

// LISP c:ZRVbtl / arx_ZRVbtl: (optional border entity name); RTNORM.
int ZRVbtl();
