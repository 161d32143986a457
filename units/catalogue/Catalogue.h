// The shape of a catalogue row and the notation its definitions are written in.
//
// A definition reads like arithmetic on units: `eFoot / 12`,
// `eKip / (eInch * eInch)`, `36 * (eMile_Statute * eMile_Statute)`. The
// operators below do not compute anything: they build a small expression whose
// shape is the grouping written, and the catalogue builder evaluates it with
// the converters' own * and /, one double operation per product or quotient.
// Numbers (and parenthesised expressions of numbers) are plain double
// arithmetic and become one dimensionless scale.
#ifndef TIVOLEN_UNITS_CATALOGUE_CATALOGUE_H
#define TIVOLEN_UNITS_CATALOGUE_CATALOGUE_H

#include <stddef.h>

#include <type_traits>

#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/LinearConverter.h>
#include <tivolen/units/MathUtilities.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

using ksv::IDesignPropertyUnits::teType;

/// The value of pi that every angular and photometric scale uses.
constexpr double pi = 3.141592653589793;

/// The storage scales 1024^k, computed when the catalogue is built.
inline double Pow1024(int k) {
    return MathUtilities::_pow(1024.0, k);
}

// ---------------------------------------------------------------------------
// Expression nodes.

struct Num {
    double value;
};
struct Ref {
    teType code;
};
template <class A, class B>
struct Mul {
    A a;
    B b;
};
template <class A, class B>
struct Div {
    A a;
    B b;
};

/// The group's base converter: the group's dimension with factor f.
struct BaseForm {
    double factor;
};
/// A temperature unit with an offset: SI = value * factor + offset.
struct LinearForm {
    double factor;
    double offset;
};
/// A separate converter with the factor and tag of another unit.
struct CopyForm {
    teType code;
};

constexpr BaseForm Base(double factor = 1.0) {
    return BaseForm{factor};
}
constexpr LinearForm Linear(double factor, double offset) {
    return LinearForm{factor, offset};
}
constexpr CopyForm Copy(teType code) {
    return CopyForm{code};
}

template <class T>
struct IsNode : std::false_type {};
template <>
struct IsNode<Ref> : std::true_type {};
template <class A, class B>
struct IsNode<Mul<A, B> > : std::true_type {};
template <class A, class B>
struct IsNode<Div<A, B> > : std::true_type {};

template <class T>
struct IsUnitOperand
    : std::integral_constant<bool, IsNode<T>::value || std::is_same<T, teType>::value> {};
template <class T>
struct IsOperand
    : std::integral_constant<bool, IsUnitOperand<T>::value || std::is_arithmetic<T>::value> {};

constexpr Ref Lift(teType code) {
    return Ref{code};
}
template <class T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>
constexpr Num Lift(T number) {
    return Num{static_cast<double>(number)};
}
template <class T, typename std::enable_if<IsNode<T>::value, int>::type = 0>
constexpr T Lift(const T& node) {
    return node;
}

// At least one side must be a unit, so number * number stays double arithmetic.
template <class A, class B>
using EnableIfUnitExpression =
    typename std::enable_if<IsOperand<A>::value && IsOperand<B>::value &&
                                (IsUnitOperand<A>::value || IsUnitOperand<B>::value),
                            int>::type;

template <class A, class B, EnableIfUnitExpression<A, B> = 0>
constexpr auto operator*(A a, B b) -> Mul<decltype(Lift(a)), decltype(Lift(b))> {
    return {Lift(a), Lift(b)};
}
template <class A, class B, EnableIfUnitExpression<A, B> = 0>
constexpr auto operator/(A a, B b) -> Div<decltype(Lift(a)), decltype(Lift(b))> {
    return {Lift(a), Lift(b)};
}

// ---------------------------------------------------------------------------
// Evaluation.

