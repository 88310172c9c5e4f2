# The catalog operations over a real store in a temporary folder with the real
# rule scripts: display activity, catalog pushes, name merge, host materials,
# catalog edits and removals, the presentation and the assignment report.
corvane_add_test(NAME TaskStoreCatalogTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogActivityTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogSyncTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogNameMergeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogReconciliationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogConfigurationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogRemovalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogPresentationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssignmentReportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogRulesFailureTest.cpp
  LIBS corvane_taskstore)
