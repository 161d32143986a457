// The vocabulary every part of tivolen-units shares: unit codes and their
// classification, dimension tags, result codes, number formats and Quantity.
#ifndef TIVOLEN_UNITS_UNITTYPES_H
#define TIVOLEN_UNITS_UNITTYPES_H

#include <stddef.h>

#include <tivolen/units/UnitsExport.h>

// The stable codes of every group and unit type, named e + the global name.
namespace ksv {
namespace IDesignPropertyUnits {

/// Group codes: group number << 12.
enum teGroup : int {
    // Zero has an empty group field, so IsGroupCode(eNoGroup) is false and GroupNumberOf gives 0.
    // GroupCodeOf(eNoType) also yields this value.
    eNoGroup = 0,
    // Group number 1 shifted up by 12 bits: 1 << 12 is 0x1000. The low three hex digits stay clear
    // because they hold the unit number. Enumerators of an unscoped enum land in the enclosing
    // namespace, so a group name must not repeat a name used in teType.
    eDimensionless = 0x1000,
    eLength = 0x2000,
    eArea = 0x3000,
    eVolume = 0x4000,
    eMass = 0x5000,
    eLinearWeight = 0x6000,
    eAmountOfSubstance = 0x7000,
    eAngle = 0x8000,
    eSolidAngle = 0x9000,
    eAreaDensity = 0xA000,
    eConcentration = 0xB000,
    ePartsPer = 0xC000,
    eElectricCurrent = 0xD000,
    eElectricCharge = 0xE000,
    eCapacitance = 0xF000,
    // The group field is eight bits wide, so the code grows a fifth hex digit here: group 16 is
    // 0x10 << 12 = 0x10000. Code that peels off a single hex digit to find the group would confuse
    // this group with others; use GroupCodeOf.
    eBitRate = 0x10000,
    eDensity = 0x11000,
    eUnitWeight = 0x12000,
    eEnergy = 0x13000,
    eVolumetricFlowRate = 0x14000,
    eMassFlowRate = 0x15000,
    eFlowRatePerStroke = 0x16000,
    eForce = 0x17000,
    eLinearForce = 0x18000,
    eFrequency = 0x19000,
    eInductance = 0x1A000,
    eMagneticFluxDensity = 0x1B000,
    eMagneticFlux = 0x1C000,
    ePower = 0x1D000,
    ePowerPerUnitOfVolume = 0x1E000,
    ePowerPerUnitOfMass = 0x1F000,
    ePowerPerUnitOfArea = 0x20000,
    ePressure = 0x21000,
    eForceScale = 0x22000,
    // Groups separate by meaning, not by physical dimension. A torque and an energy are both force
    // times length, yet GroupCodeOf gives 0x2D000 for one and 0x13000 for the other, so comparing
    // group codes is stricter than comparing dimension tags.
    eLinearForceScale = 0x23000,
    eAreaForceScale = 0x24000,
    eLinearMoment = 0x25000,
    eElectricalResistance = 0x26000,
    eElectricConductance = 0x27000,
    eVelocity = 0x28000,
    eComputerStorage = 0x29000,
    eTemperature = 0x2A000,
    eTemperatureRate = 0x2B000,
    eTime = 0x2C000,
    eTorque = 0x2D000,
    eDynamicViscosity = 0x2E000,
    eKinematicViscosity = 0x2F000,
    eAcceleration = 0x30000,
    eVoltage = 0x31000,
    eElectricPotential = 0x32000,
    eLuminousIntensity = 0x33000,
    eIlluminance = 0x34000,
    eLuminousEnergy = 0x35000,
    eLuminousFlux = 0x36000,
    eLuminance = 0x37000,
    eLuminousEmittance = 0x38000,
    eLuminousEfficacy = 0x39000,
    eFriction = 0x3A000,
    eRotationalPointSpringCoefficient = 0x3B000,
    eRotationalLineSpringCoefficient = 0x3C000,
    eHeatTransferCoefficient = 0x3D000,
    eAirflowDensity = 0x3E000,
    eAirflowDividedByVolume = 0x3F000,
    eAirflowDividedByPower = 0x40000,
    eAreaDividedByPower = 0x41000,
    eMomentScale = 0x42000,
    eCoefficientOfThermalExpansion = 0x43000,
    // Group number 0x44, or 68, is the highest in use; the field can hold up to 255. A new group
    // would take 0x45000, leaving the existing codes as they are.
    eMagneticFieldIntensity = 0x44000,
};

/// Unit-type codes: group code + unit number. An alias has the value of the
/// name it stands beside.
enum teType : int {
    // Zero has no unit number, so IsTypeCode(eNoType) is false. Valid unit numbers therefore start
    // at 1.
    eNoType = 0,
    // Dimensionless (0x1000)
    eUnitless = 0x1001,
    // Length (0x2000)
    eMeter = 0x2001,
    // The prefix ladder runs from yotta down to yocto in unit numbers 2 to 0x15. Moles, amperes,
    // farads, newtons and seconds use the same numbers, so kilo is 9 in 0x2009, 0x7009, 0xD009,
    // 0xF009, 0x17009 and 0x2C009. Mass departs from this pattern, so don't derive a code by
    // prefix arithmetic across groups.
    eYottaMeter = 0x2002,
    eZettaMeter = 0x2003,
    eExaMeter = 0x2004,
    ePetaMeter = 0x2005,
    eTeraMeter = 0x2006,
    eGigaMeter = 0x2007,
    eMegaMeter = 0x2008,
    eKiloMeter = 0x2009,
    eHectoMeter = 0x200A,
    eDecaMeter = 0x200B,
    eDeciMeter = 0x200C,
    eCentiMeter = 0x200D,
    eMilliMeter = 0x200E,
    eMicroMeter = 0x200F,
    eNanoMeter = 0x2010,
    ePicoMeter = 0x2011,
    eFemtoMeter = 0x2012,
    eAttoMeter = 0x2013,
    eZeptoMeter = 0x2014,
    eYoctoMeter = 0x2015,
    eInch = 0x2016,
    eFoot = 0x2017,
    // The foot variants hold codes of their own, so SameUnitType tells them apart from eFoot
    // (0x2017). Treating them as interchangeable would lose the distinction the caller made.
    eFoot_Ben = 0x2018,
    eFoot_Clarke_Cape = 0x2019,
    eFoot_Indian = 0x201A,
    eFoot_Sear = 0x201B,
    eFoot_US_Survey = 0x201C,
    eYard = 0x201D,
    eChain = 0x201E,
    eChain_Engineer = 0x201F,
    eFurlong = 0x2020,
    eMile = 0x2021,
    eGeographicalMile = 0x2022,
    eMile_US_Survey = 0x2023,
    eMile_Nautical_Int = 0x2024,
    eMile_Statute = 0x2025,
    eMile_Nautical_UK = 0x2026,
    // A micron is a micrometre, yet this is a separate code and not an alias: 0x2027 against
    // 0x200F. SameUnitType therefore answers false for the pair, and equality of size has to be
    // settled by conversion, not by comparing codes.
    eMicron = 0x2027,
    eMicroInch = 0x2028,
    eAngstrom = 0x2029,
    eAstronomicalUnit = 0x202A,
    eCable = 0x202B,
    eCubit = 0x202C,
    eFathom = 0x202D,
    eHand = 0x202E,
    eLightYear = 0x202F,
    eSpan = 0x2030,
    eSpan_Cloth = 0x2031,
    eParsec = 0x2032,
    eLeagueNautical = 0x2033,
    eLeagueStatute = 0x2034,
    eMil = 0x2035,
    eMil_SwedenNorway = 0x2036,
    eLink = 0x2037,
    eLink_RamsdenEngineer = 0x2038,
    ePace = 0x2039,
    ePalm = 0x203A,
    eRod = 0x203B,
    eRope = 0x203C,
    eSkein = 0x203D,
    eCaliber = 0x203E,
    eSurveyInch = 0x203F,
    eSurveyYard = 0x2040,
    eSurveyRod = 0x2041,
    // Unit number 0x42 is the highest in this group, so the next length would be 0x2043. Taking a
    // number already in use would silently make two names one unit, because C++ accepts repeated
    // enumerator values.
    eBolt = 0x2042,
    // Area (0x3000)
    eSquareMeter = 0x3001,
    eSquareInch = 0x3002,
    eSquareFoot = 0x3003,
    eSquareYard = 0x3004,
    eAcre = 0x3005,
    eSection = 0x3006,
    eTownship = 0x3007,
    eHectare = 0x3008,
    eSquareKilometer = 0x3009,
    eSquareMile = 0x300A,
    eSquareCentimeter = 0x300B,
    eSquareMillimeter = 0x300C,
    eCircularMil = 0x300D,
    eKiloCircularMil = 0x300E,
    eAre = 0x300F,
    eBarn = 0x3010,
    eCentare = 0x3011,
    eSquareAngstrom = 0x3012,
    eSquareBolt = 0x3013,
    eSquareCable = 0x3014,
    eSquareCaliber = 0x3015,
    eSquareCubit = 0x3016,
    eSquareDecimeter = 0x3017,
    eSquareFathom = 0x3018,
    eSquareFurlong = 0x3019,
    eSquareGigameter = 0x301A,
    eSquareHand = 0x301B,
    eSquareLeagueNautical = 0x301C,
    eSquareLeagueStatute = 0x301D,
    eSquareLightYear = 0x301E,
    eSquareLink = 0x301F,
    eSquareMicron = 0x3020,
    eSquareMileNautical_UK = 0x3021,
    eSquareMileStatute = 0x3022,
    eSquareMillimicron = 0x3023,
    eSquarePace = 0x3024,
    eSquarePalm = 0x3025,
    eSquareParsec = 0x3026,
    eSquarePerch = 0x3027,
    eSquareRope = 0x3028,
    eSquareSkein = 0x3029,
    eSquareSpan = 0x302A,
    eSquareSurveyFoot = 0x302B,
    eSquareChain = 0x302C,
    eSquareMil = 0x302D,
    eSquareAstronomicalUnit = 0x302E,
    eSurveyAcre = 0x302F,
    eSquareSurveyYard = 0x3030,
    eBoard = 0x3031,
    eCord = 0x3032,
    // Volume (0x4000)
    eLiter = 0x4001,
    eCubicCentimeter = 0x4002,
    // The plain tablespoon has its own number beside the Canadian and US ones, unlike eQuart,
    // which is an alias. The same holds for eCup and eTeaspoon, so don't assume that an
    // unqualified name equals a regional one.
    eTablespoon = 0x4003,
    eTablespoon_Canadian = 0x4004,
    eTablespoon_US = 0x4005,
    eFluidOunce_Imp = 0x4006,
    eFluidOunce_US = 0x4007,
    eCup = 0x4008,
    eCup_Canadian = 0x4009,
    eCup_US = 0x400A,
    eQuart_Imp = 0x400B,
    eQuart_US_fluid = 0x400C,
    // The unqualified quart is the US fluid quart, value 0x400C. An alias uses up no unit number,
    // so the next entry is 0x400D. Both names cannot be case labels in one switch, since the
    // compiler rejects duplicate values.
    eQuart = eQuart_US_fluid,
    eQuart_US_dry = 0x400D,
    eGallon_Imp = 0x400E,
    eGallon_US_fluid = 0x400F,
    // The unqualified gallon is likewise the US fluid gallon, 0x400F, and stays distinct from the
    // imperial and US dry gallons on either side.
    eGallon = eGallon_US_fluid,
    eGallon_US_dry = 0x4010,
    eBeerGallon = 0x4011,
    eBushel_Imp = 0x4012,
    eBushel_US_dryLevel = 0x4013,
    eBushel_US_dryHeaped = 0x4014,
    eCentiliter = 0x4015,
    eCubicFoot = 0x4016,
    eCubicInch = 0x4017,
    eCubicMeter = 0x4018,
    eStere = eCubicMeter,
    eCubicYard = 0x4019,
    eFluidDram = 0x401A,
    eMicroliter = 0x401B,
    // A millilitre and a cubic centimetre are the same volume but have two codes, 0x401C and
    // 0x4002. Keeping them apart preserves which name the caller chose.
    eMilliliter = 0x401C,
    ePint_Imp = 0x401D,
    ePint_US_fluid = 0x401E,
    ePint = ePint_US_fluid,
    ePint_US_dry = 0x401F,
    eTeaspoon = 0x4020,
    eTeaspoon_Canadian = 0x4021,
    eTeaspoon_US = 0x4022,
    eTeaspoon_Imp = 0x4023,
    eCubicMillimeter = 0x4024,
    eBarrel_Imp = 0x4025,
    eBarrel_petroleum = 0x4026,
    eBarrel_US_dry = 0x4027,
    eBarrel_US_fluid = 0x4028,
    eBoard_foot = 0x4029,
    eDecistere = 0x402A,
    eDekaliter = 0x402B,
    eDekastere = 0x402C,
    // This dram is a volume; the drams of mass are eDram_Avoidupois (0x5020) and eDram_Troy
    // (0x5021). The suffixes are needed because all unit names share one namespace.
    eDram = 0x402D,
    eFirkin = 0x402E,
    eCubicAngstrom = 0x402F,
    eCubicAstronomicalUnit = 0x4030,
    eCubicBolt = 0x4031,
    eCubicCable = 0x4032,
    eCubicCaliber = 0x4033,
    eCubicChain = 0x4034,
    eCubicCubit = 0x4035,
    eCubicFathom = 0x4036,
    eCubicFurlong = 0x4037,
    eCubicGigameter = 0x4038,
    eCubicHand = 0x4039,
    eCubicHectometer = 0x403A,
    eCubicLeagueNautical = 0x403B,
    eCubicLeagueStatute = 0x403C,
    eCubicLightYear = 0x403D,
    eCubicLink = 0x403E,
    eCubicMil = 0x403F,
    eCubicMileNauticalUK = 0x4040,
    eCubicMile = 0x4041,
    eCubicMileNauticalInt = 0x4042,
    eCubicMileStatute = 0x4043,
    eCubicMillimicron = 0x4044,
    eCubicPace = 0x4045,
    eCubicPalm = 0x4046,
    eCubicParsec = 0x4047,
    eCubicPerch = 0x4048,
    eCubicRope = 0x4049,
    eCubicSkein = 0x404A,
    eCubicSpan = 0x404B,
    eCubicSurveyFoot = 0x404C,
    eCubicDecimeter = 0x404D,
    eTun = 0x404E,
    ePeck = 0x404F,
    ePeck_US_dry = 0x4050,
    ePeck_Imp = 0x4051,
    eMinim_Imp = 0x4052,
    eMinim_US = 0x4053,
    eKiloliter = 0x4054,
    eHogshead_US = 0x4055,
    eHogshead_Imp = 0x4056,
    eGill_Imp = 0x4057,
    eGill_US = 0x4058,
    eCubicSurveyYard = 0x4059,
    eCordFoot = 0x405A,
    eCordFirewood = 0x405B,
    eRegisterTon = 0x405C,
    eAcreFoot = 0x405D,
    eAcreInch = 0x405E,
    // Mass (0x5000)
    eKilogram = 0x5001,
    // The gram takes number 2 because the kilogram, the SI base unit of mass, holds number 1.
    eGram = 0x5002,
    // With the gram at 2, yotta to mega sit one number higher than in the length ladder: eMegaGram
    // is 0x5009 where eMegaMeter is 0x2008. Kilo is missing from this run, since it stands first
    // in the group, so from hecto onward the numbers agree again: 0x500A and 0x200A.
    eYottaGram = 0x5003,
    eZettaGram = 0x5004,
    eExaGram = 0x5005,
    ePetaGram = 0x5006,
    eTeraGram = 0x5007,
    eGigaGram = 0x5008,
    eMegaGram = 0x5009,
    eHectoGram = 0x500A,
    eDecaGram = 0x500B,
    eDeciGram = 0x500C,
    eCentiGram = 0x500D,
    eMilliGram = 0x500E,
    eMicroGram = 0x500F,
    eNanoGram = 0x5010,
    ePicoGram = 0x5011,
    eFemtoGram = 0x5012,
    eAttoGram = 0x5013,
    eZeptoGram = 0x5014,
    eYoctoGram = 0x5015,
    ePound = 0x5016,
    ePound_Avoirdupois = 0x5017,
    ePound_Troy = 0x5018,
    eOunce_Avoirdupois = 0x5019,
    eOunce_Troy = 0x501A,
    eStone = 0x501B,
    // The short ton is 2000 pounds and the long ton 2240, so they cannot share a code. eTonForce
    // (0x1701A) is a force and belongs to another group.
    eShortTon = 0x501C,
    eLongTon = 0x501D,
    eCarat = 0x501E,
    eCarat_Metric = 0x501F,
    eDram_Avoidupois = 0x5020,
    eDram_Troy = 0x5021,
    ePennyweight = 0x5022,
    eTael = 0x5023,
    eTola = 0x5024,
    eHundredweight_Long = 0x5025,
    eHundredweight_Short = 0x5026,
    eGrain = 0x5027,
    ePearlGrain = 0x5028,
    eDalton = 0x5029,
    eKilodalton = 0x502A,
    // LinearWeight (0x6000)
    eKilogramPerMeter = 0x6001,
    ePoundPerFoot = 0x6002,
    // AmountOfSubstance (0x7000)
    eMole = 0x7001,
    eYottaMole = 0x7002,
    eZettaMole = 0x7003,
    eExaMole = 0x7004,
    ePetaMole = 0x7005,
    eTeraMole = 0x7006,
    eGigaMole = 0x7007,
    eMegaMole = 0x7008,
    eKiloMole = 0x7009,
    eHectoMole = 0x700A,
    eDecaMole = 0x700B,
    eDeciMole = 0x700C,
    eCentiMole = 0x700D,
    eMilliMole = 0x700E,
    eMicroMole = 0x700F,
    eNanoMole = 0x7010,
    ePicoMole = 0x7011,
    eFemtoMole = 0x7012,
    eAttoMole = 0x7013,
    eZeptoMole = 0x7014,
    eYoctoMole = 0x7015,
    // Angle (0x8000)
    eRadian = 0x8001,
    eDegree = 0x8002,
    eMilliradian = 0x8003,
    eGrad = 0x8004,
    // The angular mil divides the circle differently from country to country, hence several codes.
    // The mil of length is eMil (0x2035), in a different group.
    eAngularMil_Nato = 0x8005,
    eAngularMil_Sweden = 0x8006,
    eAngularMil_Ussr = 0x8007,
    eAngleMinute = 0x8008,
    // This alias equals 0x8008, so the second of arc still follows as 0x8009. A lookup from code
    // to enumerator name cannot tell the two spellings apart.
    eArcminute = eAngleMinute,
    eAngleSecond = 0x8009,
    eArcsecond = eAngleSecond,
    eMilliarcsecond = 0x800A,
    // SolidAngle (0x9000)
    eSteradian = 0x9001,
    // AreaDensity (0xA000)
    eGramPerSquareMeter = 0xA001,
    eGramPerSquareInch = 0xA002,
    // Concentration (0xB000)
    eNanogramPerLiter = 0xB001,
    // These units are mass per volume, the same dimension as the density group, but GroupCodeOf
    // gives 0xB000 here and 0x11000 for eGramPerLiter. A check on groups separates them where a
    // check on dimension tags would not.
    eNanogramPerDeciliter = 0xB002,
    eNanogramPerMilliliter = 0xB003,
    eNanogramPerMicroliter = 0xB004,
    // PartsPer (0xC000)
    ePartPerMillion = 0xC001,
    // A part per billion is a pure ratio, yet its group is 0xC000 and not the 0x1000 of eUnitless.
    // Having no dimension does not put a unit in the dimensionless group.
    ePartPerBillion = 0xC002,
    // ElectricCurrent (0xD000)
    eAmpere = 0xD001,
    eYottaAmpere = 0xD002,
    eZettaAmpere = 0xD003,
    eExaAmpere = 0xD004,
    ePetaAmpere = 0xD005,
    eTeraAmpere = 0xD006,
    eGigaAmpere = 0xD007,
    eMegaAmpere = 0xD008,
    eKiloAmpere = 0xD009,
    eHectoAmpere = 0xD00A,
    eDecaAmpere = 0xD00B,
    eDeciAmpere = 0xD00C,
    eCentiAmpere = 0xD00D,
    eMilliAmpere = 0xD00E,
    eMicroAmpere = 0xD00F,
    eNanoAmpere = 0xD010,
    ePicoAmpere = 0xD011,
    eFemtoAmpere = 0xD012,
    eAttoAmpere = 0xD013,
    eZeptoAmpere = 0xD014,
    eYoctoAmpere = 0xD015,
    // ElectricCharge (0xE000)
    eCoulomb = 0xE001,
    // One ampere-hour is one ampere for 3600 seconds, so 3600 coulombs.
    eAmpereHour = 0xE002,
    eMilliampereHour = 0xE003,
    eFaraday = 0xE004,
    // Capacitance (0xF000)
    eFarad = 0xF001,
    eYottaFarad = 0xF002,
    eZettaFarad = 0xF003,
    eExaFarad = 0xF004,
    ePetaFarad = 0xF005,
    eTeraFarad = 0xF006,
    eGigaFarad = 0xF007,
    eMegaFarad = 0xF008,
    eKiloFarad = 0xF009,
    eHectoFarad = 0xF00A,
    eDecaFarad = 0xF00B,
    eDeciFarad = 0xF00C,
    eCentiFarad = 0xF00D,
    eMilliFarad = 0xF00E,
    eMicroFarad = 0xF00F,
    eNanoFarad = 0xF010,
    ePicoFarad = 0xF011,
    eFemtoFarad = 0xF012,
    eAttoFarad = 0xF013,
    eZeptoFarad = 0xF014,
    eYoctoFarad = 0xF015,
    // Kilo times pico is 1000 × 1e-12 = 1e-9, the size of eNanoFarad. The code 0xF016 is
    // nevertheless its own, so SameUnitType(eKilopicoFarad, eNanoFarad) is false.
    eKilopicoFarad = 0xF016,
    // BitRate (0x10000)
    eBaud = 0x10001,
    // Baud counts signalling steps and this unit counts bits, so the two carry separate codes.
    // Bytes per second are separate again, at eight bits to the byte.
    eBitPerSecond = 0x10002,
    eBytePerSecond = 0x10003,
    eKilobaud = 0x10004,
    eKilobitsPerSecond = 0x10005,
    eKilobytesPerSecond = 0x10006,
    eMegabaud = 0x10007,
    eMegabitPerSec = 0x10008,
    eMegabytePerSecond = 0x10009,
    // Density (0x11000)
    eKilogramPerCubicMeter = 0x11001,
    eKilogramPerLiter = 0x11002,
    eGramPerLiter = 0x11003,
    eMicrogramPerMilliliter = 0x11004,
    // One milligram per millilitre, one gram per litre and one kilogram per cubic metre are the
    // same density under three codes: 0x11005, 0x11003 and 0x11001.
    eMilligramPerMilliliter = 0x11005,
    ePoundPerGallon = 0x11006,
    eOuncePerGallon = 0x11007,
    ePoundPerCubicFoot = 0x11008,
    ePoundPerCubicInch = 0x11009,
    // UnitWeight (0x12000)
    eNewtonPerCubicMeter = 0x12001,
    eKilonewtonPerCubicMeter = 0x12002,
    // This is a force per volume; ePoundPerCubicFoot (0x11008) is a mass per volume. The names
    // differ by one word but the dimensions differ by an acceleration, so the two must not be
    // swapped.
    ePoundForcePerCubicFoot = 0x12003,
    eKipPerCubicInch = 0x12004,
    eKipPerCubicFoot = 0x12005,
    // Energy (0x13000)
    eJoule = 0x13001,
    eCalorie = 0x13002,
    eKilocalorie = 0x13003,
    // The British thermal unit has several definitions, some tied to a reference water
    // temperature, that differ slightly in size. Each one listed here has its own code, so a value
    // should keep the variant it was measured in.
    eBritishThermalUnit_Thermochemical = 0x13004,
    eBritishThermalUnit_ISO = 0x13005,
    eBritishThermalUnit_63F = 0x13006,
    eBritishThermalUnit_60F = 0x13007,
    eBritishThermalUnit_59F = 0x13008,
    eBritishThermalUnit_INT = 0x13009,
    eBritishThermalUnit_Mean = 0x1300A,
    eBritishThermalUnit_39F = 0x1300B,
    eKiloElectronVolt = 0x1300C,
    eMegaElectronVolt = 0x1300D,
    eElectronvolt = 0x1300E,
    eErg = 0x1300F,
    eKilowattHour = 0x13010,
    eKilowattMinute = 0x13011,
    eKilowattSecond = 0x13012,
    eTherm_US = 0x13013,
    // The newton metre as energy. As a moment it is eNewtonMeter_Torque (0x2D001), in another
    // group with the same dimension. Pick the code by what the number means, because the dimension
    // cannot tell them apart.
    eNewtonMeter = 0x13014,
    eDecanewtonMeter = 0x13015,
    eKilonewtonMeter = 0x13016,
    eMeganewtonMeter = 0x13017,
    eKilogramForceMeter = 0x13018,
    eKilogramForceFoot = 0x13019,
    eTonForceFoot = 0x1301A,
    eTonForceMeter = 0x1301B,
    eFootKilopound = 0x1301C,
    eFootPoundForce = 0x1301D,
    eCalorie_20C = 0x1301E,
    eCalorie_Thermochemical = 0x1301F,
    eCalorie_15C = 0x13020,
    eCalorie_mean = 0x13021,
    eCalorie_3p98C = 0x13022,
    eTherm_EC = 0x13023,
    // VolumetricFlowRate (0x14000)
    eCubicMeterPerSecond = 0x14001,
    eLiterPerSecond = 0x14002,
    eLiterPerMinute = 0x14003,
    eLiterPerHour = 0x14004,
    // The plain gallon rates have codes apart from the US ones (0x14014) and the imperial ones
    // (0x14018). The eGallon alias does not carry over to these names.
    eGallonPerSecond = 0x14005,
    eGallonPerMinute = 0x14006,
    eGallonPerHour = 0x14007,
    eGallonPerDay = 0x14008,
    eMilliliterPerMinute = 0x14009,
    eCubicCentimeterPerMin = 0x1400A,
    eCubicFootPerHour = 0x1400B,
    eCubicFootPerMinute = 0x1400C,
    eCubicFootPerSecond = 0x1400D,
    eCubicInchPerMinute = 0x1400E,
    eCubicMeterPerHour = 0x1400F,
    eCubicMeterPerMinute = 0x14010,
    eCubicCentimeterPerSecond = 0x14011,
    eCubicCentimeterPerHour = 0x14012,
    eUsGallonPerHour = 0x14013,
    eUsGallonPerSecond = 0x14014,
    eImpGallonPerDay = 0x14015,
    eImpGallonPerHour = 0x14016,
    eImpGallonPerMinute = 0x14017,
    eImpGallonPerSecond = 0x14018,
    eImpMillionGallonPerDay = 0x14019,
    eLiterPerDay = 0x1401A,
    eMillionLiterPerDay = 0x1401B,
    eUsGallonPerDay = 0x1401C,
    eUsMillionGallonPerDay = 0x1401D,
    eCubicFootPerDay = 0x1401E,
    eCubicMeterPerDay = 0x1401F,
    eCubicYardPerMinute = 0x14020,
    eAcreFootPerDay = 0x14021,
    eAcreFootPerHour = 0x14022,
    eAcreFootPerMinute = 0x14023,
    eAcreInchPerHour = 0x14024,
    eAcreInchPerMinute = 0x14025,
    eCubicSurveyFootPerSecond = 0x14026,
    // MassFlowRate (0x15000)
    eKilogramPerSecond = 0x15001,
    eKilogramPerMinute = 0x15002,
    eKilogramPerHour = 0x15003,
    eGramPerSecond = 0x15004,
    eGramPerMinute = 0x15005,
    eGramPerHour = 0x15006,
    ePoundPerSecond = 0x15007,
    ePoundPerMinute = 0x15008,
    ePoundPerHour = 0x15009,
    // FlowRatePerStroke (0x16000)
    ePintPerStroke = 0x16001,
    eQuartPerStroke = 0x16002,
    // Force (0x17000)
    eNewton = 0x17001,
    eYottaNewton = 0x17002,
    eZettaNewton = 0x17003,
    eExaNewton = 0x17004,
    ePetaNewton = 0x17005,
    eTeraNewton = 0x17006,
    eGigaNewton = 0x17007,
    eMegaNewton = 0x17008,
    eKiloNewton = 0x17009,
    eHectoNewton = 0x1700A,
    eDecaNewton = 0x1700B,
    eDeciNewton = 0x1700C,
    eCentiNewton = 0x1700D,
    eMilliNewton = 0x1700E,
    eMicroNewton = 0x1700F,
    eNanoNewton = 0x17010,
    ePicoNewton = 0x17011,
    eFemtoNewton = 0x17012,
    eAttoNewton = 0x17013,
    eZeptoNewton = 0x17014,
    eYoctoNewton = 0x17015,
    eKilopound = 0x17016,
    eKilogramForce = 0x17017,
    ePoundForce = 0x17018,
    eKip = 0x17019,
    eTonForce = 0x1701A,
    eDyne = 0x1701B,
    // This is a code of its own, 0x1701C, and not an alias of ePoundForce (0x17018), so comparing
    // the two codes reports different units.
    eLbforce = 0x1701C,
    eOunceforce = 0x1701D,
    // LinearForce (0x18000)
    eNewtonPerMeter = 0x18001,
    eKilopoundPerFoot = 0x18002,
    eKilogramForcePerMeter = 0x18003,
    eTonForcePerMeter = 0x18004,
    ePoundForcePerFoot = 0x18005,
    eDecanewtonPerMeter = 0x18006,
    eKilonewtonPerMeter = 0x18007,
    eMeganewtonPerMeter = 0x18008,
    eKipPerFoot = 0x18009,
    eKipPerInch = 0x1800A,
    // Frequency (0x19000)
    eHertz = 0x19001,
    eKilohertz = 0x19002,
    eMegahertz = 0x19003,
    eGigahertz = 0x19004,
    eTerahertz = 0x19005,
    // A cycle per second is the same rate as a hertz but has a separate code, so the wording the
    // caller chose survives.
    eCyclePerSecond = 0x19006,
    eRevolutionPerMinute = 0x19007,
    eFlashPerSecond = 0x19008,
    eFlashPerMinute = 0x19009,
    // Inductance (0x1A000)
    eHenry = 0x1A001,
    eNanoHenry = 0x1A002,
    eMicroHenry = 0x1A003,
    eMilliHenry = 0x1A004,
    // MagneticFluxDensity (0x1B000)
    eGauss = 0x1B001,
    eMilligauss = 0x1B002,
    // The SI unit is number 3 here and the gauss is number 1. Number 1 is thus no sign of the SI
    // unit: the bar, the litre and the poise also come first in their groups, ahead of the pascal,
    // the cubic metre and the pascal second.
    eTesla = 0x1B003,
    eGamma = 0x1B004,
    // MagneticFlux (0x1C000)
    eWeber = 0x1C001,
    eMaxwell = 0x1C002,
    // Power (0x1D000)
    eWatt = 0x1D001,
    // The horsepowers differ in size: the metric one is about 735.5 W and the imperial mechanical
    // one about 745.7 W. There is no unqualified name, so the caller has to choose.
    eHorsepower_Metric = 0x1D002,
    eHorsepower_European_Electrical = 0x1D003,
    eHorsepower_Imperial_Mechanical = 0x1D004,
    eHorsepower_Imperial_Electrical = 0x1D005,
    eKilocaloriePerHour = 0x1D006,
    eKilowatt = 0x1D007,
    eMegawatt = 0x1D008,
    eMicrowatt = 0x1D009,
    // A volt-ampere has the dimension of a watt but is by convention used for apparent power. The
    // separate code 0x1D00A keeps that meaning although the dimension tags are equal.
    eVoltAmpere = 0x1D00A,
    eMillivoltAmpere = 0x1D00B,
    eKilovoltAmpere = 0x1D00C,
    eMegavoltAmpere = 0x1D00D,
    eMilliwatt = 0x1D00E,
    eKilogramForceMeterPerSecond = 0x1D00F,
    eFootPoundForcePerSecond = 0x1D010,
    eIntlCaloriePerSecond = 0x1D011,
    eIntlKilocaloriePerSecond = 0x1D012,
    eIntlBritishThermalUnitPerSecond = 0x1D013,
    eIntlBritishThermalUnitPerHour = 0x1D014,
    eIntlMillionBritishThermalUnitPerHour = 0x1D015,
    eIntlThousandBritishThermalUnitPerHour = 0x1D016,
    eTonOfRefrigeration = 0x1D017,
    // PowerPerUnitOfVolume (0x1E000)
    eWattPerCubicMeter = 0x1E001,
    eWattPerCubicFoot = 0x1E002,
    eBritishThermalUnitsPerHourCubicFoot = 0x1E003,
    // PowerPerUnitOfMass (0x1F000)
    eWattPerKilogram = 0x1F001,
    // PowerPerUnitOfArea (0x20000)
    eWattPerSquareMeter = 0x20001,
    eKilowattPerSquareMeter = 0x20002,
    eKilowattPerSquareFoot = 0x20003,
    eWattPerSquareFoot = 0x20004,
    eBritishThermalUnitsPerHourSquareFoot = 0x20005,
    // Pressure (0x21000)
    eBar = 0x21001,
    eBar_Absolute = 0x21002,
    // A gauge reading counts from the surrounding pressure and an absolute one from vacuum. The
    // three bar codes keep that difference, so dropping the suffix loses information that the
    // number alone cannot restore.
    eBar_Gauge = 0x21003,
    eInchOfMercury = 0x21004,
    eInchOfWater = 0x21005,
    eKilobar = 0x21006,
    eKilogramPerSquareCentimeter = 0x21007,
    eKilopascal = 0x21008,
    eKilopoundPerSquareInch = 0x21009,
    eMegaPascal = 0x2100A,
    eMillibar = 0x2100B,
    eMillimeterOfMercury = 0x2100C,
    // Millipascal, not megapascal: eMegaPascal is 0x2100A. Mixing up the two similar names changes
    // a value by a factor of 1e9.
    eMilliPascal = 0x2100D,
    ePascal = 0x2100E,
    ePoundPerSqInch_Atmosphere = 0x2100F,
    ePoundPerSqInch_Gauge = 0x21010,
    ePoundPerSquareFoot = 0x21011,
    ePoundPerSquareInch = 0x21012,
    eAtmosphere_Standard = 0x21013,
    eAtmosphere_Metric = 0x21014,
    eTorr = 0x21015,
    eNewtonPerSquareMillimeter = 0x21016,
    // One newton per square metre is one pascal by definition, but the code 0x21017 differs from
    // ePascal (0x2100E).
    eNewtonPerSquareMeter = 0x21017,
    eDecanewtonPerSquareMillimeter = 0x21018,
    eDecanewtonPerSquareMeter = 0x21019,
    eKilonewtonPerSquareMeter = 0x2101A,
    eMeganewtonPerSquareMeter = 0x2101B,
    eKilopoundPerSquareFoot = 0x2101C,
    eKilogramForcePerSquareMillimeter = 0x2101D,
    eKilogramForcePerSquareCentimeter = 0x2101E,
    eKilogramForcePerSquareMeter = 0x2101F,
    eTonForcePerSquareCentimeter = 0x21020,
    eTonForcePerSquareMeter = 0x21021,
    eTonForcePerSquareFoot = 0x21022,
    ePoundForcePerSquareInch = 0x21023,
    eFootOfWater = 0x21024,
    eKipPerSquareInch = 0x21025,
    eKipPerSquareFoot = 0x21026,
    ePoundForcePerSquareFoot = 0x21027,
    // ForceScale (0x22000)
    eMeterPerNewton = 0x22001,
    eMeterPerKilonewton = 0x22002,
    eFootPerKip = 0x22003,
    // LinearForceScale (0x23000)
    eSquareMeterPerNewton = 0x23001,
    eSquareMeterPerKilonewton = 0x23002,
    eSquareFootPerKip = 0x23003,
    // AreaForceScale (0x24000)
    eCubicMeterPerNewton = 0x24001,
    eCubicMeterPerKilonewton = 0x24002,
    eCubicFootPerKip = 0x24003,
    // LinearMoment (0x25000)
    eNewtonMeterPerMeter = 0x25001,
    // Moment per length reduces to a plain force, since the metres cancel. Its group is still
    // 0x25000 and not the 0x17000 of forces, so the group is what keeps bending moments per metre
    // apart from forces.
    eDecanewtonMeterPerMeter = 0x25002,
    eKilonewtonMeterPerMeter = 0x25003,
    eMeganewtonMeterPerMeter = 0x25004,
    eKipFootPerFoot = 0x25005,
    eKilogramForceMeterPerMeter = 0x25006,
    eTonForceMeterPerMeter = 0x25007,
    ePoundForceFootPerFoot = 0x25008,
    // ElectricalResistance (0x26000)
    eOhm = 0x26001,
    eKiloohm = 0x26002,
    eGigaohm = 0x26003,
    eMegohm = 0x26004,
    eMicroohm = 0x26005,
    eMilliohm = 0x26006,
    // ElectricConductance (0x27000)
    eSiemens = 0x27001,
    // Mho is an older name for the siemens, but it is a separate code here and not an alias.
    eMho = 0x27002,
    // Velocity (0x28000)
    eMeterPerSecond = 0x28001,
    eMillimeterPerSecond = 0x28002,
    eCentimeterPerSecond = 0x28003,
    eMeterPerMinute = 0x28004,
    eInchPerSecond = 0x28005,
    eFootPerSecond = 0x28006,
    eInchPerMinute = 0x28007,
    eFootPerMinute = 0x28008,
    eKilometerPerHour = 0x28009,
    eMilePerHour = 0x2800A,
    eCentimeterPerMinute = 0x2800B,
    eFootPerHour = 0x2800C,
    eInchPerHour = 0x2800D,
    eKilometerPerMinute = 0x2800E,
    eKilometerPerSecond = 0x2800F,
    eKnot = 0x28010,
    eKnot_UK = 0x28011,
    eMeterPerHour = 0x28012,
    eMilePerMinute = 0x28013,
    eMilePerSecond = 0x28014,
    eSurveyMilePerHour = 0x28015,
    eSurveyFootPerSecond = 0x28016,
    // ComputerStorage (0x29000)
    eByte = 0x29001,
    eBit = 0x29002,
    eKilobyte = 0x29003,
    eMegabyte = 0x29004,
    eGigabyte = 0x29005,
    eTerabyte = 0x29006,
    // Decimal and binary multiples are separate units: by the usual standard a kilobyte is 1000
    // bytes and a kibibyte 1024. The gap grows with each step, to about 4.9 % at mega against
    // mebi.
    eKibibyte = 0x29007,
    eMebibyte = 0x29008,
    eGibibyte = 0x29009,
    eTebibyte = 0x2900A,
    eKilobit = 0x2900B,
    eMegabit = 0x2900C,
    eGigabit = 0x2900D,
    ePetabyte = 0x2900E,
    ePebibyte = 0x2900F,
    eExabyte = 0x29010,
    eExbibyte = 0x29011,
    eZettabyte = 0x29012,
    eZebibyte = 0x29013,
    eYottabyte = 0x29014,
    eYobibyte = 0x29015,
    // Temperature (0x2A000)
    eDegreeKelvin = 0x2A001,
    // Celsius and Fahrenheit have their own zero points: 0 °C is 273.15 K. A temperature reading
    // therefore cannot be converted to kelvin by a factor alone.
    eDegreeCelsius = 0x2A002,
    eDegreeFahrenheit = 0x2A003,
    eRankine = 0x2A004,
    // TemperatureRate (0x2B000)
    eDegreeCelsiusPerMinute = 0x2B001,
    // A rate involves differences of temperature, so the zero offset drops out and a plain factor
    // is enough: 9 °F per minute is 5 °C per minute.
    eDegreeFahrenheitPerMinute = 0x2B002,
    // Time (0x2C000)
    eSecond = 0x2C001,
    eYottaSecond = 0x2C002,
    eZettaSecond = 0x2C003,
    eExaSecond = 0x2C004,
    ePetaSecond = 0x2C005,
    eTeraSecond = 0x2C006,
    eGigaSecond = 0x2C007,
    eMegaSecond = 0x2C008,
    eKiloSecond = 0x2C009,
    eHectoSecond = 0x2C00A,
    eDecaSecond = 0x2C00B,
    eDeciSecond = 0x2C00C,
    eCentiSecond = 0x2C00D,
    eMilliSecond = 0x2C00E,
    eMicroSecond = 0x2C00F,
    eNanoSecond = 0x2C010,
    ePicoSecond = 0x2C011,
    eFemtoSecond = 0x2C012,
    eAttoSecond = 0x2C013,
    eZeptoSecond = 0x2C014,
    eYoctoSecond = 0x2C015,
    eMinute = 0x2C016,
    eHour = 0x2C017,
    eDay = 0x2C018,
    eWeek = 0x2C019,
    eFortnight = 0x2C01A,
    // The length of a month depends on the calendar; a hollow month has 29 days and a full one 30.
    // The plain month is a third code, not an alias of either.
    eMonth = 0x2C01B,
    eMonth_Hollow = 0x2C01C,
    eMonth_Full = 0x2C01D,
    eYear = 0x2C01E,
    // The average Gregorian year is 365.2425 days and the Julian year 365.25. The small difference
    // adds up over centuries, so the century and millennium units have Julian variants as well.
    eYear_Gregorian = 0x2C01F,
    eYear_Julian = 0x2C020,
    eSiderealYear = 0x2C021,
    eTropicalYear = 0x2C022,
    eAnnum = 0x2C023,
    eDecade = 0x2C024,
    eCentury = 0x2C025,
    eCentury_Julian = 0x2C026,
    eMillenium = 0x2C027,
    eMillenium_Gregorian = 0x2C028,
    eMillenium_Julian = 0x2C029,
    // Torque (0x2D000)
    eNewtonMeter_Torque = 0x2D001,
    eNewtonCentimeter_Torque = 0x2D002,
    eNewtonDecameter_Torque = 0x2D003,
    eFootPound_Torque = 0x2D004,
    eInchPound_Torque = 0x2D005,
    eMeterKilogram_Torque = 0x2D006,
    eCentimeterKilogram_Torque = 0x2D007,
    eInchOunce_Torque = 0x2D008,
    eGramCentimeter_Torque = 0x2D009,
    eDecanewtonMeter_Torque = 0x2D00A,
    eKilonewtonMeter_Torque = 0x2D00B,
    eMeganewtonMeter_Torque = 0x2D00C,
    eKipFoot_Torque = 0x2D00D,
    eKilogramForceMeter_Torque = 0x2D00E,
    eTonForceMeter_Torque = 0x2D00F,
    ePoundForceFoot_Torque = 0x2D010,
    // DynamicViscosity (0x2E000)
    ePoise = 0x2E001,
    eCentipoise = 0x2E002,
    // One pascal second is 10 poise, or 1000 centipoise, so the SI unit is the largest of the
    // three although it comes third.
    ePascalSecond = 0x2E003,
    ePoundMassPerFootSecond = 0x2E004,
    ePoundsMassPerFootHour = 0x2E005,
    // KinematicViscosity (0x2F000)
    eStokes = 0x2F001,
    eCentistokes = 0x2F002,
    // Acceleration (0x30000)
    eMeterPerSecondSquared = 0x30001,
    eFootPerSecondSquared = 0x30002,
    eSurveyFootPerSecondSquared = 0x30003,
    // Voltage (0x31000)
    eVolt = 0x31001,
    eKilovolt = 0x31002,
    eMicrovolt = 0x31003,
    eMillivolt = 0x31004,
    // ElectricPotential (0x32000)
    eVolt_ElectricPotential = 0x32001,
    // The CGS units of potential are in this group and not in the voltage group. The volt appears
    // in both, as eVolt (0x31001) and eVolt_ElectricPotential (0x32001), with a suffix because the
    // names share one namespace.
    eAbvolt = 0x32002,
    eStatvolt = 0x32003,
    // LuminousIntensity (0x33000)
    eCandela = 0x33001,
    eLumenPerSteradian = 0x33002,
    eCandlepower = 0x33003,
    // Illuminance (0x34000)
    eLux_I = 0x34001,
    eFootcandle = 0x34002,
    // LuminousEnergy (0x35000)
    eLumenSecond = 0x35001,
    eTalbots = 0x35002,
    // LuminousFlux (0x36000)
    eLuminousPower = 0x36001,
    eLumen = 0x36002,
    // Luminance (0x37000)
    eCandelasPerSquareMeter = 0x37001,
    // A nit is by definition one candela per square metre, so this is a true alias and uses no
    // unit number; the next code is 0x37002.
    eNit = eCandelasPerSquareMeter,
    eFootlambert = 0x37002,
    eCandelaPerSquareFoot = 0x37003,
    // LuminousEmittance (0x38000)
    eLux_LE = 0x38001,
    // LuminousEfficacy (0x39000)
    eLumenPerWatt = 0x39001,
    // Friction (0x3A000)
    ePascalPerMeter = 0x3A001,
    // A pressure loss over a length of 100 feet. The hundred is part of the unit, so a loss given
    // per single foot must be multiplied by 100 before it is given this code.
    eInchOfWaterPer100Foot = 0x3A002,
    eFootOfWaterPer100Foot = 0x3A003,
    eInchOfMercuryPer100Foot = 0x3A004,
    eMillimeterOfMercuryPer100Foot = 0x3A005,
    // RotationalPointSpringCoefficient (0x3B000)
    eNewtonMeterPerDegree = 0x3B001,
    eKipFootPerDegree = 0x3B002,
    eKilonewtonMeterPerDegree = 0x3B003,
    // RotationalLineSpringCoefficient (0x3C000)
    eNewtonMeterPerDegreePerMeter = 0x3C001,
    eKipFootPerDegreePerFoot = 0x3C002,
    eKilonewtonMeterPerDegreePerMeter = 0x3C003,
    // HeatTransferCoefficient (0x3D000)
    eWattPerSquareMeterKelvin = 0x3D001,
    eBritishThermalUnitPerHourSquareFootFahrenheit = 0x3D002,
    // AirflowDensity (0x3E000)
    eCubicMeterPerSecondSqureMeter = 0x3E001,
    eCubicFootPerMinuteSquareFoot = 0x3E002,
    eLiterPerSecondSquareMeter = 0x3E003,
    // AirflowDividedByVolume (0x3F000)
    eCubicMeterPerSecondCubicMeter = 0x3F001,
    // Flow divided by volume reduces to one over time, the dimension of a frequency. The group
    // 0x3F000 is what marks it as an air change rate and not a value in hertz.
    eCubicFootPerMinuteCubicFoot = 0x3F002,
    eLiterPerSecondCubicMeter = 0x3F003,
    // AirflowDividedByPower (0x40000)
    eCubicMeterPerSecondWatt = 0x40001,
    eCubicFootPerMinuteTonOfRefrigeration = 0x40002,
    eLiterPerSecondKilowatt = 0x40003,
    // AreaDividedByPower (0x41000)
    eSquareMeterPerWatt = 0x41001,
    eSquareFootPerTonOfRefrigeration = 0x41002,
    // One square metre per kilowatt is 0.001 square metre per watt. The prefix sits in the
    // denominator, so it makes the unit smaller, not larger.
    eSquareMeterPerKilowatt = 0x41003,
    eSquareFootPerThousandBritishThermalUnitsPerHour = 0x41004,
    // MomentScale (0x42000)
    eSquareSecondPerMeterKilogram = 0x42001,
    // The first unit of this group, s²/(m·kg), is one over a newton written in base units. One per
    // kilonewton is therefore a thousandth of it.
    eInvKilonewton = 0x42002,
    eInvKip = 0x42003,
    // CoefficientOfThermalExpansion (0x43000)
    eInvFahrenheit = 0x43001,
    // The degree here is a step of temperature and not a reading, so no offset applies. A
    // coefficient of 1 per °F equals 1.8 per °C, since one Celsius step spans 1.8 Fahrenheit
    // steps.
    eInvCelsius = 0x43002,
    // MagneticFieldIntensity (0x44000)
    eOersted = 0x44001,
    eAmperePerMeter = 0x44002,
};

}  // namespace IDesignPropertyUnits
}  // namespace ksv

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Result of every fallible operation. No operation answers 2.
enum ErrorCode : int {
    // Success is zero, so a bare truth test on an ErrorCode is true on failure.
    eOk = 0,                ///< success
    // A broad code that does not tell its causes apart. UnitLevels::Convert makes up for this by
    // reporting a Problem next to it.
    eFailed = 1,            ///< missing argument, unknown name or code, short buffer, no factor
    eNotInitialized = 3,    ///< the registry is not available
    eIncompatibleUnits = 4,  ///< a code has no converter, or the dimensions differ
    // Groups can differ while dimensions agree, as with eNewtonMeter (group 0x13000) and
    // eNewtonMeter_Torque (group 0x2D000). That is why this result is distinct from
    // eIncompatibleUnits.
    eDifferentGroups = 5,    ///< a strict conversion between two groups (UnitsHost)
    eAmbiguous = 6,          ///< a text names several units (UnitsHost::Resolve)
    eOtherGroup = 7          ///< a text names units of another group than expected (UnitWords::ResolveFor)
};

