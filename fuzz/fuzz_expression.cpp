// Drives the unit-expression parser with arbitrary text, through the C
// interface (UTF-8, byte offsets) and the C++ one (wide, code-unit offsets).
//
// Input: the whole input is the text (cut at its first NUL, which ends a C
// string).
//
// Properties: nothing crashes or reads past the text; a refusal's offset and
// length lie inside the text; an accepted text parses again to the same bits;
// the two interfaces agree on acceptance, on the numbers bit for bit and on
// where a refusal points; every exact match has the expression's tag and
// factor; converting between an expression and itself is finite. The UCUM and
// UDUNITS dialects read the same text under the same rules: only OK, FAILED
// or AMBIGUOUS, the output untouched on a refusal with its offset inside the
// text, and every dimension exponent within the bound.
#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;
using tu::UnitExpression;

uint64_t Bits(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Strict UTF-8 into code points with the byte offset of each (and one past
// the end); false for anything malformed.
bool Decode(const std::string& text, std::wstring& wide, std::vector<size_t>& offsets) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t at = 0;
    while (at < text.size()) {
        const unsigned lead = p[at];
        size_t more = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : 9;
        if (more == 9 || more > text.size() - at - 1)
            return false;
        unsigned cp = more == 0 ? lead : lead & (0x3F >> more);
        for (size_t i = 1; i <= more; ++i) {
            if ((p[at + i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[at + i] & 0x3F);
        }
        const unsigned minimum = more == 0 ? 0 : more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        wide.push_back(static_cast<wchar_t>(cp));
        offsets.push_back(at);
        at += more + 1;
    }
    offsets.push_back(at);
    return true;
}

}  // namespace

// The dialects' answers for the text, in C and in C++.
void CheckDialects(const std::string& text, const std::wstring* wide,
                   const std::vector<size_t>* offsets) {
    for (int dialect = TVU_DIALECT_DEFAULT; dialect <= TVU_DIALECT_UDUNITS; ++dialect) {
        tvu_unit_expression c;
        memset(&c, 0x5A, sizeof c);
        tvu_unit_expression untouched;
        memset(&untouched, 0x5A, sizeof untouched);
        size_t offset = 0xDEAD;
        const int answer = tvu_parse_unit_dialect(text.c_str(), dialect, &c, &offset);
        FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED || answer == TVU_AMBIGUOUS);
        if (answer != TVU_OK) {
            FUZZ_CHECK(memcmp(&c, &untouched, sizeof c) == 0);
            FUZZ_CHECK(text.empty() ? offset == 0 : offset < text.size());
        } else {
            FUZZ_CHECK(isfinite(c.factor) && c.factor != 0.0 && isfinite(c.offset));
            for (int e : c.dimension)
                FUZZ_CHECK(e >= -UnitExpression::kMaxExponent && e <= UnitExpression::kMaxExponent);
        }
        if (wide == nullptr)
            continue;
        const UnitExpression e = UnitExpression::Parse(
            wide->c_str(), wide->size(), static_cast<UnitExpression::Dialect>(dialect));
        FUZZ_CHECK(e.IsValid() == (answer == TVU_OK));
        if (e.IsValid()) {
            FUZZ_CHECK(Bits(e.GetFactor()) == Bits(c.factor));
            FUZZ_CHECK(memcmp(e.GetDimTag(), c.dimension, sizeof c.dimension) == 0);
        } else {
            FUZZ_CHECK(e.GetErrorOffset() + e.GetErrorLength() <= wide->size());
            FUZZ_CHECK((*offsets)[e.GetErrorOffset()] == offset);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, strlen(text.c_str()));

    tvu_unit_expression c;
    memset(&c, 0x5A, sizeof c);
    tvu_unit_expression untouched;
    memset(&untouched, 0x5A, sizeof untouched);
    size_t offset = 0xDEAD;
    const int answer = tvu_parse_unit(text.c_str(), &c, &offset);
    FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED);
    if (answer == TVU_FAILED) {
        FUZZ_CHECK(memcmp(&c, &untouched, sizeof c) == 0);
        FUZZ_CHECK(text.empty() ? offset == 0 : offset < text.size());
    } else {
        FUZZ_CHECK(offset == 0xDEAD);
        FUZZ_CHECK(isfinite(c.factor) && c.factor != 0.0 && isfinite(c.offset));
        tvu_unit_expression again;
        FUZZ_CHECK(tvu_parse_unit(text.c_str(), &again, nullptr) == TVU_OK);
        FUZZ_CHECK(memcmp(&c, &again, sizeof c) == 0);
        double result = 0.0;
        FUZZ_CHECK(tvu_convert_expression(1.0, text.c_str(), text.c_str(), &result) == TVU_OK);
        FUZZ_CHECK(!isnan(result));
        FUZZ_CHECK(tvu_convert_difference(1.0, text.c_str(), text.c_str(), &result) == TVU_OK);
    }

    std::wstring wide;
    std::vector<size_t> offsets;
    if (!Decode(text, wide, offsets)) {
        FUZZ_CHECK(answer == TVU_FAILED);
        CheckDialects(text, nullptr, nullptr);
        return 0;
    }
    CheckDialects(text, &wide, &offsets);
    const UnitExpression e = UnitExpression::Parse(wide.c_str(), wide.size());
    FUZZ_CHECK(e.IsValid() == (answer == TVU_OK));
    if (!e.IsValid()) {
        FUZZ_CHECK(e.GetErrorOffset() + e.GetErrorLength() <= wide.size());
        FUZZ_CHECK(wide.empty() || e.GetErrorOffset() < wide.size());
        FUZZ_CHECK(offsets[e.GetErrorOffset()] == offset);
        FUZZ_CHECK(e.GetSuggestion(UnitExpression::kMaxSuggestions) == nullptr);
        return 0;
    }
    FUZZ_CHECK(Bits(e.GetFactor()) == Bits(c.factor));
    FUZZ_CHECK(Bits(e.HasOffset() ? e.GetOffset() : 0.0) == Bits(c.offset));
    FUZZ_CHECK(memcmp(e.GetDimTag(), c.dimension, sizeof c.dimension) == 0);
    FUZZ_CHECK(e.GetCatalogueUnit() == c.unit);
    std::vector<int> matches(e.GetMatches(nullptr));
    e.GetMatches(matches.data());
    for (size_t i = 0; i < matches.size(); ++i) {
        const UnitExpression unit = UnitExpression::FromUnit(matches[i]);
        FUZZ_CHECK(unit.IsValid());
        FUZZ_CHECK(Bits(unit.GetFactor()) == Bits(e.GetFactor()));
        FUZZ_CHECK(tu::TagEqual(unit.GetDimTag(), e.GetDimTag()));
        FUZZ_CHECK(i == 0 || matches[i - 1] < matches[i]);
    }
    const size_t noted = UnitExpression::FindNotedAtoms(wide.c_str(), wide.size(), nullptr, 0);
    std::vector<tu::ExpressionAtom> atoms(noted);
    FUZZ_CHECK(UnitExpression::FindNotedAtoms(wide.c_str(), wide.size(), atoms.data(),
                                              atoms.size()) == noted);
    for (const tu::ExpressionAtom& atom : atoms)
        FUZZ_CHECK(atom.offset + atom.length <= wide.size() && atom.note != nullptr);
    return 0;
}
