# One task's diagnosis archive over a real store: the payload, the real ZIP
# unpacked and compared, the installer's refusals and the save dialog offscreen.
corvane_add_test(NAME capture_diagnosis_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DiagnosisExportTest.cpp
  LIBS corvane_capture Qt6::Widgets Qt6::Test PkgConfig::CORVANE_LIBZIP)
target_compile_definitions(capture_diagnosis_tests PRIVATE
  CORVANE_DIAGNOSIS_ARTEFACTS_DIR="${CMAKE_BINARY_DIR}/artefacts/diagnosis")