/// Number formats; they carry only their global names.
enum NumberFormat : int {
    // The value is zero, so a zero-initialised NumberFormat means exponential, not "no format".
    eExponential = 0,             ///< "Exponential"
    eExponentialLower = 1,        ///< "exponential"
    eFixedPoint = 2,              ///< "FixedPoint"
    eGeneral = 3,                 ///< "General"
    eGeneralLower = 4,            ///< "general"
    eNumber = 5,                  ///< "Number"
    // The largest 32-bit int, far from the real formats 0 to 5. Zero could not mark absence
    // because it is already eExponential. Test for this value before using a format as a table
    // index.
    eNoNumberFormat = 0x7FFFFFFF  ///< stands for the absence of a format
};

/// A symbol code: type code + symbol number << 20.
enum UnitSymbol : int { eNoUnitSymbol = 0 };

/// Seven exponents over length, mass, time, electric current, thermodynamic
/// temperature, amount of substance and luminous intensity, in that order.
typedef int DimTag[7];

// ---------------------------------------------------------------------------
// Unit codes: unit number in bits 0-11, group number in bits 12-19, symbol
// number in bits 20-27, each counted from 1. Bits 28-31 are never examined.

const int kUnitMask = 0xfff;
// Eight bits from bit 12, so 255 usable groups. It must stay in step with kGroupShift: 0xff << 12
// is 0xff000. Widening it would run into the symbol field.
const int kGroupMask = 0xff000;
// Eight bits from bit 20. The top of the field is bit 27, so a code built from the three fields is
// a positive int and its sign bit stays clear.
const int kSymbolMask = 0xff00000;
// The unit and group fields together: 0xff000 | 0xfff is 0xfffff. It must change whenever either
// of those masks does, or TypeCodeOf and SameUnitType would cut a code in the wrong place.
const int kTypeMask = 0xfffff;
const int kGroupShift = 12;
const int kSymbolShift = 20;

