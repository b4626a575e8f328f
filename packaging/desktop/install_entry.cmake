# Installs the desktop entry ENTRY, written from ENTRY.in, into
# APPLICATIONS_DIR, with @LAUNCHER@ standing for LAUNCHER_PATH as a command
# line of an entry's Exec key writes it: quoted where it holds more than
# letters, digits and / . _ + -, with " ` $ and \ escaped inside the quotes,
# % doubled, and then each backslash doubled as in any value of the file.
set(LAUNCHER "${LAUNCHER_PATH}")
string(REPLACE "%" "%%" LAUNCHER "${LAUNCHER}")
if(LAUNCHER MATCHES "[^-A-Za-z0-9/._+]")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" LAUNCHER "${LAUNCHER}")
  string(REPLACE "\\" "\\\\" LAUNCHER "\"${LAUNCHER}\"")
endif()
# The entry is written where it is installed, never in the build folder, so
# that installs for other prefixes can run at the same time.
file(READ "${ENTRY}.in" template)
string(CONFIGURE "${template}" entry @ONLY)
get_filename_component(name "${ENTRY}" NAME)
set(installed "$ENV{DESTDIR}${APPLICATIONS_DIR}/${name}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
file(CHMOD "${installed}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
