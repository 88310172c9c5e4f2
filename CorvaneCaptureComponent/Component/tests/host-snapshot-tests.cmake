# The host snapshot over a real store in a temporary folder with the real rule scripts.
corvane_add_test(NAME host_snapshot_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/CorvaneCaptureComponent/TaskStore/tests/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostSnapshotTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostSnapshotRecordsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostSnapshotRulesTest.cpp
  LIBS corvane_component)