/// True for a group code: a group number with empty unit and symbol fields.
inline bool IsGroupCode(int code) {
    // Both halves are needed: the first rejects 0, the second rejects anything more specific than
    // a group. 0x2000 passes, while 0x2001 fails on its unit bits and 0x102000 on its symbol bits.
    return (code & kGroupMask) != 0 && (code & (kSymbolMask | kUnitMask)) == 0;
}
/// True for a unit-type code: a unit number and no symbol number (the group
/// field is not examined).
inline bool IsTypeCode(int code) {
    // Since the group field is ignored, a bare 0x001 passes as well. A caller that needs a group
    // must also check that GroupNumberOf is not zero. 0x2001 passes; 0x2000 and 0x102001 do not.
    return (code & kUnitMask) != 0 && (code & kSymbolMask) == 0;
}
/// True when the symbol field is set; whether the symbol exists is a question
/// for UnitsUtilities::IsUnitSymbol.
inline bool HasSymbolBits(int code) {
    // For 0x102001 the masked value is 0x100000, so the answer is true; for the type code 0x2001
    // it is 0.
    return (code & kSymbolMask) != 0;
}
/// The type code of a symbol code (the low 20 bits).
inline int TypeCodeOf(int code) {
    // Drops the symbol and the unexamined top bits: 0x302001 becomes 0x2001. A type code passes
    // through unchanged, so this can be applied without first checking which kind of code it is.
    return code & kTypeMask;
}
/// The group code of a type or symbol code.
inline int GroupCodeOf(int code) {
    // The result is still a code, not a number: 0x302001 gives 0x2000, which compares directly
    // with teGroup values. A group code maps to itself.
    return code & kGroupMask;
}
/// The group number, 1 to 255 (0 for none).
inline int GroupNumberOf(int code) {
    // Masking comes before the shift so that symbol bits above the group field cannot leak in:
    // 0x144002 is first cut to 0x44000, then becomes 0x44, or 68.
    return (code & kGroupMask) >> kGroupShift;
}
/// The unit number within the group, 1 to 4095 (0 for none).
inline int UnitNumberOf(int code) {
    return code & kUnitMask;
}
/// The symbol number within the unit type, 1 to 255 (0 for none).
inline int SymbolNumberOf(int code) {
    // The mask clears bits 28 to 31 first, so a negative code cannot bring sign bits down into the
    // result. 0x302001 gives 3.
    return (code & kSymbolMask) >> kSymbolShift;
}
// The Make helpers shift as unsigned, so that any argument, negative or too
// large for its field, keeps only the bits that fit and never overflows.

