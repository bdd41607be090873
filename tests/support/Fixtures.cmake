# SPDX-License-Identifier: GPL-3.0-or-later
# The fixtures that the benchmarks and the fuzz targets share with the tests, QtCore only:
# the locales (Locales.h) and the access log's lines (LogLines.h). Included from each of
# tests/support, bench and fuzz; whichever comes first defines the targets.
include_guard(GLOBAL)

add_library(dialtaly_test_locales INTERFACE ${CMAKE_CURRENT_LIST_DIR}/Locales.h)
target_include_directories(dialtaly_test_locales INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dialtaly_test_locales INTERFACE dialtaly_common)

add_library(dialtaly_test_log_lines STATIC ${CMAKE_CURRENT_LIST_DIR}/LogLines.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/LogLines.h)
target_link_libraries(dialtaly_test_log_lines PUBLIC dialtaly_test_locales dialtaly_log)
