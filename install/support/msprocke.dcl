// Dialogs of the roller-chain sprocket generators: the main dialog of each member ("pkvsprocket1"
// the tooth form, "pkvsprocket3" to "pkvsprocket6" the body types) with the chain values and the
// proposed diameters, and the structure dialogs of the hubs ("pkvsprocket3_structure" to
// "pkvsprocket6_structure").

pkvsprocket1 : dialog {
    label = "链轮(齿形)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "m"; label = "节距 p:"; edit_width = 10; edit_limit = 50; value = "15.875"; }
            : edit_box { key = "z"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "dr"; label = "滚子直径 d1:"; edit_width = 10; edit_limit = 50; value = "10.16"; }
            : edit_box { key = "h"; label = "齿宽总宽 h:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "h1"; label = "内链板高度 h2:"; edit_width = 10; edit_limit = 50; value = "15.09"; }
            : edit_box { key = "rx"; label = "齿侧半径 rx:"; edit_width = 10; edit_limit = 50; value = "16"; }
            : edit_box { key = "ra"; label = "齿侧凸缘圆角 ra:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "bf1"; label = "齿宽 bf1:"; edit_width = 10; edit_limit = 50; value = "9"; }
            : edit_box { key = "ba"; label = "齿侧倒角 ba:"; edit_width = 10; edit_limit = 50; value = "1.6"; }
        }
        : column {
            : edit_box { key = "da"; label = "齿顶圆直径 da:"; edit_width = 10; edit_limit = 50; }
            : text { key = "da1"; label = "da max--min"; width = 24; }
            : edit_box { key = "dg"; label = "齿侧凸缘直径 dg:"; edit_width = 10; edit_limit = 50; }
            : text { key = "dg1"; label = ""; width = 24; }
            : edit_box { key = "d"; label = "分度圆直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "df"; label = "齿根圆直径 df:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "外形"; }
            : radio_button { key = "main_detail"; label = "齿形放大图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "中间"; }
        }
    }
    : row {
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvsprocket3 : dialog {
    label = "链轮(双侧轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "m"; label = "节距 p:"; edit_width = 10; edit_limit = 50; value = "15.875"; }
            : edit_box { key = "z"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "dr"; label = "滚子直径 d1:"; edit_width = 10; edit_limit = 50; value = "10.16"; }
            : edit_box { key = "h"; label = "齿宽总宽 h:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "h1"; label = "内链板高度 h2:"; edit_width = 10; edit_limit = 50; value = "15.09"; }
            : edit_box { key = "rx"; label = "齿侧半径 rx:"; edit_width = 10; edit_limit = 50; value = "16"; }
            : edit_box { key = "ra"; label = "齿侧凸缘圆角 ra:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "bf1"; label = "齿宽 bf1:"; edit_width = 10; edit_limit = 50; value = "9"; }
            : edit_box { key = "ba"; label = "齿侧倒角 ba:"; edit_width = 10; edit_limit = 50; value = "1.6"; }
        }
        : column {
            : edit_box { key = "da"; label = "齿顶圆直径 da:"; edit_width = 10; edit_limit = 50; }
            : text { key = "da1"; label = "da max--min"; width = 24; }
            : edit_box { key = "dg"; label = "齿侧凸缘直径 dg:"; edit_width = 10; edit_limit = 50; }
            : text { key = "dg1"; label = ""; width = 24; }
            : text { key = "dg2"; label = "(dg 为最大值)"; width = 24; }
            : edit_box { key = "d"; label = "分度圆直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "df"; label = "齿根圆直径 df:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "外形"; }
            : radio_button { key = "main_detail"; label = "齿形放大图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "中间"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvsprocket4 : dialog {
    label = "链轮(键槽轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "m"; label = "节距 p:"; edit_width = 10; edit_limit = 50; value = "15.875"; }
            : edit_box { key = "z"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "dr"; label = "滚子直径 d1:"; edit_width = 10; edit_limit = 50; value = "10.16"; }
            : edit_box { key = "B"; label = "齿宽总宽 B:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "h1"; label = "内链板高度 h2:"; edit_width = 10; edit_limit = 50; value = "15.09"; }
            : edit_box { key = "rx"; label = "齿侧半径 rx:"; edit_width = 10; edit_limit = 50; value = "16"; }
            : edit_box { key = "ra"; label = "齿侧凸缘圆角 ra:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "bf1"; label = "齿宽 bf1:"; edit_width = 10; edit_limit = 50; value = "9"; }
            : edit_box { key = "ba"; label = "齿侧倒角 ba:"; edit_width = 10; edit_limit = 50; value = "1.6"; }
        }
        : column {
            : edit_box { key = "da"; label = "齿顶圆直径 da:"; edit_width = 10; edit_limit = 50; }
            : text { key = "da1"; label = "da max--min"; width = 24; }
            : edit_box { key = "dg"; label = "齿侧凸缘直径 dg:"; edit_width = 10; edit_limit = 50; }
            : text { key = "dg1"; label = ""; width = 24; }
            : text { key = "dg2"; label = "(dg 为最大值)"; width = 24; }
            : edit_box { key = "d"; label = "分度圆直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "df"; label = "齿根圆直径 df:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "外形"; }
            : radio_button { key = "main_detail"; label = "齿形放大图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "中间"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvsprocket5 : dialog {
    label = "链轮(紧定螺钉轮毂)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "m"; label = "节距 p:"; edit_width = 10; edit_limit = 50; value = "15.875"; }
            : edit_box { key = "z"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "dr"; label = "滚子直径 d1:"; edit_width = 10; edit_limit = 50; value = "10.16"; }
            : edit_box { key = "B"; label = "齿宽总宽 B:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "h1"; label = "内链板高度 h2:"; edit_width = 10; edit_limit = 50; value = "15.09"; }
            : edit_box { key = "rx"; label = "齿侧半径 rx:"; edit_width = 10; edit_limit = 50; value = "16"; }
            : edit_box { key = "ra"; label = "齿侧凸缘圆角 ra:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "bf1"; label = "齿宽 bf1:"; edit_width = 10; edit_limit = 50; value = "9"; }
            : edit_box { key = "ba"; label = "齿侧倒角 ba:"; edit_width = 10; edit_limit = 50; value = "1.6"; }
        }
        : column {
            : edit_box { key = "da"; label = "齿顶圆直径 da:"; edit_width = 10; edit_limit = 50; }
            : text { key = "da1"; label = "da max--min"; width = 24; }
            : edit_box { key = "dg"; label = "齿侧凸缘直径 dg:"; edit_width = 10; edit_limit = 50; }
            : text { key = "dg1"; label = ""; width = 24; }
            : text { key = "dg2"; label = "(dg 为最大值)"; width = 24; }
            : edit_box { key = "d"; label = "分度圆直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "df"; label = "齿根圆直径 df:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "外形"; }
            : radio_button { key = "main_detail"; label = "齿形放大图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "中间"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvsprocket6 : dialog {
    label = "链轮(辐板)";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "m"; label = "节距 p:"; edit_width = 10; edit_limit = 50; value = "15.875"; }
            : edit_box { key = "z"; label = "齿数 z:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "dr"; label = "滚子直径 d1:"; edit_width = 10; edit_limit = 50; value = "10.16"; }
            : edit_box { key = "B"; label = "齿宽总宽 B:"; edit_width = 10; edit_limit = 50; value = "20"; }
            : edit_box { key = "h1"; label = "内链板高度 h2:"; edit_width = 10; edit_limit = 50; value = "15.09"; }
            : edit_box { key = "rx"; label = "齿侧半径 rx:"; edit_width = 10; edit_limit = 50; value = "16"; }
            : edit_box { key = "ra"; label = "齿侧凸缘圆角 ra:"; edit_width = 10; edit_limit = 50; value = "1"; }
            : edit_box { key = "bf1"; label = "齿宽 bf1:"; edit_width = 10; edit_limit = 50; value = "9"; }
            : edit_box { key = "ba"; label = "齿侧倒角 ba:"; edit_width = 10; edit_limit = 50; value = "1.6"; }
        }
        : column {
            : edit_box { key = "da"; label = "齿顶圆直径 da:"; edit_width = 10; edit_limit = 50; }
            : text { key = "da1"; label = "da max--min"; width = 24; }
            : edit_box { key = "dg"; label = "齿侧凸缘直径 dg:"; edit_width = 10; edit_limit = 50; }
            : text { key = "dg1"; label = ""; width = 24; }
            : text { key = "dg2"; label = "(dg 为最大值)"; width = 24; }
            : edit_box { key = "d"; label = "分度圆直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "df"; label = "齿根圆直径 df:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : toggle { key = "if_dim"; label = "标注尺寸"; value = "1"; }
        : toggle { key = "if_side"; label = "画侧视图"; value = "0"; }
        : toggle { key = "center"; label = "画中心线"; value = "1"; }
        : toggle { key = "no_dashed"; label = "可见轮廓"; value = "1"; }
    }
    : row {
        : boxed_radio_column { label = "视图";
            : radio_button { key = "main_all"; label = "全剖"; value = "1"; }
            : radio_button { key = "main_half"; label = "外形"; }
            : radio_button { key = "main_detail"; label = "齿形放大图"; }
        }
        : boxed_radio_column { label = "插入点";
            : radio_button { key = "left"; label = "左端"; value = "1"; }
            : radio_button { key = "right"; label = "右端"; }
            : radio_button { key = "middle"; label = "中间"; }
        }
    }
    : row {
        : button { key = "structure"; label = "结构尺寸..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
        : button { key = "help"; label = "帮助"; fixed_width = true; }
    }
}

pkvsprocket3_structure : dialog {
    label = "链轮(双侧轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "D"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D1"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d1"; label = "轴孔倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d2"; label = "轮毂倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "r1"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "t1"; label = "键槽深度 t:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "b"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}

pkvsprocket4_structure : dialog {
    label = "链轮(键槽轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "D"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D1"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D2"; label = "螺孔直径 M:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L1"; label = "螺孔位置 l:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d1"; label = "轴孔倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d2"; label = "轮毂倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "r1"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "t1"; label = "键槽深度 t:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "b"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}

pkvsprocket5_structure : dialog {
    label = "链轮(紧定螺钉轮毂) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "D"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D1"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D2"; label = "螺孔直径 M:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L1"; label = "螺孔位置 l:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d1"; label = "轴孔倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d2"; label = "轮毂倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "r1"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "t1"; label = "键槽深度 t:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "b"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}

pkvsprocket6_structure : dialog {
    label = "链轮(辐板) 结构尺寸";
    : row {
        : image { key = "image1"; width = 30; aspect_ratio = 0.75; color = 0; }
        : column {
            : edit_box { key = "D0"; label = "孔中心圆直径 D0:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D"; label = "轴孔直径 d:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D1"; label = "轮毂直径 D1:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "D2"; label = "轮缘内径 D2:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "L"; label = "轮毂长度 L:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "C"; label = "辐板厚度 C:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d0"; label = "孔径 d0:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d1"; label = "轴孔倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d2"; label = "轮毂倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "d3"; label = "轮缘倒角:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "r1"; label = "圆角半径 r:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "t1"; label = "键槽深度 t:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "b"; label = "键槽宽度 b:"; edit_width = 10; edit_limit = 50; }
            : edit_box { key = "N"; label = "孔数 n:"; edit_width = 10; edit_limit = 50; }
        }
    }
    : row {
        : button { key = "se_spline"; label = "键槽..."; fixed_width = true; }
        : button { key = "accept"; label = "确定"; is_default = true; fixed_width = true; }
        : button { key = "cancel"; label = "取消"; is_cancel = true; fixed_width = true; }
    }
}
