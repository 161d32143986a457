/*
 * Holds the dimension tag that converters share: seven integers in the order length, mass, time,
 * current, temperature, amount, luminous. Derived converters pass a tag in at construction, then
 * read it through GetDimTag and compare it through CheckTag before they compute.
 */
#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

UnitConverter::UnitConverter(int length, int mass, int time, int current, int temperature,
                             int amount, int luminous)
    : m_tag{length, mass, time, current, temperature, amount, luminous} {}

UnitConverter::UnitConverter(const int (&tag)[7]) {
    CopyTag(m_tag, tag);
}

UnitConverter::UnitConverter(const UnitConverter& other) {
    CopyTag(m_tag, other.m_tag);
}

UnitConverter& UnitConverter::operator=(const UnitConverter& other) {
    CopyTag(m_tag, other.m_tag);
    return *this;
}

UnitConverter::~UnitConverter() = default;

const int (&UnitConverter::GetDimTag() const)[7] {
    // A reference to the member, not a copy, so it is valid only while this converter lives.
    return m_tag;
}

bool UnitConverter::CheckTag(const int (&a)[7], const int (&b)[7]) {
    return TagEqual(a, b);
}

void UnitConverter::CopyTag(int (&to)[7], const int (&from)[7]) {
    // Built-in arrays cannot be assigned, hence the element loop; copying a tag onto itself
    // changes nothing.
    for (int i = 0; i < 7; ++i)
        to[i] = from[i];
}

void UnitConverter::AddTag(int (&result)[7], const int (&a)[7], const int (&b)[7]) {
    TagSum(result, a, b);
}

void UnitConverter::SubtractTag(int (&result)[7], const int (&a)[7], const int (&b)[7]) {
    TagDifference(result, a, b);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
