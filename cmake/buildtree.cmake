# The build tree laid out as an install tree: bin/gage beside share/torvanel/, which holds
# GAGE.DAT, the shipped systems and the code's conductor tables (data/*.tab), so a built
# binary finds its tables as an installed one does, relative to itself, and nothing needs
# the source tree's path compiled in.

# A table added to data/ later is picked up on the next build, which then configures again.
# The tolerance bands (NAME.tol) and the conductor tables (NAME.tab) lie beside the systems'
# files.
file(GLOB TORVANEL_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.dat
     ${PROJECT_SOURCE_DIR}/data/*.tol ${PROJECT_SOURCE_DIR}/data/*.tab)
set(TORVANEL_BUILDSHARE ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/torvanel)

set(copied)
foreach(table ${PROJECT_SOURCE_DIR}/GAGE.DAT ${TORVANEL_TABLES})
  get_filename_component(name ${table} NAME)
  add_custom_command(OUTPUT ${TORVANEL_BUILDSHARE}/${name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TORVANEL_BUILDSHARE}
                     COMMAND ${CMAKE_COMMAND} -E copy ${table} ${TORVANEL_BUILDSHARE}/${name}
                     DEPENDS ${table}
                     COMMENT "Copying ${name} into the build tree's share/torvanel")
  list(APPEND copied ${TORVANEL_BUILDSHARE}/${name})
endforeach()
# Every target that runs gage from the build tree depends on this one.
add_custom_target(gagedata ALL DEPENDS ${copied})
