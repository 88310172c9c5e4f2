# What the editor's page actions stand on without the window: the host's
# values, the tag commit, the task snapshot and the dialogs over the window.
add_library(corvane_editor_parts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EditorHostContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorAssignmentCommit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorTaskSnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorQuestions.cpp
)
target_include_directories(corvane_editor_parts PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane_editor_parts PUBLIC
  corvane_taskstore corvane_capture corvane_component_web Qt6::Widgets)
