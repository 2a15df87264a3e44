// Dialogs of the bevel gear and worm wheel generators: the body's dimensions, the gear
// pair's parameters and the calculated geometry as lists of named values; a value is
// chosen in its list, typed into the box below and entered with Enter.

pkvconegear : dialog {
    label = "锥齿轮";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : list_box { key = "list_box1"; label = "结构尺寸"; width = 28; height = 10; tabs = "14"; }
            : row { : text { key = "kna1"; width = 14; } : edit_box { key = "va1"; edit_width = 10; edit_limit = 50; } }
        }
    }
    : row {
        : column {
            : list_box { key = "list_box2"; label = "齿轮参数"; width = 28; height = 8; tabs = "14"; }
            : row { : text { key = "kna2"; width = 14; } : edit_box { key = "va2"; edit_width = 10; edit_limit = 50; } }
        }
        : column {
            : list_box { key = "list_box3"; label = "计算结果"; width = 28; height = 8; tabs = "16"; }
            : row { : text { key = "kna3"; width = 14; } : edit_box { key = "va3"; edit_width = 10; edit_limit = 50; } }
        }
    }
    : row {
        : button { key = "cal"; label = "计算"; fixed_width = true; }
        : toggle { key = "same"; label = "等顶隙收缩齿"; value = "0"; }
        : toggle { key = "add_dim"; label = "标注尺寸"; value = "0"; }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvwormwheel : dialog {
    label = "蜗轮";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : list_box { key = "list_box1"; label = "结构尺寸"; width = 28; height = 10; tabs = "16"; }
            : row { : text { key = "kna1"; width = 16; } : edit_box { key = "va1"; edit_width = 10; edit_limit = 50; } }
        }
    }
    : row {
        : column {
            : list_box { key = "list_box2"; label = "齿轮参数"; width = 28; height = 8; tabs = "16"; }
            : row { : text { key = "kna2"; width = 16; } : edit_box { key = "va2"; edit_width = 10; edit_limit = 50; } }
        }
        : column {
            : list_box { key = "list_box3"; label = "计算结果"; width = 28; height = 8; tabs = "16"; }
            : row { : text { key = "kna3"; width = 16; } : edit_box { key = "va3"; edit_width = 10; edit_limit = 50; } }
        }
    }
    : row {
        : button { key = "cal"; label = "计算"; fixed_width = true; }
        : toggle { key = "add_dim"; label = "标注尺寸"; value = "0"; }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}
