find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml libwebp)

# pellix_library(NAME [DEPENDENCY...]) makes the sources below the current folder the library pellix_NAME.
function(pellix_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(pellix_${name} STATIC ${sources})
    target_include_directories(pellix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pellix_${name} PUBLIC ${ARGN})
endfunction()
