# Helpers shared by every folder's CMakeLists.txt.

# corvane_include_tree(<target>)
# Gives a library its public include path: a folder of the build that holds
# only the library's own folder, linked in at its place in the repository. The
# sources keep including "CorvaneCaptureComponent/TaskStore/TaskStore.h", and a
# target sees the headers of itself and of what it links, nothing else, so a
# dependency nobody declared fails to compile.
function(corvane_include_tree target)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "/$" "" folder "${folder}")
  set(tree ${CMAKE_BINARY_DIR}/include-trees/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${tree}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${tree}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
  endif()
endfunction()

# The one main of the widget tests (a QApplication, offscreen by default): a
# test lists it among its sources.
set(CORVANE_WIDGET_TEST_MAIN "${CMAKE_CURRENT_LIST_DIR}/../tests/WidgetTestMain.cpp")
cmake_path(NORMAL_PATH CORVANE_WIDGET_TEST_MAIN)

# The core libraries, whose tests CI also runs in the sanitizer build: their
# cases carry the label "core" and the target corvane_core_tests builds them.
set(CORVANE_CORE_TEST_FOLDERS platform CorvaneCaptureComponent/Assignment CorvaneCaptureComponent/TaskStore
    island-core native-host)
if(CORVANE_BUILD_TESTS)
  add_custom_target(corvane_core_tests)
endif()

# Whether any of the given targets links Qt WebEngine, directly or through
# what it links. Sees the targets defined so far: folders are added in
# dependency order.
function(_corvane_links_web_engine result)
  set(pending ${ARGN})
  set(seen)
  set(${result} FALSE PARENT_SCOPE)
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(item "${CMAKE_MATCH_1}")
    endif()
    if(item IN_LIST seen OR item MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND seen "${item}")
    if(item MATCHES "^Qt6?::WebEngine")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(imported "${item}" IMPORTED)
    get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
    if(NOT imported)
      get_target_property(linked "${item}" LINK_LIBRARIES)
      if(linked)
        list(APPEND pending ${linked})
      endif()
    endif()
  endwhile()
endfunction()

set(CORVANE_SUITE_DISCOVERY "${CMAKE_CURRENT_LIST_DIR}/DiscoverSuites.cmake")
if(CORVANE_BUILD_TESTS)
  # A suite's entry prints every case it ran; should a failing one print more
  # than CTest keeps, its middle goes, so the start and GoogleTest's closing
  # list of failed cases both stay.
  file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
       "set(CTEST_CUSTOM_MAXIMUM_FAILED_TEST_OUTPUT_SIZE 1048576)\nset(CTEST_CUSTOM_TEST_OUTPUT_TRUNCATION middle)\n")
endif()

# What every test gets in its environment: the resource folder, where it
# keeps what a person looks at, and a cache home of the build's (the OCR
# engine keeps its compiled modules in the user's cache, which a test leaves
# alone). Paths of the trees reach the tests this way rather than compiled
# in, so their objects are the same in every checkout and a compiler cache
# serves any clone.
set(CORVANE_TEST_CACHE_HOME XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)
set(CORVANE_TEST_ENVIRONMENT CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR}
    CORVANE_ARTEFACTS=${CMAKE_BINARY_DIR}/artefacts ${CORVANE_TEST_CACHE_HOME})

