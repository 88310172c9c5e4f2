# Catalog operations: host activity, catalog push with name merge and host
# material reconciliation, catalog edits and removals, the native catalog
# presentation and the assignment report.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreHostActivity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreNameMerge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreReconciliation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCatalogSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCatalogConfiguration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCatalogRemoval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCatalogPresentation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAssignmentReport.cpp
)
