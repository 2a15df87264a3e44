// Putting a freshly drawn table, already made a block reference (the data insert), into
// a border's own block: the nested table of the same kind shows the new block, or the
// border's definition is rebuilt with the data insert added. The LISP rows
// ZrvAddBtlDataToBorder, ZrvAddFjlDataToBorder, ZrvAddCslDataToBorder and
// ZrvAddDhlDataToBorder, one per table kind.
#pragma once

#include "ads/resbuf.h"

// Markers of the nested table inserts, one application per table kind.
constexpr const wchar_t* kTitleBlockDataApp = L"qdn_btl_data";
constexpr const wchar_t* kBorderLeftDataApp = L"qdn_fjl_data";
constexpr const wchar_t* kBorderTopRightDataApp = L"qdn_Csl_data";
constexpr const wchar_t* kMarkColumnDataApp = L"qdn_dhl_data";

// RTNORM when the data insert has been placed in the border, 0 when the border is no
// block reference (nothing changed) or its definition could not be rebuilt.
int AttachBorderDataBlock(const ads_name border, const ads_name data, const wchar_t* app);
// A new anonymous definition (base at the origin) with the entities of the insert's
// definition and then the extra entity, inserted at the origin as the drawing's last
// entity. 1, or 0 after a message; `copied` counts the definition's entities copied.
int CopyBlockWithEntity(const ads_name insert, const ads_name extra, int& copied);
// The target insert shows the source insert's block. 1.
int CopyBlockName(const ads_name target, const ads_name source);

// LISP (border data): put the data insert into the border; nil.
int ZrvAddBtlDataToBorder();
int ZrvAddFjlDataToBorder();
int ZrvAddCslDataToBorder();
int ZrvAddDhlDataToBorder();
