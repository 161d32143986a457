/*
 * Loads unit tables into memory and answers questions about unit codes and dimensions. ReadQudt
 * and ReadIfc read tab-separated text: Open takes the header off, Split cuts the rows, and a row
 * that does not fit ends the reading with an exception naming the path and line. ReadUcumAtoms
 * scans an XML file by plain text search and gathers atoms and prefixes, so it has to run before
 * UsesUcumAtoms or PrefixOfAtom, which take its result as an argument. Dimensions from both tables
 * use one exponent order, L, M, T, I, Theta, N, J, so they can be compared place by place.
 */
#include "ReferenceData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace tivolen {
namespace reference {

namespace {

// Empty cells are kept so that column positions hold: "a||b" cut at "|" gives three cells. An
// empty line gives one empty cell, which the row readers then refuse as too few columns.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (;;) {
        const size_t end = line.find(separator, begin);
        cells.push_back(line.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos)
            return cells;
        begin = end + 1;
    }
}

// Split alone would turn an empty cell into a list holding one empty string, so that case is
// answered with an empty list first.
std::vector<std::string> Values(const std::string& cell) {
    return cell.empty() ? std::vector<std::string>() : Split(cell, '|');
}

// A decimal number, read the same in every locale.
bool Number(const std::string& text, double& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    // The parse has to reach the end of the text, so "12abc" and "3 " fail. from_chars also takes
    // "inf" and "nan", which isfinite turns away. The value may already be overwritten when the
    // result is false.
    const std::from_chars_result r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

// "A0E1L0I0M0H0T1D0": amount, current, length, luminous intensity, mass,
// temperature, time, dimensionless. False for a fractional exponent.
bool QudtDimension(const std::string& text, Dimension& dimension) {
    static const std::string kLetters = "AELIMHTD";
    // Where each letter goes in the library's order; D has no place.
    static const int kPlace[8] = {5, 3, 0, 6, 1, 4, 2, -1};
    // Filled apart from the parameter, so the caller's dimension stays as it was when the text is
    // refused halfway.
    Dimension out{};
    size_t i = 0;
    // All eight letters must be present, in this order; a missing or swapped one fails here.
    for (size_t letter = 0; letter < kLetters.size(); ++letter) {
        if (i >= text.size() || text[i] != kLetters[letter])
            return false;
        size_t end = ++i;
        while (end < text.size() && kLetters.find(text[end]) == std::string::npos)
            ++end;
        const std::string number = text.substr(i, end - i);
        int exponent = 0;
        const std::from_chars_result r =
            std::from_chars(number.data(), number.data() + number.size(), exponent);
        if (r.ec != std::errc() || r.ptr != number.data() + number.size())
            return false;  // 0dot5 and the like
        // The exponent of D is parsed but dropped. "A0E0L1I0M1H0T-2D0" becomes {1, 1, -2, 0, 0, 0,
        // 0}, the dimension of a force.
        if (kPlace[letter] >= 0)
            out[static_cast<size_t>(kPlace[letter])] = exponent;
        i = end;
    }
    if (i != text.size())
        return false;
    dimension = out;
    return true;
}

// Being noreturn, it lets the readers go on after a failed check without a return of their own.
// Lines count from 1, the header included.
[[noreturn]] void Refuse(const std::string& path, size_t line, const std::string& what) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

// Takes the header line off the stream, which is why the row loops start counting at 2. An empty
// file fails like one that cannot be opened.
std::ifstream Open(const std::string& path, std::string& header) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !std::getline(in, header))
        throw std::runtime_error(path + ": cannot be read");
    return in;
}

}  // namespace

std::vector<QudtUnit> ReadQudt(const std::string& path) {
    std::string line;
    std::ifstream in = Open(path, line);
    // rfind from position 0 tests for a prefix. The closing tab makes "udunits" a whole column
    // name, and further columns may follow it.
    if (line.rfind("qudt_unit\tlabel_en\tsymbol\tdimension_vector\tmultiplier_to_si\toffset_to_si\t"
                   "ucum\tunece_rec20\tudunits\t",
                   0) != 0)
        Refuse(path, 1, "not the columns of qudt-units.tsv");
    std::vector<QudtUnit> units;
    for (size_t number = 2; std::getline(in, line); ++number) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() < 9)
            Refuse(path, number, "fewer than 9 columns");
        QudtUnit unit;
        unit.id = cells[0];
        unit.label = cells[1];
        unit.symbol = cells[2];
        // A vector that cannot be read, such as one with a fractional exponent, does not refuse
        // the row; the unit is kept with the flag false.
        unit.hasDimension = QudtDimension(cells[3], unit.dimension);
        if (!Number(cells[4], unit.multiplier))
            Refuse(path, number, "a multiplier that is no number");
        // An empty offset is allowed and leaves the member at its initial value. An empty
        // multiplier is refused above, because Number fails on empty text.
        if (!cells[5].empty() && !Number(cells[5], unit.offset))
            Refuse(path, number, "an offset that is no number");
        unit.ucum = Values(cells[6]);
        unit.rec20 = Values(cells[7]);
        unit.udunits = Values(cells[8]);
        units.push_back(unit);
    }
    return units;
}

