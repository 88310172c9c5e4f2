# The interactive capture session, its selection overlay, the flight toward the
# island and the screenshot tool. Added to corvane_capture from here so these
# sources stay apart from the OCR service's.

set(_capture_dir ${CMAKE_CURRENT_LIST_DIR})
set(_capture_session_sources
  ${_capture_dir}/CaptureGeometry.cpp
  ${_capture_dir}/SelectionOverlay.cpp
  ${_capture_dir}/CaptureController.cpp
  ${_capture_dir}/CaptureControllerX11.cpp
  ${_capture_dir}/FlightGeometry.cpp
  ${_capture_dir}/FlightLayerScene.cpp
  ${_capture_dir}/FlightDiagnostics.cpp
  ${_capture_dir}/FlightController.cpp
)
target_sources(corvane_capture PRIVATE ${_capture_session_sources})
target_link_libraries(corvane_capture PUBLIC Qt6::Gui Qt6::Widgets corvane_platform_windows)

# Focus hand-back and reading the screen speak X11
# directly.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CORVANE_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(corvane_capture PRIVATE PkgConfig::CORVANE_XCB)

# The screenshot tool the controller starts, beside the other executables.
add_executable(corvane-screenshot
  ${_capture_dir}/screenshot-tool/main.cpp
  ${_capture_dir}/screenshot-tool/ScreenshotToolArguments.cpp
  ${_capture_dir}/CaptureGeometry.cpp
  ${_capture_dir}/CaptureControllerX11.cpp
)
target_include_directories(corvane-screenshot PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane-screenshot PRIVATE corvane_platform Qt6::Gui PkgConfig::CORVANE_XCB)
# Whoever links the capture gets the tool built too.
add_dependencies(corvane_capture corvane-screenshot)
