# The page windows' shared helpers, on the platform's web page bridge.
add_library(corvane_component_web STATIC ${CMAKE_CURRENT_LIST_DIR}/CorvaneUI.cpp)
target_include_directories(corvane_component_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane_component_web PUBLIC corvane_platform_web corvane_platform)
target_link_libraries(corvane_component PUBLIC corvane_component_web)
