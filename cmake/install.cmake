# Install rules (program, tables, library, CMake and pkg-config files, manual pages) and the
# Debian package made from them. Everything installed is relocatable: no file holds the prefix.
include(CMakePackageConfigHelpers)

# dpkg and lintian expect rwxr-xr-x directories whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TORVANEL_DATADIR ${CMAKE_INSTALL_DATADIR}/torvanel)      # gage finds it from bin/..
set(TORVANEL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/torvanel) # on find_package's search path

install(TARGETS gage RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# GAGE.DAT, every shipped gauge system, their tolerance bands and the conductor tables
# (TORVANEL_TABLES: see buildtree.cmake).
install(FILES ${PROJECT_SOURCE_DIR}/GAGE.DAT ${TORVANEL_TABLES} DESTINATION ${TORVANEL_DATADIR})

install(TARGETS dialogue EXPORT torvanel-targets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dialogue/dialogue.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/dialogue)

install(EXPORT torvanel-targets NAMESPACE torvanel:: DESTINATION ${TORVANEL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/torvanel-config.cmake.in
                              ${PROJECT_BINARY_DIR}/torvanel-config.cmake
                              INSTALL_DESTINATION ${TORVANEL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/torvanel-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/torvanel-config.cmake
              ${PROJECT_BINARY_DIR}/torvanel-config-version.cmake
        DESTINATION ${TORVANEL_CMAKEDIR})

# The .pc file names its prefix relative to where it lies (pkg-config's ${pcfiledir}), so a
# moved or unpacked tree still works. Absolute directories given at configure time stay as
# they were given.
set(TORVANEL_PCDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${TORVANEL_PCDIR}")
  set(PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH PC_PREFIX "/p/${TORVANEL_PCDIR}" "/p")
  string(REGEX REPLACE "/$" "" PC_PREFIX "\${pcfiledir}/${PC_PREFIX}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/torvanel-dialogue.pc.in
               ${PROJECT_BINARY_DIR}/torvanel-dialogue.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/torvanel-dialogue.pc DESTINATION ${TORVANEL_PCDIR})

# The pages carry the version and are installed compressed (gzip -9n: no name or time in
# the header, so a rebuild gives the same bytes); cf(3), mindec(3), vpr(3) and vin(3) are
# symbolic links to dialogue(3), installed as links.
find_program(GZIP gzip REQUIRED)
set(pages)
foreach(page gage.1 dialogue.3)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page} ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
                     COMMAND ${GZIP} -9nf -k ${PROJECT_BINARY_DIR}/man/${page}
                     DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
                     COMMENT "Compressing the manual page ${page}")
  list(APPEND pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${pages})
foreach(link cf mindec vpr vin)
  file(CREATE_LINK dialogue.3.gz ${PROJECT_BINARY_DIR}/man/${link}.3.gz SYMBOLIC)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/man/gage.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/dialogue.3.gz ${PROJECT_BINARY_DIR}/man/cf.3.gz
              ${PROJECT_BINARY_DIR}/man/mindec.3.gz ${PROJECT_BINARY_DIR}/man/vpr.3.gz
              ${PROJECT_BINARY_DIR}/man/vin.3.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

# Shell completion, where each shell looks under the prefix; Debian's zsh looks in
# vendor-completions for what packages ship.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(TORVANEL_ZSHDIR ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
else()
  set(TORVANEL_ZSHDIR ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/completion/gage.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME gage)
install(FILES ${PROJECT_SOURCE_DIR}/completion/_gage DESTINATION ${TORVANEL_ZSHDIR})

# The copyright and a compressed changelog, where Debian keeps a package's; the lintian
# override says why gage is linked statically. The package is built from a tree configured
# with the prefix /usr (see README), which is also what puts the library in lib/<triplet>.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog
               @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
                   COMMAND ${GZIP} -9nf -k ${PROJECT_BINARY_DIR}/doc/changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME torvanel)
endif()

# cpack -G DEB in the build directory: torvanel_<version>_<arch>.deb under /usr. Its
# dependencies are what dpkg-shlibdeps finds in gage: none for the normal, static build.
set(CPACK_PACKAGE_NAME torvanel)
set(CPACK_PACKAGE_VENDOR "TORVANEL")
set(CPACK_PACKAGE_CONTACT "TORVANEL maintainers <maintainers@users.noreply.c-seed-2deeadf0.example>")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: cpack would put that one line above every package's
# description, the chart printer's too. Each description begins with its own summary.
set(CPACK_PACKAGE_DESCRIPTION
    "wire and sheet gauge sizes, and a value-dialogue library
gage tells the size of a wire or sheet gauge and the gauge closest to a
thickness, in a short dialogue or from the command line, for AWG, MSG, SWG
and other gauge systems, drills and screws, with the figures a chart gives:
area, metric cable size, resistance and weight. The package also holds
libdialogue, a static C++ library that prints any scalar with just enough
decimals and prompts for a value with a default, with its CMake and
pkg-config files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON) # the binaries go out stripped
# Only a tree configured for /usr makes the Debian package (above): cpack in another stops
# with one line that says so, before it writes any package.
set(CPACK_TORVANEL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/cpack-prefix.cmake")

# ---- The chart printer: gage-chart and its page, in a package of its own -------------------
# torvanel-chart holds what needs cairo, so the static gage alone never pulls in cairo's
# tree. Everything above is the component "Unspecified", packaged as torvanel; the font is
# no library dependency that dpkg-shlibdeps could find, so it is named here.
if(GAGE_HAS_CHART)
  install(TARGETS gage-chart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT chart)
  # its page compressed as gage's are; the copyright and changelog where Debian keeps a
  # package's, under the package's own name
  configure_file(${PROJECT_SOURCE_DIR}/man/gage-chart.1 ${PROJECT_BINARY_DIR}/man/gage-chart.1
                 @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/gage-chart.1.gz
                     COMMAND ${GZIP} -9nf -k ${PROJECT_BINARY_DIR}/man/gage-chart.1
                     DEPENDS ${PROJECT_BINARY_DIR}/man/gage-chart.1
                     COMMENT "Compressing the manual page gage-chart.1")
  add_custom_target(chartpage ALL DEPENDS ${PROJECT_BINARY_DIR}/man/gage-chart.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/gage-chart.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT chart)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/torvanel-chart COMPONENT chart)
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME torvanel)
set(CPACK_DEBIAN_CHART_PACKAGE_NAME torvanel-chart)
set(CPACK_DEBIAN_CHART_PACKAGE_DEPENDS "torvanel (= ${PROJECT_VERSION}), fonts-dejavu-core")
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_CHART_DESCRIPTION
    "true-scale wire and sheet gauge charts (PDF, SVG, PNG) for gage
This package holds gage-chart, the chart printer that gage chart runs: it
draws true-scale gauge charts as PDF, SVG and PNG, a page a gauge system,
each gauge with its size in inches and millimetres beside a circle of the
wire's diameter or a bar of the sheet's thickness, with calibration bars to
check the print.")
# ---- end of the chart printer --------------------------------------------------------------

include(CPack)
