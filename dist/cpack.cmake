# The Debian package: `cpack -G DEB` in the build tree. The libraries the
# programs link come from dpkg-shlibdeps; what they load or read at run time
# is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morisora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese braille transcription editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Transcribes Japanese text written in word-spaced hiragana into six-dot\n\
braille, shows it as a reader feels it and mirrored for writing, and prints\n\
it on an ordinary printer. Includes the command-line converter\n\
morisora-convert.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Morisora developers <developers@morisora.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded or read at run time, so dpkg-shlibdeps cannot see them: Qt's
# platform plugins (xcb, wayland), the MeCab dictionary, CUPS for the
# printers, and a Japanese font for every caption.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libmecab2, open-jtalk-mecab-naist-jdic, libcups2, fonts-ipafont-gothic | fonts-japanese-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
