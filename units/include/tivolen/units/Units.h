// The whole public interface of tivolen-units.
#ifndef TIVOLEN_UNITS_UNITS_H
#define TIVOLEN_UNITS_UNITS_H

#include <tivolen/units/DisplayProfile.h>
#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/LinearConverter.h>
#include <tivolen/units/MathUtilities.h>
#include <tivolen/units/UnitCodes.h>
#include <tivolen/units/UnitConverter.h>
#include <tivolen/units/UnitDefinitions.h>
#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitLevels.h>
#include <tivolen/units/UnitTypes.h>
#include <tivolen/units/UnitWords.h>
#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsConverter.h>
#include <tivolen/units/ExactConverter.h>
#include <tivolen/units/UnitsGlobalNames.h>
#include <tivolen/units/UnitsHost.h>
#include <tivolen/units/UnitsText.h>
#include <tivolen/units/UnitsUtilities.h>
#include <tivolen/units/ValueField.h>

#endif
