# The catalog operations over a real store in a temporary folder with the real
# rule scripts: host activity, catalog pushes, name merge, host materials,
# catalog edits and removals, the presentation and the assignment report.
corvane_add_test(NAME TaskStoreCatalogTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogSyncTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogNameMergeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogReconciliationTest.cpp
  LIBS corvane_taskstore)
