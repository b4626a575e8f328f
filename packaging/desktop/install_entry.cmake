# Installs the desktop entry ENTRY (written from ENTRY.in) into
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
configure_file(${ENTRY}.in ${ENTRY} @ONLY)
file(INSTALL ${ENTRY} DESTINATION "${APPLICATIONS_DIR}")
