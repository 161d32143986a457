// unit-codes [--report] [FILE]
//
// Writes units/interchange/CodeTable.inc, the library's table of what each
// catalogue unit is called in other systems (UCUM, UN/ECE Rec 20, QUDT, IFC,
// UDUNITS), from the reference data in data/interchange/ and the catalogue
// read through the library's public interface (its own factors, offsets and
// dimensions). A code is attached to a unit only where it names that unit:
// the same dimension and zero point, the same factor (exact within 1e-12,
// approximate otherwise) and a label that says so. Where the labels differ
// but the unit is the same, or a code must not be attached although the
// numbers agree, curated.tsv says so, with the reason. Reads the files of
// the source tree it was built from; writes to FILE (else standard output);
// exits 1, writing nothing, on anything it cannot account for. What it
// matched approximately, left out or gave to one of two units goes to
// standard error with --report.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueModel.h"
#include "ReferenceData.h"
#include "UnitFacts.h"

namespace {

using tivolen::reference::Dimension;
using tivolen::reference::IfcEntry;
using tivolen::reference::QudtUnit;
using tivolen::tools::CatalogueModel;
using tivolen::tools::UnitInfo;

// Within this a reference factor is the catalogue's own; past it a code is
// never exact.
constexpr double kExact = 1e-12;
// How far a reference factor may be off and still be called approximate:
// QUDT's rounded values when the label finds the unit, a pair curated.tsv
// vouches for, and IFC's table, whose values are rounded to three or four
// digits (yard 0.914 m, cubic yard 0.7636 m³).
constexpr double kApproximateQudt = 1e-4;
constexpr double kApproximateCurated = 1e-3;
constexpr double kApproximateIfc = 2e-3;

// The systems and marks are the library's; the table names them by the
// enumerators' own names (UnitCodes::kUcum, UnitCodes::kExact).
using tivolen::platform::core::units::UnitCodes;
constexpr int kUcum = UnitCodes::kUcum;
constexpr int kRec20 = UnitCodes::kRec20;
constexpr int kQudt = UnitCodes::kQudt;
constexpr int kIfc = UnitCodes::kIfc;
constexpr int kUdunits = UnitCodes::kUdunits;
const char* const kSystemNames[] = {"", "Ucum", "Rec20", "Qudt", "Ifc", "Udunits"};
constexpr int kExactMark = UnitCodes::kExact;
constexpr int kApproximateMark = UnitCodes::kApproximate;
constexpr int kLabelOnlyMark = UnitCodes::kLabelOnly;
const char* const kMarkNames[] = {"", "Exact", "Approximate", "LabelOnly"};
static_assert(kUcum == 1 && kUdunits == 5 && kExactMark == 1 && kLabelOnlyMark == 3,
              "the name tables are indexed by the enumerators");

struct Failure {
    std::string message;
};

double Relative(double reference, double catalogue) {
    return std::fabs(reference - catalogue) / std::fabs(catalogue);
}

std::string Short(double value) {
    char text[32];
    snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// A label or a name as one key: lower case, letters and digits only, the
// spellings "metre" and "litre" as the catalogue writes them.
std::string Key(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const char* const kSpellings[][2] = {{"metre", "meter"}, {"litre", "liter"}};
    for (const auto& spelling : kSpellings) {
        for (size_t at; (at = out.find(spelling[0])) != std::string::npos;)
            out.replace(at, 5, spelling[1]);
    }
    return out;
}

// How well a reference label names a catalogue unit: 2 for its whole name
// (or alias), 1 for its name before a "_" qualifier, 0 not at all.
int LabelFit(const std::string& label, const UnitInfo& unit) {
    const std::string key = Key(label);
    if (key == Key(unit.name))
        return 2;
    for (const std::string& alias : unit.aliases) {
        if (key == Key(alias))
            return 2;
    }
    const size_t qualifier = unit.name.find('_');
    if (qualifier != std::string::npos && key == Key(unit.name.substr(0, qualifier)))
        return 1;
    return 0;
}

// SI = value * factor + offset, as the catalogue writes it.
struct Reference {
    double factor;
    double offset;
    bool hasDimension;
    Dimension dimension;
};

Reference OfQudt(const QudtUnit& u) {
    return {u.multiplier, u.offset * u.multiplier, u.hasDimension, u.dimension};
}

// Exact, approximate, or 0 when the numbers do not agree.
int Agreement(const Reference& r, const UnitInfo& unit, double tolerance) {
    if (!r.hasDimension || r.dimension != unit.tag || unit.factor == 0.0)
        return 0;
    const double offsetScale = std::fmax(std::fabs(unit.offset), std::fabs(unit.factor));
    if (std::fabs(r.offset - unit.offset) > kExact * offsetScale &&
        std::fabs(r.offset - unit.offset) > tolerance * offsetScale)
        return 0;
    const double d = Relative(r.factor, unit.factor);
    const bool offsetExact = std::fabs(r.offset - unit.offset) <= kExact * offsetScale;
    if (d <= kExact && offsetExact)
        return kExactMark;
    return d <= tolerance ? kApproximateMark : 0;
}

// A curated line: system, catalogue unit, the reference's id or name ("-"
// for none), "match" or "label-only", and why.
struct Curated {
    std::string system;
    std::string unit;
    std::string code;
    std::string mark;
    size_t line;
};

std::vector<Curated> ReadCurated(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{path + ": cannot be read"};
    std::vector<Curated> out;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
        // QUDT and IFC lines pair a unit with a reference unit (or with
        // none); a UCUM, REC20 or UDUNITS line only takes one code away.
        const bool pairs = cells.size() == 5 && (cells[0] == "QUDT" || cells[0] == "IFC") &&
                           (cells[3] == "match" || cells[3] == "label-only" || cells[3] == "-");
        const bool drops = cells.size() == 5 &&
                           (cells[0] == "UCUM" || cells[0] == "REC20" || cells[0] == "UDUNITS") &&
                           cells[3] == "-";
        if ((!pairs && !drops) || cells[4].empty())
            throw Failure{path + ":" + std::to_string(number) +
                          ": want SYSTEM, UNIT, CODE, match|label-only|-, WHY"};
        out.push_back({cells[0], cells[1], cells[2], cells[3], number});
    }
    return out;
}

struct Entry {
    int unit;
    int system;
    int mark;
    bool primary;
    std::string text;
    Reference reference;
    std::string source;  // for the report: the reference row it came from
};

struct Attachment {
    const UnitInfo* unit;
    int mark;
    int fit;
};

class Matcher {
public:
    Matcher(const CatalogueModel& catalogue, const std::vector<QudtUnit>& qudt,
            const std::vector<IfcEntry>& ifc, const tivolen::reference::UcumAtoms& ucum,
            const std::vector<Curated>& curated, std::ostream* report)
        : m_catalogue(catalogue), m_qudt(qudt), m_ifc(ifc), m_ucum(ucum), m_report(report) {
        for (const UnitInfo& unit : catalogue.Units())
            m_byName[unit.name] = &unit;
        for (const Curated& c : curated) {
            Unit(c.unit, c.line);  // a curated line names a catalogue unit
            if (c.system == "UCUM" || c.system == "REC20" || c.system == "UDUNITS")
                m_dropped.insert(c.system + "\t" + c.unit + "\t" + c.code);
            else
                m_curated[c.system + "\t" + c.unit] = c;
        }
    }