std::vector<IfcEntry> ReadIfc(const std::string& path) {
    std::string line;
    std::ifstream in = Open(path, line);
    if (line.rfind("kind\tname\tunit_type\tfactor_to_si\t", 0) != 0)
        Refuse(path, 1, "not the columns of ifc-units.tsv");
    std::vector<IfcEntry> entries;
    for (size_t number = 2; std::getline(in, line); ++number) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() < 4)
            Refuse(path, number, "fewer than 4 columns");
        IfcEntry entry;
        entry.name = cells[1];
        entry.unitType = cells[2];
        if (cells[0] == "conversion_based") {
            entry.kind = IfcEntry::kConversionBased;
            // The row's name says nothing to IfcDimension here, so the unit type is looked up; SI
            // rows below are looked up by name instead.
            entry.hasDimension = IfcDimension(entry.unitType, entry.dimension);
        } else if (cells[0] == "si_unit_name") {
            entry.kind = IfcEntry::kSiUnitName;
            entry.hasDimension = IfcDimension(entry.name, entry.dimension);
        } else if (cells[0] == "si_prefix") {
            entry.kind = IfcEntry::kSiPrefix;
        } else {
            Refuse(path, number, "an unknown kind " + cells[0]);
        }
        // The one factor written as a formula.
        if (cells[3] == "pi/180")
            entry.factor = 3.14159265358979323846 / 180;
        else if (!Number(cells[3], entry.factor))
            Refuse(path, number, "a factor that is no number");
        if (entry.kind == IfcEntry::kSiUnitName) {
            // As the file's note says of the SI names.
            const std::string& note = cells.size() > 4 ? cells[4] : std::string();
            if (note.find("GRAM is 0.001 kg") == std::string::npos ||
                note.find("DEGREE_CELSIUS has offset 273.15") == std::string::npos)
                Refuse(path, number, "an SI name without the note on GRAM and DEGREE_CELSIUS");
            // GRAM and DEGREE_CELSIUS take their values from the note checked above, not from the
            // factor column, though that column must still hold a number. If the wording of the
            // note changes, the reading stops rather than using outdated constants.
            if (entry.name == "GRAM")
                entry.factor = 0.001;
            if (entry.name == "DEGREE_CELSIUS")
                entry.offset = 273.15;
        }
        entries.push_back(entry);
    }
    return entries;
}

UcumAtoms ReadUcumAtoms(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UcumAtoms out;
    // The start tags: <prefix Code="k" ...>, <base-unit Code="m" ...>,
    // <unit Code="[ft_i]" ... isMetric="no" ...>.
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const size_t end = xml.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string tag = xml.substr(at + 1, end - at - 1);
        const size_t space = tag.find(' ');
        // A closing tag gives "/unit" or "/prefix" here and so falls through the test below.
        // Without a space, npos makes the whole tag the element.
        const std::string element = tag.substr(0, space);
        if (element != "prefix" && element != "base-unit" && element != "unit")
            continue;
        const size_t code = tag.find(" Code=\"");
        if (code == std::string::npos)
            throw std::runtime_error(path + ": a <" + element + "> without a Code");
        // 7 is the length of the searched text, from its leading space to the opening quote.
        const size_t begin = code + 7;
        const std::string value = tag.substr(begin, tag.find('"', begin) - begin);
        if (element == "prefix") {
            // <name>kilo</name> and <value value="1e3"> follow the start tag.
            const size_t close = xml.find("</prefix>", end);
            const std::string body = xml.substr(end, close - end);
            UcumPrefix prefix;
            prefix.code = value;
            const size_t name = body.find("<name>");
            const size_t nameEnd = body.find("</name>");
            const size_t number = body.find("<value value=\"");
            if (name == std::string::npos || nameEnd == std::string::npos ||
                number == std::string::npos)
                throw std::runtime_error(path + ": the prefix " + value +
                                         " without a name or value");
            prefix.name = body.substr(name + 6, nameEnd - name - 6);
            // 14 is the length of the text up to and including the opening quote, so "1e3" is cut
            // out and parsed as 1000.
            const size_t begin2 = number + 14;
            if (!Number(body.substr(begin2, body.find('"', begin2) - begin2), prefix.value))
                throw std::runtime_error(path + ": the prefix " + value + " has no number");
            out.prefixes.push_back(prefix);
        } else
            out.atoms[value] =
                element == "base-unit" || tag.find(" isMetric=\"yes\"") != std::string::npos;
    }
    // Catches a cut-off file or markup the text search does not recognise, which would otherwise
    // pass as a short list and make good codes look unknown.
    if (out.atoms.size() < 100 || out.prefixes.size() < 20)
        throw std::runtime_error(path + ": fewer atoms or prefixes than UCUM has");
    return out;
}

