// The C interface's dialog functions over the dialog runtime.
#include "dcl/tile_functions.h"

#include <algorithm>
#include <cwchar>

#include "ads/find_file.h"
#include "ads/resbuf.h"
#include "dcl/dcl_dump.h"
#include "dcl/dcl_lisp.h"
#include "dcl/dcl_runtime.h"
#include "dcl/dcl_user_actions.h"
#include "win/path_parts.h"
#include "win/read_trace.h"

namespace {

int copyOut(const std::wstring& text, ACHAR* out, int size) {
    if (!out || size <= 0) return RTERROR;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::wmemcpy(out, text.data(), n);
    out[n] = L'\0';
    return RTNORM;
}

DclTile* tileOf(ads_hdlg hdlg, const ACHAR* key) {
    DclDialog* dialog = dclDialogOf(hdlg);
    return dialog && key ? dialog->find(key) : nullptr;
}

// The tile being filled by ads_start_list or ads_start_image, if it still exists.
DclTile* fillTarget(DclDialog* dialog, const std::wstring& key) {
    return dclDialogOf(dialog) ? dialog->find(key) : nullptr;
}

}  // namespace

int ads_load_dialog(const ACHAR* dclfile, int* dcl_id) {
    if (dcl_id) *dcl_id = -1;
    if (!dclfile || !dcl_id || !*dclfile) return RTERROR;
    dclRegisterLispFunctions();
    const std::wstring name = winWithDefaultExtension(dclfile, L"dcl");
    std::wstring path = hostFindFile(name);
    if (path.empty()) {
        dclNote(L"dialog file \"" + name + L"\" not found");
        return RTERROR;
    }
    std::vector<DclError> errors;
    auto library = DclLibrary::load(path, errors);
    if (!library) {
        for (const auto& e : errors) dclNote(L"error in " + e.text());
        return RTERROR;
    }
    DclRuntime& rt = dclRuntime();
    int id = rt.nextFileId++;
    rt.files[id] = library;
    *dcl_id = id;
    return RTNORM;
}

int ads_unload_dialog(int dcl_id) { return dclRuntime().files.erase(dcl_id) ? RTNORM : RTERROR; }

int ads_new_dialog(const ACHAR* dlgname, int dcl_id, CLIENTFUNC def_callback, ads_hdlg* hdlg) {
    if (hdlg) *hdlg = nullptr;
    if (!dlgname || !hdlg) return RTERROR;
    DclRuntime& rt = dclRuntime();
    auto file = rt.files.find(dcl_id);
    if (file == rt.files.end()) return RTERROR;
    std::optional<DclTemplate> tpl = file->second->resolve(dlgname);
    if (!tpl || tpl->kind != L"dialog") return RTERROR;
    hostTraceDialogOpened(L"dcl", tpl->file, dlgname);
    rt.dialogs.push_back(std::make_unique<DclDialog>(dlgname, *tpl, def_callback));
    *hdlg = rt.dialogs.back().get();
    return RTNORM;
}

int ads_start_dialog(ads_hdlg hdlg, int* status) {
    DclDialog* dialog = dclDialogOf(hdlg);
    if (!dialog || dialog->started) return RTERROR;
    // A dialog ended before it was started (from its set-up) closes at once.
    int result = dialog->done ? dialog->status : dclRunModal(*dialog);
    if (dialog->done && !dialog->started) dclRuntime().lastDialogText = dclRenderDialog(*dialog);
    dclDestroyDialog(dialog);
    if (status) *status = result;
    return RTNORM;
}

int ads_done_dialog(ads_hdlg hdlg, int status) {
    DclDialog* dialog = dclDialogOf(hdlg);
    if (!dialog) return RTERROR;
    dialog->end(status);
    return RTNORM;
}

int ads_term_dialog() {
    DclRuntime& rt = dclRuntime();
    std::vector<DclDialog*> idle;
    for (auto& d : rt.dialogs) {
        if (d->started) d->end(DLGALLDONE);
        else idle.push_back(d.get());
    }
    for (DclDialog* d : idle) dclDestroyDialog(d);
    return RTNORM;
}

int ads_set_tile(ads_hdlg hdlg, const ACHAR* key, const ACHAR* value) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) return RTERROR;
    tile->setValue(value ? value : L"");
    return RTNORM;
}

int ads_get_tile(ads_hdlg hdlg, const ACHAR* key, ACHAR* value, int maxlen) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) {
        if (value && maxlen > 0) value[0] = L'\0';
        return RTERROR;
    }
    return copyOut(tile->value(), value, maxlen);
}

