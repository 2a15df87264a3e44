// Tile helpers of the part dialogs.
#include "draftcmd/parts/part_dialog_tiles.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "ads/conversions.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/line_words_kit.h"

// Splits data rows into words, moves texts and numbers between dialog tiles and C++ values, and
// opens and closes the dialogs themselves. Table lines read from a file are cut up by RowWord for
// the list box, and numeric tile reads go through TileText. PartDialog::Open has to succeed before
// its handle is passed to the tile helpers, and Close ends the loaded file's use. Result-buffer
// chains built for saving or restoring tiles are released by the function that requested them.
std::wstring RowWord(const std::wstring& row, int n) {
    // A word is never longer than its row, so the row's size plus a terminator is enough; the
    // zeroed buffer reads as "" if nothing is written.
    std::vector<wchar_t> word(row.size() + 1);
    GetNthWord(row.c_str(), n, word.data());
    return word.data();
}

double RowNumber(const std::wstring& row, int n) { return std::wcstod(RowWord(row, n).c_str(), nullptr); }

std::wstring RowWordsForList(const std::wstring& row, int count) {
    std::wstring shown;
    for (int n = 1; n <= count; ++n) {
        const std::wstring word = RowWord(row, n);
        // Skipping before the tab is added avoids doubled or trailing tabs: "6 10 4" with count 5
        // gives three words and two tabs.
        if (word.empty()) continue;
        if (!shown.empty()) shown += L'\t';
        shown += word;
    }
    return shown;
}

bool ReadTableLines(const ACHAR* file, std::vector<std::wstring>& lines) {
    ACHAR found[1024] = L"";
    if (acedFindFile(file, found) != RTNORM) {
        acutPrintf(L"\n找不到文件%s.", file);
        return false;
    }
    // Cleared only once the file is found, so a failed search keeps the caller's old lines.
    lines.clear();
    resbuf* read = ReadLinesSupport(found);
    // The strings are copied out before the chain is released; the walk ends at the first node
    // that is not a string.
    for (const resbuf* rb = read; rb && rb->restype == RTSTR; rb = rb->rbnext) lines.emplace_back(rb->resval.rstring);
    acutRelRb(read);
    return true;
}

void ShowTableInList(ads_hdlg dialog, const std::vector<std::wstring>& rows, int words, const ACHAR* title) {
    // Operation 3 starts a new list, dropping the lines of a table shown earlier.
    ads_start_list(dialog, L"list_box", 3, 0);
    for (const std::wstring& row : rows) ads_add_list(RowWordsForList(row, words).c_str());
    ads_end_list();
    ads_set_tile(dialog, L"list_box", L"0");
    ads_set_tile(dialog, L"pkvbolt", title);
}

std::wstring TileText(ads_hdlg dialog, const ACHAR* key, int length) {
    // The extra zeroed element keeps the text terminated when all `length` characters are used.
    std::vector<wchar_t> value(length + 1);
    ads_get_tile(dialog, key, value.data(), length);
    return value.data();
}

double TileReal(ads_hdlg dialog, const ACHAR* key) { return std::wcstod(TileText(dialog, key, 255).c_str(), nullptr); }

std::wstring TileLabel(ads_hdlg dialog, const ACHAR* key) {
    ACHAR label[256] = L"";
    if (ads_get_attr(dialog, key, L"label", label, 255) != RTNORM || !label[0]) return key;
    // Trailing ASCII colons, full-width colons and blanks are stripped in any mix; a label made of
    // nothing else falls back to the key.
    std::wstring text = label;
    while (!text.empty() && (text.back() == L':' || text.back() == L'：' || text.back() == L' ')) text.pop_back();
    return text.empty() ? std::wstring(key) : text;
}

