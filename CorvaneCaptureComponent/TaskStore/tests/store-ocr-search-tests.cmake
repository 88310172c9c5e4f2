# The search over recognised texts: its normalising and matching, and the
# store operation over a real store in a temporary folder.
corvane_add_test(NAME TaskStoreOCRSearchTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OCRTextSearchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOCRSearchTest.cpp
  LIBS corvane_taskstore)