    std::vector<Entry> Run() {
        MatchQudt();
        MatchIfc();
        DeriveUcum();
        ValueUcum();
        return Take();
    }

private:
    const UnitInfo* Unit(const std::string& name, size_t line) const {
        const auto found = m_byName.find(name);
        if (found == m_byName.end())
            throw Failure{"curated.tsv:" + std::to_string(line) + ": no catalogue unit " + name};
        return found->second;
    }

    const Curated* CuratedFor(const char* system, const UnitInfo& unit) const {
        const auto found = m_curated.find(std::string(system) + "\t" + unit.name);
        return found == m_curated.end() ? nullptr : &found->second;
    }

    void Say(const std::string& text) const {
        if (m_report != nullptr)
            *m_report << text << "\n";
    }

    // Each catalogue unit to at most one QUDT unit, and each QUDT unit to at
    // most one catalogue unit: the best label, then the first code.
    void MatchQudt() {
        std::map<std::string, const QudtUnit*> byId;
        for (const QudtUnit& q : m_qudt)
            byId[q.id] = &q;
        std::map<const QudtUnit*, Attachment> chosen;
        const std::set<std::pair<int, std::string>> disputed = Disputed();
        for (const UnitInfo& unit : m_catalogue.Units()) {
            if (!unit.convertible)
                continue;
            const QudtUnit* best = nullptr;
            Attachment attachment{&unit, 0, 0};
            if (const Curated* c = CuratedFor("QUDT", unit)) {
                if (c->mark == "-")
                    continue;
                const auto found = byId.find(c->code);
                if (found == byId.end())
                    throw Failure{"curated.tsv:" + std::to_string(c->line) + ": no QUDT unit " +
                                  c->code};
                best = found->second;
                const int agreement = Agreement(OfQudt(*best), unit, kApproximateCurated);
                if (c->mark == "label-only") {
                    attachment.mark = kLabelOnlyMark;
                } else if (agreement == 0) {
                    throw Failure{"curated.tsv:" + std::to_string(c->line) + ": " + c->code +
                                  " does not agree with " + unit.name + "; label-only?"};
                } else {
                    attachment.mark = agreement;
                }
                attachment.fit = 3;  // a curated pair outranks every label
            } else {
                std::vector<std::string> unlabelled;
                for (const QudtUnit& q : m_qudt) {
                    const int agreement = Agreement(OfQudt(q), unit, kApproximateQudt);
                    if (agreement == 0)
                        continue;
                    const int fit = LabelFit(q.label, unit);
                    // A qualified name (Foot_Indian) is another unit than
                    // the plain one unless the numbers say otherwise.
                    if (fit == 1 && agreement != kExactMark)
                        continue;
                    if (fit == 0) {
                        if (agreement == kExactMark)
                            unlabelled.push_back(q.id + " (" + q.label + ")");
                        continue;
                    }
                    // The better label, then the exact factor, then more codes.
                    const auto rank = [](int f, int a, const QudtUnit& r) {
                        return f * 100 + (a == kExactMark ? 10 : 0) +
                               static_cast<int>(!r.ucum.empty() + !r.rec20.empty() +
                                                !r.udunits.empty());
                    };
                    if (best == nullptr ||
                        rank(fit, agreement, q) > rank(attachment.fit, attachment.mark, *best)) {
                        best = &q;
                        attachment.mark = agreement;
                        attachment.fit = fit;
                    }
                }
                if (best == nullptr) {
                    if (!unlabelled.empty()) {
                        std::string list;
                        for (const std::string& u : unlabelled)
                            list += " " + u;
                        Say("unlabelled " + unit.name + ":" + list);
                    }
                    continue;
                }
            }
            const auto taken = chosen.find(best);
            if (taken != chosen.end()) {
                if (attachment.fit <= taken->second.fit) {
                    Say("QUDT " + best->id + " stays with " + taken->second.unit->name + ", not " +
                        unit.name);
                    continue;
                }
                Say("QUDT " + best->id + " goes to " + unit.name + ", not " +
                    taken->second.unit->name);
            }
            chosen[best] = attachment;
        }
        for (const auto& pair : chosen) {
            const QudtUnit& q = *pair.first;
            const Attachment& a = pair.second;
            if (a.mark == kApproximateMark)
                Say("approximate QUDT " + q.id + " for " + a.unit->name + ": " +
                    Short(Relative(q.multiplier, a.unit->factor)));
            const Reference r = OfQudt(q);
            Add(a.unit->code, kQudt, a.mark, q.id, r, q.id);
            const std::pair<int, const std::vector<std::string>*> columns[] = {
                {kUcum, &q.ucum}, {kRec20, &q.rec20}, {kUdunits, &q.udunits}};
            for (const auto& column : columns) {
                for (const std::string& code : *column.second) {
                    if (disputed.count(std::make_pair(column.first, code)) != 0)
                        continue;
                    // QUDT writes a few UCUM codes of atoms UCUM does not
                    // have ([ozf_av], VA): those are no UCUM codes.
                    if (column.first == kUcum && !tivolen::reference::UsesUcumAtoms(m_ucum, code)) {
                        Say("not UCUM: " + code + " of QUDT " + q.id);
                        continue;
                    }
                    Add(a.unit->code, column.first, a.mark, code, r, q.id);
                }
            }
        }
    }

