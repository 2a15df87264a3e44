# Makes the seed corpora of the fuzzing harnesses in SEED_DIR (one folder per harness).
# Drawings come from cadhost's own writers (a script drawn and saved as DXF and as the
# stand-in's drawing file) and from python3-ezdxf when it is installed; the text
# harnesses start from the repository's own scripts, LISP, dialogs and settings files.
foreach(harness dxf drawing script lisp dcl settings_text workbook module_dxf module_drawing module_lisp)
  file(REMOVE_RECURSE ${SEED_DIR}/${harness})
  file(MAKE_DIRECTORY ${SEED_DIR}/${harness})
endforeach()
# cadhost runs on a copy of the install folder, removed at the end: the module scripts
# write the settings files of their commands, and the build's install stays as built.
set(install_copy ${SEED_DIR}/install)
file(REMOVE_RECURSE ${install_copy})
file(COPY ${INSTALL_DIR}/ DESTINATION ${install_copy})

set(seeds ${SOURCE_DIR}/fuzz/seeds)
foreach(out ${SEED_DIR}/dxf/cadhost.dxf ${SEED_DIR}/drawing/cadhost.dwg)
  execute_process(COMMAND ${CADHOST} --install ${install_copy} --script ${seeds}/script/drawing.scr --save ${out}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cadhost could not make the seed drawing ${out} (status ${status})")
  endif()
endforeach()

if(EXISTS /usr/bin/python3)
  execute_process(COMMAND /usr/bin/python3 ${seeds}/ezdxf_seeds.py ${SEED_DIR}/dxf
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(STATUS "No ezdxf seeds: ${out}")
  endif()
endif()

# Workbooks: an .xls made from the standard library alone and an .xlsx written by
# python3-openpyxl, when it is installed.
if(EXISTS /usr/bin/python3)
  set(workbook_scripts ${SOURCE_DIR}/shared/spreadsheet/testdata)
  execute_process(COMMAND /usr/bin/python3 ${workbook_scripts}/make_xls.py ${SEED_DIR}/workbook/parts.xls
                  OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND /usr/bin/python3 ${workbook_scripts}/write_xlsx.py ${SEED_DIR}/workbook/other.xlsx
                  OUTPUT_QUIET ERROR_QUIET)
endif()

file(GLOB script_seeds ${SOURCE_DIR}/demo/*.scr ${seeds}/script/*.scr)
file(GLOB lisp_seeds ${seeds}/lisp/*.lsp)
file(GLOB dcl_seeds ${SOURCE_DIR}/install/support/*.dcl ${SOURCE_DIR}/host/dcl/testdata/*.dcl ${seeds}/dcl/*.dcl)
file(GLOB_RECURSE settings_seeds ${SOURCE_DIR}/install/*.lin ${SOURCE_DIR}/install/*.cfg ${SOURCE_DIR}/install/*.ini
     ${seeds}/settings_text/*)
list(APPEND settings_seeds ${SOURCE_DIR}/install/support/H.txt ${SOURCE_DIR}/install/support/js.txt
     ${SOURCE_DIR}/install/support/cdz.txt)
file(COPY ${script_seeds} DESTINATION ${SEED_DIR}/script)
file(COPY ${lisp_seeds} DESTINATION ${SEED_DIR}/lisp)
file(COPY ${dcl_seeds} DESTINATION ${SEED_DIR}/dcl)
file(COPY ${settings_seeds} DESTINATION ${SEED_DIR}/settings_text)

# The module harnesses: drawings of module entities made by the modules' own scripts
# (balloons, rows, every symbol kind), saved in both formats whatever part of a script
# fails, and the older classes' fixtures as drawing files and as the DXF cadhost makes of
# them.
set(module_scripts
    annocore/commands/testdata/placements.scr annocore/commands/testdata/asm_marks.scr
    annocore/commands/testdata/hung_balloons_main.scr annocore/entity/testdata/annotations.scr
    annocore/entity/testdata/balloons_with_rows.scr annocore/kinds/testdata/kinds.scr
    annocore/kinds/testdata/kinds2.scr annocore/kinds/testdata/weld.scr annocore/kinds/testdata/datum.scr
    annocore/kinds/testdata/roughness.scr annocore/kinds/testdata/tolerance.scr
    partlist/balloons/testdata/balloon_commands.scr partlist/model/testdata/rows_of_a_balloon.scr)
foreach(script ${module_scripts})
  get_filename_component(name ${script} NAME_WE)
  foreach(out ${SEED_DIR}/module_dxf/${name}.dxf ${SEED_DIR}/module_drawing/${name}.dwg)
    execute_process(COMMAND ${CADHOST} --install ${install_copy} --script ${SOURCE_DIR}/${script} --save ${out}
                            --keep-going
                    WORKING_DIRECTORY ${SEED_DIR} OUTPUT_QUIET ERROR_QUIET)
  endforeach()
endforeach()
file(GLOB fixtures ${SOURCE_DIR}/annocore/legacy/testdata/*.fixture ${SOURCE_DIR}/annocore/commands/testdata/*.fixture)
foreach(fixture ${fixtures})
  get_filename_component(name ${fixture} NAME_WE)
  set(dwg ${SEED_DIR}/module_drawing/${name}.dwg)
  execute_process(COMMAND ${LEGACY_FIXTURES} write ${fixture} ${dwg} OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${CADHOST} --install ${install_copy} --open ${dwg} --save ${SEED_DIR}/module_dxf/${name}.dxf
                  OUTPUT_QUIET ERROR_QUIET)
endforeach()
# LISP calls of the module functions: any bytes pick calls; a few of different lengths.
foreach(seed "AAAAAAAA" "0123456789abcdefghijklmnopqrstuvwxyz" "zyxwvutsrqponmlkjihgfedcba9876543210"
             "a1b2c3d4e5f6g7h8i9j0a1b2c3d4e5f6g7h8" "~}|{zyx!#$%&()*+,-./:;<=>?@[]^_`")
  string(MD5 name "${seed}")
  file(WRITE ${SEED_DIR}/module_lisp/${name} "${seed}")
endforeach()
file(REMOVE_RECURSE ${install_copy})
