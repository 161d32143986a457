/* The catalogue's counts and edge codes, written by catalogue-facts
   (tests/facts) from the library: do not edit; rebuild with
   cmake --build <build-dir> --target update-catalogue-facts */
#ifndef TIVOLEN_UNITS_TESTS_CATALOGUE_FACTS_H
#define TIVOLEN_UNITS_TESTS_CATALOGUE_FACTS_H

/* groups */
#define TVU_FACTS_GROUPS 68
/* unit types */
#define TVU_FACTS_UNITS 773
/* symbols */
#define TVU_FACTS_SYMBOLS 1846
/* unit types with an alias */
#define TVU_FACTS_ALIASES 7
/* symbols that write values in a composite form (feet and inches, ...) */
#define TVU_FACTS_COMPOSITE_SYMBOLS 10
/* distinct dimensions of the groups */
#define TVU_FACTS_TAGS 49
/* dimensions that several groups share (no sole group answers them) */
#define TVU_FACTS_SHARED_TAGS 12
/* unit-name records: every global name and alias */
#define TVU_FACTS_UNIT_NAMES 780
/* the first group's code */
#define TVU_FACTS_FIRST_GROUP 0x1000
/* the last group's code */
#define TVU_FACTS_LAST_GROUP 0x44000
/* the group code after the last: no group */
#define TVU_FACTS_PAST_LAST_GROUP 0x45000
/* the last group's unit types */
#define TVU_FACTS_LAST_GROUP_UNITS 2
/* the unit code after the last group's last: no unit */
#define TVU_FACTS_LAST_GROUP_PAST_LAST_UNIT 0x44003
/* the Length group's code */
#define TVU_FACTS_LENGTH 0x2000
/* Length's unit types */
#define TVU_FACTS_LENGTH_UNITS 66
/* Length's last unit type */
#define TVU_FACTS_LENGTH_LAST_UNIT 0x2042
/* the unit code after Length's last: no unit */
#define TVU_FACTS_LENGTH_PAST_LAST_UNIT 0x2043

#endif