    // The codes QUDT gives to units of different values (Rec 20 C26 to both
    // the millisecond and the decisecond): a code that names two values
    // names neither reliably, so it is attached to no unit.
    std::set<std::pair<int, std::string>> Disputed() const {
        std::map<std::pair<int, std::string>, const QudtUnit*> first;
        std::set<std::pair<int, std::string>> disputed;
        for (const QudtUnit& q : m_qudt) {
            const std::pair<int, const std::vector<std::string>*> columns[] = {
                {kUcum, &q.ucum}, {kRec20, &q.rec20}, {kUdunits, &q.udunits}};
            for (const auto& column : columns) {
                for (const std::string& code : *column.second) {
                    const auto key = std::make_pair(column.first, code);
                    const auto seen = first.emplace(key, &q);
                    const QudtUnit& other = *seen.first->second;
                    if (!seen.second &&
                        (other.multiplier != q.multiplier || other.offset != q.offset ||
                         other.dimension != q.dimension)) {
                        if (disputed.insert(key).second)
                            Say("disputed " + std::string(kSystemNames[column.first]) + " " + code +
                                ": QUDT " + other.id + " and " + q.id);
                    }
                }
            }
        }
        return disputed;
    }

    // IFC: an SI unit name, with a prefix where it has one ("MILLI METRE"),
    // or a conversion-based unit's name ("foot") with the factor IFC states.
    void MatchIfc() {
        std::vector<const IfcEntry*> prefixes, names, conversions;
        for (const IfcEntry& e : m_ifc) {
            (e.kind == IfcEntry::kSiPrefix     ? prefixes
             : e.kind == IfcEntry::kSiUnitName ? names
                                               : conversions)
                .push_back(&e);
        }
        for (const UnitInfo& unit : m_catalogue.Units()) {
            if (!unit.convertible)
                continue;
            const Curated* c = CuratedFor("IFC", unit);
            if (c != nullptr && c->mark == "-")
                continue;
            bool found = false;
            for (const IfcEntry* conversion : conversions) {
                const bool named = c != nullptr ? c->code == conversion->name
                                                : LabelFit(conversion->name, unit) == 2;
                if (!named)
                    continue;
                const Reference r{conversion->factor, 0.0, conversion->hasDimension,
                                  conversion->dimension};
                int mark = Agreement(r, unit, kApproximateIfc);
                if (c != nullptr && c->mark == "label-only")
                    mark = kLabelOnlyMark;
                if (mark == 0)
                    throw Failure{"IFC " + conversion->name + " does not agree with " + unit.name};
                if (mark == kApproximateMark)
                    Say("approximate IFC " + conversion->name + " for " + unit.name + ": " +
                        Short(Relative(r.factor, unit.factor)));
                Add(unit.code, kIfc, mark, conversion->name, r, conversion->name);
                found = true;
            }
            if (found || c != nullptr)
                continue;
            // An SI name, with or without a prefix: its label is the prefix
            // before the name, or for a square or cubic metre after its word.
            for (const IfcEntry* name : names) {
                for (size_t p = 0; p <= prefixes.size(); ++p) {
                    const IfcEntry* prefix = p < prefixes.size() ? prefixes[p] : nullptr;
                    std::string label = name->name;
                    int power = 1;
                    if (prefix != nullptr) {
                        const size_t underscore = label.find('_');
                        if (label.rfind("SQUARE_", 0) == 0 || label.rfind("CUBIC_", 0) == 0) {
                            power = label[0] == 'S' ? 2 : 3;
                            label.insert(underscore + 1, prefix->name);
                        } else {
                            label = prefix->name + label;
                        }
                    }
                    if (LabelFit(label, unit) != 2)
                        continue;
                    const double scale = prefix != nullptr ? std::pow(prefix->factor, power) : 1;
                    const Reference r{name->factor * scale, name->offset, name->hasDimension,
                                      name->dimension};
                    const int mark = Agreement(r, unit, kExact);
                    if (mark == 0) {
                        Say("IFC " + label + " does not agree with " + unit.name);
                        continue;
                    }
                    const std::string text =
                        prefix != nullptr ? prefix->name + " " + name->name : name->name;
                    Add(unit.code, kIfc, mark, text, r, text);
                }
            }
        }
    }

