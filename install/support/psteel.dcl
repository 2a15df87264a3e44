// Dialogs of the steel sections: hot-rolled angles, channels and I-steel.

// An angle placed by a point: the table (equal or unequal legs), a row and a thickness
// group, the length, hole gauges and widths, which leg shows and the line style.
pkvangle_steel : dialog {
    label = "角钢";
    : row {
        : image { key = "image1"; width = 24; aspect_ratio = 0.75; color = 0; }
        : column {
            : radio_row {
                : radio_button { key = "same_side"; label = "等边角钢"; value = "1"; }
                : radio_button { key = "not_same"; label = "不等边角钢"; }
            }
            : text { key = "pkvangle"; label = "等边角钢(GB9787-88)"; width = 30; }
            : list_box { key = "list_box"; label = "型号\tB\tb\tr"; tabs = "8 16 24"; width = 30; height = 10; }
            : list_box { key = "list_box1"; label = "d\t面积\t理论重量"; tabs = "6 14"; width = 30; height = 6; }
        }
        : column {
            : edit_box { key = "length"; label = "长度 L:"; edit_width = 8; edit_limit = 16; value = "1000"; }
            : edit_box { key = "a'"; label = "孔距 a':"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "a2"; label = "孔距 a2:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d1"; label = "孔径 d1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d2"; label = "孔径 d2:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "long_side"; label = "长边可见"; value = "1"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

// The same choice for a frame, a ring, an arc or a converted line (no picture of a view).
pkvangle_steel_box : dialog {
    label = "角钢";
    : row {
        : image { key = "image1"; width = 24; aspect_ratio = 0.75; color = 0; }
        : column {
            : radio_row {
                : radio_button { key = "same_side"; label = "等边角钢"; value = "1"; }
                : radio_button { key = "not_same"; label = "不等边角钢"; }
            }
            : text { key = "pkvangle"; label = "等边角钢(GB9787-88)"; width = 30; }
            : list_box { key = "list_box"; label = "型号\tB\tb\tr"; tabs = "8 16 24"; width = 30; height = 10; }
            : list_box { key = "list_box1"; label = "d\t面积\t理论重量"; tabs = "6 14"; width = 30; height = 6; }
        }
        : column {
            : edit_box { key = "length"; label = "长度 L:"; edit_width = 8; edit_limit = 16; value = "1000"; }
            : edit_box { key = "a'"; label = "孔距 a':"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "a2"; label = "孔距 a2:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d1"; label = "孔径 d1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d2"; label = "孔径 d2:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "long_side"; label = "长边可见"; value = "1"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

// Hot-rolled channels placed by a point: the table row, the length, hole gauges and
// width, and the line style.
pkvchannel_steel : dialog {
    label = "槽钢";
    : row {
        : image { key = "image1"; width = 24; aspect_ratio = 0.75; color = 0; }
        : column {
            : text { key = "pchannel"; label = "槽钢"; width = 40; }
            : list_box { key = "list_box"; label = "型号\th\tb\td\tt\tr\tr1\t面积\t理论重量"; tabs = "6 12 18 24 30 36 42 50";
                         width = 60; height = 12; }
        }
        : column {
            : edit_box { key = "length"; label = "长度 L:"; edit_width = 8; edit_limit = 16; value = "1000"; }
            : edit_box { key = "a"; label = "孔距 a:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "a1"; label = "孔距 a1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d1"; label = "孔径 d1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

// The same choice for a channel frame, ring, arc or converted line.
pkvchannel_steel_box : dialog {
    label = "槽钢";
    : row {
        : image { key = "image1"; width = 24; aspect_ratio = 0.75; color = 0; }
        : column {
            : text { key = "pchannel"; label = "槽钢"; width = 40; }
            : list_box { key = "list_box"; label = "型号\th\tb\td\tt\tr\tr1\t面积\t理论重量"; tabs = "6 12 18 24 30 36 42 50";
                         width = 60; height = 12; }
        }
        : column {
            : edit_box { key = "length"; label = "长度 L:"; edit_width = 8; edit_limit = 16; value = "1000"; }
            : edit_box { key = "a"; label = "孔距 a:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "a1"; label = "孔距 a1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d1"; label = "孔径 d1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

// Hot-rolled I-steel placed by a point or along a picked line.
pkvi_steel : dialog {
    label = "工字钢";
    : row {
        : image { key = "image1"; width = 24; aspect_ratio = 0.75; color = 0; }
        : column {
            : text { key = "pchannel"; label = "工字钢"; width = 40; }
            : list_box { key = "list_box"; label = "型号\th\tb\td\tt\tr\tr1\t面积\t理论重量"; tabs = "6 12 18 24 30 36 42 50";
                         width = 60; height = 12; }
        }
        : column {
            : edit_box { key = "length"; label = "长度 L:"; edit_width = 8; edit_limit = 16; value = "1000"; }
            : edit_box { key = "a"; label = "孔距 a:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "a1"; label = "孔距 a1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : edit_box { key = "d1"; label = "孔径 d1:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}
