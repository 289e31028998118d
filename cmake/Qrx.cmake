# One helper for every target, so standards, warnings, moc and output folders
# are the same everywhere. Unknown arguments stop the configure step.
#
# The target graph is declared: every dependency a target names must be a
# target of this build (or an imported one), and a HEADLESS target must not
# reach Qt5::Gui or Qt5::Widgets. Both are checked once every folder has been
# added (qrx_check_target_graph at the end of the top CMakeLists.txt), so a
# misspelt name or a widget library pulled into an engine fails the configure
# step instead of silently dropping a link.

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

set(QRX_WARNINGS -Wall -Wextra -Wshadow -Wno-unused-parameter)

# Link entries that are not targets and still fine: system libraries by
# name, absolute paths and linker flags.
set(QRX_SYSTEM_LIBRARIES m dl rt pthread)

# A fuzzing build (its own build folder, clang) instruments every target, so
# coverage and the sanitizers reach the libraries a fuzzer calls, not only
# its harness; programs and tests link the sanitizer runtimes to match.
if(QRX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QRX_FUZZ needs clang: configure with CC=clang CXX=clang++ in a build folder of its own")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(_qrx_check_unparsed fn)
  if(ARGN)
    message(FATAL_ERROR "${fn}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# Remembers what a target declared, for the checks at the end.
function(_qrx_declare target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder STREQUAL "")
    set(folder ".")
  endif()
  foreach(dep IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY QRX_DECLARED_LINKS "${target}|${dep}|${folder}")
  endforeach()
endfunction()

function(_qrx_mark_headless target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QRX_HEADLESS_TARGETS "${target}|${folder}")
endfunction()

# The sources of a folder target: every C, C++, header and resource file of
# the folder itself (not of its subfolders) except main.cpp, which belongs to
# the program over the library.
function(_qrx_folder_sources out_var)
  set(sources "")
  foreach(folder IN LISTS ARGN)
    if(folder STREQUAL ".")
      set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    else()
      set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endif()
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.c ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# qrx_add_library(name [SHARED] [HEADLESS]
#                 [DEPENDS targets...] [PRIVATE_DEPENDS targets...]
#                 [FOLDERS subfolders...] [GENERATED files...] [DEFINITIONS ...])
# The library of the current folder: it takes every *.c, *.cpp, *.h and *.qrc
# here except main.cpp; FOLDERS adds subfolders that belong to the same
# target, GENERATED files made by the build. DEPENDS are linked publicly,
# PRIVATE_DEPENDS privately. Includes are written from the top of the tree
# ("common/number_format.h").
function(qrx_add_library name)
  cmake_parse_arguments(A "SHARED;HEADLESS" "" "DEPENDS;PRIVATE_DEPENDS;FOLDERS;GENERATED;DEFINITIONS" ${ARGN})
  _qrx_check_unparsed(qrx_add_library ${A_UNPARSED_ARGUMENTS})
  _qrx_folder_sources(sources . ${A_FOLDERS})
  list(APPEND sources ${A_GENERATED})
  if(NOT sources)
    message(FATAL_ERROR "qrx_add_library(${name}): no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(A_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${QRX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPENDS} PRIVATE ${A_PRIVATE_DEPENDS})
  if(A_DEFINITIONS)
    target_compile_definitions(${name} PUBLIC ${A_DEFINITIONS})
  endif()
  _qrx_declare(${name} ${A_DEPENDS} ${A_PRIVATE_DEPENDS})
  if(A_HEADLESS)
    _qrx_mark_headless(${name})
  endif()
endfunction()

# qrx_add_resources(name): the *.qrc files of the current folder as an OBJECT
# library. Linked into a program its objects stay; absorbed into a static
# library (as the app library's are) the linker drops them unless code names
# the bundle's initialiser (Q_INIT_RESOURCE), which the programs' resource
# tests check.
function(qrx_add_resources name)
  _qrx_check_unparsed(qrx_add_resources ${ARGN})
  file(GLOB bundles CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT bundles)
    message(FATAL_ERROR "qrx_add_resources(${name}): no .qrc file in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(${name} OBJECT ${bundles})
  target_link_libraries(${name} PUBLIC Qt5::Core)
endfunction()

# qrx_add_program(name [HEADLESS] [SOURCES files...] [DEPENDS targets...]) -> build/bin/<name>
# A program is a short main over libraries; SOURCES defaults to main.cpp.
function(qrx_add_program name)
  cmake_parse_arguments(A "HEADLESS" "" "SOURCES;DEPENDS" ${ARGN})
  _qrx_check_unparsed(qrx_add_program ${A_UNPARSED_ARGUMENTS})
  if(NOT A_SOURCES)
    set(A_SOURCES main.cpp)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${QRX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPENDS})
  # Libraries loaded at run time (libpdfium.so) lie beside the programs.
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  _qrx_declare(${name} ${A_DEPENDS})
  if(A_HEADLESS)
    _qrx_mark_headless(${name})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QRX_PROGRAMS "${name}|${folder}")
endfunction()

# qrx_add_qt_test(name SOURCES ... [LIBS ...] [ENVIRONMENT ...] [TIMEOUT s] [LABELS ...] [DEPENDS targets...]
#                 [OWN_FOLDER] [PARTS n])
# A Qt Test program registered with CTest as <folder>/<name>. It runs with
# the offscreen platform and knows where the built programs are (QRX_BIN_DIR)
# and where the test sources are (QRX_TEST_SOURCE_DIR). OWN_FOLDER: a test
# that lays files out beside its program (what the product looks for beside
# itself) runs from a folder of its own, so that no test running beside it
# finds them (qrx_test_own_folder).
function(qrx_add_qt_test name)
  cmake_parse_arguments(A "OWN_FOLDER" "TIMEOUT;PARTS" "SOURCES;LIBS;ENVIRONMENT;LABELS;DEPENDS" ${ARGN})
  _qrx_check_unparsed(qrx_add_qt_test ${A_UNPARSED_ARGUMENTS})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  if(A_OWN_FOLDER)
    qrx_test_own_folder(${name})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  # The state waits of Qt Test (QTRY_VERIFY, QTRY_COMPARE) fit a busy machine.
  target_compile_options(${name} PRIVATE ${QRX_WARNINGS} -include ${PROJECT_SOURCE_DIR}/tests/support/state_waits.h)
  target_link_libraries(${name} PRIVATE qrx_testsupport qrx_own_home Qt5::Test ${A_LIBS})
  target_compile_definitions(${name} PRIVATE
    QRX_BIN_DIR="${PROJECT_BINARY_DIR}/bin"
    QRX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    QRX_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  _qrx_declare(${name} ${A_LIBS} ${A_DEPENDS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(timeout 300)
  if(A_TIMEOUT)
    set(timeout ${A_TIMEOUT})
  endif()
  # Qt Test's watchdog times a test function over all its rows, 300 s unless
  # told: a data-driven function whose rows take minutes on a busy machine
  # would be aborted though nothing hangs. It fires a little before CTest's
  # own limit of the whole program, so a hang still ends with a stack dump.
  if(timeout LESS 60)
    math(EXPR watchdog "${timeout} * 750")
  else()
    math(EXPR watchdog "${timeout} * 1000 - 15000")
  endif()
  # PARTS n: the program is registered n times, <name> and <name>_2 ... _n,
  # each told its part in QRX_TEST_PART ("2/3"), so that CTest runs the
  # parts of a long test side by side; the test decides what a part holds.
  set(parts 1)
  if(A_PARTS)
    set(parts ${A_PARTS})
  endif()
  foreach(part RANGE 1 ${parts})
    set(test ${folder}/${name})
    if(part GREATER 1)
      set(test ${folder}/${name}_${part})
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${watchdog}")
    if(parts GREATER 1)
      list(APPEND environment "QRX_TEST_PART=${part}/${parts}")
    endif()
    add_test(NAME ${test} COMMAND ${name})
    # A Python the test starts buffers its output as on a plain Debian
    # system, whatever the environment of the run says. The free-memory
    # checks read a fixed figure: what other programs of the machine take at
    # that moment must not decide a test (a test of such a check sets its
    # own figure). For the same reason a file-reading worker call may take
    # ten minutes, not the seconds a user's one file is given (a test of
    # those limits removes the setting or sets its own).
    set_tests_properties(${test} PROPERTIES
      TIMEOUT ${timeout}
      ENVIRONMENT "${environment};QRX_AVAILABLE_MEMORY_BYTES=8589934592;QRX_WORKER_TIME_LIMIT_MS=600000;${A_ENVIRONMENT}"
      ENVIRONMENT_MODIFICATION "PYTHONUNBUFFERED=unset:"
      LABELS "${folder};${A_LABELS}")
  endforeach()
endfunction()

# qrx_test_own_folder(target): the test program is built into a folder of
# its own, build/tests/apart/<target>.
function(qrx_test_own_folder target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/apart/${target})
endfunction()

# What one target links directly, publicly and privately (an alias: the
# target it names).
function(_qrx_target_links target out_var)
  get_target_property(aliased ${target} ALIASED_TARGET)
  set(links "")
  if(aliased)
    list(APPEND links ${aliased})
  else()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
  endif()
  set(${out_var} ${links} PARENT_SCOPE)
endfunction()

# Every target that start links, publicly or privately, itself included.
function(_qrx_link_closure start out_var)
  set(queue ${start})
  set(seen "")
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    _qrx_target_links(${current} links)
    foreach(link IN LISTS links)
      _qrx_plain_link("${link}" plain)
      if(NOT plain)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# The C and C++ files of the source tree that the targets of a program's link
# closure are built from (generated files left out).
function(_qrx_program_code program out_var)
  _qrx_link_closure(${program} targets)
  set(code "")
  foreach(target IN LISTS targets)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(imported OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(c|cpp)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dir}/${source})
      endif()
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE generated)
      if(NOT generated)
        list(APPEND code ${source})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES code)
  list(SORT code)
  set(${out_var} ${code} PARENT_SCOPE)
endfunction()

# qrx_add_program_resource_tests(SOURCE test.cpp): for every program of the
# product (not of tests/) whose code names a ":/" resource, the Qt Test
# program "<program>_resources_test", registered as <folder>/<name>. It is
# linked exactly as the program is: the program's own sources (their "main"
# renamed, so the test's own main runs) and its link libraries, nothing
# else that could pull more of a static library in. It gets the list of the
# source files of the program's link closure (QRX_PROGRAM_CODE) to read the
# resource names from, and the program's name (QRX_PROGRAM_NAME).
function(qrx_add_program_resource_tests)
  cmake_parse_arguments(A "" "SOURCE" "" ${ARGN})
  _qrx_check_unparsed(qrx_add_program_resource_tests ${A_UNPARSED_ARGUMENTS})
  get_property(programs GLOBAL PROPERTY QRX_PROGRAMS)
  file(RELATIVE_PATH test_folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(entry IN LISTS programs)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 program)
    list(GET parts 1 folder)
    if(folder MATCHES "^tests(/|$)")
      continue()
    endif()
    _qrx_program_code(${program} code)
    set(names_resources FALSE)
    foreach(source IN LISTS code)
      file(STRINGS ${source} hits REGEX "\":/[A-Za-z]|url\\(:/")
      if(hits)
        set(names_resources TRUE)
        break()
      endif()
    endforeach()
    if(NOT names_resources)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${program}" id)
    set(name ${id}_resources_test)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.dir)
    string(REPLACE ";" "\n" listed "${code}")
    file(CONFIGURE OUTPUT ${work}/program-code.txt CONTENT "${listed}\n" @ONLY)
    get_target_property(program_sources ${program} SOURCES)
    get_target_property(program_dir ${program} SOURCE_DIR)
    set(wrapped "")
    foreach(source IN LISTS program_sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${program_dir}/${source})
      endif()
      get_filename_component(base ${source} NAME)
      if(source MATCHES "\\.(c|cpp)$")
        file(CONFIGURE OUTPUT ${work}/program-${base}
             CONTENT "// ${source} as ${program} builds it, its main renamed.\n#define main QrxLinkedProgramMain\n#include \"${source}\"\n"
             @ONLY)
        list(APPEND wrapped ${work}/program-${base})
      else()
        list(APPEND wrapped ${source})
      endif()
    endforeach()
    get_target_property(links ${program} LINK_LIBRARIES)
    add_executable(${name} ${A_SOURCE} ${wrapped})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(${name} PRIVATE ${QRX_WARNINGS})
    target_link_libraries(${name} PRIVATE ${links} Qt5::Test)
    target_compile_definitions(${name} PRIVATE
      QRX_PROGRAM_NAME="${program}"
      QRX_PROGRAM_CODE="${work}/program-code.txt"
      QRX_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
    _qrx_declare(${name} ${links} Qt5::Test)
    add_test(NAME ${test_folder}/${name} COMMAND ${name})
    set_tests_properties(${test_folder}/${name} PROPERTIES
      TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      LABELS "${test_folder}")
  endforeach()
endfunction()

# qrx_add_test_library(name [SHARED] SOURCES ... [DEPENDS ...]): a helper
# library of the tests (fixtures, servers). Test folders hold several test
# programs, so their files are listed rather than taken by folder.
function(qrx_add_test_library name)
  cmake_parse_arguments(A "SHARED" "" "SOURCES;DEPENDS" ${ARGN})
  _qrx_check_unparsed(qrx_add_test_library ${A_UNPARSED_ARGUMENTS})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${QRX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPENDS})
  target_compile_definitions(${name} PRIVATE
    QRX_BIN_DIR="${PROJECT_BINARY_DIR}/bin"
    QRX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    QRX_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
  _qrx_declare(${name} ${A_DEPENDS})
endfunction()

# qrx_add_fuzzer(name SOURCES ... [LIBS ...]): built only with -DQRX_FUZZ=ON and clang.
function(qrx_add_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  _qrx_check_unparsed(qrx_add_fuzzer ${A_UNPARSED_ARGUMENTS})
  if(NOT QRX_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  _qrx_declare(${name} ${A_LIBS})
endfunction()

# qrx_add_benchmark(name SOURCES ... [LIBS ...]): built only with -DQRX_BENCHMARKS=ON.
function(qrx_add_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  _qrx_check_unparsed(qrx_add_benchmark ${A_UNPARSED_ARGUMENTS})
  if(NOT QRX_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE QRX_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
  _qrx_declare(${name} ${A_LIBS})
endfunction()

# qrx_add_folders(folders...): adds the subfolders of the current folder that
# form targets. Each must exist with its CMakeLists.txt.
function(qrx_add_folders)
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "qrx: the folder '${here}' is listed as a target folder but has no CMakeLists.txt")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The development install tools/run.sh starts the product from: the target
# "dev_install" builds what it carries and lays it out in build/dev-install
# (tools/dev_install.py, which copies all of build/bin into the release).
set(QRX_DEV_INSTALL_ROOT ${PROJECT_BINARY_DIR}/dev-install)
set(QRX_DEV_INSTALL_STAMP ${PROJECT_BINARY_DIR}/dev-install.stamp)

# qrx_add_dev_install(CARRIES targets... [BESIDE targets...]): CARRIES are the
# programs, libraries and resource targets of the install, BESIDE the
# programs of build/bin it leaves out. A program or library that lands in
# build/bin and is in neither list stops the configure step.
function(qrx_add_dev_install)
  cmake_parse_arguments(A "" "" "CARRIES;BESIDE" ${ARGN})
  _qrx_check_unparsed(qrx_add_dev_install ${A_UNPARSED_ARGUMENTS})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(dev_install ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/dev_install.py place ${PROJECT_BINARY_DIR}
      --stamp ${QRX_DEV_INSTALL_STAMP}
    BYPRODUCTS ${QRX_DEV_INSTALL_STAMP}
    COMMENT "Development install in ${QRX_DEV_INSTALL_ROOT}"
    VERBATIM)
  add_dependencies(dev_install ${A_CARRIES})
  set_property(GLOBAL PROPERTY QRX_DEV_INSTALL_CARRIES ${A_CARRIES})
  set_property(GLOBAL PROPERTY QRX_DEV_INSTALL_BESIDE ${A_BESIDE})
endfunction()

function(_qrx_all_targets dir out_var)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _qrx_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

# Every program and shared library that lands in build/bin is in the lists
# of qrx_add_dev_install, so tools/run.sh builds all the install copies.
function(_qrx_check_dev_install out_var)
  get_property(carries GLOBAL PROPERTY QRX_DEV_INSTALL_CARRIES)
  get_property(beside GLOBAL PROPERTY QRX_DEV_INSTALL_BESIDE)
  set(errors "")
  foreach(target IN LISTS carries beside)
    if(NOT TARGET ${target})
      string(APPEND errors "\n  '${target}' is listed by qrx_add_dev_install but is no target of this build")
    endif()
  endforeach()
  _qrx_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      get_target_property(output ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(output STREQUAL "${PROJECT_BINARY_DIR}/bin" AND NOT target IN_LIST carries AND NOT target IN_LIST beside)
      string(APPEND errors "\n  '${target}' lands in build/bin, which the development install copies: "
        "add it to qrx_add_dev_install(CARRIES ...) in CMakeLists.txt")
    endif()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

# A link entry without a target to follow: linker flags, paths, system
# libraries and generator expressions other than $<LINK_ONLY:...>.
function(_qrx_plain_link entry out_var)
  set(plain FALSE)
  if(entry MATCHES "^-" OR IS_ABSOLUTE "${entry}" OR entry IN_LIST QRX_SYSTEM_LIBRARIES
     OR (entry MATCHES "\\$<" AND NOT entry MATCHES "^\\$<LINK_ONLY:[^$]*>$"))
    set(plain TRUE)
  endif()
  set(${out_var} ${plain} PARENT_SCOPE)
endfunction()

# Breadth-first walk of what a target links, publicly and privately (a
# static library's private links still reach the program). Sets out_var to
# the chain "a -> b -> Qt5::Gui" when a GUI library is reachable, else "".
function(_qrx_gui_chain start out_var)
  set(queue ${start})
  set(seen "")
  string(MAKE_C_IDENTIFIER "${start}" start_id)
  set(_qrx_from_${start_id} "")
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    string(MAKE_C_IDENTIFIER "${current}" current_id)
    if(current STREQUAL "Qt5::Gui" OR current STREQUAL "Qt5::Widgets")
      set(chain ${current})
      set(step ${current})
      string(MAKE_C_IDENTIFIER "${step}" step_id)
      while(NOT "${_qrx_from_${step_id}}" STREQUAL "")
        set(step ${_qrx_from_${step_id}})
        string(MAKE_C_IDENTIFIER "${step}" step_id)
        set(chain "${step} -> ${chain}")
      endwhile()
      set(${out_var} "${chain}" PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    _qrx_target_links(${current} links)
    foreach(link IN LISTS links)
      _qrx_plain_link("${link}" plain)
      if(plain)
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      string(MAKE_C_IDENTIFIER "${link}" link_id)
      if(NOT link IN_LIST seen AND NOT DEFINED _qrx_from_${link_id})
        set(_qrx_from_${link_id} ${current})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# Checks the declared graph once every folder is added.
function(qrx_check_target_graph)
  get_property(declared GLOBAL PROPERTY QRX_DECLARED_LINKS)
  set(errors "")
  foreach(entry IN LISTS declared)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 dep)
    list(GET parts 2 folder)
    _qrx_plain_link("${dep}" plain)
    if(NOT plain AND NOT TARGET ${dep})
      string(APPEND errors "\n  '${target}' (${folder}/CMakeLists.txt) depends on '${dep}', which is no target of this build")
    endif()
  endforeach()
  get_property(headless GLOBAL PROPERTY QRX_HEADLESS_TARGETS)
  foreach(entry IN LISTS headless)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 folder)
    _qrx_gui_chain(${target} chain)
    if(chain)
      string(APPEND errors "\n  '${target}' (${folder}/CMakeLists.txt) is HEADLESS but reaches a GUI library: ${chain}")
    endif()
  endforeach()
  get_property(dev_install_declared GLOBAL PROPERTY QRX_DEV_INSTALL_CARRIES SET)
  if(dev_install_declared)
    _qrx_check_dev_install(dev_install_errors)
    string(APPEND errors "${dev_install_errors}")
  endif()
  if(errors)
    message(FATAL_ERROR "qrx: the target graph is not as declared:${errors}")
  endif()
endfunction()
