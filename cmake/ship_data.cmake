# Copies the shipped data folder SOURCE to DEST. The atom table is part of the
# installation and follows the source; every other file (settings, ranking,
# stages the editor may have changed) is copied only when it is missing, so a
# rebuild never overwrites what the player's play has written.
file(MAKE_DIRECTORY ${DEST})
file(GLOB shipped RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS shipped)
  if(name STREQUAL "原子.dat")
    file(COPY_FILE ${SOURCE}/${name} ${DEST}/${name} ONLY_IF_DIFFERENT)
  elseif(NOT EXISTS ${DEST}/${name})
    file(COPY_FILE ${SOURCE}/${name} ${DEST}/${name})
  endif()
endforeach()
