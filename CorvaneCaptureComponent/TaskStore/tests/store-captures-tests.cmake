# Captures, recognition results and source-field edits over real stores in
# temporary folders, with the real rule scripts.
corvane_add_test(NAME TaskStoreCapturesTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCapturesTest.cpp
  LIBS corvane_taskstore)
corvane_add_test(NAME TaskStoreRecognitionTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreRecognitionTest.cpp
  LIBS corvane_taskstore)
corvane_add_test(NAME TaskStoreDecisionsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreDecisionsTest.cpp
  LIBS corvane_taskstore corvane_test_catalog)
corvane_add_test(NAME TaskStoreSourceEditsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreSourceEditsTest.cpp
  LIBS corvane_taskstore)
# A child that creates and recognises captures until it is killed.
corvane_add_test(NAME TaskStoreCaptureCrashTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCaptureCrashTest.cpp
  LIBS corvane_taskstore)
add_executable(TaskStoreCaptureCrashChild ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCaptureCrashChild.cpp)
target_link_libraries(TaskStoreCaptureCrashChild PRIVATE corvane_taskstore)
add_dependencies(TaskStoreCaptureCrashTest TaskStoreCaptureCrashChild)
target_compile_definitions(TaskStoreCaptureCrashTest PRIVATE
  CORVANE_CAPTURE_CRASH_CHILD="$<TARGET_FILE:TaskStoreCaptureCrashChild>")
