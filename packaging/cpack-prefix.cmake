# cpack-prefix.cmake: read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE).
# A Debian package is made from a tree configured with the prefix /usr, where the library
# goes to the multiarch directory and the lintian override is installed; from any other tree
# cpack stops here, before it writes anything.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TORVANEL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "a Debian package needs a tree configured with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
