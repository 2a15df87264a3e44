part_rows : dialog {
    label = "Part rows";
    : list_box { key = "list_box"; }
    : edit_box { key = "edit_box1"; edit_limit = 16; }
    : edit_box { key = "edit_box2"; }
    : edit_box { key = "edit_box3"; }
    : edit_box { key = "edit_box4"; }
    ok_cancel;
}
