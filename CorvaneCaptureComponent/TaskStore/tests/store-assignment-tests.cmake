# Capture assignment, members and rounds, the whole-task deliverable change,
# assignment targets, merge and the single-capture change, over real stores
# with the real rule scripts.
corvane_add_test(NAME StoreCaptureAssignmentTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreCaptureAssignmentTest.cpp
  LIBS corvane_taskstore)
corvane_add_test(NAME StoreRoundsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreRoundsTest.cpp
  LIBS corvane_taskstore)
corvane_add_test(NAME StoreMaterialChangeTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreMaterialChangeTest.cpp
  LIBS corvane_taskstore)
corvane_add_test(NAME StoreAssignmentTargetsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreAssignmentTargetsTest.cpp
  LIBS corvane_taskstore)
