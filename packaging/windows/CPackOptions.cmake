# Read by CPack before it installs the game to pack it: strip dates the executable and the
# DLLs it strips with SOURCE_DATE_EPOCH, which is the release's time unless already set.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TRAVOLK_DATE})
endif()
