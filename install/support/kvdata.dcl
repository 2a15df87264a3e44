// Data dialogs of the drafting-command module: the data-text editor "text_edit"
// (qdn_text_edit). Tile keys are what the module reads; the layout is this file's own.

text_edit : dialog {
    key = "text_edit";
    label = "数据编辑";
    : list_box { key = "prog"; width = 70; height = 14; fixed_width_font = true; }
    : slider { key = "list_box_slider"; layout = horizontal; min_value = 0; max_value = 100; value = "0"; }
    : edit_box { key = "input"; label = "数据:"; edit_width = 60; edit_limit = 130; }
    : radio_row {
        : radio_button { key = "add"; label = "增加"; value = "1"; }
        : radio_button { key = "del"; label = "删除"; }
        : radio_button { key = "rep"; label = "替换"; }
        : radio_button { key = "ins"; label = "插入"; }
        : radio_button { key = "exc"; label = "交换"; }
    }
    : row {
        : edit_box { key = "data1"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data2"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data3"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data4"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data5"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data6"; edit_width = 8; edit_limit = 130; }
        : edit_box { key = "data7"; edit_width = 8; edit_limit = 130; }
    }
    ok_cancel_help;
}
