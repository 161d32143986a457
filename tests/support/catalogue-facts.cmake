# The catalogue's counts and edge codes, written by catalogue-facts
# (tests/facts) from the library: do not edit; rebuild with
# cmake --build <build-dir> --target update-catalogue-facts
set(TVU_FACTS_GROUPS 68)  # groups
set(TVU_FACTS_UNITS 773)  # unit types
set(TVU_FACTS_SYMBOLS 1846)  # symbols
set(TVU_FACTS_ALIASES 7)  # unit types with an alias
set(TVU_FACTS_COMPOSITE_SYMBOLS 10)  # symbols that write values in a composite form (feet and inches, ...)
set(TVU_FACTS_TAGS 49)  # distinct dimensions of the groups
set(TVU_FACTS_SHARED_TAGS 12)  # dimensions that several groups share (no sole group answers them)
set(TVU_FACTS_UNIT_NAMES 780)  # unit-name records: every global name and alias
set(TVU_FACTS_FIRST_GROUP 4096)  # the first group's code
set(TVU_FACTS_LAST_GROUP 278528)  # the last group's code
set(TVU_FACTS_PAST_LAST_GROUP 282624)  # the group code after the last: no group
set(TVU_FACTS_LAST_GROUP_UNITS 2)  # the last group's unit types
set(TVU_FACTS_LAST_GROUP_PAST_LAST_UNIT 278531)  # the unit code after the last group's last: no unit
set(TVU_FACTS_LENGTH 8192)  # the Length group's code
set(TVU_FACTS_LENGTH_UNITS 66)  # Length's unit types
set(TVU_FACTS_LENGTH_LAST_UNIT 8258)  # Length's last unit type
set(TVU_FACTS_LENGTH_PAST_LAST_UNIT 8259)  # the unit code after Length's last: no unit