    // UCUM writes every prefix on every metric atom, where QUDT lists only
    // some: a unit named by a prefix and a unit whose UCUM code is one metric
    // atom (YottaMeter and Meter's "m") gets the prefixed atom ("Ym"), when
    // the prefix's value times the atom's factor is the unit's.
    void DeriveUcum() {
        std::map<int, const Entry*> ucumOf;
        for (const Entry& e : m_entries) {
            if (e.system == kUcum)
                ucumOf.emplace(e.unit, &e);
        }
        std::map<std::string, const UnitInfo*> byKey;
        for (const UnitInfo& unit : m_catalogue.Units())
            byKey.emplace(Key(unit.name), &unit);
        std::vector<Entry> derived;
        for (const UnitInfo& unit : m_catalogue.Units()) {
            if (!unit.convertible || ucumOf.count(unit.code) != 0)
                continue;
            const std::string key = Key(unit.name);
            for (const tivolen::reference::UcumPrefix& prefix : m_ucum.prefixes) {
                // UCUM spells it deka, the catalogue deca.
                const std::string word = prefix.name == "deka" ? "deca" : prefix.name;
                if (key.size() <= word.size() || key.compare(0, word.size(), word) != 0)
                    continue;
                const auto base = byKey.find(key.substr(word.size()));
                if (base == byKey.end())
                    continue;
                const auto atom = ucumOf.find(base->second->code);
                if (atom == ucumOf.end() || atom->second->mark == kLabelOnlyMark)
                    continue;
                const auto metric = m_ucum.atoms.find(atom->second->text);
                if (metric == m_ucum.atoms.end() || !metric->second)
                    continue;
                Reference r = atom->second->reference;
                r.factor = prefix.value * r.factor;
                // As exact as the atom's own code: an approximate atom (the
                // catalogue's Dalton) makes its prefixed forms approximate.
                const int mark = Agreement(
                    r, unit, atom->second->mark == kExactMark ? kExact : kApproximateCurated);
                const std::string code = prefix.code + atom->second->text;
                if (mark == 0) {
                    Say("UCUM " + code + " does not agree with " + unit.name);
                    continue;
                }
                derived.push_back({unit.code, kUcum, mark, false, code, r,
                                   "UCUM " + prefix.name + " " + atom->second->text});
            }
        }
        for (const Entry& e : derived)
            Add(e.unit, e.system, e.mark, e.text, e.reference, e.source);
    }

