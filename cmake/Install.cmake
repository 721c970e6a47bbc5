# `cmake --install build/release --prefix DIR` gives a game that runs from DIR: the binary in bin/, its
# content in share/glintora/, a desktop entry and the icon in the hicolor theme. The folders are fixed,
# not taken from GNUInstallDirs, because the game finds its content at ../share/glintora beside its binary.
install(TARGETS glintora RUNTIME DESTINATION bin)
install(DIRECTORY ${GLINTORA_SHARE_DIR}/ DESTINATION share/glintora)
install(FILES ${CMAKE_BINARY_DIR}/share/applications/glintora.desktop DESTINATION share/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/ DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/glintora)
