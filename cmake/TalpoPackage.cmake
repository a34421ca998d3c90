# The Debian packages, made by `cpack -G DEB` in the release build:
# talpo_<version>_amd64.deb (the programs: install components "tool" and
# "tool_deb") and talpo-dev_<version>_amd64.deb (the library: "dev" and
# "dev_deb").  The *_deb components hold what only a package needs, so that
# `cmake --install` leaves them out.
set(CPACK_PACKAGE_NAME talpo)
set(CPACK_PACKAGE_VENDOR "The TALPO developers")
set(CPACK_PACKAGE_CONTACT "${TALPO_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tool tool_deb dev dev_deb)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALPO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The programs are linked statically, so this finds nothing to depend on;
# it is the safety net for a program that could not be.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME talpo)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_TOOL_DESCRIPTION
    "syntax checker for REXX programs
TALPO checks REXX programs for syntax errors without running them. It reads
each program once, from front to back, stops at the first syntax error and
reports it with a numbered message and its line and column.
.
The classic command, talpo, checks one file and reports on the console.
talpo-check checks files and whole folders in parallel and writes its findings
in formats that compilers, editors, GitHub Actions and SARIF consumers read,
which makes it suitable for continuous integration and pre-commit hooks.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME talpo-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "syntax checker for REXX programs - library
TALPO checks REXX programs for syntax errors without running them. This
package holds its checker as a static library, the C++ header
<talpo/check.h> and a CMake package configuration: find_package(talpo) and
link the target talpo::core to check programs held in files or in memory.")

# Each package carries its copyright file and changelog (changelog.gz: the
# version has no Debian revision, so the packages are native).
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -n -9 -f ${PROJECT_BINARY_DIR}/packaging/changelog)
foreach(component tool dev)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          RENAME changelog.gz COMPONENT ${component}_deb EXCLUDE_FROM_ALL)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talpo-dev COMPONENT dev_deb EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talpo.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME talpo
        COMPONENT tool_deb EXCLUDE_FROM_ALL)

include(CPack)
cpack_add_component(tool GROUP tool)
cpack_add_component(tool_deb GROUP tool)
cpack_add_component(dev GROUP dev)
cpack_add_component(dev_deb GROUP dev)
