# For test scripts that run a Windows host of an installed prefix under Wine:
# WINEPATH gets the prefix's bin folder (the DLL) and the folders of the GCC
# runtime DLLs, which such hosts link by default (the library's DLL carries
# its own copy, and the two must get along).
#   include(<source>/cmake/WineHostPath.cmake)
#   tivolen_wine_host_path(<C++ compiler> <prefix>/bin)
function(tivolen_wine_host_path compiler bindir)
    set(path "Z:${bindir}")
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND "${compiler}" -print-file-name=${dll}
                        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(found "${found}" DIRECTORY)
        string(APPEND path ";Z:${found}")
    endforeach()
    set(ENV{WINEPATH} "${path}")
endfunction()
