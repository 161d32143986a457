// The conversion commands: one value on the command line, one value per line
// of standard input, and the linear factor between two units.
#include <unistd.h>

#include <cmath>

#include <tivolen/units/Units.h>

#include "CatalogueJson.h"
#include "Messages.h"
#include "Numbers.h"
#include "Quote.h"
#include "Stream.h"
#include "Tool.h"

namespace unitsconv {

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitExpression;
using tivolen::platform::core::units::UnitsText;

// Gathers what ConvertOnPath and the stream job need to choose between the exact and the contract
// path, so that one value and a stream of values follow the same rule.
ConversionPath PathOf(const Options& options, const UnitOperand& from, const UnitOperand& to) {
    ConversionPath path;
    // The exact path reads the library's own language: an expression of
    // another dialect converts by the contract path (a catalogue unit named
    // in any dialect still converts exactly, by its code).
    const bool dialectExpression = options.dialect != UnitExpression::eDialectDefault &&
                                   (from.expression.GetUnit() == 0 || to.expression.GetUnit() == 0);
    // An operand whose GetUnit is 0 counts as an expression here; one such operand in another
    // dialect is enough to force the contract path.
    path.contract = options.contract || dialectExpression;
    path.difference = options.difference;
    path.from = from.expression;
    path.to = to.expression;
    path.fromText = ExactText(from.text, from.expression);
    path.toText = ExactText(to.text, to.expression);
    return path;
}

// Units with one zero point, and a difference, which has no offset: such a
// conversion only scales, so a non-zero value never rightly becomes zero.
// (Read from the offsets, not from the factor, which may itself underflow.)
bool SameZero(const UnitOperand& from, const UnitOperand& to) {
    const UnitExpression& a = from.expression;
    const UnitExpression& b = to.expression;
    // A missing offset counts as 0. Foot and metre therefore share a zero point, while degrees
    // Celsius and kelvin do not.
    return (a.HasOffset() ? a.GetOffset() : 0.0) == (b.HasOffset() ? b.GetOffset() : 0.0);
}

bool Scales(bool difference, const UnitOperand& from, const UnitOperand& to) {
    // A difference scales even between units with different zero points: 10 degrees Celsius of
    // difference are 18 degrees Fahrenheit.
    return difference || SameZero(from, to);
}

}  // namespace

// Checks run from the operands to the value, the dimensions and the --as symbol, and the first
// failure ends the command. The output is written last, so a refused conversion puts nothing on
// m_out here.
int Tool::Convert(const std::string& valueText, const std::string& fromText,
                  const std::string& toText) {
    UnitOperand from, to;
    if (!FindOperand(fromText, from) || !FindOperand(toText, to))
        return kFailed;
    double value = 0.0;
    std::string problem;
    // The source unit must be resolved first, because ReadValue takes it along with the text.
    if (!ReadValue(valueText, from.named, value, problem)) {
        Error(problem);
        return kFailed;
    }
    if (Incompatible(from, to))
        return kFailed;
    // An operand that is not a name can still equal a catalogue unit, so its type then comes from
    // the expression.
    const int toType = IsNamed(to) ? to.named.type : to.expression.GetCatalogueUnit();
    // Only the low 20 bits of the symbol code are compared with the target's type, so symbols of
    // the same unit pass and those of another unit are refused before converting.
    if (!m_options.as.empty() && (m_result.symbol & 0xFFFFF) != toType) {
        Error("--as " + m_options.as + " writes values in " +
              Catalogue::NameOf(m_result.symbol & 0xFFFFF) + ", and the result is in " +
              OperandName(to));
        return kFailed;
    }
    double result = 0.0;
    // Takes the typed text as well as the double, since a double may already have rounded the
    // digits typed.
    if (ConvertOnPath(PathOf(m_options, from, to), TrimBlanks(valueText), value, result) !=
        tivolen::platform::core::units::eOk) {
        // Only the exact path refuses a pair the checks above let through:
        // an exact value too large to hold.
        Error("cannot convert " + OperandName(from) + " into " + OperandName(to) +
              " exactly: an exact value needs more than 65,536 bits; --contract converts it");
        return kFailed;
    }
    // Whether the conversion only scales matters for a zero result: it is then a lost value,
    // whereas with an offset zero can be right.
    const ResultError refused = CheckResult(value, result, Scales(m_options.difference, from, to));
    if (refused != ResultError::kNone) {
        Error("the result of converting " + Quote(valueText) + " " + OperandName(from) + " into " +
              OperandName(to) + " is " + ResultErrorText(refused));
        return kFailed;
    }
    std::string resultText;
    if (!ResultOrError(result, resultText))
        return kFailed;
    // With this option 12 ft into m prints "12 ft = 3.6576 m", the units as they were typed.
    if (m_options.show) {
        m_out.Put(TrimBlanks(valueText));
        m_out.Put(' ');
        m_out.Put(fromText);
        m_out.Put(" = ");
    }
    m_out.Put(resultText);
    if (m_options.show) {
        m_out.Put(' ');
        m_out.Put(toText);
    }
    m_out.Put('\n');
    return kSucceeded;
}

