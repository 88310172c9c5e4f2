if(TARGET corvane_component)
  add_executable(corvane_bench_capture_road ${CMAKE_CURRENT_LIST_DIR}/capture_road_bench.cpp)
  target_link_libraries(corvane_bench_capture_road PRIVATE corvane_component Qt6::Widgets benchmark::benchmark)
endif()
