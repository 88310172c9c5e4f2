# Tests of the capture session, the overlay, the flight and the screenshot tool.
set(_session_tests_dir ${CMAKE_CURRENT_LIST_DIR})
set(_capture_artefacts ${CMAKE_BINARY_DIR}/artefacts/capture)

# Pure geometry, overlay drawing and the flight: offscreen.
corvane_add_test(NAME capture_session_tests
  SOURCES ${_session_tests_dir}/CaptureGeometryTest.cpp
          ${_session_tests_dir}/SelectionOverlayTest.cpp
          ${_session_tests_dir}/FlightGeometryTest.cpp
          ${_session_tests_dir}/FlightSceneTest.cpp
          ${_session_tests_dir}/FlightControllerTest.cpp
          ${_session_tests_dir}/../screenshot-tool/ScreenshotToolArguments.cpp
  LIBS corvane_capture Qt6::Widgets Qt6::Test)
target_compile_definitions(capture_session_tests PRIVATE
  CORVANE_CAPTURE_ARTEFACTS_DIR="${_capture_artefacts}")

# The capture in a Wayland session, against a screenshot portal of the test's
# own on a private bus: offscreen.
corvane_add_test(NAME capture_portal_tests
  SOURCES ${_session_tests_dir}/CapturePortalTest.cpp ${CMAKE_SOURCE_DIR}/platform/tests/PrivatePortalBus.h
  LIBS corvane_capture Qt6::Widgets Qt6::Test Qt6::DBus)
target_compile_definitions(capture_portal_tests PRIVATE
  CORVANE_CAPTURE_ARTEFACTS_DIR="${_capture_artefacts}")

# The real capture on an X11 display of its own: the overlay, the tool and the
# pixels it writes. The wrapper starts a virtual display around the binary.
add_executable(capture_session_x11_tests ${_session_tests_dir}/CaptureControllerTest.cpp)
target_link_libraries(capture_session_x11_tests PRIVATE corvane_capture corvane_test_support Qt6::Widgets Qt6::Test
                      GTest::gtest GTest::gtest_main)
target_compile_definitions(capture_session_x11_tests PRIVATE
  CORVANE_CAPTURE_ARTEFACTS_DIR="${_capture_artefacts}"
  CORVANE_SCREENSHOT_TOOL="$<TARGET_FILE:corvane-screenshot>")
add_test(NAME capture_session_x11_tests
  COMMAND ${CMAKE_SOURCE_DIR}/tests/support/run-under-xvfb.sh $<TARGET_FILE:capture_session_x11_tests>)
set_tests_properties(capture_session_x11_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;CORVANE_RESOURCES=${CORVANE_RESOURCES_DIR}"
  TIMEOUT 300)