/// Evaluates definitions. The catalogue builder supplies the units a
/// definition names (building them first when needed) and the current group's
/// base converter.
class Resolver {
public:
    /// The converter of a unit, built on demand; null when the unit cannot be
    /// built (unknown code, cycle), which the builder records as a problem.
    virtual const UnitConverter* Get(teType code) = 0;
    /// A new base converter of the group being built, with factor f.
    virtual UnitConverter* MakeBase(double factor) = 0;
    /// Records a definition that cannot be evaluated as written.
    virtual void Problem(teType code, const char* what) = 0;

    template <class E>
    UnitConverter* Make(const E& expression) {
        return new GenericConverter(Eval(expression));
    }
    UnitConverter* Make(BaseForm form) { return MakeBase(form.factor); }
    UnitConverter* Make(LinearForm form);
    UnitConverter* Make(CopyForm form);

protected:
    ~Resolver() = default;

private:
    GenericConverter Eval(Num number) { return GenericConverter(number.value); }
    GenericConverter Eval(Ref ref);
    template <class A, class B>
    GenericConverter Eval(const Mul<A, B>& node) {
        // Both operands first, then the one product the definition writes.
        const GenericConverter a = Eval(node.a);
        const GenericConverter b = Eval(node.b);
        return a * b;
    }
    template <class A, class B>
    GenericConverter Eval(const Div<A, B>& node) {
        const GenericConverter a = Eval(node.a);
        const GenericConverter b = Eval(node.b);
        return a / b;
    }
};

// ---------------------------------------------------------------------------
// Rows.

/// Builds the converter of one row.
typedef UnitConverter* (*Definition)(Resolver&);

/// The most further symbols a unit has (symbol 1 is held apart).
constexpr int kMaxFurtherSymbols = 9;

struct UnitRow {
    int number;              ///< unit number within the group
    teType code;             ///< type code: group code + number
    const wchar_t* name;     ///< global name, the type code's first unit-name record
    const wchar_t* alias;    ///< a second unit-name record for the code, or null
    const wchar_t* symbol1;  ///< symbol 1 when it differs from the global name, or null
    const wchar_t* further[kMaxFurtherSymbols];  ///< symbols 2, 3, ...; null-padded
    Definition define;

    const wchar_t* FirstSymbol() const { return symbol1 != nullptr ? symbol1 : name; }
    size_t SymbolCount() const {
        size_t n = 1;
        while (n - 1 < kMaxFurtherSymbols && further[n - 1] != nullptr)
            ++n;
        return n;
    }
    /// Symbol k (1-based), or null past the last one.
    const wchar_t* Symbol(size_t k) const {
        if (k == 1)
            return FirstSymbol();
        if (k < 2 || k - 2 >= kMaxFurtherSymbols)
            return nullptr;
        return further[k - 2];
    }
};

struct GroupRows {
    const UnitRow* rows;
    size_t count;
};

