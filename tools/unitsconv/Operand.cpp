// Reading unit arguments: the catalogue's own names and codes first (with
// their case-folding and suggestions), then the expression parser, whose
// refusals are shown with a caret under the offending token.
#include "Operand.h"

#include <string.h>

#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueJson.h"
#include "Columns.h"
#include "Messages.h"
#include "Numbers.h"
#include "Quote.h"
#include "Tool.h"
#include "UnitFacts.h"

namespace unitsconv {

namespace {

// "it may be (W/m)*K or W/(m*K); write the parentheses": the two readings of
// a text the language reads two ways, as tvu_unit_notes names them; "" for
// any other text.
std::string TwoReadings(const std::string& text) {
    size_t needed = 0;
    if (tvu_unit_notes(text.c_str(), nullptr, 0, &needed) != TVU_AMBIGUOUS || needed < 2)
        return std::string();
    std::string line(needed, '\0');
    if (tvu_unit_notes(text.c_str(), &line[0], needed, &needed) != TVU_AMBIGUOUS)
        return std::string();
    line.resize(needed - 1);
    const size_t colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2);
}

using tivolen::platform::core::units::ExpressionAtom;
using tivolen::platform::core::units::UnitExpression;
using tivolen::tools::DecodeUtf8;
using tivolen::tools::Utf8;
using tivolen::tools::Widen;

// 0x and hexadecimal digits: the look-up reads those as codes. A text of
// decimal digits is a number, as in every expression.
bool LooksLikeCode(const std::string& text) {
    if (text.size() <= 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// A unit name of a note as the reader may type it: with its short symbol
// ("Pound_Avoirdupois 'lbav'") when it has one.
std::string NamedInNote(const std::string& name) {
    int code = 0;
    if (tvu_unit_code(name.c_str(), &code) != TVU_OK)
        return name;
    const std::string symbol =
        Catalogue::NameOf(tivolen::platform::core::units::MakeSymbolCode(code, 2));
    return symbol.empty() ? name : name + " " + Quote(symbol);
}

// The first sentence of a Markdown note, its code marks read as unit names.
std::string FirstSentence(const char* note) {
    std::string out;
    for (const char* p = note; *p != '\0'; ++p) {
        if (*p == '`') {
            const char* end = strchr(p + 1, '`');
            if (end != nullptr) {
                out += NamedInNote(std::string(p + 1, end));
                p = end;
                continue;
            }
        }
        out += *p;
        if (*p == '.' && (p[1] == ' ' || p[1] == '\0'))
            break;
    }
    return out;
}

}  // namespace

std::string OperandName(const UnitOperand& operand) {
    return IsNamed(operand) ? Catalogue::NameOf(operand.named.type) : Quote(operand.text);
}

Tag TagOf(const UnitOperand& operand) {
    Tag tag;
    for (size_t i = 0; i < 7; ++i)
        tag[i] = operand.expression.GetDimTag()[i];
    return tag;
}

void WriteOperand(Json& json, const UnitOperand& operand) {
    if (IsNamed(operand)) {
        WriteCode(json, operand.named.type, Catalogue::NameOf(operand.named.type));
        return;
    }
    const UnitExpression& e = operand.expression;
    const Tag tag = TagOf(operand);
    json.BeginObject();
    json.Key("expression").String(operand.text);
    json.Key("factor").Number(e.GetFactor());
    json.Key("offset").Number(e.HasOffset() ? e.GetOffset() : 0.0);
    json.Key("dimension").String(DimensionText(tag));
    json.Key("exponents").BeginArray();
    for (int exponent : tag)
        json.Integer(exponent);
    json.EndArray();
    json.Key("si_unit").String(SiUnitText(tag));
    json.Key("unit");
    const int unit = e.GetCatalogueUnit();
    if (unit != 0)
        WriteCode(json, unit, Catalogue::NameOf(unit));
    else
        json.Integer(0);
    json.EndObject();
}

std::string CaretLines(const std::string& text, size_t offset, size_t length) {
    std::string shown;
    size_t column = 0, width = 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        unsigned long point = 0;
        const size_t size = DecodeUtf8(bytes + at, text.size() - at, point);
        // Control characters, malformed bytes and what shows as nothing or
        // turns the text around would move the caret or steer the terminal:
        // then no caret at all.
        if (size == 0 || point < 0x20 || point == 0x7F || IsUnseen(point))
            return std::string();
        if (at < offset)
            ++column;
        else if (at < offset + length)
            ++width;
        shown.append(text, at, size);
        at += size;
    }
    return "  " + shown + "\n  " + std::string(column, ' ') +
           std::string(width == 0 ? 1 : width, '^') + "\n";
}

bool Tool::ReadsAsExpression(const std::string& text) const {
    std::wstring wide;
    std::vector<size_t> offsets;
    size_t bad = 0;
    if (LooksLikeCode(text) || !Widen(text, wide, offsets, bad))
        return false;
    const UnitExpression parsed = UnitExpression::Parse(wide.c_str(), wide.size());
    return parsed.IsValid() && parsed.GetUnit() == 0;
}

bool Tool::FindOperand(const std::string& text, UnitOperand& operand, int accept) {
    operand = UnitOperand();
    operand.text = text;
    std::wstring wide;
    std::vector<size_t> offsets;
    size_t bad = 0;
    if (!Widen(text, wide, offsets, bad)) {
        Error("cannot read the unit " + Quote(text) + ": malformed UTF-8 at byte " +
              std::to_string(bad));
        return false;
    }
    // The library reads the text in its one order (exact words, expressions,
    // the case rule). Codes, and a text that is one word, are the look-up's:
    // it names the unit, and tells why a word is unknown or ambiguous.
    // Another dialect's text is that dialect's alone.
    const bool dialect = m_options.dialect != UnitExpression::eDialectDefault;
    UnitExpression parsed;
    if (dialect)
        parsed = UnitExpression::Parse(wide.c_str(), wide.size(),
                                       static_cast<UnitExpression::Dialect>(m_options.dialect));
    else if (!LooksLikeCode(text))
        parsed = UnitExpression::Parse(wide.c_str(), wide.size());
    const bool oneWord = (parsed.GetProblem() == UnitExpression::eUnknownWord ||
                          parsed.GetProblem() == UnitExpression::eAmbiguousWord) &&
                         parsed.GetErrorOffset() == 0 && parsed.GetErrorLength() == wide.size();
    // A text the parser reads as one unit that no word names ("deg C") is
    // the expression it is.
    const bool named = parsed.GetUnit() != 0 && m_catalogue.Resolve(text, accept).found;
    if (!dialect && (LooksLikeCode(text) || named || oneWord)) {
        if (!Find(text, accept, operand.named))
            return false;
        operand.expression = UnitExpression::FromUnit(operand.named.type);
        // Named by a word (not a code): say so if its value surprises.
        if (!operand.named.matched.empty())
            SayNotes(Catalogue::NameOf(operand.named.type), text);
        return true;
    }
    if (!parsed.IsValid()) {
        const size_t begin = offsets[parsed.GetErrorOffset()];
        const size_t end = offsets[parsed.GetErrorOffset() + parsed.GetErrorLength()];
        const std::string token = text.substr(begin, end - begin);
        std::string message;
        if (parsed.GetProblem() == UnitExpression::eUnknownWord) {
            std::vector<std::string> suggestions;
            for (size_t i = 0; parsed.GetSuggestion(i) != nullptr; ++i)
                suggestions.push_back(Utf8(parsed.GetSuggestion(i)));
            message = "unknown unit " + Quote(token) + " in " + Quote(text) +
                      (suggestions.empty() ? std::string()
                                           : "; did you mean: " + Joined(suggestions) + "?");
        } else {
            message = "cannot read the unit " + Quote(text) + ": " +
                      UnitExpression::DescribeProblem(parsed.GetProblem()) +
                      (token.empty() ? std::string() : " at " + Quote(token));
            // Which two readings the text leaves open: in the library's own
            // language as tvu_unit_notes names them, as Python and
            // JavaScript say it; in a dialect from the parse.
            size_t first = 0, divisor = 0, last = 0;
            const std::string readings = dialect ? std::string() : TwoReadings(text);
            if (!readings.empty()) {
                message = "cannot read the unit " + Quote(text) + ": " + readings;
            } else if (parsed.GetReadings(first, divisor, last)) {
                const size_t a = offsets[first], d = offsets[divisor], z = offsets[last];
                // A space that multiplies stays outside the parenthesis.
                size_t left = begin;
                while (left > a && text[left - 1] == ' ')
                    --left;
                const std::string grouped =
                    "(" + text.substr(a, left - a) + ")" + text.substr(left, z - left);
                const std::string divided =
                    text.substr(a, d - a) + "(" + text.substr(d, z - d) + ")";
                message = "cannot read the unit " + Quote(text) + ": it may be " + Quote(grouped) +
                          " or " + Quote(divided) + "; write the parentheses";
            }
            // A word several units share (the horsepowers' ㏋) names them all.
            std::vector<int> candidates(parsed.GetCandidates(nullptr));
            parsed.GetCandidates(candidates.data());
            std::vector<std::string> names;
            for (int unit : candidates)
                names.push_back(Catalogue::NameOf(unit));
            if (!names.empty())
                message += "; it may be " + Joined(names);
            const std::wstring word = wide.substr(parsed.GetErrorOffset(), parsed.GetErrorLength());
            const char* note = tivolen::platform::core::units::UnitWords::GetWordNote(word.c_str());
            if (note != nullptr)
                message += " (" + std::string(note) + ")";
        }
        Error(message);
        ErrorText(CaretLines(text, begin, end - begin));
        return false;
    }
    operand.expression = parsed;
    SayNotes(text, std::string());
    return true;
}

void Tool::SayNotes(const std::string& text, const std::string& shownAs) {
    std::wstring wide;
    std::vector<size_t> offsets;
    size_t bad = 0;
    if (!Widen(text, wide, offsets, bad))
        return;
    std::vector<ExpressionAtom> atoms(
        UnitExpression::FindNotedAtoms(wide.c_str(), wide.size(), nullptr, 0));
    UnitExpression::FindNotedAtoms(wide.c_str(), wide.size(), atoms.data(), atoms.size());
    for (const ExpressionAtom& atom : atoms) {
        const size_t begin = offsets[atom.offset];
        const std::string word =
            shownAs.empty() ? text.substr(begin, offsets[atom.offset + atom.length] - begin)
                            : shownAs;
        const UnitExpression unit = UnitExpression::FromUnit(atom.unit);
        Tag tag;
        for (size_t i = 0; i < 7; ++i)
            tag[i] = unit.GetDimTag()[i];
        const std::string si = SiUnitText(tag);
        Error("note: " + Quote(word) + " is " + Catalogue::NameOf(atom.unit) + " (" +
              NumberText(unit.GetFactor()) + (si == "1" ? "" : " " + si) +
              "): " + FirstSentence(atom.note));
    }
}

bool Tool::Incompatible(const UnitOperand& from, const UnitOperand& to) {
    if (m_options.strict && OutsideOneGroup(from, to))
        return true;
    if (IsNamed(from) && IsNamed(to))
        return Incompatible(from.named, to.named);
    if (tivolen::platform::core::units::TagEqual(from.expression.GetDimTag(),
                                                 to.expression.GetDimTag()))
        return false;
    Error("cannot convert " + Dimensioned(from) + " into " + Dimensioned(to));
    return true;
}

namespace {

// The catalogue units an operand stands for: the one it names, or every one
// an expression equals exactly (N*m is Joule and NewtonMeter_Torque alike);
// none for neither.
std::vector<int> CatalogueUnitsOf(const UnitOperand& operand) {
    if (IsNamed(operand))
        return std::vector<int>(1, operand.named.type);
    std::vector<int> units(operand.expression.GetMatches(nullptr));
    operand.expression.GetMatches(units.data());
    return units;
}

bool OneGroup(int source, int target) {
    double probe = 0.0;
    return tivolen::platform::core::units::UnitsHost::ConvertStrict(1.0, source, probe, target) !=
           tivolen::platform::core::units::eDifferentGroups;
}

}  // namespace

bool Tool::OutsideOneGroup(const UnitOperand& from, const UnitOperand& to) {
    const std::vector<int> sources = CatalogueUnitsOf(from);
    const std::vector<int> targets = CatalogueUnitsOf(to);
    if (sources.empty() || targets.empty())
        return false;
    for (int source : sources) {
        for (int target : targets) {
            if (OneGroup(source, target))
                return false;
        }
    }
    const int source = sources.front();
    const int target = targets.front();
    const GroupInfo* sourceGroup =
        m_catalogue.FindGroup(tivolen::platform::core::units::GroupCodeOf(source));
    const GroupInfo* targetGroup =
        m_catalogue.FindGroup(tivolen::platform::core::units::GroupCodeOf(target));
    Error("--strict: " + Catalogue::NameOf(source) + " is a unit of " +
          (sourceGroup != nullptr ? sourceGroup->name : "?") + " and " + Catalogue::NameOf(target) +
          " of " + (targetGroup != nullptr ? targetGroup->name : "?") +
          "; a strict conversion stays within one group");
    return true;
}

std::string Tool::Dimensioned(const UnitOperand& operand) const {
    if (IsNamed(operand))
        return GroupAndDimension(m_catalogue.UnitOf(operand.named));
    return OperandName(operand) + " [" + DimensionText(TagOf(operand)) + "]";
}

}  // namespace unitsconv
