// Queued user actions on dialogs and the modal loop.
#include "dcl/dcl_user_actions.h"

#include <cwchar>
#include <cwctype>

#include "ads/input_faults.h"
#include "base/trim_blanks.h"
#include "base/whole_number.h"
#include "ads/input_queue.h"
#include "dcl/dcl_dump.h"
#include "dcl/dcl_events.h"
#include "dcl/dcl_runtime.h"

namespace {

std::wstring lower(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// An action that names nothing of the dialog or cannot act: noted, and a failure of the
// script.
void noteBadAction(const std::wstring& text) {
    dclNote(text);
    hostReportInputFault(InputFault::BadAnswer, text);
}

// "x,y" (or "x y") of a pick in an image button, in its pixels; none given is its corner.
bool parsePoint(const std::wstring& text, long& x, long& y) {
    x = y = 0;
    if (text.empty()) return true;
    const size_t gap = text.find_first_of(L", ");
    if (gap == std::wstring::npos) return false;
    const auto px = hostWholeNumber(std::wstring_view(text).substr(0, gap), 0, 0x7FFF);
    const auto py = hostWholeNumber(hostTrimBlanks(std::wstring_view(text).substr(gap + 1)), 0, 0x7FFF);
    if (!px || !py) return false;
    x = static_cast<long>(*px);
    y = static_cast<long>(*py);
    return true;
}

// The point of an image button's pick, or a refusal naming the text.
bool imagePoint(const DclTile& tile, const std::wstring& verb, const std::wstring& value, long& x, long& y) {
    if (parsePoint(value, x, y)) return true;
    noteBadAction(verb + L": \"" + value + L"\" is no point x,y of the image button \"" + tile.key() + L"\"");
    return false;
}

// The item indexes of a list pick ("2", "0 3"): each must be an item of the list.
bool listHoldsItems(const DclTile& tile, const std::wstring& value) {
    const wchar_t* at = value.c_str();
    while (*at) {
        wchar_t* end = nullptr;
        const long index = std::wcstol(at, &end, 10);
        if (end == at) return true;  // no index: the tile reads the value as it is
        if (index < 0 || static_cast<size_t>(index) >= tile.items().size()) return false;
        at = end;
        while (*at == L' ' || *at == L',') ++at;
    }
    return true;
}

DclTile* findOrNote(DclDialog& dialog, const std::wstring& verb, const std::wstring& key) {
    DclTile* tile = dialog.find(key);
    if (!tile) {
        noteBadAction(verb + L": no tile \"" + key + L"\" in " + dialog.name());
        return nullptr;
    }
    if (!tile->enabled()) {
        noteBadAction(verb + L": tile \"" + key + L"\" is disabled");
        return nullptr;
    }
    return tile;
}

void unsuitable(const std::wstring& verb, const DclTile& tile) {
    noteBadAction(verb + L": not possible on the " + tile.kind() + L" \"" + tile.key() + L"\"");
}

// What an edit box keeps of a typed text: at most edit_limit characters (132 unless set).
std::wstring typedText(const DclTile& tile, const std::wstring& text) {
    long limit = 132;
    if (const DclValue* v = tile.attribute(L"edit_limit")) limit = std::wcstol(v->text.c_str(), nullptr, 10);
    if (limit > 0 && text.size() > static_cast<size_t>(limit)) return text.substr(0, limit);
    return text;
}

void click(DclDialog& dialog, DclTile& tile, const std::wstring& verb, const std::wstring& value) {
    const std::wstring& kind = tile.kind();
    if (kind == L"button") {
        dclFireTile(dialog, tile, CBR_SELECT);
    } else if (kind == L"image_button") {
        long x, y;
        if (imagePoint(tile, verb, value, x, y)) dclFireTile(dialog, tile, CBR_SELECT, x, y);
    } else if (kind == L"toggle") {
        tile.setValue(tile.value() == L"1" ? L"0" : L"1");
        dclFireTile(dialog, tile, CBR_SELECT);
    } else if (kind == L"radio_button") {
        dclChooseRadio(dialog, tile);
    } else {
        unsuitable(verb, tile);
    }
}

void set(DclDialog& dialog, DclTile& tile, const std::wstring& verb, const std::wstring& value) {
    const std::wstring& kind = tile.kind();
    if (kind == L"edit_box") {
        tile.setValue(typedText(tile, value));
        dclFireTile(dialog, tile, CBR_LOST_FOCUS);
    } else if (kind == L"radio_button") {
        dclChooseRadio(dialog, tile);
    } else if (tile.isRadioCluster()) {
        DclTile* button = dialog.find(value);
        if (!button || button->kind() != L"radio_button" || button->radioCluster() != &tile) {
            noteBadAction(verb + L": no radio button \"" + value + L"\" in \"" + tile.key() + L"\"");
        } else if (!button->enabled()) {
            noteBadAction(verb + L": tile \"" + value + L"\" is disabled");
        } else {
            dclChooseRadio(dialog, *button);
        }
    } else if (kind == L"toggle" || kind == L"slider" || tile.isList()) {
        tile.setValue(value);
        dclFireTile(dialog, tile, CBR_SELECT);
    } else {
        unsuitable(verb, tile);
    }
}

DclTile* firstTile(DclDialog& dialog, const wchar_t* flag, const wchar_t* key) {
    DclTile* found = nullptr;
    dialog.root().forEach([&](DclTile& t) {
        if (!found && t.attributeIsTrue(flag)) found = &t;
    });
    return found ? found : dialog.find(key);
}

}  // namespace

void dclApplyUserAction(DclDialog& dialog, const std::wstring& verbText, const std::wstring& key,
                        const std::wstring& value) {
    std::wstring verb = lower(verbText);
    if (verb == L"accept") return dclPressEnter(dialog);
    if (verb == L"cancel") return dclPressEscape(dialog);
    bool known = verb == L"set" || verb == L"enter" || verb == L"pick" || verb == L"dclick" || verb == L"drag" ||
                 verb == L"click";
    if (!known) {
        noteBadAction(L"unknown action \"" + verbText + L"\"");
        return;
    }
    DclTile* tile = findOrNote(dialog, verb, key);
    if (!tile) return;
    if (verb == L"set") {
        set(dialog, *tile, verb, value);
    } else if (verb == L"click") {
        click(dialog, *tile, verb, value);
    } else if (verb == L"enter") {
        if (tile->kind() != L"edit_box") return unsuitable(verb, *tile);
        if (!value.empty()) tile->setValue(typedText(*tile, value));
        dclFireTile(dialog, *tile, CBR_SELECT);
    } else if (verb == L"pick") {
        if (!tile->isList()) return unsuitable(verb, *tile);
        if (!listHoldsItems(*tile, value))
            return noteBadAction(verb + L": no item " + value + L" in \"" + tile->key() + L"\"");
        tile->setValue(value);
        dclFireTile(dialog, *tile, CBR_SELECT);
    } else if (verb == L"dclick") {
        if (tile->kind() == L"list_box") {
            if (!value.empty()) tile->setValue(value);
            dclFireTile(dialog, *tile, CBR_DOUBLE_CLICK);
        } else if (tile->kind() == L"image_button") {
            long x, y;
            if (imagePoint(*tile, verb, value, x, y)) dclFireTile(dialog, *tile, CBR_DOUBLE_CLICK, x, y);
        } else {
            unsuitable(verb, *tile);
        }
    } else if (verb == L"drag") {
        if (tile->kind() != L"slider") return unsuitable(verb, *tile);
        tile->setValue(value);
        dclFireTile(dialog, *tile, CBR_DRAG);
    }
}

void dclPressEnter(DclDialog& dialog) {
    DclTile* button = firstTile(dialog, L"is_default", L"accept");
    if (!button) return noteBadAction(L"accept: " + dialog.name() + L" has no default button");
    if (!button->enabled()) return noteBadAction(L"accept: tile \"" + button->key() + L"\" is disabled");
    click(dialog, *button, L"accept", L"");
}

void dclPressEscape(DclDialog& dialog) {
    // Escape presses the cancel button and closes the dialog, whatever its action did,
    // unless that action ended the dialog with a status of its own.
    if (DclTile* button = firstTile(dialog, L"is_cancel", L"cancel")) dclFireTile(dialog, *button, CBR_SELECT);
    dialog.end(DLGCANCEL);
}

int dclRunModal(DclDialog& dialog) {
    DclRuntime& rt = dclRuntime();
    dclNote(dialog.name());
    dialog.started = true;
    rt.running.push_back(&dialog);
    InputQueue& queue = currentInputQueue();
    // Dialog actions, Enter (the default button) and Escape (the cancel button).
    auto takes = [](const InputEntry& e) {
        return e.kind == InputEntry::Kind::DialogAction || isEnterEntry(e) || isEscapeEntry(e);
    };
    while (!dialog.done) {
        if (hostFrontAnswerOfKind(L"[Dialog] " + dialog.name(), takes) == nullptr) {
            hostReportInputFault(InputFault::Unanswered, L"[Dialog] " + dialog.name());
            dclNote(L"no more input: " + dialog.name() + L" cancelled");
            dclPressEscape(dialog);
            break;
        }
        const InputEntry entry = queue.take();
        const AnswerLineScope answering(entry.line);
        if (entry.kind == InputEntry::Kind::DialogAction) dclApplyUserAction(dialog, entry.text, entry.target, entry.value);
        else if (isEnterEntry(entry)) dclPressEnter(dialog);
        else dclPressEscape(dialog);
    }
    std::erase(rt.running, &dialog);
    rt.lastDialogText = dclRenderDialog(dialog);
    dclNote(dialog.name() + L" closed with " + std::to_wstring(dialog.status));
    return dialog.status;
}
