# The store core: durable files, path confinement, the store object, opening,
# commits, identity repair and orderings.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurableFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurableFilesWalk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathConfinement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreActivity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCommit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreEncoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOpen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOrdering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdentityRepair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OCRTextSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreOCRSearch.cpp
)
