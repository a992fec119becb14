# Read by CPack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the
# Debian package installs under /usr; the source package holds the tree as
# it is, not below a usr/ of its own.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  unset(CPACK_PACKAGING_INSTALL_PREFIX)
endif()
