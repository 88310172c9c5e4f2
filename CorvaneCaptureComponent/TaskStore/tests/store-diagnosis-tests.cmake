# The diagnosis snapshot over real task folders and the export's cleaning.
corvane_add_test(NAME TaskStoreDiagnosisTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreDiagnosisTest.cpp
  LIBS corvane_taskstore)
