// The C interface of the code table: the same answers as the C++ one for
// every unit and system, symbol codes standing for their units, and the
// failure answers (null arguments, short buffers, unknown systems and codes,
// over-long and malformed text) with outputs untouched.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

using namespace tivolen::platform::core::units;

// Each test asks one interface a question and holds the other, or a fixed value, to the answer.
// AllUnits collects the unit codes with paired calls: a null array asks for the count, then an
// array of that size is filled. The first test takes the C++ code as the expectation, has the C
// call write it to a buffer and reads that buffer back to a unit. The others use fixed codes such
// as 0x2017 for "[ft_i]" and preset outputs to marker values, so that a write by a refused call
// shows.
std::vector<int> AllUnits() {
    std::vector<int> units;
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    for (int group : groups) {
        std::vector<int> members(tvu_units(group, nullptr, 0));
        tvu_units(group, members.data(), members.size());
        units.insert(units.end(), members.begin(), members.end());
    }
    return units;
}

// These C constants also go straight to UnitCodes::GetCode and GetReference, so the test relies on
// both interfaces numbering the systems alike. A system left out here would go untested without
// any failure.
const int kSystems[] = {TVU_CODES_UCUM, TVU_CODES_REC20, TVU_CODES_QUDT, TVU_CODES_IFC,
                        TVU_CODES_UDUNITS};

TEST(CodesInterface, CAnswersWhatCppAnswersForEveryUnitAndItsSymbols) {
    for (int unit : AllUnits()) {
        std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
        tvu_symbols(unit, symbols.data(), symbols.size());
        // The unit joins its own symbols, so its code and theirs are all held to the one
        // expectation taken for the unit.
        symbols.push_back(unit);
        for (int system : kSystems) {
            const char* expected = UnitCodes::GetCode(unit, system);
            for (int code : symbols) {
                SCOPED_TRACE(std::to_string(code) + " system " + std::to_string(system));
                char buffer[128];
                // Starts at 99 so that the 0 expected for a unit without a code must have been
                // written by the call.
                size_t needed = 99;
                const int answer = tvu_unit_code_in(code, system, buffer, sizeof buffer, &needed);
                if (expected == nullptr) {
                    EXPECT_EQ(TVU_FAILED, answer);
                    EXPECT_EQ(0u, needed);
                    continue;
                }
                // Fatal on purpose: the buffer is uninitialised and may only be read once the call
                // has filled it.
                ASSERT_EQ(TVU_OK, answer);
                EXPECT_STREQ(expected, buffer);
                // The size counts the terminating null: "[ft_i]" is 6 characters and needs 7.
                EXPECT_EQ(strlen(expected) + 1, needed);
                int back = 0, exactness = 0;
                ASSERT_EQ(TVU_OK, tvu_unit_from_code(buffer, system, &back, &exactness));
                // Even when a symbol code was asked about, the way back ends at the unit, never at
                // the symbol.
                EXPECT_EQ(unit, back);
                int e = 0;
                double f = 0, o = 0, d = 0;
                ASSERT_EQ(TVU_OK, tvu_unit_code_reference(code, system, &e, &f, &o, &d));
                EXPECT_EQ(exactness, e);
                int ce = 0;
                double cf = 0, co = 0, cd = 0;
                // C++ is asked about the unit while C was asked about the code, which may be a
                // symbol. The numbers are compared without tolerance, since both must give the
                // same doubles.
                ASSERT_EQ(eOk, UnitCodes::GetReference(unit, system, ce, cf, co, cd));
                EXPECT_EQ(ce, e);
                EXPECT_EQ(cf, f);
                EXPECT_EQ(co, o);
                EXPECT_EQ(cd, d);
            }
        }
    }
}

