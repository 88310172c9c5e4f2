# Tests of the store core, in one executable (its own main starts the Qt
# application the rule scripts need). The crash test drives a helper that
# commits in a loop until it is killed.
corvane_add_test(NAME TaskStoreCoreTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DurableFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathConfinementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOpenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreHostilePathsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCommitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOrderingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCrashTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskStorePowerLossTest.cpp
  LIBS corvane_taskstore)
add_executable(TaskStoreCrashChild ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCrashChild.cpp)
target_link_libraries(TaskStoreCrashChild PRIVATE corvane_taskstore)
add_dependencies(TaskStoreCoreTest TaskStoreCrashChild)
target_compile_definitions(TaskStoreCoreTest PRIVATE
  CORVANE_STORE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures"
  CORVANE_CRASH_CHILD="$<TARGET_FILE:TaskStoreCrashChild>")
