# Makes the seed corpora of the fuzzing harnesses in SEED_DIR (one folder per harness).
# Drawings come from cadhost's own writers (a script drawn and saved as DXF and as the
# stand-in's drawing file) and from python3-ezdxf when it is installed; the text
# harnesses start from the repository's own scripts, LISP, dialogs and settings files.
foreach(harness dxf drawing script lisp dcl settings_text)
  file(REMOVE_RECURSE ${SEED_DIR}/${harness})
  file(MAKE_DIRECTORY ${SEED_DIR}/${harness})
endforeach()

set(seeds ${SOURCE_DIR}/fuzz/seeds)
foreach(out ${SEED_DIR}/dxf/cadhost.dxf ${SEED_DIR}/drawing/cadhost.dwg)
  execute_process(COMMAND ${CADHOST} --install ${INSTALL_DIR} --script ${seeds}/script/drawing.scr --save ${out}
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
