# The warnings of the project's own code. CI turns them into errors
# (TAMVORY_WERROR=ON), so that a new one stops a change; Qt's own headers,
# included as system headers, are left out of them.
option(TAMVORY_WERROR "Treat warnings in the project's own code as errors" OFF)
add_compile_options(-Wall -Wextra -Wconversion -Wshadow $<$<BOOL:${TAMVORY_WERROR}>:-Werror>)
