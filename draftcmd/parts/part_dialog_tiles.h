// Tile helpers the part dialogs share: opening a dialog of a DCL file found on the search
// path (with the messages for a missing file, a failed load and a missing dialog), the
// picture tiles filled with slides of "sldlib" and their highlight, reading tiles as
// numbers, and the words of a data row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dcl/tile_functions.h"

// Word n (from 1) of a blank-separated row; "" when there is none.
std::wstring RowWord(const std::wstring& row, int n);
// Word n of the row as a number; 0 when the row has no such word or it is no number.
double RowNumber(const std::wstring& row, int n);
// Words 1 to count of the row, empty ones skipped, joined by tab characters (a list line).
std::wstring RowWordsForList(const std::wstring& row, int count);

// The lines of a table file found by the host's file search replace `lines`; a file not
// found prints "\n找不到文件%s." and leaves them as they were (false).
bool ReadTableLines(const ACHAR* file, std::vector<std::wstring>& lines);
// "list_box" filled with words 1 to `words` of each row and set to row 0, "pkvbolt" titled.
void ShowTableInList(ads_hdlg dialog, const std::vector<std::wstring>& rows, int words, const ACHAR* title);

std::wstring TileText(ads_hdlg dialog, const ACHAR* key, int length);
// The leading number of the tile's text (up to 255 characters); 0 when there is none.
double TileReal(ads_hdlg dialog, const ACHAR* key);
// The leading integer of the tile's text (up to 50 characters); 0 when there is none.
int TileInt(ads_hdlg dialog, const ACHAR* key);
// The tile's label without its closing colon ("齿数 z:" -> "齿数 z"); the key when the
// tile has no label.
std::wstring TileLabel(ads_hdlg dialog, const ACHAR* key);

// The number a field's text gives read as the host reads a number typed at its prompt
// (decimal, scientific or a fraction, blanks round it): nothing for an empty text, any
// other characters ("0x10", "1,5", "2 3") or a number past the range of reals.
std::optional<double> TypedNumber(const std::wstring& text);

// "\n<label>的值不是可用的数。": the refusal of a field whose text gives no finite number.
std::wstring NoNumberRefusal(const std::wstring& label);

// Reads real tiles as TileReal does and keeps the first whose text gives no finite number
// ("inf", "nan", "1e999"), which would put "inf" or "nan" into the drawing: its refusal
// names the tile by its label.
class RealTileReader {
public:
    explicit RealTileReader(ads_hdlg dialog) : m_dialog(dialog) {}
    double operator()(const ACHAR* key);
    // "\n<label>的值不是可用的数。" for that tile; empty when every tile read gave a number.
    const std::wstring& refusal() const { return m_refusal; }

private:
    ads_hdlg m_dialog;
    std::wstring m_refusal;
};

// A dialog of a DCL file: finds and loads the file and creates the dialog, printing
// "\n找不到对话文件%s.", "\n对话文件%s加载失败." or "\n没有载入对话框%s->%s." when a step
// fails (the file is unloaded again). Close() unloads the file.
struct PartDialog {
    std::wstring path;  // the DCL file found
    int dclId = -1;
    ads_hdlg dialog = nullptr;
    bool Open(const ACHAR* file, const ACHAR* name);
    void Close();
};

// The tiles' texts (at most 50 characters each) kept as (key text ...) in the LISP
// symbol; false when out of memory.
bool RememberTiles(const ACHAR* key, const ACHAR* symbol, const std::vector<std::wstring>& tiles, ads_hdlg dialog);
// The tiles set back from the symbol when its list starts with the key (case ignored).
void RestoreTiles(const ACHAR* key, const ACHAR* symbol, const std::vector<std::wstring>& tiles, ads_hdlg dialog);
// "edit_box1" ... "edit_box<count>".
std::vector<std::wstring> EditBoxKeys(int count);
// The slide "sldlib(<slide>)" in "image1", fitted to the tile.
void ShowSlideInImage(ads_hdlg dialog, const ACHAR* slide);

// The arguments of a part generator's LISP function (layer name, layer colour, thick and
// thin colour, [p]): false after the usage line (no arguments) or the argument check's
// message. `lastInteger` takes the last argument when it is a short.
bool ReadPartArguments(const ACHAR* lispName, ACHAR (&layer)[256], int& layerColor, int* lastInteger);

// Fills "image1" .. "image<count>" with the slides "sldlib(<prefix>1)" ... fitted to the
// tiles and binds them to the action.
void FillPictureTiles(ads_hdlg dialog, const ACHAR* slidePrefix, int count, CLIENTFUNC action);
// The pressed picture tile becomes the current picture: the old one's highlight and the
// new one's are flipped (tile mode 4).
void SwitchPicture(ads_callback_packet* packet, std::wstring& current);