int ads_get_attr_string(ads_htile htile, const ACHAR* attr, ACHAR* value, int len) {
    // A tile handle is only good while its dialog lives: look for it among them.
    DclTile* tile = nullptr;
    for (auto& d : dclRuntime().dialogs) {
        d->root().forEach([&](DclTile& t) {
            if (&t == htile) tile = &t;
        });
    }
    if (!tile || !attr) return RTERROR;
    const DclValue* v = tile->attribute(attr);
    if (!v) {
        copyOut(L"", value, len);
        return RTERROR;
    }
    return copyOut(v->text, value, len);
}

int ads_get_attr(ads_hdlg hdlg, const ACHAR* key, const ACHAR* attr, ACHAR* value, int len) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) return RTERROR;
    return ads_get_attr_string(tile, attr, value, len);
}

int ads_action_tile(ads_hdlg hdlg, const ACHAR* key, CLIENTFUNC tilefunc) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) return RTERROR;
    tile->action = tilefunc;
    return RTNORM;
}

int ads_client_data_tile(ads_hdlg hdlg, const ACHAR* key, void* clientdata) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) return RTERROR;
    tile->clientData = clientdata;
    return RTNORM;
}

int ads_mode_tile(ads_hdlg hdlg, const ACHAR* key, short mode) {
    DclDialog* dialog = dclDialogOf(hdlg);
    DclTile* tile = tileOf(hdlg, key);
    if (!tile) return RTERROR;
    switch (mode) {
    case MODE_ENABLE: tile->setEnabled(true); break;
    case MODE_DISABLE: tile->setEnabled(false); break;
    case MODE_SETFOCUS: dialog->focusKey = tile->key(); break;
    case MODE_SETSEL:
        dialog->focusKey = tile->key();
        dialog->selectedTextKey = tile->key();
        break;
    case MODE_FLIP: tile->flipHighlight(); break;
    default: return RTERROR;
    }
    return RTNORM;
}

int ads_start_list(ads_hdlg hdlg, const ACHAR* key, short operation, short index) {
    DclTile* tile = tileOf(hdlg, key);
    DclRuntime& rt = dclRuntime();
    rt.list = {};
    if (!tile || !tile->isList()) return RTERROR;
    if (operation != LIST_CHANGE && operation != LIST_APPEND && operation != LIST_NEW) return RTERROR;
    if (operation == LIST_NEW) tile->clearItems();
    rt.list = {dclDialogOf(hdlg), key, operation, index};
    return RTNORM;
}

int ads_add_list(const ACHAR* item) {
    DclRuntime& rt = dclRuntime();
    DclTile* tile = fillTarget(rt.list.dialog, rt.list.key);
    if (!tile || !item) return RTERROR;
    if (rt.list.operation == LIST_CHANGE) tile->changeItem(rt.list.index++, item);
    else tile->appendItem(item);
    return RTNORM;
}

int ads_end_list() {
    DclRuntime& rt = dclRuntime();
    bool open = rt.list.dialog != nullptr;
    rt.list = {};
    return open ? RTNORM : RTERROR;
}

int ads_start_image(ads_hdlg hdlg, const ACHAR* key) {
    DclTile* tile = tileOf(hdlg, key);
    DclRuntime& rt = dclRuntime();
    rt.image = {};
    if (!tile || !tile->isImage()) return RTERROR;
    rt.image = {dclDialogOf(hdlg), key};
    return RTNORM;
}

namespace {

int addImageOp(const DclImageOp& op) {
    DclRuntime& rt = dclRuntime();
    DclTile* tile = fillTarget(rt.image.dialog, rt.image.key);
    if (!tile) return RTERROR;
    tile->addImageOp(op);
    return RTNORM;
}

}  // namespace

int ads_fill_image(int x1, int y1, int width, int height, int color) {
    return addImageOp({DclImageOp::Kind::Fill, x1, y1, width, height, color, L""});
}

int ads_vector_image(int x1, int y1, int x2, int y2, int color) {
    return addImageOp({DclImageOp::Kind::Vector, x1, y1, x2, y2, color, L""});
}

int ads_slide_image(int x1, int y1, int width, int height, const ACHAR* slide_name) {
    if (!slide_name) return RTERROR;
    return addImageOp({DclImageOp::Kind::Slide, x1, y1, width, height, 0, slide_name});
}

int ads_end_image() {
    DclRuntime& rt = dclRuntime();
    bool open = rt.image.dialog != nullptr;
    rt.image = {};
    return open ? RTNORM : RTERROR;
}

int ads_dimensions_tile(ads_hdlg hdlg, const ACHAR* key, short* cx, short* cy) {
    DclTile* tile = tileOf(hdlg, key);
    if (!tile || !cx || !cy) return RTERROR;
    *cx = static_cast<short>(tile->widthPixels());
    *cy = static_cast<short>(tile->heightPixels());
    return RTNORM;
}
