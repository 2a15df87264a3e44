// Dialogs that the dialog runtime's tests drive.
@include "sample_parts.dcl"

/* One tile of each kind, a radio cluster, an image and the OK/Cancel row. */
sample : dialog {
    label = "焊接文字";
    initial_focus = "name";
    : edit_box { key = "name"; label = "Name:"; edit_limit = 8; value = "bolt"; }
    : row {
        : list_box { key = "rows"; label = "Rows"; list = "M6\nM8\nM10"; }
        : list_box { key = "many"; multiple_select = true; list = "a\nb\nc\nd"; }
        : popup_list { key = "size"; list = "small\nlarge"; value = "1"; }
    }
    : toggle { key = "dim"; label = "Dimensions"; value = "1"; }
    : boxed_radio_row {
        key = "view"; label = "View"; value = "full";
        : radio_button { key = "full"; label = "Full"; }
        half_radio;                   // from the included file
        : radio_button { key = "outside"; label = "Outside"; is_enabled = false; }
    }
    : image { key = "image1"; width = 20; aspect_ratio = 0.5; color = 0; }
    : image_button { key = "pic"; width = 10; height = 4; }
    : slider { key = "offset"; min_value = 0; max_value = 100; }
    : more_button { key = "more"; }
    : button { key = "finish2"; label = "Status 2"; action = "(done_dialog 2)"; }
    : toggle {
        key = "mirror"; label = "Mirror";
        action = "(set_tile \"name\" (strcat $key \"=\" $value \"/\" (itoa $reason) (get_tile \"size\")))";
    }
    ok_cancel;
}

prompt : dialog {
    label = "Confirm";
    : text { key = "prompt_text"; label = ""; width = 40; }
    ok_only;
}

not_a_dialog : column { : text { key = "t"; } }
