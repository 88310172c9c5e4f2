# Attachment import, presented versions, final marks and the two-phase
# deletion over real stores in temporary folders, with the real rule scripts.
corvane_add_test(NAME TaskStoreAttachmentsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAttachmentsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTimelineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStorePayloadsTest.cpp
  LIBS corvane_taskstore)