// The catalogue sources, one array per group, sized by the group's unit count.
// clang-format off
extern const UnitRow kDimensionless[1];
extern const UnitRow kLength[66];
extern const UnitRow kArea[50];
extern const UnitRow kVolume[94];
extern const UnitRow kMass[42];
extern const UnitRow kLinearWeight[2];
extern const UnitRow kAmountOfSubstance[21];
extern const UnitRow kAngle[10];
extern const UnitRow kSolidAngle[1];
extern const UnitRow kAreaDensity[2];
extern const UnitRow kConcentration[4];
extern const UnitRow kPartsPer[2];
extern const UnitRow kElectricCurrent[21];
extern const UnitRow kElectricCharge[4];
extern const UnitRow kCapacitance[22];
extern const UnitRow kBitRate[9];
extern const UnitRow kDensity[9];
extern const UnitRow kUnitWeight[5];
extern const UnitRow kEnergy[35];
extern const UnitRow kVolumetricFlowRate[38];
extern const UnitRow kMassFlowRate[9];
extern const UnitRow kFlowRatePerStroke[2];
extern const UnitRow kForce[29];
extern const UnitRow kLinearForce[10];
extern const UnitRow kFrequency[9];
extern const UnitRow kInductance[4];
extern const UnitRow kMagneticFluxDensity[4];
extern const UnitRow kMagneticFlux[2];
extern const UnitRow kPower[23];
extern const UnitRow kPowerPerUnitOfVolume[3];
extern const UnitRow kPowerPerUnitOfMass[1];
extern const UnitRow kPowerPerUnitOfArea[5];
extern const UnitRow kPressure[39];
extern const UnitRow kForceScale[3];
extern const UnitRow kLinearForceScale[3];
extern const UnitRow kAreaForceScale[3];
extern const UnitRow kLinearMoment[8];
extern const UnitRow kElectricalResistance[6];
extern const UnitRow kElectricConductance[2];
extern const UnitRow kVelocity[22];
extern const UnitRow kComputerStorage[21];
extern const UnitRow kTemperature[4];
extern const UnitRow kTemperatureRate[2];
extern const UnitRow kTime[41];
extern const UnitRow kTorque[16];
extern const UnitRow kDynamicViscosity[5];
extern const UnitRow kKinematicViscosity[2];
extern const UnitRow kAcceleration[3];
extern const UnitRow kVoltage[4];
extern const UnitRow kElectricPotential[3];
extern const UnitRow kLuminousIntensity[3];
extern const UnitRow kIlluminance[2];
extern const UnitRow kLuminousEnergy[2];
extern const UnitRow kLuminousFlux[2];
extern const UnitRow kLuminance[3];
extern const UnitRow kLuminousEmittance[1];
extern const UnitRow kLuminousEfficacy[1];
extern const UnitRow kFriction[5];
extern const UnitRow kRotationalPointSpringCoefficient[3];
extern const UnitRow kRotationalLineSpringCoefficient[3];
extern const UnitRow kHeatTransferCoefficient[2];
extern const UnitRow kAirflowDensity[3];
extern const UnitRow kAirflowDividedByVolume[3];
extern const UnitRow kAirflowDividedByPower[3];
extern const UnitRow kAreaDividedByPower[4];
extern const UnitRow kMomentScale[3];
extern const UnitRow kCoefficientOfThermalExpansion[2];
extern const UnitRow kMagneticFieldIntensity[2];
// clang-format on

/// The rows of group number 1 to 68, in ascending unit number; an empty span
/// for any other number.
GroupRows RowsOfGroup(int group);

/// The row of an exact type code (no symbol or high bits), or null.
const UnitRow* FindRow(int typeCode);

/// The number of groups the catalogue holds.
constexpr int kGroupCount = 68;

// Only an alias whose enumerator equals its name's compiles.
constexpr const wchar_t* CheckedAlias(bool sameCode, const wchar_t* alias) {
    return sameCode ? alias : throw "alias enumerator differs from its unit";
}

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

// Row notation: the unit's code and its global name come from one token.
#define UNIT(name) ::ksv::IDesignPropertyUnits::e##name, L"" #name, nullptr, nullptr
#define UNIT_ALIAS(name, alias)                                                            \
    ::ksv::IDesignPropertyUnits::e##name, L"" #name,                                       \
        ::tivolen::platform::core::units::catalogue::CheckedAlias(                         \
            ::ksv::IDesignPropertyUnits::e##alias == ::ksv::IDesignPropertyUnits::e##name, \
            L"" #alias),                                                                   \
        nullptr
// A global name that is not an identifier, with its own symbol 1.
#define UNIT_NAMED(id, name, symbol1) ::ksv::IDesignPropertyUnits::e##id, name, nullptr, symbol1
#define DEF(...)                                                  \
    +[](::tivolen::platform::core::units::catalogue::Resolver& r) \
        -> ::tivolen::platform::core::units::UnitConverter* { return r.Make(__VA_ARGS__); }

#endif
