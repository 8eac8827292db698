# The Debian package: `make deb` (cpack -G DEB in the build folder) writes
# velmora-casino_<version>_<arch>.deb holding what `make install` puts under /usr.
#
# CPack rather than a debian/ folder and dpkg-buildpackage: the package is made from the same
# install rules that `make install` and its test already check, with no second list of files to
# keep in step, and dpkg-shlibdeps (which CPack runs) gives the same dependencies the Debian tools
# would. The suite is a native package (version without a Debian revision), so its changelog is
# changelog.gz.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora-casino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmora Casino developers")
set(CPACK_PACKAGE_CONTACT "The Velmora Casino developers <developers@velmora.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# `cpack` installs the project into its staging folder; the Makefile has built what is installed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_DEBIAN_PACKAGE_NAME velmora-casino)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
# Debian's "games" section is for programs installed in /usr/games; the suite installs to
# /usr/bin like any program (with velmora-odds, a tool beside it), so the package is "misc".
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmora.invalid/casino")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # velmora-casino_<version>_<arch>.deb
# The libraries the programs link, found by dpkg-shlibdeps. SQLite (the round history) and SDL2
# (sound) are loaded when first needed, so no tool sees them: the history is part of every
# visit and is a dependency; without SDL2 the suite plays silently, so it is recommended. Qt
# draws no window on X11 or Wayland without its platform plugins, and the faces of the titles
# and cards come from the two font packages. Qt's own catalogues are recommended: with them a
# German, French or Spanish player's file dialogs and standard buttons speak that language too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsqlite3-0, qt6-qpa-plugins, fonts-dejavu-core, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seven casino games sharing one credit balance")
# The first line of the package's description is the summary; CPack indents the rest as the
# control file wants it, an empty line becoming the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velmora Casino opens Keno, BlackJack, three video poker machines (Jacks or
Better, Jokers Wild, Deuces Wild), Slots and Scratch Card, each in a window of
its own, all staking from one balance of play credits. It shows the exact odds
of every game, coaches the best play at the poker and BlackJack tables,
analyses the casino video poker machines on any pay table with their strategy
charts, and keeps a history of every round.

velmora-odds, the command-line analyser, gives the same exact figures to
scripts. No money is ever staked or paid out.")

include(CPack)
