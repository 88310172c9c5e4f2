# The diagnosis snapshot: a task's screenshot and recognition results gathered
# for the diagnosis export, and the cleaning of what it exports.
target_sources(corvane_taskstore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TaskStoreDiagnosis.cpp
)
