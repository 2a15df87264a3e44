# Copies the repository's install/ data into the build's install folder, leaving out
# the build scripts that live beside the data.
#
# Text data the suite reads as "ANSI" text (.dat .cfg .dcl .lin .ini .lst, the .txt
# phrase files of base/2008/UsefulPart/Wzbz/phrase and support/*_default_va.txt) is
# kept in the repository as UTF-8 and laid out as the users' machines have it: GBK with
# CR LF line ends. A file that does
# not convert stops the build. Every other file (the tolerance tables among them) is
# copied byte for byte.
cmake_policy(VERSION 3.22)

set(ansi_text_extensions .dat .cfg .dcl .lin .ini .lst)
# .txt files that are such text too: the phrase files of the phrase library and the
# default-value files of the border and table fills.
set(ansi_text_folder_files
    "^(base/2008/UsefulPart/Wzbz/phrase/[^/]*\\.[Tt][Xx][Tt]|support/[^/]*_default_va\\.txt)$")

find_program(ICONV iconv REQUIRED)

# Writes SOURCE as GBK text with CR LF line ends to TARGET, touching TARGET only when its
# content changes.
function(install_ansi_text source target)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  set(crlf ${target}.crlf.tmp)
  set(converted ${target}.gbk.tmp)
  file(WRITE ${crlf} "${text}")
  execute_process(
    COMMAND ${ICONV} -f UTF-8 -t GBK
    INPUT_FILE ${crlf}
    OUTPUT_FILE ${converted}
    ERROR_VARIABLE iconv_error
    RESULT_VARIABLE iconv_status)
  file(REMOVE ${crlf})
  if(NOT iconv_status EQUAL 0)
    file(REMOVE ${converted})
    message(FATAL_ERROR "Cannot convert ${source} from UTF-8 to GBK: ${iconv_error}")
  endif()
  file(COPY_FILE ${converted} ${target} ONLY_IF_DIFFERENT)
  file(REMOVE ${converted})
endfunction()

file(GLOB_RECURSE entries RELATIVE ${SRC} ${SRC}/*)
foreach(rel IN LISTS entries)
  if(rel MATCHES "^(CMakeLists\\.txt|copy_install_tree\\.cmake)$")
    continue()
  endif()
  get_filename_component(dir ${DST}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  get_filename_component(extension ${rel} LAST_EXT)
  string(TOLOWER "${extension}" extension)
  if(extension IN_LIST ansi_text_extensions OR rel MATCHES "${ansi_text_folder_files}")
    install_ansi_text(${SRC}/${rel} ${DST}/${rel})
  else()
    file(COPY_FILE ${SRC}/${rel} ${DST}/${rel} ONLY_IF_DIFFERENT)
  endif()
endforeach()
