# Helpers shared by every folder's CMakeLists.txt.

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

# corvane_add_test(NAME <target> SOURCES <files...> LIBS <libs...> [ENV <k=v...>])
# Builds one GoogleTest executable and registers its cases with CTest.
function(corvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} corvane_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
          CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR} ${T_ENV})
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
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS "${labels}")
endfunction()

# corvane_add_fuzzer(NAME <test> SOURCE <file> LIBRARIES <targets...>
#                    PACKAGES <pkg-config names...> CORPUS <folder> [MAX_LEN <n>])
# A short, bounded libFuzzer run as a test. The fuzzer is built with clang by
# run-fuzzer.sh, apart from the main build's compiler, from the libraries' own
# source lists; PACKAGES are what those libraries link.
option(CORVANE_FUZZ "Run the fuzzers as tests (needs clang)" ON)
set(CORVANE_FUZZ_RUNNER "${CMAKE_CURRENT_LIST_DIR}/run-fuzzer.sh")
function(corvane_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SOURCE;CORPUS;MAX_LEN" "LIBRARIES;PACKAGES" ${ARGN})
  if(NOT CORVANE_FUZZ OR NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 8192)
  endif()
  find_program(CORVANE_CLANGXX clang++ REQUIRED)
  set(work ${CMAKE_BINARY_DIR}/fuzz/${F_NAME})
  set(sources)
  foreach(library IN LISTS F_LIBRARIES)
    get_target_property(library_sources ${library} SOURCES)
    get_target_property(library_dir ${library} SOURCE_DIR)
    foreach(source IN LISTS library_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${library_dir})
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  list(JOIN sources "\n" lines)
  file(GENERATE OUTPUT ${work}/sources.txt CONTENT "${lines}\n")
  cmake_path(ABSOLUTE_PATH F_SOURCE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(ABSOLUTE_PATH F_CORPUS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${F_NAME}
    COMMAND bash ${CORVANE_FUZZ_RUNNER} ${CMAKE_SOURCE_DIR} ${work} ${F_SOURCE} ${F_CORPUS}
            200000 ${F_MAX_LEN} ${F_PACKAGES})
  set_tests_properties(${F_NAME} PROPERTIES TIMEOUT 600 LABELS fuzz)
endfunction()