TEST(CodesInterface, BuffersFollowTheNameRules) {
    // "[ft_i]" needs 7 bytes.
    char buffer[8];
    memset(buffer, 'x', sizeof buffer);
    size_t needed = 0;
    // Six bytes would hold the characters but not the terminating null. The call refuses as a
    // whole, so even the first byte stays 'x', and it still reports 7.
    EXPECT_EQ(TVU_FAILED, tvu_unit_code_in(0x2017, TVU_CODES_UCUM, buffer, 6, &needed));
    EXPECT_EQ(7u, needed);
    EXPECT_EQ('x', buffer[0]);
    // Asking for the size with a null buffer also answers TVU_FAILED; callers must read the size,
    // not the status.
    EXPECT_EQ(TVU_FAILED, tvu_unit_code_in(0x2017, TVU_CODES_UCUM, nullptr, 0, &needed));
    EXPECT_EQ(7u, needed);
    EXPECT_EQ(TVU_OK, tvu_unit_code_in(0x2017, TVU_CODES_UCUM, buffer, 7, nullptr));
    EXPECT_STREQ("[ft_i]", buffer);
}

TEST(CodesInterface, FailuresLeaveOutputsUntouched) {
    struct Case {
        const char* text;
        int system;
    };
    // About a million characters. The string is a named local because the table below keeps only
    // its c_str() pointer.
    const std::string huge(1 << 20, 'M');
    // Near misses stand beside plain errors: "mtr" differs from MTR only in case, "m " only by a
    // trailing space, and "\xC3" opens a two-byte UTF-8 sequence that never ends.
    const Case cases[] = {
        {nullptr, TVU_CODES_UCUM},
        {"", TVU_CODES_UCUM},
        {"MTR", 0},
        {"MTR", 6},
        {"MTR", -1},
        {"mtr", TVU_CODES_REC20},
        {"m ", TVU_CODES_UCUM},
        {"\xC3", TVU_CODES_UCUM},
        {huge.c_str(), TVU_CODES_QUDT},
        {"MTR", TVU_CODES_UCUM},  // a code of another system
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from a null pointer, hence the test first; eight
        // characters keep the huge case readable in a trace.
        SCOPED_TRACE(c.text == nullptr ? "null" : std::string(c.text).substr(0, 8));
        int unit = 77, exactness = 88;
        EXPECT_EQ(TVU_FAILED, tvu_unit_from_code(c.text, c.system, &unit, &exactness));
        EXPECT_EQ(77, unit);
        EXPECT_EQ(88, exactness);
    }
    int unit = 77;
    // The unit output is required, while the exactness output on the next line may be null.
    EXPECT_EQ(TVU_FAILED, tvu_unit_from_code("MTR", TVU_CODES_REC20, nullptr, nullptr));
    EXPECT_EQ(TVU_OK, tvu_unit_from_code("MTR", TVU_CODES_REC20, &unit, nullptr));
    EXPECT_EQ(0x2001, unit);

    // Units without a code, codes without a unit, unknown systems.
    for (int code : {0, -1, 0x1000, 0x2000, 0x7FFFFFFF, 0x2FFF}) {
        int e = 5;
        double f = 5, o = 5, d = 5;
        size_t needed = 5;
        char buffer[16] = "keep";
        EXPECT_EQ(TVU_FAILED,
                  tvu_unit_code_in(code, TVU_CODES_UCUM, buffer, sizeof buffer, &needed));
        EXPECT_STREQ("keep", buffer);
        // The needed size is the one output that a failure does write: 0 says that no code exists,
        // whatever the buffer.
        EXPECT_EQ(0u, needed);
        EXPECT_EQ(TVU_FAILED, tvu_unit_code_reference(code, TVU_CODES_QUDT, &e, &f, &o, &d));
        EXPECT_EQ(5, e);
        EXPECT_EQ(5.0, f);
    }
    // The meter has codes, so these two refusals come from the system numbers 0 and 6.
    EXPECT_EQ(TVU_FAILED, tvu_unit_code_in(0x2001, 0, nullptr, 0, nullptr));
    EXPECT_EQ(TVU_FAILED, tvu_unit_code_in(0x2001, 6, nullptr, 0, nullptr));
    EXPECT_EQ(TVU_OK,
              tvu_unit_code_reference(0x2001, TVU_CODES_IFC, nullptr, nullptr, nullptr, nullptr));
}

