# Fails unless `locale -a` lists de_DE.UTF-8 (in any of its spellings).
if(NOT LOCALE)
    message(FATAL_ERROR "no `locale` program: run scripts/install-deps test")
endif()
execute_process(COMMAND ${LOCALE} -a OUTPUT_VARIABLE locales RESULT_VARIABLE status)
string(TOLOWER "${locales}" locales)
if(NOT status EQUAL 0 OR NOT locales MATCHES "(^|\n)de_de\\.utf-?8(\n|$)")
    message(FATAL_ERROR "The locale de_DE.UTF-8 is not installed, so the text layer's "
                        "decimal-comma tests would skip; scripts/install-deps test generates it.")
endif()
