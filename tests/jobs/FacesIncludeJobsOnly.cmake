# The C library (src/lib) and the Python module (src/python) reach the engine
# through its jobs and the jobs' written forms alone: each of their files
# includes, of the program's own headers, only those of src/jobs, src/forms
# and of its own folder. The library's public
# header qadrix/qadrix.h (src/lib/include) is the library's own; the Python
# module wraps its result struct, as any program using the library may.
#
# cmake -DSOURCE_DIR=<the source tree> -P FacesIncludeJobsOnly.cmake
cmake_minimum_required(VERSION 3.25)

# The program's own folders: an include whose first part names one of them
# is a project header.
file(GLOB Entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
set(ProjectFolders qadrix)
foreach(Entry IN LISTS Entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${Entry})
    list(APPEND ProjectFolders ${Entry})
  endif()
endforeach()

set(Faults "")
foreach(Face lib python)
  file(GLOB_RECURSE Files ${SOURCE_DIR}/src/${Face}/*.h ${SOURCE_DIR}/src/${Face}/*.hpp ${SOURCE_DIR}/src/${Face}/*.c
       ${SOURCE_DIR}/src/${Face}/*.cpp)
  foreach(File IN LISTS Files)
    file(STRINGS ${File} Includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(Line IN LISTS Includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" Header "${Line}")
      string(REGEX MATCH "^[^/]+" First "${Header}")
      if(NOT Header MATCHES "/" OR NOT First IN_LIST ProjectFolders)
        continue()  # a system or library header
      endif()
      if(First STREQUAL "jobs" OR First STREQUAL "forms" OR First STREQUAL Face OR Header STREQUAL "qadrix/qadrix.h")
        continue()
      endif()
      file(RELATIVE_PATH Shown ${SOURCE_DIR} ${File})
      string(APPEND Faults "  ${Shown} includes ${Header}\n")
    endforeach()
  endforeach()
endforeach()

if(Faults)
  message(FATAL_ERROR "The faces include the engine below its jobs and forms:\n${Faults}"
                      "Call a job of src/jobs or a form of src/forms, or have a jobs header give the plain type.")
endif()
message(STATUS "src/lib and src/python include only src/jobs, src/forms and their own headers")
