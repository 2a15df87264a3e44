// The table layout dialog of c:ZRVljg: the table kind, the list of fields with their
// heights and cells, and the buttons that take a field from the drawing, pick its cell,
// exchange, move, delete and update. Tile keys are what the module reads; the layout is
// this file's own.

dybtl : dialog {
    label = "定义表格";
    : boxed_radio_row {
        label = "表格类型";
        : radio_button { key = "title"; label = "标题栏"; }
        : radio_button { key = "left"; label = "附加栏"; }
        : radio_button { key = "mark"; label = "代号栏"; }
        : radio_button { key = "TopRight"; label = "参数栏"; }
        : radio_button { key = "other1"; label = "其它表格"; }
    }
    : list_box { key = "hy_1"; label = "数据项"; width = 60; height = 12; tabs = "16 24 40"; }
    : row {
        : edit_box { key = "hy_2"; label = "名称:"; edit_width = 20; edit_limit = 90; }
        : edit_box { key = "hy_3"; label = "文字高度:"; edit_width = 8; edit_limit = 90; }
    }
    : row {
        : button { key = "hy_4"; label = "选取文字<"; }
        : button { key = "hy_5"; label = "选取位置<"; }
        : button { key = "hy_6"; label = "交换"; }
        : button { key = "hy_7"; label = "移动"; }
        : button { key = "hy_8"; label = "删除"; }
        : button { key = "upd_data"; label = "更新高度"; }
    }
    ok_cancel;
}
