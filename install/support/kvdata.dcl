// Data dialogs of the drafting-command module: the data-text editor "text_edit"
// (qdn_text_edit) and the parts-list data settings "clb_cfg" (c:pzcs). Tile keys are
// what the module reads; the layout is this file's own.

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

// The drawing settings of the simple parts-list data (c:pzcs).
clb_cfg : dialog {
    label = "明细表参数";
    : row {
        : edit_box { key = "page1"; label = "第一页:"; edit_width = 8; edit_limit = 50; }
        : edit_box { key = "page2"; label = "其余页:"; edit_width = 8; edit_limit = 50; }
    }
    : row {
        : edit_box { key = "hei1"; label = "行高:"; edit_width = 8; edit_limit = 50; }
        : edit_box { key = "text_hei1"; label = "字高:"; edit_width = 8; edit_limit = 50; }
    }
    : radio_row {
        : radio_button { key = "down"; label = "向下"; }
        : radio_button { key = "up"; label = "向上"; }
    }
    : popup_list { key = "pad_arg"; label = "排序栏:"; edit_width = 20; }
    : radio_row {
        : radio_button { key = "pad_ty"; label = "方式一"; }
        : radio_button { key = "pad_ty1"; label = "方式二"; }
        : radio_button { key = "pad_ty2"; label = "方式三"; }
    }
    : row {
        : edit_box { key = "class1"; edit_width = 10; edit_limit = 50; }
        : edit_box { key = "value1"; edit_width = 10; edit_limit = 50; }
    }
    : row {
        : edit_box { key = "class2_1"; edit_width = 10; edit_limit = 50; }
        : edit_box { key = "value2_1"; edit_width = 10; edit_limit = 50; }
    }
    : row {
        : edit_box { key = "class2"; edit_width = 10; edit_limit = 50; }
        : edit_box { key = "value2"; edit_width = 10; edit_limit = 50; }
    }
    ok_cancel;
}
