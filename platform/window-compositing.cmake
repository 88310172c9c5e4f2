# Whether translucent windows show through, window shapes and X11 stacking:
# Qt Widgets and xcb, kept out of the QtCore-only platform library.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CORVANE_PLATFORM_XCB REQUIRED IMPORTED_TARGET xcb)
add_library(corvane_platform_windows STATIC ${CMAKE_CURRENT_LIST_DIR}/WindowCompositing.cpp
            ${CMAKE_CURRENT_LIST_DIR}/WindowCompositing.h)
target_include_directories(corvane_platform_windows PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane_platform_windows PUBLIC Qt6::Widgets PRIVATE PkgConfig::CORVANE_PLATFORM_XCB)