/// The group code of group number g.
inline int MakeGroupCode(int group) {
    // Out-of-range numbers wrap by losing their high bits and are not reported: 256 << 12 is
    // 0x100000, which the mask turns into 0, or eNoGroup. -1 gives 0xff000, group 255.
    return static_cast<int>((static_cast<unsigned>(group) << kGroupShift) &
                            static_cast<unsigned>(kGroupMask));
}
/// The type code of unit number u in group code g.
inline int MakeTypeCode(int groupCode, int unit) {
    // The unit number is trimmed to 12 bits but groupCode is taken as it is, so it must have an
    // empty unit field. MakeTypeCode(0x2000, 3) is 0x2003; passing 0x2001 with 2 would also give
    // 0x2003, since OR merges the bits.
    return groupCode | (unit & kUnitMask);
}
/// The code of symbol number k of a type code.
inline int MakeSymbolCode(int typeCode, int symbol) {
    // typeCode must not hold a symbol already, because OR would blend the two: 0x102001 with
    // symbol 2 gives 0x302001, symbol 3. Pass it through TypeCodeOf first when in doubt. From
    // 0x2001, symbol 3 gives 0x302001, and symbol 257 loses its high bit and becomes 1.
    return typeCode | static_cast<int>((static_cast<unsigned>(symbol) << kSymbolShift) &
                                       static_cast<unsigned>(kSymbolMask));
}
/// Two codes denote the same unit type when their low 20 bits agree.
inline bool SameUnitType(int a, int b) {
    // Symbols are ignored, so 0x102001 and 0x202001 match. The group takes part, so 0x2001 and
    // 0x3001 do not match although both are unit number 1.
    return (a & kTypeMask) == (b & kTypeMask);
}