    // A UCUM code means what UCUM defines it as, whatever QUDT's multiplier
    // says: the library's UCUM dialect evaluates ucum-essence.xml, and its
    // value is the code's reference (QUDT gives the international acre
    // [acr_br], which UCUM defines as the British acre, 1.6e-6 smaller).
    // A code the dialect does not read, or reads as another dimension or far
    // from the unit, is left out.
    void ValueUcum() {
        std::vector<Entry> kept;
        for (Entry& e : m_entries) {
            if (e.system == kUcum) {
                tvu_unit_expression parsed;
                const UnitInfo* unit = m_catalogue.FindUnit(e.unit);
                if (tvu_parse_unit_dialect(e.text.c_str(), TVU_DIALECT_UCUM, &parsed, nullptr) !=
                    TVU_OK) {
                    Say("UCUM " + e.text + " (" + e.source + ") is not read by the UCUM dialect");
                    continue;
                }
                Reference r{parsed.factor, parsed.offset, true, {}};
                std::copy(parsed.dimension, parsed.dimension + 7, r.dimension.begin());
                const int mark = Agreement(r, *unit, kApproximateCurated);
                if (e.mark != kLabelOnlyMark && mark == 0) {
                    Say("UCUM " + e.text + " (" + e.source + ") is not " + unit->name +
                        " by UCUM's definition: " + Short(r.factor));
                    continue;
                }
                if (e.mark != kLabelOnlyMark && mark != e.mark)
                    Say("UCUM " + e.text + " for " + unit->name + " is " + kMarkNames[mark] +
                        " by UCUM's definition (" + Short(Relative(r.factor, unit->factor)) + ")");
                e.reference = r;
                if (e.mark != kLabelOnlyMark)
                    e.mark = mark;
            }
            kept.push_back(e);
        }
        m_entries = kept;
    }

