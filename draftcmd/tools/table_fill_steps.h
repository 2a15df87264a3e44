// The steps the table fills share: the current view kept while the record editor runs,
// the editor call, the choice of the table's carrier among the drawing's entities, the
// layout and stored lines read off a carrier, and the texts a fill has just drawn.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/tools/border_records.h"

// Selection set of the texts the last plain-mode title refresh drew.
constexpr const wchar_t* kLastTitleTextsSymbol = L"ZRV_LAST_TK_TEXT_SS";

// The current view saved as "zrv_tempt_view" (replacing one of that name), and restored
// and deleted again when it is there.
void KeepViewForEditor();
void RestoreViewAfterEditor();

// The record editor's answer: confirmed (the file rewritten), cancelled (nil), or failed
// (a status other than normal: the editor is not defined or did not run through). A
// failed editor that kavel.cfg's if_data_edit_new chose is named in the message, with the
// key that chooses it; the fixed editor of the attribute title block prints
// "\nqdn_kvdata3没有执行".
enum class EditorAnswer { Confirmed, Cancelled, Failed };
enum class EditorChoice { BySetting, Fixed };
EditorAnswer RunRecordEditor(const std::wstring& editor, const std::wstring& path, int flag, EditorChoice choice);

// What the user is told while a table's carrier is chosen.
struct CarrierPrompts {
    std::wstring none;         // no entity carries the application
    std::wstring count;        // "%ld" of them: pick one
    std::wstring wrongPick;    // alert for an entity without the application
    std::wstring confirmQuit;  // nothing picked: quit?
};
// The only entity carrying the application, or the one the user picks among several;
// false after the message or when the user gives up.
bool ChooseTableCarrier(const std::wstring& app, const CarrierPrompts& prompts, ads_name carrier);

std::vector<CellField> BorderLayout(const ads_name carrier, const std::wstring& tableApp);
// The stored lines (empty when there are none or the group is not closed).
std::vector<std::wstring> BorderFieldData(const ads_name carrier, const std::wstring& dataApp);
bool HasXDataOf(const ads_name entity, const std::wstring& app);
// The entity type (group 0).
std::wstring EntityType(const ads_name entity);

// The base layer "图框层" made current.
void MakeFrameLayerCurrent();
// The entities made after the mark as a new set; false (the set freed) when there are none.
bool NewEntitiesAfter(const ads_name mark, ads_name set);
// A TEXT gets the rotation (radians) in its entity list; other entities stay.
void SetTextRotation(const ads_name entity, double rotation);
