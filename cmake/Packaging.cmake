# The Debian package, built with CPack from what the install rules put in place.

set(CPACK_PACKAGE_NAME zahlenbild)
set(CPACK_PACKAGE_VENDOR "Zahlenbild")
set(CPACK_PACKAGE_CONTACT "Zahlenbild <spiel@zahlenbild.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic puzzles written in pictures")
# Lines of the long description stay within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Six equations, three across and three down, whose numbers are written in\n\
pictures. Every picture stands for one digit. The game has 32 puzzles, makes\n\
new ones at random, and comes with zahlenbild-cli to solve, check, generate,\n\
print and explain puzzles, rated and made by level: leicht, mittel, schwer\n\
and knifflig.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)
include(CPack)
