// Dialogs of the spur and helical gear generators: the main dialog of each member of the
// family ("pkvgear" the toothed rim alone, "pkvgear3" to "pkvgear7" the body types) and
// the structure dialogs of the hubs ("pkvgear3_structure" to "pkvgear7_structure").

pkvgear : dialog {
    label = "圆柱齿轮(轮齿)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "半剖"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "侧视图";
            : radio_button { key = "side_all"; label = "全视图"; value = "1"; }
            : radio_button { key = "side_half"; label = "半视图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear3 : dialog {
    label = "圆柱齿轮(双侧轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "半剖"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "齿宽中点"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear4 : dialog {
    label = "圆柱齿轮(键槽轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "齿宽中点"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear5 : dialog {
    label = "圆柱齿轮(紧定螺钉轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "齿宽中点"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear6 : dialog {
    label = "圆柱齿轮(辐板)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "齿宽中点"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear7 : dialog {
    label = "圆柱齿轮(盘式)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : popup_list { key = "select_Mn"; label = "标准模数:"; list = "0.1\n0.12\n0.15\n0.2\n0.25\n0.3\n0.35(二系列)\n0.4\n0.5\n0.6\n0.7(二系列)\n0.8\n0.9(二系列)\n1\n1.25\n1.5\n1.75(二系列)\n2\n2.25(二系列)\n2.5\n2.75(二系列)\n3\n3.25(二系列)\n3.5(二系列)\n3.75(二系列)\n4\n4.5(二系列)\n5\n5.5(二系列)\n6\n6.5(二系列)\n7(二系列)\n8\n9(二系列)\n10\n11(二系列)\n12\n14(二系列)\n16\n18(二系列)\n20\n22(二系列)\n25\n28(二系列)\n32\n36(二系列)\n40\n45(二系列)\n50"; width = 20; }
            : edit_box { key = "edit_box1"; label = "模数 m (法向):"; edit_width = 10; edit_limit = 50; value = "3"; }
            : edit_box { key = "edit_box2"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box3"; label = "齿顶高系数 ha*:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box4"; label = "顶隙系数 c*:"; edit_width = 10; edit_limit = 50; value = "0.25"; }
            : edit_box { key = "edit_box5"; label = "螺旋角 β (度分秒):"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box6"; label = "精度等级:"; edit_width = 10; edit_limit = 50; value = "7"; }
            : edit_box { key = "edit_box7"; label = "公差组:"; edit_width = 10; edit_limit = 50; value = "0"; }
            : edit_box { key = "edit_box8"; label = "齿宽 b:"; edit_width = 10; edit_limit = 50; value = "30"; }
            : edit_box { key = "edit_box9"; label = "齿顶倒角:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "edit_box10"; label = "变位系数 x:"; edit_width = 10; edit_limit = 50; value = "0"; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "主视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_out"; label = "外形"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "齿宽中点"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear3_structure : dialog {
    label = "圆柱齿轮(双侧轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "edit_box1"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box2"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box3"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box4"; label = "轴孔倒角 c1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box5"; label = "轮毂倒角 c2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box6"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear4_structure : dialog {
    label = "圆柱齿轮(键槽轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "edit_box1"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box2"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box3"; label = "螺孔直径 M:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box4"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box5"; label = "螺孔位置 l:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box6"; label = "轴孔倒角 c1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box7"; label = "轮毂倒角 c2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box8"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box9"; label = "键槽深度 t2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box10"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear5_structure : dialog {
    label = "圆柱齿轮(紧定螺钉轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "edit_box1"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box2"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box3"; label = "螺孔直径 M:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box4"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box5"; label = "螺孔位置 l:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box6"; label = "轴孔倒角 c1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box7"; label = "轮毂倒角 c2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box8"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear6_structure : dialog {
    label = "圆柱齿轮(辐板) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "edit_box1"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box2"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box3"; label = "孔中心圆直径 D0:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box4"; label = "轮缘内径 D2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box5"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box6"; label = "辐板厚度 C:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box7"; label = "孔数 n:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box8"; label = "孔径 d0:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box9"; label = "轴孔倒角 c1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box10"; label = "轮毂倒角 c2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box11"; label = "轮缘倒角 c3:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box12"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box13"; label = "键槽深度 t2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box14"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvgear7_structure : dialog {
    label = "圆柱齿轮(盘式) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "edit_box1"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box2"; label = "轴孔倒角 c1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box3"; label = "键槽深度 t2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "edit_box4"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}
