# `make package`: a Debian package of everything `cmake --install` puts in
# place, with the run-time libraries it needs found by dpkg-shlibdeps.
set(KALVO_PAKKE_VEDLIGEHOLDER "Mavro <kalvo@example.com>" CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvo)
set(CPACK_PACKAGE_VENDOR Mavro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KALVO_PAKKE_VEDLIGEHOLDER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for Danish loans and leases")
set(CPACK_PACKAGE_DESCRIPTION "Kalvo solves annuity loans, serial loans and leasing contracts: it finds
the missing payment, amount, term count or rate and builds the schedule
term by term, settles a contract on a date and spreads it over accounting
years. Documents are saved as .kv files. The kalvo-cli command runs the
same engine without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is opened only when a workbook is written, so dpkg-shlibdeps
# does not see it: its package (libxlsxwriter.so.4 → libxlsxwriter4) is named.
get_property(kalvo_xlsx_soname GLOBAL PROPERTY KALVO_XLSX_SONAME)
if(kalvo_xlsx_soname MATCHES "^lib(.+)\\.so\\.([0-9]+)$")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "lib${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
endif()
# The default report face (Arial) has its metric twin in fonts-liberation;
# Qt's own dialogs speak Danish with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Python module is built for one interpreter's version; the book job
# runs on Dask.
get_property(kalvo_python_version GLOBAL PROPERTY KALVO_PYTHON_VERSION)
if(kalvo_python_version)
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\1" kalvo_python_major ${kalvo_python_version})
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" kalvo_python_minor ${kalvo_python_version})
  math(EXPR kalvo_python_naeste "${kalvo_python_minor} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "python3 (>= ${kalvo_python_version}), python3 (<< ${kalvo_python_major}.${kalvo_python_naeste})")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-dask, python3-distributed")
endif()
include(CPack)
