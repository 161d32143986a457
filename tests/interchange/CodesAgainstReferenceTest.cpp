// Every code the library answers, held to the reference data it came from
// (data/interchange/, read afresh here): the factor, offset and dimension the
// source states, the exactness mark that follows from them against the
// catalogue's own factor, and the round trip unit -> code -> unit in every
// system.
#include <math.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueModel.h"
#include "ReferenceData.h"

namespace {

using namespace tivolen::platform::core::units;
using tivolen::reference::Dimension;
using tivolen::reference::IfcEntry;
using tivolen::reference::QudtUnit;
using tivolen::tools::CatalogueModel;
using tivolen::tools::UnitInfo;

const std::string kData = TIVOLEN_INTERCHANGE_DATA;

const std::vector<QudtUnit>& Qudt() {
    static const std::vector<QudtUnit> units =
        tivolen::reference::ReadQudt(kData + "/qudt-units.tsv");
    return units;
}

const std::vector<IfcEntry>& Ifc() {
    static const std::vector<IfcEntry> entries =
        tivolen::reference::ReadIfc(kData + "/ifc-units.tsv");
    return entries;
}

const tivolen::reference::UcumAtoms& Ucum() {
    static const tivolen::reference::UcumAtoms atoms =
        tivolen::reference::ReadUcumAtoms(kData + "/ucum-essence.xml");
    return atoms;
}

const CatalogueModel& Catalogue() {
    static const CatalogueModel model;
    return model;
}

// What a source states for one code: SI = value * factor + offset.
struct Stated {
    double factor;
    double offset;
    bool hasDimension;
    Dimension dimension;
};

const int kSystems[] = {UnitCodes::kUcum, UnitCodes::kRec20, UnitCodes::kQudt, UnitCodes::kIfc,
                        UnitCodes::kUdunits};

// The QUDT rows that hold `code` in the system's column.
std::vector<const QudtUnit*> QudtRowsOf(int system, const std::string& code) {
    std::vector<const QudtUnit*> rows;
    for (const QudtUnit& q : Qudt()) {
        const std::vector<std::string>* column = system == UnitCodes::kUcum    ? &q.ucum
                                                 : system == UnitCodes::kRec20 ? &q.rec20
                                                                               : &q.udunits;
        bool has = system == UnitCodes::kQudt ? q.id == code : false;
        for (const std::string& c :
             system == UnitCodes::kQudt ? std::vector<std::string>() : *column)
            has = has || c == code;
        if (has)
            rows.push_back(&q);
    }
    return rows;
}

// What IFC states for a code: a conversion-based unit's factor, or an SI
// name's with its prefix ("MILLI SQUARE_METRE" is 1e-6 m²).
bool IfcStated(const std::string& code, Stated& stated) {
    for (const IfcEntry& e : Ifc()) {
        if (e.kind != IfcEntry::kSiPrefix && e.name == code) {
            stated = {e.factor, e.offset, e.hasDimension, e.dimension};
            return true;
        }
    }
    const size_t space = code.find(' ');
    if (space == std::string::npos)
        return false;
    const std::string prefix = code.substr(0, space);
    const std::string name = code.substr(space + 1);
    const int power = name.rfind("SQUARE_", 0) == 0 ? 2 : name.rfind("CUBIC_", 0) == 0 ? 3 : 1;
    for (const IfcEntry& p : Ifc()) {
        if (p.kind != IfcEntry::kSiPrefix || p.name != prefix)
            continue;
        for (const IfcEntry& e : Ifc()) {
            if (e.kind == IfcEntry::kSiUnitName && e.name == name) {
                stated = {e.factor * pow(p.factor, power), e.offset, e.hasDimension, e.dimension};
                return true;
            }
        }
    }
    return false;
}

TEST(CodesAgainstReference, TheSourcesAreShippedAndRead) {
    // A clean clone builds and tests from the repository's own copies.
    EXPECT_GT(Qudt().size(), 2000u);
    EXPECT_GT(Ifc().size(), 70u);
    EXPECT_TRUE(Catalogue().Problems().empty());
}

// Every unit's code in every system: what the library states for it is what
// the source states, its mark follows from the numbers, and it names the
// unit again.
TEST(CodesAgainstReference, EveryCodeAgreesWithItsSourceAndNamesItsUnitAgain) {
    std::map<int, size_t> perSystem;
    for (const UnitInfo& unit : Catalogue().Units()) {
        for (int system : kSystems) {
            const char* code = UnitCodes::GetCode(unit.code, system);
            if (code == nullptr)
                continue;
            SCOPED_TRACE(unit.name + " in system " + std::to_string(system) + ": " + code);
            ++perSystem[system];
            int exactness = 0;
            double factor = 0.0, offset = 0.0, difference = 0.0;
            ASSERT_EQ(eOk, UnitCodes::GetReference(unit.code, system, exactness, factor, offset,
                                                   difference));

            // The round trip.
            int back = 0, backExactness = 0;
            ASSERT_EQ(eOk, UnitCodes::FromCode(code, system, back, backExactness));
            EXPECT_EQ(unit.code, back);
            EXPECT_EQ(exactness, backExactness);

            // The source's own statement, read from the file.
            std::vector<Stated> sources;
            if (system == UnitCodes::kIfc) {
                Stated s{};
                ASSERT_TRUE(IfcStated(code, s)) << "not an IFC name";
                sources.push_back(s);
            } else {
                std::vector<Stated> qudt;
                for (const QudtUnit* q : QudtRowsOf(system, code))
                    qudt.push_back(
                        {q->multiplier, q->offset * q->multiplier, q->hasDimension, q->dimension});
                // A UCUM code QUDT does not list is a prefix of the essence
                // on a metric atom QUDT lists ("Ym": "Y" on "m").
                std::string atom;
                const tivolen::reference::UcumPrefix* prefix =
                    qudt.empty() && system == UnitCodes::kUcum
                        ? tivolen::reference::PrefixOfAtom(Ucum(), code, atom)
                        : nullptr;
                if (prefix != nullptr) {
                    for (const QudtUnit* q : QudtRowsOf(system, atom))
                        qudt.push_back(
                            {prefix->value * q->multiplier, 0.0, q->hasDimension, q->dimension});
                }
                ASSERT_FALSE(qudt.empty()) << "no QUDT unit has this code or its atom";
                if (system != UnitCodes::kUcum) {
                    sources = qudt;
                } else {
                    // A UCUM code's value is UCUM's own definition, as the
                    // UCUM dialect evaluates ucum-essence.xml; QUDT, which
                    // pairs it with the unit, must agree roughly.
                    tvu_unit_expression parsed;
                    ASSERT_EQ(TVU_OK,
                              tvu_parse_unit_dialect(code, TVU_DIALECT_UCUM, &parsed, nullptr));
                    Stated s{parsed.factor, parsed.offset, true, {}};
                    std::copy(parsed.dimension, parsed.dimension + 7, s.dimension.begin());
                    sources.push_back(s);
                    for (const Stated& q : qudt) {
                        if (exactness != UnitCodes::kLabelOnly) {
                            EXPECT_LE(fabs(q.factor - unit.factor) / fabs(unit.factor), 1e-3);
                        }
                    }
                }
            }
            // Every row that gives the code states one value (the generator
            // leaves out codes QUDT gives to different values), and the
            // library answers that value.
            for (const Stated& s : sources) {
                EXPECT_EQ(factor, s.factor);
                EXPECT_EQ(offset, s.offset);
                if (exactness != UnitCodes::kLabelOnly) {
                    ASSERT_TRUE(s.hasDimension);
                    for (size_t i = 0; i < 7; ++i)
                        EXPECT_EQ(unit.tag[i], s.dimension[i]) << "exponent " << i;
                }
            }

            // The mark, from the catalogue's factor as the converters give it.
            const double relative = fabs(factor - unit.factor) / fabs(unit.factor);
            EXPECT_DOUBLE_EQ((factor - unit.factor) / unit.factor, difference);
            const bool sameOffset =
                fabs(offset - unit.offset) <= 1e-12 * fmax(fabs(unit.offset), fabs(unit.factor));
            if (exactness == UnitCodes::kExact) {
                EXPECT_LE(relative, 1e-12);
                EXPECT_TRUE(sameOffset);
            } else if (exactness == UnitCodes::kApproximate) {
                EXPECT_TRUE(relative > 1e-12 || !sameOffset);
                EXPECT_LE(relative, 2e-3);
            } else {
                EXPECT_EQ(UnitCodes::kLabelOnly, exactness);
            }
        }
    }
    // Each system names a good part of the catalogue.
    EXPECT_GT(perSystem[UnitCodes::kUcum], 300u);
    EXPECT_GT(perSystem[UnitCodes::kRec20], 300u);
    EXPECT_GT(perSystem[UnitCodes::kQudt], 350u);
    EXPECT_GT(perSystem[UnitCodes::kIfc], 150u);
    EXPECT_GT(perSystem[UnitCodes::kUdunits], 50u);
}

// From the sources' side: every code of the files that the library reads
// names a unit whose value agrees with what the file states for it, so the
// codes beyond a unit's first (Rec 20's second codes) are held too.
TEST(CodesAgainstReference, EverySourceCodeTheLibraryReadsNamesAnAgreeingUnit) {
    size_t read = 0;
    for (const QudtUnit& q : Qudt()) {
        const std::pair<int, const std::vector<std::string>*> columns[] = {
            {UnitCodes::kUcum, &q.ucum},
            {UnitCodes::kRec20, &q.rec20},
            {UnitCodes::kUdunits, &q.udunits}};
        std::vector<std::pair<int, std::string>> codes = {{UnitCodes::kQudt, q.id}};
        for (const auto& column : columns) {
            for (const std::string& c : *column.second)
                codes.push_back({column.first, c});
        }
        for (const auto& code : codes) {
            int unit = 0, exactness = 0;
            if (UnitCodes::FromCode(code.second.c_str(), code.first, unit, exactness) != eOk)
                continue;
            ++read;
            SCOPED_TRACE(q.id + ": " + code.second);
            const UnitInfo* info = Catalogue().FindUnit(unit);
            ASSERT_NE(nullptr, info);
            if (exactness == UnitCodes::kLabelOnly)
                continue;
            ASSERT_TRUE(q.hasDimension);
            EXPECT_EQ(info->tag, q.dimension);
            // (A UCUM code is marked by UCUM's own definition, which may be
            // nearer the catalogue's than QUDT's rounded multiplier.)
            const double relative = fabs(q.multiplier - info->factor) / fabs(info->factor);
            EXPECT_LE(relative, exactness == UnitCodes::kExact && code.first != UnitCodes::kUcum
                                    ? 1e-12
                                    : 1e-3);
        }
    }
    EXPECT_GT(read, 1000u);
}

// QUDT writes a few UCUM codes UCUM does not define; the table holds only
// codes made of the atoms of ucum-essence.xml.
TEST(CodesAgainstReference, UcumCodesUseOnlyAtomsOfTheEssence) {
    struct Case {
        const char* code;
        bool ucum;
    };
    const Case cases[] = {
        {"[ft_i]", true},     {"mm[Hg]", true},  {"10*3/uL", true},    {"kg/m2", true},
        {"/min", true},       {"{count}", true}, {"Cel", true},        {"m.s-2", true},
        {"[in_i'H2O]", true}, {"VA", false},     {"k[lbf_av]", false}, {"[ozf_av]", false},
        {"m''", false},       {"", false},       {"m..s", false},      {"10*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ucum, tivolen::reference::UsesUcumAtoms(Ucum(), c.code)) << c.code;
    size_t checked = 0;
    for (const UnitInfo& unit : Catalogue().Units()) {
        if (const char* code = UnitCodes::GetCode(unit.code, UnitCodes::kUcum)) {
            EXPECT_TRUE(tivolen::reference::UsesUcumAtoms(Ucum(), code))
                << unit.name << " " << code;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300u);
}

// The odd units of the catalogue keep the codes that name them and no other.
TEST(CodesAgainstReference, OddUnitsGetOnlyCodesThatNameThem) {
    struct Case {
        const wchar_t* unit;
        int system;
        const char* code;  // null: none
    };
    const Case cases[] = {
        {L"Pound", UnitCodes::kUcum, nullptr},  // 500 g, never [lb_av]
        {L"Pound", UnitCodes::kIfc, nullptr},   // IFC's pound is avoirdupois
        {L"Pound", UnitCodes::kQudt, "PFUND"},  // the metric pound
        {L"Pound_Avoirdupois", UnitCodes::kUcum, "[lb_av]"},
        {L"Pound_Avoirdupois", UnitCodes::kIfc, "pound"},
        {L"Kilobyte", UnitCodes::kQudt, nullptr},  // 1024 bytes: neither KiloBYTE nor KibiBYTE
        {L"Kibibyte", UnitCodes::kQudt, "KibiBYTE"},
        {L"Foot", UnitCodes::kUcum, "[ft_i]"},
        {L"Foot_US_Survey", UnitCodes::kUcum, "[ft_us]"},
        {L"DegreeCelsius", UnitCodes::kUcum, "Cel"},
        {L"Meter", UnitCodes::kRec20, "MTR"},
        {L"Kilogram", UnitCodes::kRec20, "KGM"},
        {L"Liter", UnitCodes::kRec20, "LTR"},
        {L"MilliMeter", UnitCodes::kIfc, "MILLI METRE"},
        {L"Acre", UnitCodes::kIfc, "acre"},
        {L"Year", UnitCodes::kQudt, "YR_Common"},  // 365 days, not the Julian year
    };
    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    for (const Case& c : cases) {
        const int unit = names.unit(c.unit);
        ASSERT_NE(0, unit);
        const char* code = UnitCodes::GetCode(unit, c.system);
        if (c.code == nullptr)
            EXPECT_EQ(nullptr, code) << code;
        else
            EXPECT_STREQ(c.code, code);
    }
    // Rec 20's C26 is given by QUDT to the millisecond and the decisecond;
    // a code that names two values names neither.
    int unit = 0, exactness = 0;
    EXPECT_EQ(eFailed, UnitCodes::FromCode("C26", UnitCodes::kRec20, unit, exactness));
}

}  // namespace
