// A bench-only shared object holding a private build of the library, so the
// benchmark can construct and destroy a registry, with the converters that
// the library's first call needing one builds, and time that alone. The
// registry's constructor is private to the library, so this one file is
// compiled with access checks off.
#include <tivolen/units/UnitsConfig.h>

using tivolen::platform::core::units::UnitsConfig;
using tivolen::platform::core::units::UnitsGlobalNames;

extern "C" {

__attribute__((visibility("default"))) void* tivolen_bench_registry_new() {
    UnitsConfig* registry = new UnitsConfig();
    registry->FindConverter(0x2001);  // builds the converters
    return registry;
}

__attribute__((visibility("default"))) void tivolen_bench_registry_delete(void* registry) {
    delete static_cast<UnitsConfig*>(registry);
}

__attribute__((visibility("default"))) void* tivolen_bench_names_new() {
    return new UnitsGlobalNames();
}

__attribute__((visibility("default"))) void tivolen_bench_names_delete(void* names) {
    delete static_cast<UnitsGlobalNames*>(names);
}
}