// ---------------------------------------------------------------------------
// Dimension tags. Sums and differences wrap in two's complement, so no pair
// of exponents can overflow.

namespace detail {
inline int WrapAdd(int a, int b) {
    // Signed overflow is undefined in C++, while unsigned arithmetic wraps modulo a power of two.
    // Adding as unsigned and converting back makes the largest int plus 1 come out as the smallest
    // int.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
inline int WrapSubtract(int a, int b) {
    // Undoes WrapAdd exactly, even after a wrap: subtracting b from a + b gives a again.
    // TagDifference can therefore reverse TagSum for any exponents.
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
}  // namespace detail

/// True when all seven exponents are equal.
inline bool TagEqual(const int (&a)[7], const int (&b)[7]) {
    // The parameters are references to arrays of exactly seven ints, so a wrong length is a
    // compile error. A DimTag received as a function parameter has decayed to a pointer and cannot
    // be passed on here; take it by reference instead.
    for (int i = 0; i < 7; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}
/// Lexicographic order: at the first differing index, the smaller exponent.
inline bool TagLess(const int (&a)[7], const int (&b)[7]) {
    // The first difference decides and later exponents are not looked at. Velocity {1,0,-1,...}
    // sorts before length {1,0,0,...} because -1 < 0 at index 2.
    for (int i = 0; i < 7; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    // Equal tags are not less than each other. Sorting and binary search rely on this strict
    // order, and it agrees with TagEqual: two tags are equal exactly when neither is less.
    return false;
}
/// result = a + b, exponent by exponent.
inline void TagSum(int (&result)[7], const int (&a)[7], const int (&b)[7]) {
    // The tag of a product of units: force {1,1,-2,...} plus length {1,0,0,...} gives energy
    // {2,1,-2,...}. Index i is read before it is written and not used again, so result may be the
    // same array as a or b.
    for (int i = 0; i < 7; ++i)
        result[i] = detail::WrapAdd(a[i], b[i]);
}
/// result = a - b, exponent by exponent.
inline void TagDifference(int (&result)[7], const int (&a)[7], const int (&b)[7]) {
    // The tag of a quotient: energy {2,1,-2,...} minus length {1,0,0,...} gives force
    // {1,1,-2,...}. A tag minus itself is all zeros, the dimensionless tag. Here too result may be
    // one of the inputs.
    for (int i = 0; i < 7; ++i)
        result[i] = detail::WrapSubtract(a[i], b[i]);
}

// ---------------------------------------------------------------------------

/// A magnitude in the coherent SI unit of the dimension given by the seven
/// exponents (DimTag order). The catalogue builds its converters from these.
template <int L, int M, int T, int I, int Th, int N, int J>
class Quantity {
public:
    // The value must already be scaled to SI: three kilometres go in as 3000.0. No check is made,
    // so NaN and infinity are stored as given. Being explicit, it stops a bare double from turning
    // into a quantity unnoticed, and as no default constructor exists, a value has to be supplied.
    constexpr explicit Quantity(double value) : m_value(value) {}
    /// The magnitude in the coherent SI unit.
    constexpr double Value() const { return m_value; }
    /// The exponent at index i of DimTag order.
    static constexpr int Exponent(int i) {
        // Written as one conditional chain because C++11 allows little more than a single return
        // statement in a constexpr function. Any index outside 0 to 5 falls through to J, so the
        // caller must keep i within 0 to 6.
        return i == 0 ? L : i == 1 ? M : i == 2 ? T : i == 3 ? I : i == 4 ? Th : i == 5 ? N : J;
    }

private:
    // The only data in an object. The exponents live in the type, so quantities of different
    // dimensions are unrelated types and cannot be assigned to one another.
    double m_value;
    // Defined (as 0.0) for the dimensionless instantiation only.
    static Quantity s_tolerance;
};

/// The dimensionless quantity.
typedef Quantity<0, 0, 0, 0, 0, 0, 0> DimensionlessQuantity;

// Without an initializer, this specialization only declares the member; the definition belongs in
// exactly one source file. It has to be visible before any use of the member, or the compiler
// could instantiate the general template instead.
template <>
TIVOLEN_UNITS_API DimensionlessQuantity DimensionlessQuantity::s_tolerance;

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
