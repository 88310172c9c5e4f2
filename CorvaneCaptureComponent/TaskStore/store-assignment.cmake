# Assignment: capture assignment, members and rounds, the whole-task deliverable
# change with host receipts, assignment targets, merge and the single-capture
# deliverable change.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreCaptureAssignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreRounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreMaterialChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAssignmentTargets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreMerge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreSingleCapture.cpp
)
