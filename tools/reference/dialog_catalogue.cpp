// dialog_catalogue INSTALL: the dialogs of the install folder's modules and DCL files,
// for the users' reference (make_reference.py turns it into docs/reference/dialogs.md).
// One tab-separated line per dialog and per control, dialogs by module and id:
//   dialog  MODULE  ID  CAPTION            then per control:  control  ID  KIND  CAPTION  CLASS  STATE
//                                          (STATE "disabled" for a control its template disables, else empty)
//   dcl     FILE    NAME  LABEL            then per tile:     tile     KEY  KIND  LABEL
// Tabs and line breaks inside texts are written as blanks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/find_file.h"
#include "dcl/dcl_library.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"
#include "win/modules.h"

namespace {

std::string flat(const std::wstring& text) {
    std::wstring copy = text;
    std::replace_if(copy.begin(), copy.end(), [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r'; }, L' ');
    return winWideToUtf8(copy);
}

const char* kindName(DialogControlKind kind) {
    switch (kind) {
    case DialogControlKind::PushButton: return "button";
    case DialogControlKind::DefPushButton: return "default button";
    case DialogControlKind::CheckBox: return "check box";
    case DialogControlKind::RadioButton: return "radio button";
    case DialogControlKind::GroupBox: return "group box";
    case DialogControlKind::LText:
    case DialogControlKind::CText:
    case DialogControlKind::RText: return "text";
    case DialogControlKind::Picture: return "picture";
    case DialogControlKind::Edit: return "edit";
    case DialogControlKind::ComboBox: return "combo box";
    case DialogControlKind::ListBox: return "list box";
    case DialogControlKind::ListView: return "list view";
    case DialogControlKind::TreeView: return "tree view";
    case DialogControlKind::Spin: return "spin";
    case DialogControlKind::Tab: return "tab";
    case DialogControlKind::Progress: return "progress bar";
    case DialogControlKind::Slider: return "slider";
    case DialogControlKind::Custom: return "custom";
    }
    return "control";
}

// A combo box with an edit field of its own (CBS_SIMPLE, CBS_DROPDOWN) takes a typed text
// besides its items; a drop-down list takes only an item of its list. A read-only edit
// takes no typing.
std::string controlKind(const DialogControlTemplate& c) {
    if (c.kind == DialogControlKind::Edit && (c.style & ES_READONLY)) return "read-only edit";
    const DWORD comboType = c.style & (CBS_SIMPLE | CBS_DROPDOWN);
    if (c.kind == DialogControlKind::ComboBox && (comboType == CBS_SIMPLE || comboType == CBS_DROPDOWN))
        return "editable combo box";
    return kindName(c.kind);
}

void printTemplate(const std::string& module, UINT id, const DialogTemplate& dialog, void*) {
    std::printf("dialog\t%s\t%u\t%s\n", std::filesystem::path(module).filename().string().c_str(), id,
                flat(dialog.caption).c_str());
    for (const DialogControlTemplate& c : dialog.controls)
        std::printf("control\t%d\t%s\t%s\t%s\t%s\n", c.id, controlKind(c).c_str(), flat(c.caption).c_str(),
                    flat(c.className).c_str(), (c.style & WS_DISABLED) ? "disabled" : "");
}

std::wstring attributeText(const DclTemplate& tile, const wchar_t* name) {
    const DclValue* value = tile.attribute(name);
    return value ? value->text : L"";
}

void printTiles(const DclTemplate& tile) {
    const std::wstring key = attributeText(tile, L"key");
    if (!key.empty())
        std::printf("tile\t%s\t%s\t%s\n", flat(key).c_str(), flat(tile.kind).c_str(),
                    flat(attributeText(tile, L"label")).c_str());
    for (const DclTemplate& child : tile.children) printTiles(child);
}

void printDclFile(const std::filesystem::path& file) {
    std::vector<DclError> errors;
    auto library = DclLibrary::load(winUtf8ToWide(file.string()), errors);
    if (!library || !errors.empty()) {
        std::fprintf(stderr, "dialog_catalogue: %s does not read\n", file.string().c_str());
        return;
    }
    std::vector<std::wstring> names = library->definitionNames();
    std::sort(names.begin(), names.end());
    for (const std::wstring& name : names) {
        auto dialog = library->resolve(name);
        if (!dialog || dialog->kind != L"dialog" || dialog->file != winUtf8ToWide(file.string())) continue;
        std::printf("dcl\t%s\t%s\t%s\n", file.filename().string().c_str(), flat(name).c_str(),
                    flat(attributeText(*dialog, L"label")).c_str());
        printTiles(*dialog);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_catalogue INSTALL_FOLDER\n");
        return 1;
    }
    const std::filesystem::path support = std::filesystem::path(argv[1]) / "support";
    const std::wstring folder = winUtf8ToWide(support.string());
    hostSetModuleFolder(folder);
    hostSetSupportPath({folder});
    winAddModuleSearchFolder(folder);
    hostLoadModulesInFolder(folder);
    forEachDialogTemplate(printTemplate, nullptr);
    std::vector<std::filesystem::path> dclFiles;
    for (const auto& entry : std::filesystem::directory_iterator(support))
        if (entry.path().extension() == ".dcl") dclFiles.push_back(entry.path());
    std::sort(dclFiles.begin(), dclFiles.end());
    for (const auto& file : dclFiles) printDclFile(file);
    hostUnloadAllModules();
    return 0;
}