namespace {

// Tests one factor of a code, without "." or "/". An empty term would count as a number below, so
// UsesUcumAtoms must turn it away first.
bool IsUcumTerm(const UcumAtoms& ucum, std::string term) {
    // An annotation counts as 1; one after an atom belongs to it.
    const size_t brace = term.find('{');
    if (brace != std::string::npos) {
        // The first closing brace must also be the last character, so an annotation can only end a
        // term. "mg{total}" goes on as "mg", and "{total}" alone is accepted.
        if (term.back() != '}' || term.find('}') != term.size() - 1)
            return false;
        term.erase(brace);
        if (term.empty())
            return true;
    }
    // The exponent: trailing digits with an optional sign, after an atom
    // that does not end in a digit itself ("[in_i'H2O]" ends in "]").
    size_t digits = term.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(term[digits - 1])))
        --digits;
    if (digits == 0)
        return true;  // a number
    // Powers of ten such as "10*6" or "10^-3" are judged by spelling, without a lookup, and need
    // something after the sign.
    if (term.compare(0, 3, "10*") == 0 || term.compare(0, 3, "10^") == 0) {
        const std::string rest = term.substr(3);
        return !rest.empty() && rest.find_first_not_of("+-0123456789") == std::string::npos;
    }
    // A sign belongs to the exponent only when digits follow it: "s-1" leaves "s", while "m-"
    // stays whole and is looked up as it is.
    if (digits < term.size() && (term[digits - 1] == '-' || term[digits - 1] == '+'))
        --digits;
    const std::string atom = term.substr(0, digits);
    if (ucum.atoms.count(atom) != 0)
        return true;
    std::string unprefixed;
    return PrefixOfAtom(ucum, atom, unprefixed) != nullptr;
}

}  // namespace

// Returns the first prefix, in file order, that leaves a metric atom. The pointer refers into
// ucum.prefixes, so it lasts only while that list lives unchanged. On nullptr, atom is left alone.
// Whether the code is an atom by itself is not tested here; IsUcumTerm does that first.
const UcumPrefix* PrefixOfAtom(const UcumAtoms& ucum, const std::string& code, std::string& atom) {
    for (const UcumPrefix& prefix : ucum.prefixes) {
        const std::string& p = prefix.code;
        // The strict comparison leaves at least one character for the atom. A short prefix that
        // fits by chance does no harm: "dam" under "d" leaves "am", which is no atom, and the loop
        // goes on to "da" and "m".
        if (code.size() > p.size() && code.compare(0, p.size(), p) == 0) {
            const auto found = ucum.atoms.find(code.substr(p.size()));
            if (found != ucum.atoms.end() && found->second) {
                atom = found->first;
                return &prefix;
            }
        }
    }
    return nullptr;
}

