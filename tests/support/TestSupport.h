// What the tests share: exact printing of doubles and codes, a double's bits,
// names as text, and a unit's converter and exact factor read through the
// public interface. The readers over the public interface are the tools'
// own (tools/common), so a test and a tool never read a unit differently.
#ifndef TIVOLEN_UNITS_TESTS_SUPPORT_TESTSUPPORT_H
#define TIVOLEN_UNITS_TESTS_SUPPORT_TESTSUPPORT_H

#include <stdint.h>

#include <string>

#include <tivolen/units/Units.h>

#include "UnitFacts.h"

namespace support {

using namespace tivolen::platform::core::units;

using tivolen::tools::DecodeUtf8;
using tivolen::tools::Hex;
using tivolen::tools::kAliasCount;
using tivolen::tools::kAliasNames;
using tivolen::tools::Utf8;

/// A double with every digit that tells it apart from its neighbours.
std::string G17(double value);

/// The bits of a double, and the double of some bits.
uint64_t Bits(double value);
double FromBits(uint64_t bits);

/// An ASCII rendering of a global name, for failure messages.
std::string Narrow(const wchar_t* name);

/// The registry's converter of a code, or null.
const UnitConverter* Converter(int code);

/// True for a converter with an offset (the temperatures).
bool IsLinear(const UnitConverter& converter);

/// The factor and offset of a unit's converter: SI = value * factor + offset.
/// False when the unit has no converter or its numbers cannot be read exactly.
bool ReadFactor(int code, double& factor, double& offset);

}  // namespace support

#endif