TEST(CodesInterface, WideTextIsReadAsItsUtf8) {
    int unit = 0, exactness = 0;
    EXPECT_EQ(eOk, UnitCodes::FromCode(L"[ft_i]", UnitCodes::kUcum, unit, exactness));
    EXPECT_EQ(0x2017, unit);
    // U+00C5 is the two bytes C3 85 in UTF-8, so this call and the narrow one below must find the
    // same unit.
    EXPECT_EQ(eOk, UnitCodes::FromCode(L"\u00C5", UnitCodes::kUdunits, unit, exactness));
    int narrow = 0;
    EXPECT_EQ(eOk, UnitCodes::FromCode("\xC3\x85", UnitCodes::kUdunits, narrow, exactness));
    EXPECT_EQ(narrow, unit);
    const std::wstring huge(1 << 20, L'M');
    // One marker serves the three failing calls that follow; it is checked after the last of them.
    unit = 77;
    EXPECT_EQ(eFailed, UnitCodes::FromCode(huge.c_str(), UnitCodes::kQudt, unit, exactness));
    // The cast picks the wide overload, as a bare nullptr would fit the narrow one equally well.
    EXPECT_EQ(eFailed,
              UnitCodes::FromCode(static_cast<const wchar_t*>(nullptr), 1, unit, exactness));
    // Half of a surrogate pair stands for no character and has no UTF-8 form.
    const wchar_t lone[] = {0xD800, 0};
    EXPECT_EQ(eFailed, UnitCodes::FromCode(lone, UnitCodes::kUcum, unit, exactness));
    EXPECT_EQ(77, unit);
}

TEST(CodesInterface, ApproximateCodesSayHowFarTheyAre) {
    int acre = 0, exactness = 0;
    ASSERT_EQ(TVU_OK, tvu_unit_from_code("acre", TVU_CODES_IFC, &acre, &exactness));
    EXPECT_EQ(TVU_CODE_APPROXIMATE, exactness);
    double factor = 0, offset = 0, difference = 0;
    ASSERT_EQ(TVU_OK, tvu_unit_code_reference(acre, TVU_CODES_IFC, &exactness, &factor, &offset,
                                              &difference));
    EXPECT_EQ(4046.86, factor);
    EXPECT_EQ(0.0, offset);
    double catalogue = 0, catalogueOffset = 0;
    ASSERT_EQ(TVU_OK, tvu_unit_factor(acre, &catalogue, &catalogueOffset));
    // The difference is signed and relative to the catalogue: about +8.84e-7 here, as 4046.86 lies
    // some 0.0036 above the catalogue's factor.
    EXPECT_EQ((4046.86 - catalogue) / catalogue, difference);
    EXPECT_NEAR(8.84e-7, difference, 1e-9);

    // Celsius keeps its zero: SI = value + 273.15.
    int celsius = 0;
    ASSERT_EQ(TVU_OK, tvu_unit_from_code("DEGREE_CELSIUS", TVU_CODES_IFC, &celsius, &exactness));
    // The unit was found by its IFC name but is looked up in UCUM: the unit code is what links the
    // systems.
    ASSERT_EQ(TVU_OK, tvu_unit_code_reference(celsius, TVU_CODES_UCUM, &exactness, &factor, &offset,
                                              &difference));
    EXPECT_EQ(TVU_CODE_EXACT, exactness);
    EXPECT_EQ(1.0, factor);
    EXPECT_EQ(273.15, offset);

    // rpm by name only: QUDT counts a revolution as 2 pi rad.
    int rpm = 0;
    ASSERT_EQ(TVU_OK, tvu_unit_code("RevolutionPerMinute", &rpm));
    ASSERT_EQ(TVU_OK, tvu_unit_code_reference(rpm, TVU_CODES_QUDT, &exactness, &factor, &offset,
                                              &difference));
    EXPECT_EQ(TVU_CODE_LABEL_ONLY, exactness);
}

}  // namespace
