// Dialogs of the transmission part generators: straight-sided splines.

// A straight-sided spline of the light or medium series: a size from the list (or typed
// into the four boxes), one of four pictures, the spline length and chamfer of the shaft
// end view, centre lines and visible or hidden lines.
mspline2 : dialog {
    label = "矩形花键";
    : row {
        : image_button { key = "image1"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image2"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image3"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image4"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
    }
    : row {
        : column {
            : popup_list { key = "gb"; label = "系列:"; list = "轻系列\n中系列"; value = "0"; width = 24; }
            : text { key = "pkvbolt"; label = "花键(轻系列)(GB1144-2001)"; width = 30; }
            : list_box { key = "list_box"; label = "d\tN\tD\tB"; tabs = "6 12 18"; width = 30; height = 10; }
        }
        : column {
            : edit_box { key = "edit_box1"; label = "小径 d:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box2"; label = "键数 N:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box3"; label = "大径 D:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box4"; label = "键宽 B:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box5"; label = "花键长度 L:"; edit_width = 8; edit_limit = 16; value = "30"; }
            : edit_box { key = "edit_box6"; label = "倒角 C:"; edit_width = 8; edit_limit = 16; value = "1"; }
            : toggle { key = "center"; label = "画中心线"; value = "1"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "left"; label = "<<"; fixed_width = true; }
        : button { key = "right"; label = ">>"; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}

// The flat key of a hub's keyway: a key row of the ordinary or thin flat keys by shaft
// diameter, the key values returned to the hub dialog (edit_box2 to edit_box4), a key
// length from the lengths that fit the row, one of four key forms.
mspline3 : dialog {
    label = "轮毂键槽";
    : row {
        : image_button { key = "image1"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image2"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image3"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
        : image_button { key = "image4"; width = 12; aspect_ratio = 0.75; color = 0; allow_accept = true; }
    }
    : row {
        : column {
            : popup_list { key = "gb"; label = "键型:"; list = "普通平键\n薄型平键"; value = "0"; width = 24; }
            : text { key = "pkvbolt"; label = "普通平键"; width = 30; }
            : list_box { key = "list_box"; label = "d\t\th\tt2\tb"; tabs = "6 12 18 24"; width = 36; height = 10; }
        }
        : column {
            : edit_box { key = "edit_box1"; label = "轴径 d:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box2"; label = "键高 h:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box3"; label = "毂槽深 t2:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box4"; label = "键宽 b:"; edit_width = 8; edit_limit = 16; }
            : list_box { key = "list_box1"; label = "键长 L:"; width = 12; height = 5; }
            : edit_box { key = "edit_box5"; label = "键长 L:"; edit_width = 8; edit_limit = 16; }
            : edit_box { key = "edit_box6"; label = "倒角 C:"; edit_width = 8; edit_limit = 16; value = "0"; }
            : toggle { key = "center"; label = "画中心线"; value = "1"; }
            : toggle { key = "no_dashed"; label = "可见轮廓(粗实线)"; value = "1"; }
        }
    }
    : row {
        : button { key = "left"; label = "<<"; fixed_width = true; }
        : button { key = "right"; label = ">>"; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}
