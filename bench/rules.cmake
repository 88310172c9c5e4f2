# Included from bench/CMakeLists.txt: one recognition decision of the real rule
# scripts through the bridge, on catalogs of a few hundred and a few thousand
# deliverables.
find_package(benchmark REQUIRED)
add_executable(corvane_bench_rules ${CMAKE_CURRENT_LIST_DIR}/rules_bench.cpp)
target_link_libraries(corvane_bench_rules PRIVATE corvane_assignment benchmark::benchmark)
target_compile_definitions(corvane_bench_rules PRIVATE
  CORVANE_BENCH_RULES="${CORVANE_RESOURCES_DIR}/Rules/assignment.js")