// Cuts the code into factors and requires each to be a UCUM term: "kg.m/s2" is tested as "kg", "m"
// and "s2".
bool UsesUcumAtoms(const UcumAtoms& ucum, const std::string& code) {
    if (code.empty())
        return false;
    // A leading slash stands for a reciprocal, as in "/min", and would otherwise give an empty
    // first term.
    size_t begin = code[0] == '/' ? 1 : 0;
    for (;;) {
        // The next "." or "/" outside brackets and braces.
        size_t end = begin;
        int depth = 0;
        while (end < code.size() && (depth > 0 || (code[end] != '.' && code[end] != '/'))) {
            if (code[end] == '[' || code[end] == '{')
                ++depth;
            else if (code[end] == ']' || code[end] == '}')
                --depth;
            ++end;
        }
        // An empty term comes from a doubled or trailing separator, as in "m//s" or "m/", and
        // fails the whole code.
        if (end == begin || !IsUcumTerm(ucum, code.substr(begin, end - begin)))
            return false;
        if (end == code.size())
            return true;
        begin = end + 1;
    }
}

// One table serves both kinds of key, the unit types and the SI names, as ReadIfc needs. All zeros
// with true means a known dimensionless unit, such as RADIAN; false means the key is unknown, and
// dimension is then left unchanged.
bool IfcDimension(const std::string& typeOrName, Dimension& dimension) {
    // Exponents of L, M, T, I, Theta, N, J.
    static const std::map<std::string, Dimension> kDimensions = {
        {"LENGTHUNIT", {1, 0, 0, 0, 0, 0, 0}},     {"AREAUNIT", {2, 0, 0, 0, 0, 0, 0}},
        {"VOLUMEUNIT", {3, 0, 0, 0, 0, 0, 0}},     {"PLANEANGLEUNIT", {0, 0, 0, 0, 0, 0, 0}},
        {"MASSUNIT", {0, 1, 0, 0, 0, 0, 0}},       {"FORCEUNIT", {1, 1, -2, 0, 0, 0, 0}},
        {"PRESSUREUNIT", {-1, 1, -2, 0, 0, 0, 0}}, {"TIMEUNIT", {0, 0, 1, 0, 0, 0, 0}},
        {"ENERGYUNIT", {2, 1, -2, 0, 0, 0, 0}},    {"AMPERE", {0, 0, 0, 1, 0, 0, 0}},
        {"BECQUEREL", {0, 0, -1, 0, 0, 0, 0}},     {"CANDELA", {0, 0, 0, 0, 0, 0, 1}},
        {"COULOMB", {0, 0, 1, 1, 0, 0, 0}},        {"CUBIC_METRE", {3, 0, 0, 0, 0, 0, 0}},
        {"DEGREE_CELSIUS", {0, 0, 0, 0, 1, 0, 0}}, {"FARAD", {-2, -1, 4, 2, 0, 0, 0}},
        {"GRAM", {0, 1, 0, 0, 0, 0, 0}},           {"GRAY", {2, 0, -2, 0, 0, 0, 0}},
        {"HENRY", {2, 1, -2, -2, 0, 0, 0}},        {"HERTZ", {0, 0, -1, 0, 0, 0, 0}},
        {"JOULE", {2, 1, -2, 0, 0, 0, 0}},         {"KELVIN", {0, 0, 0, 0, 1, 0, 0}},
        {"LUMEN", {0, 0, 0, 0, 0, 0, 1}},          {"LUX", {-2, 0, 0, 0, 0, 0, 1}},
        {"METRE", {1, 0, 0, 0, 0, 0, 0}},          {"MOLE", {0, 0, 0, 0, 0, 1, 0}},
        {"NEWTON", {1, 1, -2, 0, 0, 0, 0}},        {"OHM", {2, 1, -3, -2, 0, 0, 0}},
        {"PASCAL", {-1, 1, -2, 0, 0, 0, 0}},       {"RADIAN", {0, 0, 0, 0, 0, 0, 0}},
        {"SECOND", {0, 0, 1, 0, 0, 0, 0}},         {"SIEMENS", {-2, -1, 3, 2, 0, 0, 0}},
        {"SIEVERT", {2, 0, -2, 0, 0, 0, 0}},       {"SQUARE_METRE", {2, 0, 0, 0, 0, 0, 0}},
        {"STERADIAN", {0, 0, 0, 0, 0, 0, 0}},      {"TESLA", {0, 1, -2, -1, 0, 0, 0}},
        {"VOLT", {2, 1, -3, -1, 0, 0, 0}},         {"WATT", {2, 1, -3, 0, 0, 0, 0}},
        {"WEBER", {2, 1, -2, -1, 0, 0, 0}},
    };
    const auto found = kDimensions.find(typeOrName);
    if (found == kDimensions.end())
        return false;
    dimension = found->second;
    return true;
}

}  // namespace reference
}  // namespace tivolen
