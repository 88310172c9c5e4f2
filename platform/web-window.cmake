# The web page bridge: Qt WebEngine and WebChannel, kept out of the
# QtCore-only platform library so the non-GUI folders do not pull them in.
add_library(corvane_platform_web STATIC ${CMAKE_CURRENT_LIST_DIR}/WebWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/WebWindow.h
            ${CMAKE_CURRENT_LIST_DIR}/DesktopAppearance.cpp)
target_include_directories(corvane_platform_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane_platform_web PUBLIC corvane_platform Qt6::WebEngineWidgets Qt6::WebChannel
                      Qt6::Widgets Qt6::DBus)