    void Add(int unit, int system, int mark, const std::string& text, const Reference& r,
             const std::string& source) {
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                throw Failure{source + ": a code with a control character: " + text};
        }
        static const char* const kCuratedNames[] = {"", "UCUM", "REC20", "QUDT", "IFC", "UDUNITS"};
        const UnitInfo* info = m_catalogue.FindUnit(unit);
        if (m_dropped.count(std::string(kCuratedNames[system]) + "\t" + info->name + "\t" + text) !=
            0) {
            Say(std::string(kCuratedNames[system]) + " " + text + " left out for " + info->name);
            return;
        }
        m_entries.push_back({unit, system, mark, false, text, r, source});
    }

    // One unit per code in each system (the first in code order keeps it),
    // and for each unit its first code in the system is the one it answers.
    std::vector<Entry> Take() {
        std::map<std::pair<int, std::string>, const Entry*> owner;
        std::set<std::pair<int, int>> hasPrimary;
        std::vector<Entry> out;
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.unit != b.unit ? a.unit < b.unit : a.system < b.system;
        });
        for (Entry& e : m_entries) {
            const auto key = std::make_pair(e.system, e.text);
            const auto taken = owner.find(key);
            if (taken != owner.end()) {
                if (taken->second->unit != e.unit)
                    Say(std::string(kSystemNames[e.system]) + " " + e.text + " (" + e.source +
                        ") stays with " + tivolen::tools::Hex(taken->second->unit) + ", not " +
                        tivolen::tools::Hex(e.unit));
                continue;
            }
            e.primary = hasPrimary.insert(std::make_pair(e.unit, e.system)).second;
            out.push_back(e);
            owner[key] = &e;
        }
        return out;
    }

    const CatalogueModel& m_catalogue;
    const std::vector<QudtUnit>& m_qudt;
    const std::vector<IfcEntry>& m_ifc;
    const tivolen::reference::UcumAtoms& m_ucum;
    std::ostream* m_report;
    std::map<std::string, const UnitInfo*> m_byName;
    std::map<std::string, Curated> m_curated;
    std::set<std::string> m_dropped;  // system, unit and code of the codes curated.tsv takes away
    std::vector<Entry> m_entries;
};

