// The virtual scalar path written out from the registry's converters, which
// the direct and the array paths must match bit for bit, and the catalogue
// enumerated as a host sees it.
#ifndef TIVOLEN_UNITS_TESTS_PERF_REFERENCE_H
#define TIVOLEN_UNITS_TESTS_PERF_REFERENCE_H

#include <vector>

#include <tivolen/units/Units.h>

#include "TestSupport.h"

namespace perf {

using namespace tivolen::platform::core::units;
using support::Bits;
using support::FromBits;

/// Convert through FindConverter and the converters' virtual ConvertFrom.
ErrorCode VirtualConvert(double value, int from, double& result, int to, bool unitlessPassThrough);
/// Factor through FindConverter and the converters' virtual GetFactor.
double VirtualFactor(int from, int to);

/// Every unit-type code of the catalogue, in ascending order.
const std::vector<int>& AllTypes();
/// Every ordered pair of type codes whose converters carry the same tag.
const std::vector<std::pair<int, int> >& PairsSharingATag();

/// Zero, -0, subnormals, the extremes, infinities and NaNs of several
/// kinds, and ordinary values.
const std::vector<double>& Spread();

}  // namespace perf

#endif
