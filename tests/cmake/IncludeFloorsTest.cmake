# Run by ctest (cmake -P IncludeFloorsTest.cmake): the build's include and folder checks refuse,
# naming the include or the folder, what would let a library reach past its floor, and take a
# sound tree. Each case writes a small tree into a temporary folder and runs the check on it in a
# cmake of its own, as the build does.
cmake_minimum_required(VERSION 3.22)
get_filename_component(cmake_folder "${CMAKE_CURRENT_LIST_DIR}/../../cmake" ABSOLUTE)

set(temp "$ENV{TMPDIR}")
if(temp STREQUAL "")
  set(temp /tmp)
endif()
string(RANDOM LENGTH 12 name)
set(work "${temp}/tw-include-floors-${name}")
file(MAKE_DIRECTORY "${work}")

set(failures)

# Writes the tree: each pair of arguments is a path under the case's folder and its text.
function(write_tree folder)
  set(items "${ARGN}")
  while(items)
    list(POP_FRONT items path text)
    file(WRITE "${folder}/${path}" "${text}")
  endwhile()
endfunction()

# Runs a script in a cmake of its own and records a failure unless it ends as the case expects:
# refused with every text of EXPECT in its message, or accepted when EXPECT is empty.
function(expect_outcome case script)
  cmake_parse_arguments(CASE "" "" "EXPECT" ${ARGN})
  execute_process(COMMAND "${CMAKE_COMMAND}" -P "${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  # cmake wraps a message's lines, so texts are compared with every run of spaces as one.
  string(REGEX REPLACE "[ \t\n]+" " " said "${errors}")
  set(fault)
  if(CASE_EXPECT)
    if(result EQUAL 0)
      set(fault "was accepted")
    endif()
    foreach(text IN LISTS CASE_EXPECT)
      string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
      string(FIND "${said}" "${text}" at)
      if(at LESS 0)
        string(APPEND fault " did not say: ${text}")
      endif()
    endforeach()
  elseif(NOT result EQUAL 0)
    set(fault "was refused")
  endif()
  if(fault)
    list(APPEND failures "${case}: ${fault}\n${errors}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

# The include check of a library, run on its files as the build runs it before archiving.
function(check_includes case target)
  cmake_parse_arguments(CASE "PATHS_ONLY" "" "FILES;CHECKED;EXPECT" ${ARGN})
  set(folder "${work}/${case}")
  write_tree("${folder}" ${CASE_FILES})
  set(checked)
  foreach(file IN LISTS CASE_CHECKED)
    list(APPEND checked "${folder}/src/${file}")
  endforeach()
  file(WRITE "${folder}/rules.cmake"
"set(TW_TARGET ${target})
set(TW_SOURCE_ROOT \"${folder}/src\")
set(TW_CHECKED \"${checked}\")
set(TW_ALLOWED \"\")
set(TW_FORBIDDEN \"\")
set(TW_ALLOWED_TEXT \"the model's own headers\")
set(TW_NO_CROSS_FOLDER_CYCLES ON)
set(TW_PATHS_ONLY ${CASE_PATHS_ONLY})
set(TW_STAMP \"${folder}/checked\")
")
  file(WRITE "${folder}/check.cmake"
"set(RULES \"${folder}/rules.cmake\")
include(\"${cmake_folder}/CheckIncludes.cmake\")
")
  expect_outcome("${case}" "${folder}/check.cmake" EXPECT ${CASE_EXPECT})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The folder check of the configure step, run on a tree of sources.
function(check_folders case)
  cmake_parse_arguments(CASE "" "" "FILES;FLOOR;MODEL;LOGIC;EXPECT" ${ARGN})
  set(folder "${work}/${case}")
  write_tree("${folder}" ${CASE_FILES})
  file(WRITE "${folder}/check.cmake"
"cmake_minimum_required(VERSION 3.22)
include(\"${cmake_folder}/IncludeFloors.cmake\")
set(TW_FLOOR_FOLDERS ${CASE_FLOOR})
set(TW_MODEL_FOLDERS ${CASE_MODEL})
set(TW_LOGIC_FOLDERS ${CASE_LOGIC})
file(GLOB_RECURSE files \"${folder}/src/*.cpp\" \"${folder}/src/*.h\")
tw_check_folders(\"${folder}/src\" ROOT_FILES main.cpp FILES \${files}
  LISTS TW_FLOOR_FOLDERS TW_MODEL_FOLDERS TW_LOGIC_FOLDERS)
")
  expect_outcome("${case}" "${folder}/check.cmake" EXPECT ${CASE_EXPECT})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A model file that reaches a window header on its third line, by the include the case gives.
function(check_model_include case include)
  string(STRIP "${include}" written)
  check_includes(${case} tallowick_model
    FILES src/store/Paging.h "#pragma once\n"
          src/store/Paging.cpp "#include \"store/Paging.h\"\n\n${include}\n#include <vector>\n"
          src/calendarwindows/CalendarWindow.h "#pragma once\n"
    CHECKED store/Paging.h store/Paging.cpp
    EXPECT "store/Paging.cpp:3: ${written}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_model_include(angled "#include <../../../src/calendarwindows/CalendarWindow.h>")
check_model_include(quoted "#include \"../../../src/calendarwindows/CalendarWindow.h\"")
check_model_include(midway "  #  include <store/../../calendarwindows/CalendarWindow.h>")
check_model_include(absolute "#include \"${work}/absolute/src/calendarwindows/CalendarWindow.h\"")
check_model_include(macro "#include TW_WINDOW_HEADER")
# Every library is held to the same paths, a logic file and a header as well as a model source.
check_includes(logic tallowick_core PATHS_ONLY
  FILES src/timeline/Shell.h "#pragma once\n#include <../forms/TimelineWindow.h>\n"
  CHECKED timeline/Shell.h
  EXPECT "tallowick_core: " "timeline/Shell.h:2: #include <../forms/TimelineWindow.h>")
# A sound model file passes: headers named from src/, beside the file or of a library.
check_includes(sound tallowick_model
  FILES src/store/Paging.h "#pragma once\n#include <vector>\n"
        src/store/Records.h "#pragma once\n"
        src/store/Paging.cpp "#include \"store/Paging.h\"\n#include \"Records.h\"\n#include <string>\n"
  CHECKED store/Paging.h store/Records.h store/Paging.cpp)

set(tree src/main.cpp "int main() {}\n" src/app/Options.h "#pragma once\n" src/store/Paging.cpp "\n"
         src/reports/Report.cpp "\n" src/reports/builders/Columns.h "#pragma once\n")
check_folders(subfolder FILES ${tree} src/store/detail/Deep.h "#pragma once\n"
  FLOOR app MODEL store reports/builders LOGIC reports
  EXPECT "in no library" "  src/store/detail\n" "TW_FLOOR_FOLDERS, TW_MODEL_FOLDERS, TW_LOGIC_FOLDERS")
check_folders(nested FILES ${tree} src/store/detail/more/Deep.cpp "\n"
  FLOOR app MODEL store reports/builders LOGIC reports EXPECT "  src/store/detail/more\n")
check_folders(loose FILES ${tree} src/Helpers.cpp "\n"
  FLOOR app MODEL store reports/builders LOGIC reports EXPECT "  src/Helpers.cpp\n")
check_folders(twice FILES ${tree}
  FLOOR app MODEL store reports/builders LOGIC reports store
  EXPECT "  src/store (TW_MODEL_FOLDERS and TW_LOGIC_FOLDERS)\n")
check_folders(listed FILES ${tree} FLOOR app MODEL store reports/builders LOGIC reports)

file(REMOVE_RECURSE "${work}")
if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