# corvane_add_test(NAME <target> SOURCES <files...> LIBS <libs...> [ENV <k=v...>])
# Builds one GoogleTest executable and registers its cases with CTest: one
# entry per case, or, for a binary that links Qt WebEngine (whose start-up
# costs seconds), one entry per suite named <target>.<suite>.
function(corvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  # A test's sources each keep fixtures and helpers of their own names.
  set_property(TARGET ${T_NAME} PROPERTY UNITY_BUILD OFF)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} corvane_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
          ${CORVANE_TEST_ENVIRONMENT} ${T_ENV})
  # gtest_discover_tests splits a list-valued ENVIRONMENT property into separate
  # arguments, so the variables are set by running the binary through env(1),
  # for discovery and for every test alike.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${env})
  set(labels)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "/tests$" "" folder "${folder}")
  if(folder IN_LIST CORVANE_CORE_TEST_FOLDERS)
    set(labels core)
    add_dependencies(corvane_core_tests ${T_NAME})
  endif()
  _corvane_links_web_engine(web_engine ${T_LIBS})
  if(NOT web_engine)
    gtest_discover_tests(${T_NAME}
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300 LABELS "${labels}")
    return()
  endif()
  set(discovered ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites.cmake)
  set(parameters ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites_parameters.cmake)
  file(GENERATE OUTPUT ${parameters} CONTENT "set(TEST_TARGET [==[${T_NAME}]==])
set(TEST_COMMAND [==[/usr/bin/env;${env};$<TARGET_FILE:${T_NAME}>]==])
set(TEST_LABELS [==[${labels}]==])
set(TEST_TIMEOUT 900)
set(TEST_OUTPUT [==[${discovered}]==])
")
  add_custom_command(TARGET ${T_NAME} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PARAMETERS=${parameters} -P ${CORVANE_SUITE_DISCOVERY}
    BYPRODUCTS ${discovered}
    VERBATIM)
  # Until the binary is built, one entry says so and fails.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS [==[${discovered}]==])
  include([==[${discovered}]==])
else()
  add_test([==[${T_NAME}_NOT_BUILT]==] [==[${T_NAME}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# corvane_add_fuzzer(NAME <target> SOURCE <file> LIBRARIES <targets...>
#                    CORPUS <folder> [MAX_LEN <n>])
# A libFuzzer target of the fuzz build (clang, -DCORVANE_FUZZERS=ON, with
# -DCORVANE_SANITIZE=address,undefined: scripts/test-fuzz), linking the
# libraries it exercises, and its short, bounded run as a test labelled
# "fuzz". New inputs go to <build>/fuzz/<target>/corpus; CORPUS is read only.
# Other builds define nothing.
option(CORVANE_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
if(CORVANE_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORVANE_FUZZERS needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                        "-DCMAKE_C_COMPILER=clang (scripts/test-fuzz does)")
  endif()
  # Coverage feedback from the libraries, not just the fuzzer's own file.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(corvane_fuzzers)
endif()
function(corvane_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SOURCE;CORPUS;MAX_LEN" "LIBRARIES" ${ARGN})
  if(NOT CORVANE_FUZZERS)
    return()
  endif()
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 8192)
  endif()
  add_executable(${F_NAME} ${F_SOURCE})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBRARIES})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  add_dependencies(corvane_fuzzers ${F_NAME})
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/${F_NAME}/corpus)
  file(MAKE_DIRECTORY ${corpus})
  cmake_path(ABSOLUTE_PATH F_CORPUS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${F_NAME}
    COMMAND ${F_NAME} -runs=200000 -max_total_time=20 -max_len=${F_MAX_LEN} -timeout=10 ${corpus} ${F_CORPUS})
  set_tests_properties(${F_NAME} PROPERTIES
    TIMEOUT 600 LABELS fuzz ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# corvane_unoptimised_test_code()
# Compiles every target defined in a tests/ folder (the tests, their helpers
# and test-only children) without optimisation. Test code runs for
# milliseconds, and optimising its large generated test bodies costs more
# compile time than anything else in the build; the libraries under test keep
# the build's own flags. Called once, after every folder is added.
function(corvane_unoptimised_test_code)
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${children})
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
    if(NOT folder MATCHES "(^|/)tests(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${target} PRIVATE -O0)
      endif()
    endforeach()
  endwhile()
endfunction()

# corvane_add_node_test(NAME <name> FILE <test.mjs> [IN <wrapper...>]
#                       [TIMEOUT <s>] [ENV <k=v...>] [LOCK <resource>])
# One file of Node's test runner, run from its folder against the built process
# (CORVANE_NATIVE_HOST, CORVANE_RESOURCES), inside a wrapper that gives it a
# display or a desktop session when IN names one.
function(corvane_add_node_test)
  cmake_parse_arguments(N "" "NAME;FILE;TIMEOUT;LOCK" "IN;ENV" ${ARGN})
  find_program(NODE_EXECUTABLE node REQUIRED)
  if(NOT N_TIMEOUT)
    set(N_TIMEOUT 300)
  endif()
  add_test(NAME ${N_NAME}
    COMMAND ${N_IN} ${NODE_EXECUTABLE} --test ${CMAKE_CURRENT_SOURCE_DIR}/${N_FILE}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(env CORVANE_NATIVE_HOST=$<TARGET_FILE:CorvaneNativeHost> CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR}
      ${CORVANE_TEST_CACHE_HOME} ${N_ENV})
  set_tests_properties(${N_NAME} PROPERTIES TIMEOUT ${N_TIMEOUT} ENVIRONMENT "${env}")
  if(N_LOCK)
    set_tests_properties(${N_NAME} PROPERTIES RESOURCE_LOCK ${N_LOCK})
  endif()
endfunction()
