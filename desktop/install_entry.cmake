# Run by cmake --install: writes the desktop entry with the installed
# game's own path, so that the desktop's menu starts it from any prefix,
# whether its bin folder is on PATH or not. VOLTRUNNER_BUILD names the build
# folder, where the entry is made before it is installed.
set(program "${CMAKE_INSTALL_PREFIX}/bin/voltrunner")
# The path is quoted as an Exec key asks: inside the quotes a backslash
# goes before ", `, $ and \; then the entry's own string escapes double
# every backslash, and a % is written %%.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(VOLTRUNNER_EXEC "\"${quoted}\"")
configure_file("${CMAKE_CURRENT_LIST_DIR}/voltrunner.desktop.in"
               "${VOLTRUNNER_BUILD}/desktop/voltrunner.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${VOLTRUNNER_BUILD}/desktop/voltrunner.desktop")
