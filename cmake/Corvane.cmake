# Helpers shared by every folder's CMakeLists.txt.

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
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
