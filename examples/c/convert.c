/* A C host of tivolen-units: the C interface only, names as UTF-8. */
#include <stdio.h>
#include <stdlib.h>

#include <tivolen/units/tivolen_units.h>

int main(void) {
    double metres = 0.0;
    int foot = 0;
    int meter = 0;
    size_t needed = 0;
    char* name;
    int tag[7];

    if (tvu_unit_code("Foot", &foot) != TVU_OK || tvu_unit_code("Meter", &meter) != TVU_OK)
        return 1;
    if (tvu_convert(12.0, foot, meter, &metres) != TVU_OK)
        return 1;
    printf("12 Foot = %.17g Meter\n", metres);

    /* A first call learns the size, a second one copies the name. */
    tvu_name(0x3C002, NULL, 0, &needed);
    name = (char*)malloc(needed);
    if (name == NULL || tvu_name(0x3C002, name, needed, &needed) != TVU_OK)
        return 1;
    printf("0x3C002 is \"%s\" (%zu bytes with its NUL)\n", name, needed);
    free(name);

    if (tvu_dimension(meter, tag) != TVU_OK)
        return 1;
    printf("Meter belongs to group 0x%X; library %s\n", (unsigned)tvu_group_of_dimension(tag),
           tvu_version());
    return 0;
}
