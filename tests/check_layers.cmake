# Fails when a file includes a layer above its own. Each folder is a layer; from the bottom:
#   layout/                 a window's layout table as plain data
#   number/                 checked arithmetic, faults, numbers read and written, units
#   typeset/                the typesetter, the notation of the pupil's region, pages
#   formula/                formulas: values, working, exact values, problems
#   figure/                 the figure model and its labels' places
#   solution/               one click's calculation and the solution it produces
#   practice/               the exercises' numbers, the check of an answer and its hint, sheets
#   topic/                  a topic as plain C++ and its layout table's rows
#   topics/*/, calculator/  each topic's plain part; the calculator's state machine and keypad
#   Qt
#   ui/platform/            the faces, the Arabic interface, the region, the screen reader
#   ui/frame/               the window frame: controls, drawing, twips, fields, fault box, zoom
#   ui/solution/            the solution panel, figure painter, printout, worksheet, practice pane
#   ui/topic/               the topic window, built from a topic's layout table
#   ui/calculator/          the calculator's window
#   app/                    the program: start-up, registry, main menu, about and splash
# Everything below Qt is plain C++: no Qt header is included there.
# The one rule: a file includes only files of its own folder and layer, and the layers below it;
# within a folder, no two files include each other (a header and its source are one file).
#   cmake -DSOURCE_DIR=<project> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(problems "")

# The layer of a file or header, by its path from the project's root (or a Qt header's name);
# empty for what is no layer (the C++ library).
function(layer_of path result)
  set(layers
    "layout/" 5 "number/" 10 "typeset/" 12 "formula/" 14 "figure/" 16 "solution/" 20
    "practice/" 25 "topic/" 27 "topics/[a-z]+/" 30 "calculator/" 30
    "ui/platform/" 50 "ui/frame/" 60 "ui/solution/" 70 "ui/topic/" 75 "ui/calculator/" 80
    "app/" 90)
  set(rank "")
  if(path MATCHES "^(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z0-9_]*\\.h$)")
    set(rank 40)
  endif()
  list(LENGTH layers count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE 0 ${last} 2)
    math(EXPR next "${at} + 1")
    list(GET layers ${at} folder)
    list(GET layers ${next} layer)
    if(path MATCHES "^${folder}[A-Za-z0-9_]+\\.(h|cpp)$")
      set(rank ${layer})
    endif()
  endforeach()
  set(${result} "${rank}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/layout/*.h ${SOURCE_DIR}/number/*.h ${SOURCE_DIR}/number/*.cpp
     ${SOURCE_DIR}/typeset/*.h ${SOURCE_DIR}/typeset/*.cpp
     ${SOURCE_DIR}/formula/*.h ${SOURCE_DIR}/formula/*.cpp
     ${SOURCE_DIR}/figure/*.h ${SOURCE_DIR}/figure/*.cpp
     ${SOURCE_DIR}/topic/*.h ${SOURCE_DIR}/topic/*.cpp
     ${SOURCE_DIR}/solution/*.h ${SOURCE_DIR}/solution/*.cpp
     ${SOURCE_DIR}/practice/*.h ${SOURCE_DIR}/practice/*.cpp
     ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/topics/*.h ${SOURCE_DIR}/topics/*.cpp
     ${SOURCE_DIR}/calculator/*.h ${SOURCE_DIR}/calculator/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(uses "")
foreach(file IN LISTS files)
  layer_of(${file} own)
  string(REGEX REPLACE "\\.(h|cpp)$" "" unit ${file})
  get_filename_component(folder ${file} DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    get_filename_component(header_folder "${header}" DIRECTORY)
    # A generated file of the file's own (Printout.moc) belongs to it.
    if(header MATCHES "\\.moc$")
      continue()
    endif()
    layer_of("${header}" theirs)
    if(theirs STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" "" their_unit "${header}")
    if(NOT theirs EQUAL 40 AND NOT their_unit STREQUAL unit)
      list(APPEND uses "${unit}>${their_unit}")
      if("${their_unit}>${unit}" IN_LIST uses)
        list(APPEND problems "${unit} and ${their_unit} include each other")
      endif()
    endif()
    if(theirs LESS own OR (theirs EQUAL own AND header_folder STREQUAL folder))
      continue()
    endif()
    list(APPEND problems "${file} includes ${header}, a layer above its own or beside it")
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