std::optional<double> TypedNumber(const std::wstring& text) {
    ads_real value = 0;
    if (acdbDisToF(text.c_str(), 2, &value) != RTNORM || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::wstring NoNumberRefusal(const std::wstring& label) { return L"\n" + label + L"的值不是可用的数。"; }

// The value is returned even when it is not finite, so callers must look at refusal() after their
// reads and before using the numbers. A later bad tile does not replace the first refusal.
double RealTileReader::operator()(const ACHAR* key) {
    const double value = TileReal(m_dialog, key);
    if (!std::isfinite(value) && m_refusal.empty()) m_refusal = NoNumberRefusal(TileLabel(m_dialog, key));
    return value;
}

// Base 10 is fixed, so "010" gives 10, and reading stops at the first non-digit: "2.8" gives 2.
int TileInt(ads_hdlg dialog, const ACHAR* key) {
    return static_cast<int>(std::wcstol(TileText(dialog, key, 50).c_str(), nullptr, 10));
}

bool PartDialog::Open(const ACHAR* file, const ACHAR* name) {
    ACHAR path[1024] = L"";
    if (acedFindFile(file, path) != RTNORM) {
        acutPrintf(L"\n找不到对话文件%s.", file);
        return false;
    }
    // The local buffer hides the member, hence this->. The member keeps the found path even if a
    // later step fails.
    this->path = path;
    if (ads_load_dialog(path, &dclId) != RTNORM || dclId < 0) {
        acutPrintf(L"\n对话文件%s加载失败.", path);
        // Resetting the id keeps a later Close() from unloading a file that never loaded.
        dclId = -1;
        return false;
    }
    if (ads_new_dialog(name, dclId, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框%s->%s.", path, name);
        // The file is already loaded at this point, so it must be unloaded before giving up.
        Close();
        return false;
    }
    return true;
}

// Resetting both members makes a second call harmless. The dialog itself is not ended here, only
// its file unloaded.
void PartDialog::Close() {
    if (dclId >= 0) ads_unload_dialog(dclId);
    dclId = -1;
    dialog = nullptr;
}

void FillPictureTiles(ads_hdlg dialog, const ACHAR* slidePrefix, int count, CLIENTFUNC action) {
    for (int n = 1; n <= count; ++n) {
        const std::wstring key = L"image" + std::to_wstring(n);
        // Tile and slide share the number: with prefix "a", "image2" shows slide "a2".
        const std::wstring slide = slidePrefix + std::to_wstring(n);
        short width = 0, height = 0;
        ads_dimensions_tile(dialog, key.c_str(), &width, &height);
        ads_start_image(dialog, key.c_str());
        ShowSlideInTile(slide.c_str(), L"sldlib", width, height);
        ads_end_image();
        ads_action_tile(dialog, key.c_str(), action);
    }
}

// Mode 4 toggles the highlight, so `current` must name the tile highlighted now. Pressing that
// same tile flips it twice and leaves it highlighted.
void SwitchPicture(ads_callback_packet* packet, std::wstring& current) {
    ads_mode_tile(packet->dialog, current.c_str(), 4);
    ACHAR key[16] = L"";
    ads_get_attr_string(packet->tile, L"key", key, 16);
    current = key;
    ads_mode_tile(packet->dialog, current.c_str(), 4);
}

namespace {

resbuf* TileChain(const std::vector<std::wstring>& tiles) {
    resbuf* head = nullptr;
    // Walking backwards and putting each node in front leaves the chain in the order of `tiles`;
    // no tiles give a null chain. The caller releases it.
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        resbuf* item = acutBuildList(RTSTR, it->c_str(), 0);
        item->rbnext = head;
        head = item;
    }
    return head;
}

}  // namespace

bool RememberTiles(const ACHAR* key, const ACHAR* symbol, const std::vector<std::wstring>& tiles, ads_hdlg dialog) {
    resbuf* chain = TileChain(tiles);
    // The chain only names the tiles to save, and it is released whether or not saving succeeded.
    const int saved = SaveTilesToSymbol(key, symbol, chain, dialog);
    acutRelRb(chain);
    return saved == 1;
}

void RestoreTiles(const ACHAR* key, const ACHAR* symbol, const std::vector<std::wstring>& tiles, ads_hdlg dialog) {
    resbuf* chain = TileChain(tiles);
    LoadTilesFromSymbol(key, symbol, chain, dialog);
    acutRelRb(chain);
}

std::vector<std::wstring> EditBoxKeys(int count) {
    std::vector<std::wstring> keys;
    for (int n = 1; n <= count; ++n) keys.push_back(L"edit_box" + std::to_wstring(n));
    return keys;
}

void ShowSlideInImage(ads_hdlg dialog, const ACHAR* slide) {
    short width = 0, height = 0;
    ads_dimensions_tile(dialog, L"image1", &width, &height);
    ads_start_image(dialog, L"image1");
    ShowSlideInTile(slide, L"sldlib", width, height);
    ads_end_image();
}

bool ReadPartArguments(const ACHAR* lispName, ACHAR (&layer)[256], int& layerColor, int* lastInteger) {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n(%s layer_name layer_color cu_color thin_color p).", lispName);
        acutPrintf(L"all color must be intgers.");
        return false;
    }
    int thick = 0, thin = 0;
    if (!ParseLayerColorArgs(args, layer, layerColor, thick, thin)) return false;
    const resbuf* last = args;
    while (last->rbnext) last = last->rbnext;
    // When the last argument is no short, the caller's own value stays, so it can be preset as a
    // default.
    if (lastInteger && last->restype == RTSHORT) *lastInteger = last->resval.rint;
    return true;
}
