# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: the Qt, GoogleTest and standard headers that nearly every source of a
# kind includes, parsed once per build rather than once per source. There are four kinds:
# rules libraries (QtCore), widgets libraries, rules tests and widgets tests (each with
# GoogleTest). Each kind's header is built once, in a target of its own that links what every
# target of the kind links and nothing more, and reused by all of them: a target's further
# definitions (its Qt modules, QT_TESTCASE_BUILDDIR, its own) are not seen by these headers,
# so one header is valid for all. GCC checks that (-Winvalid-pch, an error with -Werror).
# The headers hold QtCore's alone for the rules, which the rules check holds to QtCore.
option(DIALTALY_PCH "Precompile the Qt and GoogleTest headers" ON)

set(dialtaly_pch_rules
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList>
  <QLocale> <QObject> <QString> <QStringList> <QTimer> <QtGlobal>
  <algorithm> <array> <cmath> <cstring> <functional> <limits> <memory> <optional> <string>
  <vector>)
set(dialtaly_pch_widgets ${dialtaly_pch_rules}
  <QAction> <QApplication> <QComboBox> <QDialog> <QFrame> <QLabel> <QLineEdit> <QMainWindow>
  <QMenu> <QPushButton> <QVBoxLayout> <QWidget>)
set(dialtaly_pch_test_rules ${dialtaly_pch_rules} <QTemporaryDir> <map> <ostream> <gtest/gtest.h>)
set(dialtaly_pch_test_widgets ${dialtaly_pch_widgets} <QTemporaryDir> <map> <ostream> <gtest/gtest.h>)
set(dialtaly_pch_libs_rules Qt6::Core)
set(dialtaly_pch_libs_widgets Qt6::Widgets)
set(dialtaly_pch_libs_test_rules Qt6::Core GTest::gtest)
set(dialtaly_pch_libs_test_widgets Qt6::Widgets GTest::gtest)

# Gives target the precompiled headers of kind (rules, widgets, test_rules, test_widgets).
function(dialtaly_precompile target kind)
  if(NOT DIALTALY_PCH)
    return()
  endif()
  set(holder dialtaly_pch_${kind})
  if(NOT TARGET ${holder})
    set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled headers of the ${kind} kind.\n")
    add_library(${holder} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${holder} PRIVATE ${dialtaly_pch_libs_${kind}})
    target_precompile_headers(${holder} PRIVATE ${dialtaly_pch_${kind}})
    if(kind MATCHES "^test_")
      target_compile_options(${holder} PRIVATE ${DIALTALY_TEST_DEBUG_INFO})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# The executables and static libraries a folder makes without the functions above (the test
# support, tests with a main() of their own, drivers, probes, benchmarks), under dir and its
# subfolders: each takes the kind of what it links. Run once every target is made.
function(dialtaly_precompile_folder dir)
  if(NOT DIALTALY_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(sources ${target} SOURCES)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR reused OR NOT sources MATCHES "\\.cpp(;|$)"
       OR sources MATCHES "\\.c(;|$)")
      continue()
    endif()
    # A header precompiled with other code generation options would be refused.
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    get_target_property(options ${target} COMPILE_OPTIONS)
    dialtaly_link_closure(${target} linked)
    if(NOT "Qt6::Core" IN_LIST linked OR visibility OR options MATCHES "(^|;)-f")
      continue()
    endif()
    set(kind rules)
    if("Qt6::Widgets" IN_LIST linked)
      set(kind widgets)
    endif()
    if("GTest::gtest" IN_LIST linked)
      set(kind test_${kind})
      target_compile_options(${target} PRIVATE ${DIALTALY_TEST_DEBUG_INFO})
    endif()
    dialtaly_precompile(${target} ${kind})
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    dialtaly_precompile_folder(${folder})
  endforeach()
endfunction()
