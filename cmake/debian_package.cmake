# `cpack -G DEB` in the build folder makes wendrake_<version>_<arch>.deb of what `cmake --install`
# installs, for a Debian desktop.
set(CPACK_PACKAGE_NAME wendrake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Wendrake developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing practice game with Japanese sentences")
# Lines of at most 80 columns, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Wendrake shows a Japanese sentence and its romanised answer line, and"
       "the player types the answer key by key; a wrong key is refused with a"
       "beep. A game of twenty questions ends with a score sheet, a grade and a"
       "top-five ranking kept between runs. The questions are a plain text file"
       "that the game's own editor extends."
       "."
       "A course of lessons, for romaji input and for kana input, leads from the"
       "home row to whole sentences, each lesson with targets of accuracy and"
       "keys per minute. Kana input types the same questions by the JIS kana"
       "keys. A keyboard guide under the game lights the next key and names the"
       "finger that types it, on the desktop's own layout too."
       "."
       "Answers can be made from the reading of a question, read with MeCab and"
       "its IPA dictionary: in the editor, from a whole text cut into questions,"
       "and in a check of the question file. A history of every game feeds a"
       "statistics window and a practice game on the weakest keys."
       "."
       "For a school, the teacher's tool wendrake-class keeps a class's pupils,"
       "assigned lessons and reports on a PostgreSQL server.")
set(CPACK_PACKAGE_CONTACT "Wendrake developers <wendrake@wendrake.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens draw with these fonts by name; the beep's library is loaded when the first tone
# plays, SQLite when the history is first used, MeCab at the first reading and Qt Svg by Qt's
# plugin for the SVG icon, where shlibdeps cannot see them. Qt's own buttons and dialogs speak
# Japanese only with its translations, and readings need the IPA dictionary, without which the
# game still plays. The drills make their word list from EDICT and kanjidic; without them the
# rest of the game is the same.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2, libpulse0, libsqlite3-0, libqt6svg6, libmecab2"
)
# The drills' word list is made from EDICT and kanjidic, and the teacher's wendrake-class loads
# libpq when it connects; a player without them never needs them, so they are recommended rather
# than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, mecab-ipadic-utf8, edict, kanjidic, libpq5")
# Files installed by cmake are owned by whoever built them; the package gives them to root.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
