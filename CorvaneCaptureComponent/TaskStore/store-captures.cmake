# Captures, recognition results and source-field edits: creation and undo, the
# file copy they rely on, requester names, recognition decisions, demand
# revival, the recognition commit, split confirmation and source-field edits.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TaskFileCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCaptures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreRequester.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreDecisions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreRevival.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreRecognition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreSplit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreSourceEdits.cpp
)
