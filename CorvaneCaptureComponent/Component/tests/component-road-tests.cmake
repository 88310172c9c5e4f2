# The capture road on a private X display (the capture tests' wrapper).
set(_component_x11_wrapper ${CMAKE_SOURCE_DIR}/tests/support/run-under-xvfb.sh)
add_executable(component_road_x11_tests ComponentRoadTest.cpp ${_component_support})
target_link_libraries(component_road_x11_tests PRIVATE corvane_component corvane_test_support Qt6::Widgets Qt6::Test
                      GTest::gtest GTest::gtest_main)
target_compile_definitions(component_road_x11_tests PRIVATE
  CORVANE_TEST_RESOURCES_DIR="${CORVANE_RESOURCES_DIR}"
  CORVANE_SCREENSHOT_TOOL="$<TARGET_FILE:corvane-screenshot>")
add_test(NAME component_road_x11_tests COMMAND ${_component_x11_wrapper} $<TARGET_FILE:component_road_x11_tests>)
set_tests_properties(component_road_x11_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR}"
  TIMEOUT 300)
