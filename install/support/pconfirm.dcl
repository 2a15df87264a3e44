// Confirmation dialogs: a question in "prompt_text" and two buttons. The yes button
// closes the dialog with 1, the no button (and Escape) with 0.

yes_button : retirement_button { key = "accept"; label = "是(Y)"; mnemonic = "Y"; is_default = true; }
no_button : retirement_button { key = "cancel"; label = "否(N)"; mnemonic = "N"; is_cancel = true; }

confirm_prompt : text { key = "prompt_text"; label = ""; width = 40; }

yes_no_row : row { fixed_width = true; alignment = centered; yes_button; no_button; }

qdn_confirm : dialog {
    label = "确认";
    confirm_prompt;
    spacer_1;
    : row {
        fixed_width = true;
        alignment = centered;
        : retirement_button { key = "accept"; label = "确定"; is_default = true; }
        : retirement_button { key = "cancel"; label = "取消"; is_cancel = true; }
    }
}

qdn_confirm1 : dialog {
    label = "确认";
    confirm_prompt;
    spacer_1;
    yes_no_row;
}

qdn_yn : dialog {
    label = "请选择";
    confirm_prompt;
    spacer_1;
    yes_no_row;
}

kvdimdrv_xg : dialog {
    label = "修改尺寸";
    confirm_prompt;
    spacer_1;
    yes_no_row;
}

kvdimdrv_hatch : dialog {
    label = "剖面线";
    confirm_prompt;
    spacer_1;
    yes_no_row;
}
