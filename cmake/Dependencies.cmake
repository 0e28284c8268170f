find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
# Playing needs neither.
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The feature macros that these packages suggest are on already, and would set the precompiled headers aside.
foreach(package SDL HTTPLIB)
    get_target_property(options PkgConfig::${package} INTERFACE_COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "_SOURCE|_REENTRANT|NOTFOUND")
    set_target_properties(PkgConfig::${package} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
endforeach()

# Only the Java library and its tests need a JDK; the desktop game builds without one.
find_program(SIMMER_JAVAC javac HINTS ENV JAVA_HOME PATH_SUFFIXES bin NO_CACHE)
if(SIMMER_JAVAC)
    file(REAL_PATH ${SIMMER_JAVAC} javac)
    get_filename_component(SIMMER_JDK ${javac}/../.. ABSOLUTE)
endif()
if(NOT EXISTS ${SIMMER_JDK}/include/jni.h)
    unset(SIMMER_JDK)
    message(STATUS "No JDK found: leaving out libsimmerstreet.so and its tests")
endif()
