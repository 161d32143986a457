// A host built in the standard library's debug mode (-D_GLIBCXX_DEBUG
// -D_GLIBCXX_ASSERTIONS), where containers have another layout, against the
// library as released. Whatever the host compiles from the public headers
// must not depend on that layout. No test framework: its own containers
// would cross between the two modes.
#include <stdio.h>
#include <wchar.h>

#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"
#include "PlainCheck.h"

using namespace tivolen::platform::core::units;
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

int main() {
#if !defined(_GLIBCXX_DEBUG) || !defined(_GLIBCXX_ASSERTIONS)
    fprintf(stderr, "built without the debug mode: this host proves nothing\n");
    return 1;
#else
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitsGlobalNames& names = config->GetGlobalNames();
    EXPECT(names.GroupCount() == TVU_FACTS_GROUPS);
    EXPECT(names.unit(L"Foot") == ksv::IDesignPropertyUnits::eFoot);
    EXPECT(names.group(L"Length") == ksv::IDesignPropertyUnits::eLength);
    EXPECT(names.symbol(L"ft") == 0x202017);
    EXPECT(wcscmp(names.unitName(ksv::IDesignPropertyUnits::eFoot), L"Foot") == 0);
    EXPECT(names.unitCount(ksv::IDesignPropertyUnits::eLength) == TVU_FACTS_LENGTH_UNITS);

    const UnitConverter* foot = config->FindConverter(ksv::IDesignPropertyUnits::eFoot);
    EXPECT(foot != nullptr && foot->GetDimTag()[0] == 1);
    const int lengthTag[7] = {1, 0, 0, 0, 0, 0, 0};
    EXPECT(config->FindUnitGroup(lengthTag) == ksv::IDesignPropertyUnits::eLength);

    std::vector<int> groups(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groups.data());
    EXPECT(groups.size() == TVU_FACTS_GROUPS && groups.back() == TVU_FACTS_LAST_GROUP);
    std::vector<int> lengths(UnitsUtilities::GetUnitTypes(0x2000, nullptr));
    UnitsUtilities::GetUnitTypes(0x2000, lengths.data());
    EXPECT(lengths.size() == TVU_FACTS_LENGTH_UNITS && lengths[22] == 0x2017);

    size_t length = 0;
    EXPECT(UnitsUtilities::GetGlobalNameLength(0x3C002, length) == eOk && length == 28);
    std::wstring name(length, L'\0');
    EXPECT(UnitsUtilities::GetGlobalName(0x3C002, &name[0], length) == eOk);
    EXPECT(wcscmp(name.c_str(), L"KipFootPerDegreePerFoot,   ") == 0);

    teType type = ksv::IDesignPropertyUnits::eNoType;
    EXPECT(UnitsUtilities::GetUnitType(L"Inch", type) == eOk && type == 0x2016);

    double meters = 0.0;
    EXPECT(UnitsConverter::Convert(12.0, 0x2017, meters, 0x2001) == eOk);
    EXPECT(meters == 3.6576000000000004);
    // A converter object the host holds, checked against the C interface.
    UnitsConverter converter(0x2A002, 0x2A003);
    double fahrenheit = 0.0;
    EXPECT(tvu_convert(100.0, 0x2A002, 0x2A003, &fahrenheit) == TVU_OK);
    EXPECT(converter.Convert(100.0) == fahrenheit);
    UnitsConverter copy(converter);
    EXPECT(copy.Convert(100.0) == fahrenheit);
    EXPECT(UnitsConverter::Factor(0x2016, 0x2001) == 0.025400000000000002);

    if (plain_check::Failures() != 0)
        return 1;
    printf("debug-mode host: %zu groups, every answer as in a release host\n", names.GroupCount());
    return 0;
#endif
}
