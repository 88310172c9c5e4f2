# The page helpers with real pages in Qt WebEngine.
corvane_add_test(NAME component_web_tests
  SOURCES CorvaneUITest.cpp ${CMAKE_SOURCE_DIR}/CorvaneCaptureComponent/Capture/tests/OCRTestSupport.cpp
  LIBS corvane_component_web corvane_assignment Qt6::Widgets Qt6::Test Qt6::WebEngineWidgets)
target_compile_definitions(component_web_tests PRIVATE
  CORVANE_TEST_RESOURCES_DIR="${CORVANE_RESOURCES_DIR}"
  CORVANE_COMPONENT_ARTEFACTS_DIR="${CMAKE_BINARY_DIR}/artefacts/component")
