# Copies the shipped data folder SOURCE to DEST. The atom table and the
# course stages 1..30 are part of the installation and follow the source;
# every other file (settings, ranking, the stages 31..39 the editor may have
# changed) is copied only when it is missing, so a rebuild never overwrites
# what the player has written.
file(MAKE_DIRECTORY ${DEST})
file(GLOB shipped RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS shipped)
  if(name STREQUAL "原子.dat" OR name MATCHES "^([1-9]|[12][0-9]|30)\\.dat$")
    file(COPY_FILE ${SOURCE}/${name} ${DEST}/${name} ONLY_IF_DIFFERENT)
  elseif(NOT EXISTS ${DEST}/${name})
    file(COPY_FILE ${SOURCE}/${name} ${DEST}/${name})
  endif()
endforeach()