std::string Exact(double value) {
    char text[40];
    snprintf(text, sizeof text, "%a", value);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void Write(std::ostream& out, const std::vector<Entry>& entries) {
    out << "// Generated by generators/unit-codes from data/interchange/ and the catalogue; do "
           "not\n"
           "// edit. Rewrite it with `cmake --build build/default --target unit-codes-update`; a\n"
           "// test fails while it differs from what the reference data give.\n"
           "//\n"
           "// Sources: QUDT units, UCUM, UN/ECE Rec 20 and UDUNITS codes from qudt-units.tsv\n"
           "// (QUDT.org, Creative Commons Attribution 4.0 International); IFC names and factors\n"
           "// from ifc-units.tsv (buildingSMART IFC 4.3 documentation); UCUM codes checked\n"
           "// against and valued by ucum-essence.xml (UCUM, Regenstrief Institute, under the\n"
           "// UCUM licence in data/interchange/UCUM-LICENSE.md).\n"
           "//\n"
           "// UNIT_CODE(unit, system, exactness, primary, text, reference factor, reference\n"
           "// offset): every code in ascending unit and system, a unit's primary code of a\n"
           "// system first; SI = value * factor + offset as the reference states it.\n"
           "// UNIT_CODE_BY_TEXT(index): the same entries ordered by system, then text bytes.\n"
           "// clang-format off\n";
    out << "#ifdef UNIT_CODE\n";
    for (const Entry& e : entries) {
        char unit[16];
        snprintf(unit, sizeof unit, "0x%X", static_cast<unsigned>(e.unit));
        out << "UNIT_CODE(" << unit << ", " << kSystemNames[e.system] << ", " << kMarkNames[e.mark]
            << ", " << (e.primary ? 1 : 0) << ", " << Quoted(e.text) << ", "
            << Exact(e.reference.factor) << ", " << Exact(e.reference.offset) << ")\n";
    }
    out << "#undef UNIT_CODE\n#endif\n";
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return entries[a].system != entries[b].system ? entries[a].system < entries[b].system
                                                      : entries[a].text < entries[b].text;
    });
    out << "#ifdef UNIT_CODE_BY_TEXT\n";
    for (size_t i : order)
        out << "UNIT_CODE_BY_TEXT(" << i << ")\n";
    out << "#undef UNIT_CODE_BY_TEXT\n#endif\n// clang-format on\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool report = !args.empty() && args[0] == "--report";
    if (report)
        args.erase(args.begin());
    if (args.size() > 1) {
        std::cerr << "usage: unit-codes [--report] [FILE]\n";
        return 2;
    }
    std::ostringstream text;
    try {
        const CatalogueModel catalogue;
        if (!catalogue.Problems().empty())
            throw Failure{catalogue.Problems().front()};
        const std::string data = TIVOLEN_INTERCHANGE_DATA;
        const std::vector<QudtUnit> qudt = tivolen::reference::ReadQudt(data + "/qudt-units.tsv");
        const std::vector<IfcEntry> ifc = tivolen::reference::ReadIfc(data + "/ifc-units.tsv");
        const tivolen::reference::UcumAtoms ucum =
            tivolen::reference::ReadUcumAtoms(data + "/ucum-essence.xml");
        const std::vector<Curated> curated = ReadCurated(TIVOLEN_UNIT_CODES_CURATED);
        Matcher matcher(catalogue, qudt, ifc, ucum, curated, report ? &std::cerr : nullptr);
        Write(text, matcher.Run());
    } catch (const Failure& failure) {
        std::cerr << "unit-codes: " << failure.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "unit-codes: " << e.what() << "\n";
        return 1;
    }
    if (args.empty()) {
        std::cout << text.str();
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    std::ofstream file(args[0], std::ios::binary | std::ios::trunc);
    file << text.str();
    file.close();
    if (!file) {
        std::cerr << "unit-codes: cannot write " << args[0] << "\n";
        return 1;
    }
    return 0;
}
