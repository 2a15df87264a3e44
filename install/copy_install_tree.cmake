# Copies the repository's install/ data into the build's install folder, leaving out
# the build scripts that live beside the data.
file(GLOB_RECURSE entries RELATIVE ${SRC} ${SRC}/*)
foreach(rel IN LISTS entries)
  if(rel MATCHES "^(CMakeLists\\.txt|copy_install_tree\\.cmake)$")
    continue()
  endif()
  get_filename_component(dir ${DST}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${rel} ${DST}/${rel} ONLY_IF_DIFFERENT)
endforeach()
