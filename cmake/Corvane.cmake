# Helpers shared by every folder's CMakeLists.txt.

# The one main of the widget tests (a QApplication, offscreen by default): a
# test lists it among its sources.
set(CORVANE_WIDGET_TEST_MAIN "${CMAKE_CURRENT_LIST_DIR}/../tests/WidgetTestMain.cpp")
cmake_path(NORMAL_PATH CORVANE_WIDGET_TEST_MAIN)

# corvane_add_test(NAME <target> SOURCES <files...> LIBS <libs...> [ENV <k=v...>])
# Builds one GoogleTest executable and registers its cases with CTest.
function(corvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
          CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR} ${T_ENV})
  # gtest_discover_tests splits a list-valued ENVIRONMENT property into separate
  # arguments, so the variables are set by running the binary through env(1),
  # for discovery and for every test alike.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${env})
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()