int Tool::ConvertInput(const std::string& fromText, const std::string& toText) {
    double ignored = 0.0;
    // `unitsconv 12 ft` lost its target, not a unit called 12.
    if (ParseValue(fromText, ignored) == ValueError::kNone &&
        !m_catalogue.Resolve(fromText, kAcceptUnits).found)
        return Usage(Quote(fromText + " " + toText) +
                     " names one unit: a conversion takes VALUE FROM TO, or FROM TO with values "
                     "on standard input");
    UnitOperand from, to;
    if (!FindOperand(fromText, from) || !FindOperand(toText, to))
        return kFailed;
    // The pair is checked once, before any input is read, so a bad pair does not fail line by
    // line.
    if (Incompatible(from, to))
        return kFailed;
    StreamJob job;
    // The job carries everything the stream needs, so names and options are not looked up again
    // for each line.
    job.from = from.expression;
    job.to = to.expression;
    job.difference = m_options.difference;
    job.path = PathOf(m_options, from, to);
    job.scales = Scales(m_options.difference, from, to);
    job.precision = m_options.precision;
    job.result = m_result;
    // Only a composite source symbol is handed on; otherwise fromSymbol keeps its default.
    if (from.named.kind == Kind::kSymbol && UnitsText::IsComposite(from.named.code))
        job.fromSymbol = from.named.code;
    job.show = m_options.show;
    job.fromText = fromText;
    job.toText = toText;
    // Messages get an output of their own on standard error, so they do not mix with the results
    // in m_out.
    Output errors(STDERR_FILENO, 1 << 14);
    const bool ok = ConvertStream(STDIN_FILENO, m_out, errors, job);
    return ok ? kSucceeded : kFailed;
}

int Tool::Factor(const Operands& operands) {
    const std::string& fromText = operands[0];
    const std::string& toText = operands[1];
    UnitOperand from, to;
    if (!FindOperand(fromText, from) || !FindOperand(toText, to))
        return kFailed;
    // Incompatible is not called first: the factor itself shows whether the pair works, and the
    // cause is sought only afterwards.
    const double factor = UnitExpression::Factor(from.expression, to.expression);
    if (factor == 0.0 || !std::isfinite(factor)) {
        const std::string pair =
            "no linear factor between " + OperandName(from) + " and " + OperandName(to) + ": ";
        // The causes are tested from the broadest down. Range is blamed only when dimensions and
        // zero points agree, and a factor of zero then means it underflowed.
        if (!tivolen::platform::core::units::TagEqual(from.expression.GetDimTag(),
                                                      to.expression.GetDimTag()))
            Error(pair + "their dimensions differ (" + Dimensioned(from) + ", " + Dimensioned(to) +
                  ")");
        else if (!SameZero(from, to))
            Error(pair + "their zero points differ");
        else
            Error(pair + "the factor is " +
                  ResultErrorText(factor == 0.0 ? ResultError::kLostToZero
                                                : ResultError::kOutOfRange));
        return kFailed;
    }
    if (!m_options.json) {
        std::string factorText;
        // Formatting can fail too, so the text is made before anything is written.
        if (!ResultOrError(factor, factorText))
            return kFailed;
        m_out.Put(factorText);
        m_out.Put('\n');
        return kSucceeded;
    }
    PutJson([&](Json& json) {
        json.BeginObject();
        json.Key("from");
        WriteOperand(json, from);
        json.Key("to");
        WriteOperand(json, to);
        // JSON writes the factor as a number with the chosen precision and does not pass through
        // ResultOrError.
        json.Key("factor").Number(factor, m_options.precision);
        json.EndObject();
    });
    return kSucceeded;
}

}  // namespace unitsconv
