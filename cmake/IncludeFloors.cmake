# Who may include whom, read from the files themselves: shared by the configure step
# (which tests need no window module) and by the build's own include check.

# The quoted includes of a file, as written ("store/Paging.h").
function(tw_quoted_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(result)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    list(APPEND result "${included}")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The file an include names: under one of the roots, else beside the including
# file; "" for a header of the system or a library.
function(tw_resolve_include file included roots out)
  foreach(root IN LISTS roots)
    if(EXISTS "${root}/${included}" AND NOT IS_DIRECTORY "${root}/${included}")
      get_filename_component(path "${root}/${included}" ABSOLUTE)
      set(${out} "${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  get_filename_component(dir "${file}" DIRECTORY)
  if(EXISTS "${dir}/${included}" AND NOT IS_DIRECTORY "${dir}/${included}")
    get_filename_component(path "${dir}/${included}" ABSOLUTE)
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()
