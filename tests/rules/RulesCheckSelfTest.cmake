# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the rules check over a file with known includes and checks what it refuses: every
# header from outside QtCore, however it is spelt, and nothing of QtCore or the C++ library.
#   cmake -DCHECK=<RulesCheck.cmake> -DFIXTURE=<Headers.cpp.in> -DQTCORE=<dir> -DWORK=<dir> -P ...
file(MAKE_DIRECTORY "${WORK}")
configure_file("${FIXTURE}" "${WORK}/Headers.cpp" COPYONLY)
file(WRITE "${WORK}/input.txt" "sources|fixture|${WORK}/Headers.cpp\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/input.txt -DQTCORE=${QTCORE}
                        -DSRC=${WORK} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a file with other modules' headers:\n${out}")
endif()
foreach(refused "<QtGui/qcolor.h>" "<qcolor.h>" "<QtWidgets/QLabel>" "<QColor>")
  string(FIND "${out}" "${refused}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${refused} was not refused:\n${out}")
  endif()
endforeach()
foreach(allowed "<QString>" "<QtCore/qstring.h>" "<qstring.h>" "<queue>" "<vector>")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${allowed} was refused:\n${out}")
  endif()
endforeach()
message(STATUS "the rules check refuses what it should")
