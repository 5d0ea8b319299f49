# Every outside library, as an imported target. packages.txt names the Debian packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
# Text as phones set it: shaping, and the fonts of the scripts that the game's own font lacks.
pkg_check_modules(TextShaping REQUIRED IMPORTED_TARGET harfbuzz fontconfig)
pkg_check_modules(PugiXml REQUIRED IMPORTED_TARGET pugixml)
# Unicode: normal forms, case folding, look-alike letters and emoji sequences, for what players write.
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
find_library(TinyGltf tinygltf REQUIRED)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

pkg_check_modules(PangoCairo REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(ImageCodecs REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
find_library(Lame mp3lame REQUIRED)
