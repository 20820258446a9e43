# Run by `cmake --install`. The build's archives are thin: they only name objects that stay in the
# build folder. This replaces an installed one with an archive that holds its objects.
function(trovana_fill_archive archiver thin installed)
  execute_process(COMMAND "${archiver}" t "${thin}" OUTPUT_VARIABLE members
                  COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${members}" members)
  string(REPLACE "\n" ";" members "${members}")
  file(REMOVE "${installed}")
  execute_process(COMMAND "${archiver}" qcs "${installed}" ${members} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
