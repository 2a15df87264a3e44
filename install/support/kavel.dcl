// Dialogs of the helper kit and the drafting commands.

// Choosing a layer or a linetype of the drawing: "layer" shows what is listed,
// "layer_list" holds the names, "accept" takes the selected one.
layer : dialog {
    label = "图层与线型";
    : text { key = "layer"; label = "选择图层"; width = 30; }
    : list_box {
        key = "layer_list";
        width = 30;
        height = 12;
        allow_accept = true;
    }
    ok_cancel;
}

// Editing the texts and the reference line of a weld symbol.
change_welding_txt : dialog {
    label = "焊接标注";
    : row {
        : column {
            : list_box { key = "list_box"; label = "文字"; width = 24; height = 8; }
            : row {
                : edit_box { key = "edit_box"; width = 16; edit_limit = 199; }
                : button { key = "input_data"; label = "输入"; fixed_width = true; }
            }
        }
        : column {
            : image { key = "image1"; width = 24; height = 8; color = 0; }
            : boxed_radio_row {
                label = "虚线位置";
                : radio_button { key = "dashed_line_up"; label = "上"; }
                : radio_button { key = "dashed_line_down"; label = "下"; value = "1"; }
            }
            : edit_box { key = "LineLength"; label = "基准线长度:"; edit_width = 8; edit_limit = 9; }
        }
    }
    ok_cancel;
}
