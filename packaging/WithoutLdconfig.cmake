# Run by CPack once it made the package (CPACK_POST_BUILD_SCRIPTS). CPack
# gives a package with shared libraries anywhere below /usr/lib maintainer
# scripts that only run ldconfig. The program folder's libraries are
# private, found through the programs' own search path ($ORIGIN), so those
# scripts do nothing for them, and a package with a postrm stays listed
# after its removal until it is purged. The package is made again without
# them; a script that does anything else is kept.
find_program(TESSMATE_DPKG_DEB dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${TESSMATE_DPKG_DEB} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  set(dropped "")
  foreach(script postinst postrm)
    if(EXISTS ${tree}/DEBIAN/${script})
      file(STRINGS ${tree}/DEBIAN/${script} lines)
      list(FILTER lines EXCLUDE REGEX "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|[ \t]*ldconfig|fi|[ \t]*)$")
      if(NOT lines)
        file(REMOVE ${tree}/DEBIAN/${script})
        list(APPEND dropped ${script})
      endif()
    endif()
  endforeach()
  if(dropped)
    execute_process(COMMAND ${TESSMATE_DPKG_DEB} --root-owner-group -Zgzip --build ${tree} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "${deb}: made again without its ldconfig-only ${dropped}")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
