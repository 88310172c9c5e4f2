# Attachments of a task: import, the presented versions, final marks and the
# two-phase deletion.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAttachmentImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAttachmentVersions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAttachmentVersionEdits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreFinalMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreAttachmentDeletion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AttachmentOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreTimeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskStorePayloads.cpp
)
